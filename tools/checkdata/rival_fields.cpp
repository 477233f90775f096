/*
 * Stateless checks on one record, shared by several walks. Some append finished lines to the
 * caller's list under the caller's prefix, while the colour, music and monster count helpers only
 * return a value and leave the wording to the caller. The deck check goes from shape to copy
 * counts to the deck rules, and last to the links between Fusion spells, Extra Deck cards and
 * their materials.
 */
#include "tools/checkdata/rival_fields.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "cards/card_db.h"
#include "cards/deck_data.h"
#include "engine/base/files.h"
#include "catalog/cosmetics.h"

namespace {

// The audio formats the game's music player reads.
constexpr const char* MUSIC_EXTENSIONS[] = {".ogg", ".wav"};
// The built-in effect that fuses from the Extra Deck.
constexpr const char* FUSION_EFFECT = "fusion_summon";

// Goes by the effect id, not by card, so any spell in the main deck with exactly this effect
// counts.
bool has_fusion_spell(const CardDB& db, const DeckData& deck) {
  for (const std::string& id : deck.main)
    if (const CardData* c = db.get_card(id); c && c->is_spell() && c->effect_id == FUSION_EFFECT)
      return true;
  return false;
}

}  // namespace

bool RivalFields::is_color(const Record* value) {
  if (!value || !value->is_string()) return false;
  const std::string& s = value->get_ref<const std::string&>();
  if (s.size() != 7 || s[0] != '#') return false;
  // The cast is needed because isxdigit is undefined for negative values, which bytes outside
  // ASCII give where char is signed.
  for (size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

void RivalFields::local_text(const Record& owner, const char* key, const std::string& where,
                             Problems& out) {
  const Record* v = find_key(owner, key);
  if (!v || !v->is_object()) {
    out.push_back(where + ": \"" + key + "\" no es un texto {\"es\", \"en\"}");
    return;
  }
  for (const char* lang : {"es", "en"})
    if (get_str(*v, lang).empty())
      out.push_back(where + ": \"" + key + "\" sin texto \"" + lang + "\"");
}

void RivalFields::sleeve(const Record& owner, const std::string& where, Problems& out) {
  const std::string id = get_str(owner, "sleeve");
  if (!Cosmetics::exists("sleeve", id)) out.push_back(where + ": funda desconocida '" + id + "'");
}

bool RivalFields::music_exists(const CardDB& db, const std::string& key) {
  // A key is one file name part: nothing that climbs out of audio/.
  if (key.empty() || key.find('/') != std::string::npos || key.find('\\') != std::string::npos ||
      key.find("..") != std::string::npos)
    return false;
  // Either format is enough: the key "duel" is met by audio/music_duel.ogg or
  // audio/music_duel.wav.
  for (const char* ext : MUSIC_EXTENSIONS)
    if (Files::exists(Files::join(db.resource_root(), "audio/music_" + key + ext))) return true;
  return false;
}

void RivalFields::deck(const CardDB& db, const Record& owner, const std::string& where,
                       Problems& out) {
  const Record* main = find_key(owner, "main");
  const Record* extra = find_key(owner, "extra");
  if (!main || !main->is_object()) {
    out.push_back(where + ": \"main\" no es un objeto de copias");
    return;
  }
  // "extra" may be absent; only a present value of the wrong shape ends the check here.
  if (extra && !extra->is_object()) {
    out.push_back(where + ": \"extra\" no es un objeto de copias");
    return;
  }
  for (const Record* counts : {main, extra}) {
    if (!counts) continue;
    // A bad count is reported without stopping, so the deck rules below still run and may add
    // lines for the same card.
    for (const auto& [id, n] : counts->items())
      if (!n.is_number_integer() || n.get<int64_t>() < 1)
        out.push_back(where + ": copias de " + id + " no son un entero positivo");
  }
  const DeckData deck = DeckData::from_counts("rival", *main, extra ? *extra : Record::object());
  for (const std::string& p : deck.validate_with(db)) out.push_back(where + ": mazo: " + p);
  const bool fuses = has_fusion_spell(db, deck);
  if (fuses && deck.extra.empty())
    out.push_back(where + ": el mazo tiene una magia de Fusión pero no Extra Deck");
  // The set drops repeated copies, so each Extra Deck card is judged once.
  for (const std::string& id : std::set<std::string>(deck.extra.begin(), deck.extra.end())) {
    const CardData* c = db.get_card(id);
    if (!c || !c->is_extra_deck()) continue;  // reported by the deck rules
    if (!fuses) out.push_back(where + ": Extra Deck sin magia de Fusión en el mazo: " + id);
    // Tests presence only: a single copy of a material satisfies every Extra Deck card that names
    // it.
    for (const std::string& m : c->materials)
      if (deck.count(m) == 0) out.push_back(where + ": falta el material " + m + " de " + id);
  }
}

int RivalFields::monsters(const CardDB& db, const Record& main) {
  int n = 0;
  if (!main.is_object()) return 0;
  // Clamped at zero so that a negative count cannot hide the copies of other monsters.
  for (const auto& [id, copies] : main.items())
    if (const CardData* c = db.get_card(id); c && c->is_monster() && copies.is_number_integer())
      n += static_cast<int>(std::max<int64_t>(0, copies.get<int64_t>()));
  return n;
}
