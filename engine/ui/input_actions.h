#pragma once
// InputActions: the names of the input actions, in one list. The engine binds the ui_
// actions by default (InputMap::add_ui_defaults) and moves focus with the arrow and Tab
// ones; the game adds the duel actions and makes nine of them rebindable (Settings).
// Everything that asks for an action names it through these constants.
#include <array>
#include <string_view>

class InputActions {
 public:
  static constexpr const char* UI_ACCEPT = "ui_accept";
  static constexpr const char* UI_CANCEL = "ui_cancel";
  static constexpr const char* UI_UP = "ui_up";
  static constexpr const char* UI_DOWN = "ui_down";
  static constexpr const char* UI_LEFT = "ui_left";
  static constexpr const char* UI_RIGHT = "ui_right";
  static constexpr const char* UI_FOCUS_NEXT = "ui_focus_next";
  static constexpr const char* UI_FOCUS_PREV = "ui_focus_prev";
  static constexpr const char* DUEL_PHASE = "duel_phase";
  static constexpr const char* DUEL_END = "duel_end";
  static constexpr const char* DUEL_EMOTE = "duel_emote";

  /// Every action, engine ones first.
  static constexpr std::array<std::string_view, 11> ALL = {
      UI_ACCEPT,     UI_CANCEL,     UI_UP,      UI_DOWN,  UI_LEFT,    UI_RIGHT,
      UI_FOCUS_NEXT, UI_FOCUS_PREV, DUEL_PHASE, DUEL_END, DUEL_EMOTE,
  };
};
