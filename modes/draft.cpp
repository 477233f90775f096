/*
 * Runs a draft from the entry fee to the prize. The live run is one record in the profile section:
 * start() creates it, pick() fills its two card lists, record() counts matches and empties it at
 * the end. Nothing about the current offer, phase or rival is stored; they are worked out from the
 * run when asked for. Methods that change the run edit a copy, write it back whole and then save
 * the profile. The card pools are a cache outside the profile, shared by the rolls and the phase
 * checks.
 */
#include "modes/draft.h"

#include <algorithm>
#include <memory>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "engine/base/rng.h"
#include "engine/base/translation.h"
#include "modes/fresh_seed.h"
#include "modes/mode_host.h"
#include "modes/survival.h"

namespace {

// db and count record which database state the lists were built from. db starts null, so the first
// lookup finds a mismatch and fills them.
struct Pools {
  const CardDB* db = nullptr;
  int count = -1;
  std::vector<const CardData*> main, extra;
  // Shared handles keep the definitions alive past a reload of the database.
  std::vector<std::shared_ptr<const CardData>> held;
};

Pools& pools() {
  static Pools p;
  return p;
}

Record& section() {
  return ModeHost::get().section(ModeSection::DRAFT);
}

int copies_in(const Record& list, const std::string& id) {
  int n = 0;
  for (const Record& v : list)
    if (v.is_string() && v.get<std::string>() == id) ++n;
  return n;
}

int64_t num(const Record& r, const char* key) {
  return get_int(r, key, 0, 0, INT64_MAX);
}

}  // namespace

// pool() notices a change only by the database's address or card count, so a reload that keeps
// both needs this call. It also releases the handles, so pointers taken from an earlier offer
// should not be used afterwards.
void Draft::reset() {
  pools() = Pools();
}

// Rebuilds both lists together when the database differs from the cached one. List order follows
// db.ids(), and the seeded rolls walk that order, so reordering the pool changes the offers of a
// live run.
const std::vector<const CardData*>& Draft::pool(bool extra) {
  Pools& p = pools();
  const CardDB& db = CardDB::get();
  if (p.db != &db || p.count != db.count()) {
    p = Pools();
    p.db = &db;
    p.count = db.count();
    for (const std::string& id : db.ids()) {
      std::shared_ptr<const CardData> c = db.card_ptr(id);
      if (!c || c->limit <= 0) continue;
      (c->is_extra_deck() ? p.extra : p.main).push_back(c.get());
      // The raw pointer has to be taken before this move, which leaves c empty.
      p.held.push_back(std::move(c));
    }
  }
  return extra ? p.extra : p.main;
}

Record Draft::run() {
  return get_obj(section(), "run");
}

int64_t Draft::best() {
  return get_int(section(), "best", 0, 0, WINS_MAX);
}

bool Draft::addable(const Record& r, bool extra, const CardData& card) {
  return copies_in(get_arr(r, extra ? "extra" : "main", 1000), card.id) < card.limit;
}

bool Draft::any_addable(const Record& r, bool extra) {
  for (const CardData* c : pool(extra))
    if (addable(r, extra, *c)) return true;
  return false;
}

// Derived from the list sizes, main deck first. The test is "less than", so taking two copies at
// 39 cards gives 41 and still ends the main phase.
std::string Draft::phase_of(const Record& r) {
  if (r.empty()) return "";
  if (get_arr(r, "main", 1000).size() < static_cast<size_t>(MAIN_TARGET) && any_addable(r, false))
    return "main";
  if (get_arr(r, "extra", 1000).size() < static_cast<size_t>(EXTRA_PICKS) && !pool(true).empty() &&
      any_addable(r, true))
    return "extra";
  return "play";
}

std::string Draft::phase() {
  return phase_of(run());
}

// A refusal leaves the profile untouched. On success the new run replaces whatever run was there,
// and "runs" counts drafts begun, not finished.
std::string Draft::start() {
  ModeHost& host = ModeHost::get();
  if (host.dp() < FEE) return trf("Te faltan %d DP.", FEE - host.dp());
  host.add_dp(-FEE);
  Record& s = section();
  s["run"] = {{"seed", FreshSeed::run_seed()}, {"pick", 0}, {"main", Record::array()},
              {"extra", Record::array()},      {"wins", 0}, {"losses", 0}};
  s["runs"] = num(s, "runs") + 1;
  host.save_profile();
  return "";
}

void Draft::abandon() {
  section()["run"] = Record::object();
  ModeHost::get().save_profile();
}

// Picks a kind first (60% monsters, 25% spells, 15% traps), then a card by rarity weight. With
// weights 55, 30 and 11 the total is 96; a draw of 0.6 leaves 57.6, then 2.6, then -27.4, so the
// second card wins.
const CardData* Draft::roll(Rng& rng, bool extra) {
  // Drawn for the extra deck too, where the kind is ignored. Skipping it there would shift the
  // generator and change the offers.
  const double kind = rng.real();
  const Kind want = kind < 0.6 ? Kind::MONSTER : kind < 0.85 ? Kind::SPELL : Kind::TRAP;
  std::vector<const CardData*> candidates;
  double total = 0;
  for (const CardData* c : pool(extra))
    if (extra || c->kind == want) {
      candidates.push_back(c);
      total += RARITY_W[static_cast<size_t>(std::clamp(static_cast<int>(c->rarity), 0, 6))];
    }
  if (candidates.empty()) return nullptr;
  double left = rng.real() * total;
  for (const CardData* c : candidates) {
    left -= RARITY_W[static_cast<size_t>(std::clamp(static_cast<int>(c->rarity), 0, 6))];
    if (left <= 0) return c;
  }
  // Reached only if floating point rounding leaves a sliver above zero after the last subtraction.
  return candidates.back();
}

std::vector<const CardData*> Draft::offer() {
  const Record r = run();
  const std::string ph = phase_of(r);
  std::vector<const CardData*> out;
  if (ph != "main" && ph != "extra") return out;
  const bool extra = ph == "extra";
  const size_t size = extra ? EXTRA_OFFER : OFFER;
  // The pick count is part of the seed, so repeated calls agree until pick() raises it.
  Rng rng(static_cast<uint64_t>(get_int(r, "seed", 1, INT64_MIN, INT64_MAX) * 1009 +
                                num(r, "pick") * 7919 + 3));
  // Repeats and cards at their limit use up an attempt, so the loop ends even when fewer than size
  // cards can be found.
  for (int attempt = 0; attempt < ATTEMPTS && out.size() < size; ++attempt) {
    const CardData* c = roll(rng, extra);
    if (!c || std::find(out.begin(), out.end(), c) != out.end() || !addable(r, extra, *c)) continue;
    out.push_back(c);
  }
  // On a small set the draws may keep finding cards at their limit: the addable cards in
  // pool order keep the draft going.
  if (out.empty())
    for (const CardData* c : pool(extra))
      if (out.size() < size && addable(r, extra, *c)) out.push_back(c);
  return out;
}

std::string Draft::pick(int64_t idx) {
  const std::vector<const CardData*> cards = offer();
  if (idx < 0 || idx >= static_cast<int64_t>(cards.size())) return tr("Elección inválida.");
  Record r = run();
  const CardData& c = *cards[static_cast<size_t>(idx)];
  if (phase_of(r) == "main") {
    // With a limit of 3 and 2 copies held this adds 1. It is at least 1, because offer() lists
    // only addable cards.
    const int add = std::min(COPIES, c.limit - copies_in(r["main"], c.id));
    for (int i = 0; i < add; ++i) r["main"].push_back(c.id);
  } else {
    r["extra"].push_back(c.id);
  }
  r["pick"] = num(r, "pick") + 1;
  section()["run"] = r;
  ModeHost::get().save_profile();
  return "";
}

DeckData Draft::deck() {
  const Record r = run();
  DeckData d;
  d.deck_name = "Draft";
  for (const Record& v : get_arr(r, "main", 1000))
    if (v.is_string()) d.main.push_back(v.get<std::string>());
  for (const Record& v : get_arr(r, "extra", 1000))
    if (v.is_string()) d.extra.push_back(v.get<std::string>());
  return d;
}

Record Draft::rival() {
  const Record r = run();
  if (r.empty() || Survival::decks().empty()) return Record::object();
  // Matches played so far, which selects tier and skill. A live run has at most 2 wins and 1 loss,
  // so 3 is the last match and the one flagged as boss.
  const int n = static_cast<int>(std::min<int64_t>(3, num(r, "wins") + num(r, "losses")));
  Rng rng(static_cast<uint64_t>(get_int(r, "seed", 1, INT64_MIN, INT64_MAX) * 313 + n * 17 + 5));
  const int64_t theme = rng.next_u32() % static_cast<uint32_t>(Survival::theme_mod());
  const Record deck = Survival::entry(theme * Survival::TIERS + TIERS[static_cast<size_t>(n)]);
  if (deck.empty()) return Record::object();
  return {{"id", "draft" + std::to_string(n)},
          {"name", get_str(deck, "name")},
          {"skill", SKILLS[static_cast<size_t>(n)]},
          {"lp", 8000},
          {"sleeve", get_str(deck, "sleeve")},
          {"music", "duel_sera"},
          {"main", get_obj(deck, "main")},
          {"extra", get_obj(deck, "extra")},
          {"draft", true},
          {"draft_match", n},
          {"theme", get_str(deck, "theme")},
          {"color", get_str(deck, "color")},
          {"title", deck.value("title", Record(""))},
          {"boss", n == 3},
          {"reward_win", 0},
          {"reward_lose", 0}};
}

bool Draft::is_over(const Record& r) {
  return num(r, "wins") >= WINS_MAX || num(r, "losses") >= LOSSES_MAX;
}

Record Draft::record(bool won) {
  Record result = {{"over", false}, {"wins", 0}, {"losses", 0}, {"dp", 0}, {"new_best", false}};
  Record r = run();
  if (r.empty()) return result;
  ModeHost& host = ModeHost::get();
  Record& s = section();
  r[won ? "wins" : "losses"] = num(r, won ? "wins" : "losses") + 1;
  const int64_t wins = num(r, "wins"), losses = num(r, "losses");
  result["wins"] = wins;
  result["losses"] = losses;
  if (is_over(r)) {
    const int64_t dp = PRIZES[static_cast<size_t>(std::clamp<int64_t>(wins, 0, 3))];
    result["over"] = true;
    result["dp"] = dp;
    host.add_dp(dp);
    // best() reads the section, so the comparison must come before the new value is written.
    if (wins > best()) {
      s["best"] = wins;
      result["new_best"] = true;
    }
    host.stat_max("draft_best", static_cast<int>(wins));
    if (wins >= WINS_MAX) host.stat_add("draft_perfect", 1);
    s["last"] = {{"wins", wins}, {"losses", losses}, {"dp", dp}};
    s["run"] = Record::object();
  } else {
    s["run"] = r;
  }
  host.save_profile();
  return result;
}
