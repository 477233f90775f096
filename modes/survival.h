#pragma once
// Survival: the static data of the survival mode, an endless streak of duels against ever
// stronger rivals of the rival deck pool. This class holds the mode's constants; the run
// itself (kept in the profile) is handled by the mode's own code.
#include <array>
#include <string_view>
#include <utility>

class Survival {
 public:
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
};
