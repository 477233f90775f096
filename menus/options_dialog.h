#pragma once
// OptionsDialog: the content of the hub's "OPCIONES" dialog — a row of seven tab buttons
// (SONIDO, PANTALLA, JUEGO, ACCESIBILIDAD, TECLAS, DATOS, CRÉDITOS), a 780×400 scrolling
// column with the shown tab's controls (OptionsTabs builds them) and "VOLVER". Switches and
// cycles store settings.cfg at once; the volume sliders and the full-screen toggle only
// change the dictionary, which the hub's closing of the modal stores. The TECLAS tab is the
// key rebinding (KeyRebind); on a touch device it is not offered.
//
// How the hub uses it: it shows the dialog in its modal frame titled "OPCIONES" with
// first_focus() focused; it passes every input event to capture_input() before its own
// handling; on the cancel action it calls cancel() and closes the modal only when that
// returns false; it closes the modal on close_requested() and, on dropped(), removes the
// modal without the closing sound and refocuses its menu. A language change and the reset
// reload the current screen at the end of the frame by themselves.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/box_container.h"

class Button;
class KeyRebind;
class OptionsTabs;
class ScrollContainer;
struct InputEvent;

class OptionsDialog : public BoxContainer {
  Q_OBJECT
 public:
  static constexpr int TAB_COUNT = 7;
  static constexpr int KEYS_TAB = 4;
  static constexpr double CONTENT_W = 780, CONTENT_H = 400;
  /// Room on both sides of the rows inside the scrolling area: a hovered or focused row
  /// grows by 4.5 % about its centre (17 px a side at full width) and the 6 px scroll bar
  /// takes the right edge, so a grown row is neither cut nor under the bar.
  static constexpr int ROW_ROOM = 24;
  /// The tab captions in order.
  static const std::vector<std::string>& TAB_CAPTIONS();

  /// Builds the dialog on a tab (clamped to 0..6), filled without a sound.
  explicit OptionsDialog(int start_tab = 0, Node* parent = nullptr);
  ~OptionsDialog() override;

  /// The control that takes the focus when the dialog shows (the starting tab's button).
  Control* first_focus() const;
  /// Shows a tab (clamped); plays "move" unless silent. Ends a running key capture first.
  void select_tab(int tab, bool sound = true);
  int tab() const { return _tab; }
  const std::vector<Button*>& tab_buttons() const { return _tab_btns; }
  /// The column holding the shown tab's controls.
  BoxContainer* content() const { return _content; }
  /// The scrolling area around the content.
  ScrollContainer* content_scroll() const { return _scroll; }
  Button* back_button() const { return _back; }
  KeyRebind* keys() const { return _keys; }

  /// The key-capture hook: true when the event was taken by a running capture.
  bool capture_input(const InputEvent& ev);
  /// The cancel action while the dialog shows: true when it only ended a capture (the
  /// dialog stays open), false when the dialog should close.
  bool cancel();
  /// Ends a running capture without binding (the hub's close calls it; so does the
  /// destructor).
  void stop_capture();

  /// Reloads the shown screen at the end of the frame (language change, reset).
  static void reload_screen_later();

 signals:
  /// "VOLVER" or the reset: the hub closes the modal (with its sound and save).
  void close_requested();
  /// A language change: the hub removes the modal silently and refocuses its menu.
  void dropped();

 private:
  friend class OptionsTabs;
  int _tab = 0;
  std::vector<Button*> _tab_btns;
  BoxContainer* _content = nullptr;
  ScrollContainer* _scroll = nullptr;
  Button* _back = nullptr;
  KeyRebind* _keys = nullptr;
  OptionsTabs* _tabs = nullptr;
};
