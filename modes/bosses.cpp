/*
 * Boss rows are fixed data, while progress lives in the profile section, where "defeated" maps a
 * boss id to its victories. Unlocking, the prize size and the first-win rewards are all derived
 * from those counts. A duel takes two calls: rival() joins a row with its pool deck into an
 * opponent record, and record() later counts the result, gives first-win rewards and saves.
 * Because record() changes the counts, opponent records built before and after it can carry
 * different prizes.
 */
#include "modes/bosses.h"

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "modes/cosmetic_grant.h"
#include "modes/mode_host.h"
#include "modes/survival.h"

// Row order is the unlock order, since unlocked() looks at the row just before. The ids are also
// the keys of the saved victories, so changing one detaches the wins stored under it. The text is
// parsed once, on the first call, and later calls share the same rows.
const Record& Bosses::LIST() {
  static const Record rows = *parse_record(R"([
    {"id": "ignarok", "name": "Ignarok", "title": "Señor de las Brasas", "color": "#e0572a", "theme": 0, "tier": 6,
     "lp": 12000, "skill": 0.6, "dp": 500, "cosmetic": "",
     "desc": "Un coloso de lava que arde más cuanto más lo golpeas.",
     "phases": [
       {"at": 0.66, "atk": 300, "burn": 0, "regen": 0, "draw": 0, "name": "Brasas vivas", "text": "Sus monstruos ganan +300 ATK."},
       {"at": 0.33, "atk": 300, "burn": 300, "regen": 0, "draw": 0, "name": "Erupción", "text": "+300 ATK más y te quema 300 LP cada turno suyo."}]},
    {"id": "thalassa", "name": "Thalassa", "title": "Reina Abisal", "color": "#2f8fd0", "theme": 1, "tier": 6,
     "lp": 14000, "skill": 0.7, "dp": 700, "cosmetic": "",
     "desc": "Las mareas curan sus heridas mientras la corriente te arrastra.",
     "phases": [
       {"at": 0.66, "atk": 0, "burn": 0, "regen": 500, "draw": 0, "name": "Marea alta", "text": "Recupera 500 LP al empezar su turno."},
       {"at": 0.33, "atk": 0, "burn": 0, "regen": 300, "draw": 1, "name": "Remolino", "text": "Recupera 300 LP más y roba 1 carta extra por turno."}]},
    {"id": "volthar", "name": "Volthar", "title": "Tirano Mecánico", "color": "#9aa4b4", "theme": 6, "tier": 7,
     "lp": 17000, "skill": 0.8, "dp": 900, "cosmetic": "",
     "desc": "Una fortaleza de engranajes que se reconfigura en combate.",
     "phases": [
       {"at": 0.66, "atk": 0, "burn": 0, "regen": 0, "draw": 1, "name": "Sobrecarga", "text": "Roba 1 carta extra por turno."},
       {"at": 0.33, "atk": 500, "burn": 0, "regen": 0, "draw": 1, "name": "Modo asalto", "text": "+500 ATK y otra carta extra por turno."}]},
    {"id": "nyxara", "name": "Nyxara", "title": "Eclipse Eterno", "color": "#7a4ad0", "theme": 5, "tier": 7,
     "lp": 20000, "skill": 0.9, "dp": 1100, "cosmetic": "",
     "desc": "La oscuridad que devora la luz de cada duelista.",
     "phases": [
       {"at": 0.66, "atk": 0, "burn": 500, "regen": 0, "draw": 1, "name": "Penumbra", "text": "Roba 1 carta extra por turno y te quita 500 LP al terminar su turno."},
       {"at": 0.33, "atk": 600, "burn": 300, "regen": 400, "draw": 0, "name": "Eclipse total", "text": "+600 ATK, recupera 400 LP y 300 LP más de aura."}]},
    {"id": "zenith", "name": "Zenith", "title": "Dragón del Fin", "color": "#e0b030", "theme": 7, "tier": 8,
     "lp": 25000, "skill": 1.0, "dp": 1500, "cosmetic": "",
     "desc": "El último guardián. Nadie ha visto el final de su tercera fase.",
     "phases": [
       {"at": 0.66, "atk": 300, "burn": 0, "regen": 0, "draw": 1, "name": "Despertar", "text": "+300 ATK y roba 1 carta extra por turno."},
       {"at": 0.33, "atk": 600, "burn": 400, "regen": 500, "draw": 0, "name": "El Fin", "text": "+600 ATK, recupera 500 LP y te quema 400 LP por turno."}]}
  ])");
  return rows;
}

Record Bosses::get_boss(const std::string& id) {
  const int i = index_of(id);
  return i < 0 ? Record::object() : LIST()[i];
}

int Bosses::index_of(const std::string& id) {
  for (size_t i = 0; i < LIST().size(); ++i)
    if (LIST()[i]["id"] == id) return static_cast<int>(i);
  return -1;
}

namespace {

Record& section() {
  return ModeHost::get().section(ModeSection::BOSSES);
}

}  // namespace

int64_t Bosses::kills(const std::string& id) {
  return get_int(get_obj(section(), "defeated"), id, 0, 0, INT64_MAX);
}

// Counts over LIST rather than over the saved object, so a stored id that has no row is left out.
int64_t Bosses::defeated_count() {
  int64_t n = 0;
  for (const Record& b : LIST())
    if (kills(b["id"].get<std::string>()) > 0) ++n;
  return n;
}

// Only the direct predecessor counts: "volthar" opens with one victory over "thalassa", whatever
// the count for "ignarok". An unknown id stays locked.
bool Bosses::unlocked(const std::string& id) {
  const int i = index_of(id);
  if (i < 0) return false;
  return i == 0 || kills(LIST()[i - 1]["id"].get<std::string>()) > 0;
}

// The pool is addressed as theme * TIERS + tier. The theme wraps at theme_mod(), so with 5 themes
// a row with theme 7 would use theme 2, and the tier is kept within TIERS - 1 so that it can't run
// into the next theme's decks. An empty pool returns before the modulo.
Record Bosses::deck_of(const Record& boss) {
  if (Survival::decks().empty()) return Record::object();
  const int64_t themes = Survival::theme_mod();
  const int64_t theme = get_int(boss, "theme", 0, 0, INT64_MAX) % themes;
  return Survival::entry(theme * Survival::TIERS +
                         get_int(boss, "tier", 0, 0, Survival::TIERS - 1));
}

std::string Bosses::reward_card(const Record& boss) {
  const Record main = get_obj(deck_of(boss), "main");
  const CardDB& db = CardDB::get();
  const CardData* best = nullptr;
  std::string best_id;
  for (const auto& [id, copies] : main.items()) {
    const CardData* c = db.get_card(id);
    if (!c || !c->is_monster()) continue;
    // Rarity decides first, then ATK; the smaller id breaks a full tie, which makes the pick
    // independent of the order in which the deck lists its cards.
    const bool better = !best || c->rarity > best->rarity ||
                        (c->rarity == best->rarity &&
                         (c->atk > best->atk || (c->atk == best->atk && id < best_id)));
    if (better) {
      best = c;
      best_id = id;
    }
  }
  return best_id;
}

int64_t Bosses::reward_dp(const Record& boss) {
  const int64_t dp = get_int(boss, "dp", 0, 0, INT64_MAX);
  // Multiplying before dividing keeps the integer arithmetic from dropping to zero: 35 / 100 alone
  // is 0, while 500 * 35 / 100 gives 175.
  return kills(get_str(boss, "id")) > 0 ? dp * REPEAT_DP_PCT / 100 : dp;
}

Record Bosses::rival(const std::string& id) {
  const Record b = get_boss(id);
  if (b.empty()) return Record::object();
  const Record deck = deck_of(b);
  if (deck.empty()) return Record::object();
  const std::string name = get_str(b, "name");
  // "id" carries the "boss_" prefix while "boss_id" keeps the plain id. The prize is worked out
  // here, so it reflects the victories before this duel.
  return {{"id", "boss_" + id},
          {"name", name + ", " + get_str(b, "title")},
          {"short_name", name},
          {"skill", b["skill"]},
          {"lp", b["lp"]},
          {"sleeve", get_str(deck, "sleeve")},
          {"music", "duel_nefer"},
          {"main", get_obj(deck, "main")},
          {"extra", get_obj(deck, "extra")},
          {"boss_id", id},
          {"boss_phases", b["phases"]},
          {"theme", get_str(deck, "theme")},
          {"color", b["color"]},
          {"title", deck.value("title", Record(""))},
          {"boss", true},
          {"reward_win", reward_dp(b)},
          {"reward_lose", 25}};
}

Record Bosses::record(const std::string& id, bool won) {
  Record result = {{"won", won}, {"first", false}, {"card", ""}, {"cosmetics", Record::array()},
                   {"dp", 0},    {"id", id}};
  const Record b = get_boss(id);
  // An unknown id leaves here before any counter moves or the profile is saved.
  if (b.empty()) return result;
  ModeHost& host = ModeHost::get();
  Record& s = section();
  s["tries"] = get_int(s, "tries", 0, 0, INT64_MAX) + 1;
  if (won) {
    // Read before the increment below: both the "first" flag and the one-time rewards depend on
    // the count as it was.
    const int64_t before = kills(id);
    result["first"] = before == 0;
    if (!s["defeated"].is_object()) s["defeated"] = Record::object();
    s["defeated"][id] = before + 1;
    host.stat_add("boss_wins", 1);
    // Runs after the new count is stored, so a first victory over this boss is included.
    host.stat_max("bosses_defeated", static_cast<int>(defeated_count()));
    if (before == 0) {
      const std::string card = reward_card(b);
      if (!card.empty()) {
        host.add_to_collection(card);
        result["card"] = card;
      }
      result["cosmetics"] = CosmeticGrant::grant_all(Record::array({b["cosmetic"]}));
    }
  }
  host.save_profile();
  return result;
}
