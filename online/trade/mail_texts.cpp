/*
 * Recognises server wording by comparison: the title by its opening words, the body by an exact
 * match or by the start of a sale sentence. Whatever isn't recognised is returned as it was sent.
 * Both paths get the card through one lookup whose empty result means the text can't be rebuilt.
 */
#include "online/trade/mail_texts.h"

#include <algorithm>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "engine/base/translation.h"

const std::vector<std::string>& MailTexts::TITLES() {
  static const std::vector<std::string> t = {"Vendiste: %s", "Oferta retirada: %s",
                                             "Oferta caducada: %s"};
  return t;
}

const std::vector<std::string>& MailTexts::BODIES() {
  static const std::vector<std::string> t = {
      "Ya tenías 99 copias. Reclama esta cuando tengas sitio.",
      "Nadie compró tu carta a tiempo. Reclámala de vuelta.",
      "La administración retiró tu oferta. Reclama tu carta de vuelta.",
  };
  return t;
}

std::string MailTexts::_card_name(const Record& item) {
  const std::string id = get_str(get_obj(item, "about"), "card", "", 16);
  const CardData* c = id.empty() ? nullptr : CardDB::get().get_card(id);
  return c ? c->card_name() : "";
}

std::string MailTexts::title(const Record& item) {
  const std::string sent = get_str(item, "title", "", 200);
  const std::string name = _card_name(item);
  if (name.empty()) return sent;
  for (const std::string& f : TITLES()) {
    // "Vendiste: %s" has 12 characters, so the head is the 10 of "Vendiste: "; each format must
    // therefore end in "%s".
    const std::string head = f.substr(0, f.size() - 2);  // the format without its "%s"
    if (sent.starts_with(head)) return trf(f, name);
  }
  return sent;
}

std::string MailTexts::body(const Record& item) {
  const std::string sent = get_str(item, "body", "", 4000);
  const auto& known = BODIES();
  if (std::find(known.begin(), known.end(), sent) != known.end()) return ::tr(sent);
  const Record about = get_obj(item, "about");
  const std::string name = _card_name(item);
  // With buyer "Ana", the sent text must begin "Ana compró tu carta «"; otherwise the figures
  // aren't used and the sent text stays.
  const std::string buyer = get_str(about, "buyer", "", 20);
  // A sale's text is rebuilt only when it is the one the figures fill.
  if (name.empty() || !about.contains("buyer") || !sent.starts_with(buyer + " compró tu carta «"))
    return sent;
  return trf(SALE, buyer, name, get_int(about, "price", 0, 0, INT64_MAX / 2),
             get_int(about, "fee", 0, 0, 100), get_int(about, "net", 0, 0, INT64_MAX / 2));
}
