// The search player's turn, its candidate list, the search over the candidates and the
// level table of computer opponents.
#include "duel/ai/duel_ai_search.h"

#include <algorithm>
#include <tuple>

#include "cards/card_data.h"
#include "duel/ai/ai_script_bridge.h"
#include "duel/rules/duel_clone.h"

namespace {

// Rows are indexed by level and hold samples, depth and candidates. Each sample runs the baseline
// plus every kept candidate, so level 3 costs up to 12 × (14 + 1) = 180 simulations per decision.
constexpr DuelAISearch::Level LEVELS[] = {{0, 0, 0}, {8, 1, 10}, {6, 2, 12}, {12, 2, 14}};
// A ceiling, not a fixed value: at level 0 a requested 0.9 becomes 0.4, while 0.2 stays.
constexpr double LEVEL0_SKILL_CAP = 0.4;

// Rough ranking used only to choose what `_prune` keeps. A summon of 2000 attack scores 1000,
// ahead of activations at 700, so position changes and union equips are the first to go.
double kind_score(const DuelState& d, const DuelAISearch::Candidate& c) {
  if (c.kind == "summon") return 800 + 0.1 * d.atk_of(c.uid);
  if (c.kind == "activate" || c.kind == "ignite" || c.kind == "rule") return 700;
  if (c.kind == "set" || c.kind == "setst") return 400;
  return 300;
}

// Collects actions without repeats, so that equal choices do not cost extra simulations. It holds
// a reference to the duel and must not outlive it.
struct CandidateList {
  const DuelState& d;
  std::vector<DuelAISearch::Candidate> out;
  std::vector<std::tuple<std::string, std::string, int, int, int>> keys;

  void add(const char* kind, CardRef c, int arg = 0) {
    const DuelCard& card = d.card(c);
    // Only field cards are told apart by slot. Two copies of a card in hand give one summon
    // candidate, but two copies on the field give one position change each.
    const bool slotted = card.zone == Zone::MONSTER || card.zone == Zone::SPELL;
    auto key = std::make_tuple(std::string(kind), card.data->id, arg, slotted ? card.slot : -1, card.zone);
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
    keys.push_back(std::move(key));
    out.push_back({kind, c, arg});
  }
};

}  // namespace

DuelAISearch::DuelAISearch(int side, double skill_, uint64_t seed, int samples_)
    : DuelAI(side, skill_, seed), samples(samples_) {}

DuelAISearch::Level DuelAISearch::level_settings(int level) {
  return LEVELS[std::clamp(level, 0, 3)];
}

std::unique_ptr<DuelAI> DuelAISearch::make_for_level(int side, double skill, int level, std::string_view style,
                                                     bool search_allowed, bool search_forced) {
  level = std::max(level, 0);
  if (level == 0) skill = std::min(skill, LEVEL0_SKILL_CAP);
  std::unique_ptr<DuelAI> ai = std::make_unique<DuelAI>(side, skill, 0);
  // Forcing the search skips both the permission and the skill threshold, yet never applies at
  // level 0.
  if (level > 0 && ((search_allowed && skill >= MIN_SKILL) || search_forced)) {
    const Level l = level_settings(level);
    // The search player is built at skill 1.0, so the requested skill only decides whether a
    // search is used and causes no lapses in it.
    auto search = std::make_unique<DuelAISearch>(side, 1.0, 0, l.samples);
    search->depth = l.depth;
    search->max_cands = l.cands;
    ai = std::move(search);
  }
  // Must come after the possible swap above, or the style would be set on the object being
  // replaced.
  apply_style(*ai, style);
  return ai;
}

// Plans one action at a time and searches again from the resulting board, because an action's
// outcome may open or close others.
Task<void> DuelAISearch::play_turn(DuelState& d) {
  for (int i = 0; i < MAX_SEARCHES && d.winner < 0 && d.turn_player == player && d.phase != Phase::END; ++i) {
    std::vector<Candidate> cands = _candidates(d);
    const int pick = co_await _search(d, cands);
    ++decisions;
    // No candidate beat the baseline, so the rule-based play that the baseline stands for finishes
    // the turn.
    if (pick < 0) {
      co_await _finish_turn(d, *this, false);
      co_return;
    }
    std::string err = co_await _apply(d, cands[static_cast<size_t>(pick)]);
    // After a refusal the board may be unchanged and a new search could pick the same action, so
    // the rules take over.
    if (!err.empty()) {
      co_await _finish_turn(d, *this, false);
      co_return;
    }
  }
  // Reached when the search limit runs out or the loop condition fails; only a turn still in
  // progress is finished.
  if (d.winner < 0 && d.turn_player == player && d.phase != Phase::END) co_await _finish_turn(d, *this, false);
}

// The `can_*` calls return a reason for refusal, so an empty string means the action is allowed.
// One hand monster may yield several candidates, such as a summon and a set. Order matters a
// little: on equal totals `_search` keeps the earlier one.
std::vector<DuelAISearch::Candidate> DuelAISearch::_candidates(const DuelState& d) const {
  CandidateList list{d, {}, {}};
  const Half& h = d.sides[static_cast<size_t>(player)];
  for (CardRef c : h.hand) {
    const DuelCard& card = d.card(c);
    if (card.is_monster()) {
      if (d.can_normal_summon(c, false).empty() && !_bad_tribute(d, c)) list.add("summon", c);
      if (d.can_normal_summon(c, true).empty() && !_bad_tribute(d, c)) list.add("set", c, 1);
      if (!d.ssrule_of(c).empty() && d.can_rule_summon(c).empty()) list.add("rule", c);
      if (card.scripted() && AiScriptBridge::has_cont(d, c, "fromhand") && d.can_ignite(c).empty())
        list.add("ignite", c);
    } else {
      if (d.can_activate(c).empty() && !_redundant_field(d, c)) list.add("activate", c);
      if (d.can_set_spelltrap(c).empty()) list.add("setst", c);
    }
  }
  for (CardRef c : d.spelltraps_of(player))
    if (!d.card(c).face_up && !d.card(c).is_trap() && d.can_activate(c).empty()) list.add("activate", c);
  for (CardRef c : d.monsters_of(player))
    if (d.can_ignite(c).empty()) list.add("ignite", c);
  for (CardRef c : d.spelltraps_of(player))
    if (d.can_ignite(c).empty()) list.add("ignite", c);
  for (CardRef c : d.monsters_of(player)) {
    if (d.can_change_position(c).empty()) list.add("pos", c);
    if (!d.union_of(c).empty() && d.can_union_equip(c).empty()) list.add("union", c);
  }
  // The explicit move is needed because a member of a local object is not moved on return by
  // itself.
  return std::move(list.out);
}

// The random draw added to each score varies which of several equally ranked candidates survive
// the cut. Indices are sorted instead of the candidates themselves, which are copied only once
// chosen.
void DuelAISearch::_prune(const DuelState& d, std::vector<Candidate>& cands) {
  std::vector<std::pair<double, size_t>> keyed;
  for (size_t i = 0; i < cands.size(); ++i) keyed.emplace_back(kind_score(d, cands[i]) + rng.real(), i);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Candidate> kept;
  for (size_t i = 0; i < keyed.size() && static_cast<int>(kept.size()) < max_cands; ++i)
    kept.push_back(cands[keyed[i].second]);
  cands = std::move(kept);
}

// `cands` may be cut and reordered here, so the returned index is valid only for the list as this
// call leaves it.
Task<int> DuelAISearch::_search(const DuelState& d, std::vector<Candidate>& cands) {
  if (cands.empty()) co_return -1;
  if (static_cast<int>(cands.size()) > max_cands) _prune(d, cands);
  // One copy of the decision's moment without its log and hooks; every simulation copies it.
  const DuelState base = DuelClone::of(d);
  std::vector<double> totals(cands.size(), 0.0);
  double baseline = 0;
  for (int k = 0; k < samples; ++k) {
    // The baseline and all candidates of one sample share this seed and so face the same deal,
    // which makes their totals comparable. The decision counter gives later searches of the turn
    // other deals: turn 3, k = 1, decisions = 2 gives 393 + 7919 + 34 + 1 = 8347.
    const uint64_t seed = static_cast<uint64_t>(d.turn) * 131 + static_cast<uint64_t>(k) * 7919 +
                          static_cast<uint64_t>(decisions) * 17 + 1;
    baseline += co_await _simulate(base, nullptr, seed);
    for (size_t i = 0; i < cands.size(); ++i) totals[i] += co_await _simulate(base, &cands[i], seed);
  }
  int best = -1;
  double best_total = baseline;
  for (size_t i = 0; i < cands.size(); ++i) {
    // Only the first pick has to clear the margin; later ones just need a higher total. With
    // margin 40, 8 samples and a baseline of 1000, the bar is 1320: 1300 fails, 1350 is taken, and
    // 1360 then replaces it.
    const double bar = best < 0 ? best_total + margin * samples : best_total;
    if (totals[i] > bar) {
      best = static_cast<int>(i);
      best_total = totals[i];
    }
  }
  co_return best;
}

// Shared by the real duel and the simulations, so a candidate is carried out the same way in both.
// The kinds must match the strings written by `_candidates`; an empty result means success.
Task<std::string> DuelAISearch::_apply(DuelState& d, const Candidate& c) {
  if (!d.valid_card(c.uid)) co_return std::string("Objetivo no válido");
  const CardRef card = c.uid;
  if (c.kind == "summon") co_return co_await d.normal_summon(card, false);
  if (c.kind == "set") co_return co_await d.normal_summon(card, true);
  if (c.kind == "rule") co_return co_await d.rule_summon(card);
  if (c.kind == "ignite") co_return co_await d.activate_ignition(card);
  if (c.kind == "activate") co_return co_await d.activate(card);
  if (c.kind == "setst") co_return co_await d.set_spelltrap(card);
  if (c.kind == "pos") co_return co_await d.change_position(card);
  if (c.kind == "union") co_return co_await d.union_equip(card);
  co_return std::string("Objetivo no válido");
}
