/*
 * Edits, checks, converts and stores a deck held as two lists with one entry per copy. add_card()
 * enforces the rules before each insertion, while loading and building from counts accept whatever
 * they are given, so such a deck needs validate() before it can be taken as legal. Copy limits are
 * counted over both lists together. JSON passes through to_dict() and from_dict(), which save()
 * and load_from() wrap with file access.
 */
#include "cards/deck_data.h"

#include <algorithm>

#include "cards/card_db.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/translation.h"

namespace {

constexpr size_t MAX_LIST = 1000;

int owned_of(const CardCounts& owned, const std::string& id) {
  return static_cast<int>(get_int(owned, id, 0, 0, 1000000));
}

// An empty map means that ownership is not checked at all. Once it holds any id, an id absent from
// it counts as zero copies owned.
bool has_owned_map(const CardCounts& owned) {
  return owned.is_object() && !owned.empty();
}

}  // namespace

int DeckData::count(const std::string& id) const {
  return static_cast<int>(std::count(main.begin(), main.end(), id) +
                          std::count(extra.begin(), extra.end(), id));
}

// A missing id reads as 0 before the increment, so main [A, B, A] gives {A: 2, B: 1}.
CardCounts DeckData::counts() const {
  CardCounts out = CardCounts::object();
  for (const auto* list : {&main, &extra})
    for (const std::string& id : *list) out[id] = out.value(id, 0) + 1;
  return out;
}

// The deck changes only after every check has passed, and the first rule broken supplies the
// message. The card's kind picks the list, so the caller cannot put a card in the wrong one.
std::string DeckData::add_card(const std::string& id, const CardCounts& owned) {
  const CardData* c = CardDB::get().get_card(id);
  if (!c) return trf("La carta '%s' no existe.", id);
  const int have = count(id);
  // A limit of 0 is met even with no copies in the deck, so a forbidden card always stops here and
  // gets its own message.
  if (have >= c->limit) {
    if (c->limit == 0) return trf("'%s' está prohibida.", c->card_name());
    return trf("Solo puedes tener %d copia(s) de '%s'.", c->limit, c->card_name());
  }
  if (has_owned_map(owned) && have >= owned_of(owned, id))
    return trf("No tienes más copias de '%s'.", c->card_name());
  if (c->is_extra_deck()) {
    if (static_cast<int>(extra.size()) >= EXTRA_MAX)
      return trf("El Extra Deck está lleno (%d).", EXTRA_MAX);
    extra.push_back(id);
  } else {
    if (static_cast<int>(main.size()) >= MAIN_MAX)
      return trf("El Deck principal está lleno (%d).", MAIN_MAX);
    main.push_back(id);
  }
  return "";
}

bool DeckData::remove_card(const std::string& id) {
  for (auto* list : {&main, &extra}) {
    auto it = std::find(list->rbegin(), list->rend(), id);
    if (it != list->rend()) {
      // A reverse iterator's base() is one past its element, so it is advanced first. In [A, B,
      // A], removing A erases index 2 and leaves [A, B]; the plain base() would be end(), which
      // erase() must not receive.
      list->erase(std::next(it).base());
      return true;
    }
  }
  return false;
}

std::vector<std::string> DeckData::validate(const CardCounts& owned) const {
  return validate_with(CardDB::get(), owned);
}

// Collects every problem instead of stopping at the first. Sizes are checked first, with both
// bounds inclusive: 40 and 60 main cards pass, 39 and 61 do not.
std::vector<std::string> DeckData::validate_with(const CardDB& db, const CardCounts& owned) const {
  std::vector<std::string> out;
  const int n_main = static_cast<int>(main.size()), n_extra = static_cast<int>(extra.size());
  if (n_main < MAIN_MIN)
    out.push_back(
        trf("El Deck principal necesita al menos %d cartas (tiene %d).", MAIN_MIN, n_main));
  if (n_main > MAIN_MAX)
    out.push_back(
        trf("El Deck principal no puede pasar de %d cartas (tiene %d).", MAIN_MAX, n_main));
  if (n_extra > EXTRA_MAX)
    out.push_back(trf("El Extra Deck no puede pasar de %d cartas (tiene %d).", EXTRA_MAX, n_extra));
  std::vector<std::string> seen;
  auto check = [&](const std::string& id) {
    // Each id is judged once, since its checks already look at both lists: four copies of a card
    // limited to 3 give one message, not four.
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) return;
    seen.push_back(id);
    const CardData* c = db.get_card(id);
    if (!c) {
      out.push_back(trf("La carta '%s' no existe.", id));
      // The remaining checks read the card, so an unknown id ends here.
      return;
    }
    const int copies = count(id);
    const std::string name = c->card_name();
    if (copies > c->limit)
      out.push_back(trf("'%s': máximo %d copia(s), el mazo tiene %d.", name, c->limit, copies));
    if (has_owned_map(owned) && copies > owned_of(owned, id))
      out.push_back(trf("'%s': usas %d pero solo tienes %d.", name, copies, owned_of(owned, id)));
    if (c->is_extra_deck() && std::find(main.begin(), main.end(), id) != main.end())
      out.push_back(trf("'%s' es de Fusión: va en el Extra Deck.", name));
    if (!c->is_extra_deck() && std::find(extra.begin(), extra.end(), id) != extra.end())
      out.push_back(trf("'%s' no es de Fusión: va en el Deck principal.", name));
  };
  for (const std::string& id : main) check(id);
  for (const std::string& id : extra) check(id);
  return out;
}

DeckRecord DeckData::to_dict() const {
  DeckRecord r = DeckRecord::object();
  r["name"] = deck_name;
  r["main"] = main;
  r["extra"] = extra;
  return r;
}

DeckData DeckData::from_dict(const Record& r) {
  return from_dict_with(CardDB::get(), r);
}

// At most MAX_LIST entries are requested per list, which bounds a damaged or huge record while
// leaving oversized decks for validate() to report.
DeckData DeckData::from_dict_with(const CardDB& db, const Record& r) {
  DeckData d;
  const Record* name = find_key(r, "name");
  d.deck_name = name ? CardData::key_text(*name) : "Mazo";
  for (const Record& id : get_arr(r, "main", MAX_LIST))
    d.main.push_back(db.migrate_id(CardData::key_text(id)));
  for (const Record& id : get_arr(r, "extra", MAX_LIST))
    d.extra.push_back(db.migrate_id(CardData::key_text(id)));
  return d;
}

DeckData DeckData::from_counts(const std::string& name, const CardCounts& main_counts,
                               const CardCounts& extra_counts) {
  DeckData d;
  d.deck_name = name;
  auto fill = [](const CardCounts& counts, std::vector<std::string>& list) {
    if (!counts.is_object()) return;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
      // The cap holds per id and for the whole list: 700 copies of A followed by 700 of B give 700
      // A and 300 B. Copies of an id end up side by side.
      const int64_t n = as_int(it.value(), 0, 0, static_cast<int64_t>(MAX_LIST));
      for (int64_t i = 0; i < n && list.size() < MAX_LIST; ++i) list.push_back(it.key());
    }
  };
  fill(main_counts, d.main);
  fill(extra_counts, d.extra);
  return d;
}

std::string DeckData::save(const std::string& path) const {
  // The replace handler substitutes invalid UTF-8 bytes; with the default one dump() would throw
  // on such a name.
  return AtomicFile::write(path,
                           to_dict().dump(1, '\t', false, Record::error_handler_t::replace) + "\n");
}

std::optional<DeckData> DeckData::load_from(const std::string& path) {
  std::string text;
  if (!Files::exists(path) || !Files::read(path, text).empty()) return std::nullopt;
  std::optional<Record> r = parse_object(text);
  if (!r) return std::nullopt;
  return from_dict(*r);
}
