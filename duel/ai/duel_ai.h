#pragma once
// DuelAI: the rule-based computer player of one side of one duel.
//
// It answers every decision request of its side (`choose`, installed as the side's chooser)
// and plays the side's turns (`play_turn`, installed as the side's turn controller) through
// the public actions of DuelState only. Every answer comes from fixed rules over the
// visible board and a card value; below full skill it makes random lapses drawn from its
// own generator, never from the duel's. Apart from the per-turn decision counter `_acts`
// it keeps nothing between calls, so the same object answers for the real duel and for any
// copy of it. The look-ahead player (DuelAISearch) is a DuelAI with its own turn play.
//
// Implemented over duel_ai.cpp (construction, styles, card value, answers, chain
// responses), duel_ai_turn.cpp (turn play, main-phase actions, activation rules) and
// duel_ai_battle.cpp (attacks, lethal check, exposure, defensive positions).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "duel/rules/duel_state.h"
#include "engine/base/rng.h"
#include "engine/base/task.h"

struct ScoreWeights;

class DuelAI {
 public:
  /// One play style: its attack appetite and the score weights it overrides.
  struct Style {
    std::string_view key;
    double aggro;
    std::array<std::pair<std::string_view, double>, 6> weights;  // unused rows have an empty name
  };
  /// A blocker of the exposure estimate: attack figure, defence figure, defence position.
  struct Blocker {
    int a = 0;
    int d = 0;
    bool def = false;
  };

  static const std::array<Style, 4> STYLES;
  /// Style key → display name (pass it through tr() to show it).
  static const std::array<std::pair<std::string_view, std::string_view>, 4> STYLE_NAMES;
  /// Main-phase, battle and second-main loop bounds of one turn.
  static constexpr int MAIN_LIMIT = 40;
  static constexpr int ATTACK_LIMIT = 20;

  int player = 1;
  double skill = 1.0;
  double aggro = 0.0;
  Rng rng;
  int _acts = 0;

  /// The AI of a side; seed 0 seeds the generator with side × 7919 + 17.
  explicit DuelAI(int side = 1, double skill = 1.0, uint64_t seed = 0);
  virtual ~DuelAI() = default;
  DuelAI(const DuelAI&) = delete;
  DuelAI& operator=(const DuelAI&) = delete;

  /// Applies a style (an unknown key counts as "equilibrado"): aggro and overridden weights.
  static void apply_style(DuelAI& ai, std::string_view key);
  /// The display name of a style key ("Equilibrado" for an unknown key), untranslated.
  static std::string_view style_name(std::string_view key);
  /// The score weights of a search player; none for the rule-based player.
  virtual ScoreWeights* weights() { return nullptr; }

  /// Installs `choose` and `play_turn` as the hooks of this AI's side. The AI must outlive d.
  void install(DuelState& d);
  /// The answer to one decision request; never suspends.
  ChooserAnswer choose(DuelState& d, const ChooserRequest& req);
  /// The turn controller: plays the side's turn up to Main Phase 2 (or the end of the duel).
  virtual Task<void> play_turn(DuelState& d);

  /// The card value that ranks cards in every decision.
  double _value(const DuelState& d, CardRef c) const;
  /// The cards ordered by value (ascending, or descending); ties keep their order.
  std::vector<CardRef> _sort_by_value(const DuelState& d, std::vector<CardRef> cards, bool ascending = true) const;

  // ---- answers (duel_ai.cpp) ----
  ChooserAnswer _choose_response(DuelState& d, const ChooserRequest& req);

  // ---- turn play (duel_ai_turn.cpp) ----
  /// At most one main-phase action; true when one was done.
  Task<bool> _main_action(DuelState& d);
  bool _bad_tribute(const DuelState& d, CardRef m) const;
  bool _redundant_field(const DuelState& d, CardRef c) const;
  bool _wants_to_activate(DuelState& d, CardRef c) const;
  static int _spell_priority(const DuelState& d, CardRef c);
  static bool _better_defended(const DuelState& d, CardRef m);
  static bool _is_flip(const DuelState& d, CardRef m);
  bool _flip_worth(DuelState& d, CardRef m) const;
  int _best_opp_atk(const DuelState& d) const;
  /// The sum of the values of the cheapest own monsters that make up the tributes of m.
  double _tribute_cost(const DuelState& d, CardRef m) const;

  // ---- battle (duel_ai_battle.cpp) ----
  Task<bool> _attack_once(DuelState& d);
  bool _lethal_now(const DuelState& d, const std::vector<CardRef>& attackers) const;
  double _target_score(const DuelState& d, CardRef a, CardRef t) const;
  bool _has_good_attack(const DuelState& d, CardRef m) const;
  bool _attack_exposes(const DuelState& d, CardRef a, CardRef t, double score) const;
  int _block_need(const DuelState& d, CardRef m) const;
  int _exposure(const DuelState& d, const std::vector<CardRef>& forced_def = {},
                const std::vector<CardRef>& dropped = {}, const std::vector<Blocker>& extra = {}) const;
  Task<void> _defensive_positions(DuelState& d);

 protected:
  /// True when a lapse happens now: with skill below 1, one draw below (1 - skill) × factor.
  bool _lapse(double factor);
  int foe() const { return 1 - player; }
  /// Runs a main phase: `_main_action` up to MAIN_LIMIT times until one does nothing.
  Task<void> _main_phase(DuelState& d);
  /// Runs the Battle Phase: `_attack_once` up to ATTACK_LIMIT times until one declares none.
  Task<void> _battle_phase(DuelState& d);

 private:
  static Task<ChooserAnswer> _answer(DuelAI* ai, DuelState& d, ChooserRequest req);
  Task<bool> _ignitions(DuelState& d);
  Task<bool> _spells(DuelState& d);
  Task<bool> _positions(DuelState& d);
  Task<bool> _unions_and_rules(DuelState& d);
  /// The normal summon or set: -1 when no monster was chosen, 0 when refused, 1 when done.
  Task<int> _summon(DuelState& d);
  Task<bool> _set_spelltraps(DuelState& d);
  bool _summon_first(const DuelState& d) const;
  bool _builtin_wanted(const DuelState& d, CardRef c) const;
  bool _set_face_down(const DuelState& d, CardRef m, int n) const;
};
