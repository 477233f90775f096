/*
 * Builds the fixed parts of the options dialog once and refills a single content column whenever a
 * tab is chosen. select_tab() ends any key capture, empties the column, recolours the tab buttons
 * and lets OptionsTabs add the new rows. Key events and the cancel action are passed on to
 * KeyRebind, which holds the capture state. Closing is left to the owner, told by signals.
 */
#include "menus/options_dialog.h"

#include <algorithm>

#include "core/game.h"
#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/input_event.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/stage.h"
#include "menus/key_rebind.h"
#include "menus/options_tabs.h"

const std::vector<std::string>& OptionsDialog::TAB_CAPTIONS() {
  static const std::vector<std::string> v = {"SONIDO", "PANTALLA", "JUEGO",   "ACCESIBILIDAD",
                                             "TECLAS", "DATOS",    "CRÉDITOS"};
  return v;
}

OptionsDialog::OptionsDialog(int start_tab, Node* parent) : BoxContainer(true, parent) {
  _keys = new KeyRebind();
  _keys->setParent(this);
  _tabs = new OptionsTabs(*this);
  _tab = std::clamp(start_tab, 0, TAB_COUNT - 1);
  // The keys tab has no visible button on a mobile device, so a request to start there falls back
  // to the first tab.
  if (_tab == KEYS_TAB && Mobile::is_mobile()) _tab = 0;
  set_separation(10);
  set_custom_minimum_size(QSizeF(CONTENT_W, 0));

  auto* row = new BoxContainer(false);
  row->set_separation(6);
  for (int i = 0; i < TAB_COUNT; ++i) {
    Button* b = OptionsTabs::dialog_button(::tr(TAB_CAPTIONS()[i]), 15);
    b->set_h_size_flags(SIZE_EXPAND_FILL);
    // Shares of the spare width in proportion to the captions, so that no caption is
    // squeezed below its size at any text scale.
    b->set_stretch_ratio(std::max(1.0, b->minimum_size().width()));
    b->set_name("tab_" + std::to_string(i));
    // The hidden button is still stored below, so that an index in _tab_btns equals its tab
    // number.
    if (i == KEYS_TAB && Mobile::is_mobile()) b->set_visible(false);
    connect(b, &Button::pressed, this, [this, i] { select_tab(i); });
    row->add_child(b);
    _tab_btns.push_back(b);
  }
  add_child(row);

  auto* scroll = new ScrollContainer();
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  scroll->set_custom_minimum_size(QSizeF(CONTENT_W, CONTENT_H));
  scroll->set_follow_focus(true);
  _content = new BoxContainer(true);
  _content->set_separation(9);
  _content->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  auto* margin = new MarginContainer();
  margin->set_margins(ROW_ROOM, 0, ROW_ROOM, 0);
  margin->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  margin->add_child(_content);
  scroll->add_child(margin);
  add_child(scroll);
  _scroll = scroll;

  _back = OptionsTabs::dialog_button(::tr("VOLVER"));
  _back->set_name("back");
  connect(_back, &Button::pressed, this, [this] {
    stop_capture();
    emit close_requested();
  });
  add_child(_back);
  // Comes last because it needs the buttons, the content column and both helpers to exist.
  select_tab(_tab, false);
}

// The capture ends while _keys still exists. _tabs is deleted by hand because it was given no
// parent, unlike _keys.
OptionsDialog::~OptionsDialog() {
  stop_capture();
  delete _tabs;
}

Control* OptionsDialog::first_focus() const {
  return _tab_btns[_tab];
}

void OptionsDialog::select_tab(int tab, bool sound) {
  stop_capture();
  _tab = std::clamp(tab, 0, TAB_COUNT - 1);
  for (Node* n : _content->children()) {
    _content->remove_child(n);
    // Removal takes the row out of the column at once; the deferred deletion lets a handler still
    // running on it finish.
    n->deleteLater();
  }
  for (int i = 0; i < TAB_COUNT; ++i)
    _tab_btns[i]->set_color_override("font_color", i == _tab ? UI::GOLD : UI::TEXT);
  _tabs->build(_tab);
  if (sound)
    if (Game* g = Game::get()) g->play_sfx("move");
}

bool OptionsDialog::capture_input(const InputEvent& ev) {
  return _keys->capture_input(ev);
}

bool OptionsDialog::cancel() {
  if (!_keys->capturing()) return false;
  _keys->stop_capture();
  return true;
}

void OptionsDialog::stop_capture() {
  if (_keys) _keys->stop_capture();
}

void OptionsDialog::reload_screen_later() {
  Stage* stage = Stage::instance();
  if (!stage) return;
  // Captures the stage and not the dialog, which may be gone by the time this runs. The screen
  // name is read then too, so the screen current at that moment is reloaded.
  stage->loop().call_deferred([stage] {
    const std::string name = stage->current_screen_name();
    if (!name.empty()) stage->change_screen(name);
  });
}
