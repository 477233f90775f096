/*
 * Plays one side by fixed rules: it answers the duel's requests for a choice and supplies its turn
 * routine. install hooks the object into the duel, after which requests arrive through _answer and
 * choose, with chain responses passed on to _choose_response. Choices rest mainly on _value, which
 * ranks cards by a rough worth, and on the request's purpose text. Skill adds random lapses drawn
 * from the seeded generator, and styles set aggression and, where there are score weights,
 * override some of them.
 */
#include "duel/ai/duel_ai.h"

#include <algorithm>

#include "cards/card_data.h"
#include "duel/ai/ai_wish.h"
#include "duel/ai/score_weights.h"

// Pairs with an empty name only fill the six places and are skipped. "equilibrado" must stay last,
// because apply_style starts from the last entry when the key is unknown.
const std::array<DuelAI::Style, 4> DuelAI::STYLES = {{
    {"agresivo", 0.8, {{{"lp", 1.2}, {"board_foe", 1.25}, {"def_mult", 0.5}, {"st", 130}, {"", 0}, {"", 0}}}},
    {"defensivo",
     -0.7,
     {{{"lp", 0.6}, {"board_me", 1.2}, {"board_foe", 0.9}, {"def_mult", 1.0}, {"st", 230}, {"fd", 700}}}},
    {"estratega", 0.0, {{{"lp", 0.7}, {"hand", 420}, {"st", 260}, {"lvl", 30}, {"", 0}, {"", 0}}}},
    {"equilibrado", 0.0, {{{"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}}},
}};

const std::array<std::pair<std::string_view, std::string_view>, 4> DuelAI::STYLE_NAMES = {{
    {"agresivo", "Agresivo"},
    {"defensivo", "Defensivo"},
    {"estratega", "Estratega"},
    {"equilibrado", "Equilibrado"},
}};

namespace {

constexpr uint64_t SEED_STRIDE = 7919;
constexpr uint64_t SEED_OFFSET = 17;
constexpr double CHAIN_LAPSE = 0.5;
constexpr int LOW_LP = 3000;

// Purposes answered by the same rule, as tables.
constexpr std::string_view LOWEST_N[] = {"tribute", "cost_send", "discard", "hand_limit"};
constexpr std::string_view HIGHEST_ONE[] = {"revive", "revive_target", "search", "recover_monster"};
// Unlike the list above, these purposes choose only among the opponent's cards.
constexpr std::string_view HIGHEST_FOE[] = {"control_target", "flip_target", "destroy_monster", "bolt_target"};
constexpr std::string_view NEGATIONS[] = {"negate_monster_effect", "negate_spell", "negate_trap"};

template <size_t N>
bool among(const std::string_view (&list)[N], std::string_view v) {
  return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

std::vector<CardRef> first_n(const std::vector<CardRef>& v, int n) {
  // A negative n gives an empty list, and an n beyond the size gives the whole list.
  return std::vector<CardRef>(v.begin(), v.begin() + std::min<size_t>(v.size(), static_cast<size_t>(std::max(n, 0))));
}

}  // namespace

DuelAI::DuelAI(int side, double skill_, uint64_t seed) : player(side), skill(skill_) {
  // Seed 0 means a fixed seed for each side, 17 for side 0 and 7936 for side 1, so the two players
  // do not share a random sequence.
  rng.seed(seed != 0 ? seed : static_cast<uint64_t>(side) * SEED_STRIDE + SEED_OFFSET);
}

void DuelAI::apply_style(DuelAI& ai, std::string_view key) {
  const Style* style = &STYLES.back();
  for (const Style& s : STYLES)
    if (s.key == key) style = &s;
  ai.aggro = style->aggro;
  ScoreWeights* w = ai.weights();
  // Aggression is already set at this point; a player without weights takes nothing else from the
  // style.
  if (!w) return;
  for (const auto& [name, value] : style->weights)
    if (!name.empty()) w->set(name, value);
}

std::string_view DuelAI::style_name(std::string_view key) {
  for (const auto& [k, name] : STYLE_NAMES)
    if (k == key) return name;
  return "Equilibrado";
}

Task<ChooserAnswer> DuelAI::_answer(DuelAI* ai, DuelState& d, ChooserRequest req) {
  // The request is a by-value parameter, so the coroutine keeps its own copy even if it runs after
  // the caller's request is gone.
  co_return ai->choose(d, req);
}

void DuelAI::install(DuelState& d) {
  const size_t p = static_cast<size_t>(player);
  // Both callbacks capture this object, so it must outlive their use by the duel.
  d.chooser[p] = [this](DuelState& s, ChooserRequest r) { return _answer(this, s, std::move(r)); };
  d.turn_ctrl[p] = [this](DuelState& s) { return play_turn(s); };
}

double DuelAI::_value(const DuelState& d, CardRef c) const {
  const DuelCard& card = d.card(c);
  if (card.is_monster()) return d.atk_of(c) + card.data->def * 0.25 + card.data->level * 20.0;
  // Traps rank slightly above spells, so a spell is given up first.
  return card.is_trap() ? 900.0 : 800.0;
}

std::vector<CardRef> DuelAI::_sort_by_value(const DuelState& d, std::vector<CardRef> cards, bool ascending) const {
  std::vector<std::pair<double, CardRef>> keyed;
  keyed.reserve(cards.size());
  for (CardRef c : cards) keyed.emplace_back(_value(d, c), c);
  // The values are worked out once before sorting, and the stable sort keeps equal cards in the
  // order offered, so ties are settled the same way each time.
  std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
    return ascending ? a.first < b.first : a.first > b.first;
  });
  for (size_t i = 0; i < keyed.size(); ++i) cards[i] = keyed[i].second;
  return cards;
}

bool DuelAI::_lapse(double factor) {
  // Full skill returns before a random number is drawn. At skill 0.7 and factor 0.5 the chance of
  // a lapse is 0.3 × 0.5 = 15 %.
  if (skill >= 1.0) return false;
  return rng.real() < (1.0 - skill) * factor;
}

ChooserAnswer DuelAI::choose(DuelState& d, const ChooserRequest& req) {
  const std::vector<CardRef>& opts = req.options;
  if (opts.empty()) return {};
  // A count of zero or less still asks for one card.
  const int n = std::max(req.count, 1);
  const std::string& purpose = req.purpose;
  std::vector<CardRef> foes, own;
  for (CardRef c : opts) (d.card(c).owner == player ? own : foes).push_back(c);

  if (purpose == "chain") return _choose_response(d, req);
  if (among(LOWEST_N, purpose)) return first_n(_sort_by_value(d, opts), n);
  if (purpose == "ritual") {
    // Cheapest cards are added until their levels reach the need, which is 6 when none is given.
    // For a need of 7, two level 4 monsters stop at 8; if the levels fall short the answer is
    // empty.
    const int need = req.min_level > 0 ? req.min_level : 6;
    std::vector<CardRef> picks;
    int total = 0;
    for (CardRef c : _sort_by_value(d, opts)) {
      if (total >= need) break;
      picks.push_back(c);
      total += d.card(c).data->level;
    }
    return total >= need ? picks : ChooserAnswer{};
  }
  if (purpose == "script") {
    // A helpful effect goes to the most valuable cards. A harmful one goes to the opponent's best,
    // or to the side's own cheapest when only own cards are offered.
    if (!req.harm) return first_n(_sort_by_value(d, opts, false), n);
    if (!foes.empty()) return first_n(_sort_by_value(d, foes, false), n);
    return first_n(_sort_by_value(d, opts), n);
  }
  if (purpose == "choose" || purpose == "recover_spell") return {opts.front()};
  if (purpose == "murlodef") {
    if (!req.attacker || !req.target) return {};
    const DuelCard& t = d.card(req.target);
    // The bar is DEF in defence position and ATK otherwise; an equal ATK is enough.
    const int bar = t.defense ? d.def_of(req.target) : d.atk_of(req.target);
    return d.atk_of(req.attacker) >= bar ? ChooserAnswer{opts.front()} : ChooserAnswer{};
  }
  if (purpose == "anynum") return opts;
  if (among(HIGHEST_ONE, purpose)) return first_n(_sort_by_value(d, opts, false), 1);
  if (among(HIGHEST_FOE, purpose)) return first_n(_sort_by_value(d, foes, false), 1);
  if (purpose == "bounce_target") return foes.empty() ? first_n(_sort_by_value(d, opts), 1) : first_n(_sort_by_value(d, foes, false), 1);
  if (purpose == "equip_target_foe") return first_n(_sort_by_value(d, foes), 1);
  if (purpose == "equip_target") return first_n(_sort_by_value(d, own, false), 1);
  if (purpose == "destroy_spelltrap") return first_n(foes, 1);
  // An unknown purpose takes the first cards in the order offered.
  return first_n(opts, n);
}

ChooserAnswer DuelAI::_choose_response(DuelState& d, const ChooserRequest& req) {
  // A lapse skips the whole response, even one that would have been wanted.
  if (_lapse(CHAIN_LAPSE)) return {};
  const Half& me = d.sides[static_cast<size_t>(player)];
  const CardRef attacker = req.ctx.attacker;
  // Without a valid attacker the value is -1, which fails the attack thresholds below; low life
  // points alone can still let a card through.
  const int atk = attacker && d.valid_card(attacker) ? d.atk_of(attacker) : -1;
  // The passes run in order of priority, and the first card accepted ends the search: scripted
  // cards, negations, answers to attacks and summons, then the life point gain.
  for (CardRef c : req.options)
    if (d.card(c).scripted() && AiWish::ai_wants(d, player, c, req.ctx)) return {c};
  for (CardRef c : req.options) {
    const DuelCard& card = d.card(c);
    if (among(NEGATIONS, card.effect())) return {c};
    if (card.has_effect("negate_any") && !req.chain.empty()) {
      // Only the newest link is looked at, and it must be a spell, a trap or an ignited effect.
      const ChainLink& last = req.chain.back();
      const DuelCard& lc = d.card(last.card);
      if (lc.is_spell() || lc.is_trap() || last.kind == "ignite") return {c};
    }
  }
  // Only face-up monsters in attack position count as possible attackers: two are enough, or a
  // single one with 1500 ATK.
  std::vector<CardRef> foe_up_atk;
  for (CardRef m : d.monsters_of(foe()))
    if (d.card(m).face_up && !d.card(m).defense) foe_up_atk.push_back(m);
  const size_t my_count = d.monsters_of(player).size(), foe_count = d.monsters_of(foe()).size();
  for (CardRef c : req.options) {
    const std::string& e = d.card(c).effect();
    bool yes = false;
    // The limits spare cards from weak attacks. The mutual burn also needs life points above the
    // attack plus 1500: against 2000 ATK the side must have more than 3500.
    if (e == "negate_attack") yes = (atk >= 1200) || me.lp <= LOW_LP;
    else if (e == "destroy_summoned_atk_1500_plus") yes = true;
    else if (e == "destroy_attackers")
      yes = foe_up_atk.size() >= 2 || (foe_up_atk.size() == 1 && d.atk_of(foe_up_atk[0]) >= 1500);
    else if (e == "negate_attack_burn" || e == "destroy_attacker") yes = atk >= 1000 || me.lp <= LOW_LP;
    else if (e == "mutual_burn_destroy") yes = atk >= 1500 && me.lp > atk + 1500;
    else if (e == "hand_guard") yes = atk >= 1000;
    else if (e == "destroy_all_on_summon") yes = foe_count >= my_count + 1;
    if (yes) return {c};
  }
  for (CardRef c : req.options)
    if (d.card(c).has_effect("gain_lp_1000_quick") && me.lp <= 5000) return {c};
  return {};
}
