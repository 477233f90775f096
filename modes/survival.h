#pragma once
// Survival: the rival deck pool and the survival run. The pool is the themed decks of
// "data/survival.json" (theme-major, nine tiers per theme), read once and shared by every
// mode that needs a rival; the run is an endless streak of duels against ever stronger
// rivals, kept in the profile section "survival" through ModeHost.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/base/record.h"

class Survival {
 public:
  static constexpr const char* PATH = "data/survival.json";
  /// Tiers per theme.
  static constexpr int TIERS = 9;
  /// Lives at the start of a run.
  static constexpr int LIVES = 3;
  /// A boss win adds a life only below this.
  static constexpr int MAX_LIVES = 5;
  /// The eight survival themes in order: {theme id, Spanish label}.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> THEMES = {{
      {"fuego", "Fuego"},
      {"agua", "Agua"},
      {"tierra", "Tierra"},
      {"viento", "Viento"},
      {"luz", "Luz"},
      {"oscuridad", "Oscuridad"},
      {"maquinas", "Máquinas"},
      {"dragones", "Dragones"},
  }};

  // --- the rival deck pool ---
  /// The deck entries; read on first use (an empty read is tried again at the next call).
  static const Record& decks();
  /// Whole themes in the pool (entries ÷ 9).
  static int themes();
  /// max(1, themes()): the divisor the modes take a theme number modulo.
  static int theme_mod();
  /// The entry at a pool index, or an empty object outside the pool.
  static Record entry(int64_t index);
  /// The entry of a theme number (taken modulo theme_mod()) and a tier (held in 0..8).
  static Record deck_at(int64_t theme, int tier);
  /// Forgets the cached pool (tests, reloads).
  static void reset();

  // --- the survival rival ---
  /// Every fifth round is a boss round.
  static bool is_boss(int64_t round) { return round % 5 == 0; }
  /// DP for winning a round: 120 + 30 × round, plus 200 on a boss round.
  static int64_t win_dp(int64_t round) { return 120 + 30 * round + (is_boss(round) ? 200 : 0); }
  /// The rival of a round and run seed; {} when the pool holds no whole theme.
  static Record rival(int64_t round, int64_t seed);

  // --- the run (profile section "survival") ---
  /// The run in progress, or an empty object.
  static Record run();
  static bool active() { return !run().empty(); }
  /// The best round won.
  static int64_t best();
  /// Begins a new run with a fresh seed (saves).
  static void start();
  /// Drops the run in progress (saves); "last" and "best" stay.
  static void abandon();
  /// Applies a duel's result: {"over", "round", "card", "life", "new_best"}. The caller
  /// saves, except when the run ends (saved here).
  static Record record(bool won);
};
