#include "mode_screen.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "mode_screens/mode_modal.h"
#include "mode_screens/mode_toast.h"
#include "render/catalog/cosmetics.h"
#include "render/menu_background.h"

namespace {
// Frame controls that can take the focus, so that a modal keeps arrow moves to itself.
void focusable_in(Node* n, std::vector<QPointer<Control>>& out) {
  for (Node* c : n->children()) {
    if (auto* ctl = dynamic_cast<Control*>(c))
      if (ctl->focus_mode() != Control::FocusMode::None) out.push_back(ctl);
    focusable_in(c, out);
  }
}
}  // namespace

int ModeScreen::star_count(double skill) {
  if (!std::isfinite(skill)) return 1;
  const double n = std::round(std::clamp(skill, -10.0, 10.0) * 5);
  return static_cast<int>(std::clamp(n, 1.0, 5.0));
}

std::string ModeScreen::stars(double skill) {
  std::string s;
  for (int i = 0; i < star_count(skill); ++i) s += "★";
  return s;
}

Color ModeScreen::record_color(const Record& rec, Color def) {
  std::string hex = get_str(rec, "color", "", 16);
  if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
  const QColor q = Cosmetics::color_of(hex);
  return q.alpha() == 0 ? def : Color::from_q(q);
}

std::string ModeScreen::dp_text(int64_t dp) {
  return fmt("DP  %d", dp);
}

ModeScreen::ModeScreen(Node* parent) : Control(parent) {
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  set_mouse_filter(MouseFilter::Ignore);
  set_process_unhandled_input(true);
}

void ModeScreen::ready() {
  if (Game* g = Game::get()) g->play_music("menu");
  _bg = new MenuBackground(this);
  _toast = new ModeToast(this);
  build();
}

void ModeScreen::sfx(const std::string& key) {
  if (Game* g = Game::get()) g->play_sfx(key);
}

BoxContainer* ModeScreen::box(bool vertical, int spacing, Node* parent) {
  auto* b = new BoxContainer(vertical, parent);
  b->set_separation(spacing);
  b->set_mouse_filter(MouseFilter::Ignore);
  return b;
}

Label* ModeScreen::add_label(Node* parent, const std::string& text, int size, Color color,
                             bool title) {
  Label* l = UI::label(text, size, color, title);
  parent->add_child(l);
  return l;
}

BoxContainer* ModeScreen::begin_frame(const std::string& title) {
  if (_frame) {
    remove_child(_frame);
    _frame->queue_free();
  }
  _parked.clear();
  _back = nullptr;
  auto* margin = new MarginContainer(this);
  margin->set_anchors_preset(Preset::FullRect);
  margin->set_margin_all(MARGIN);
  margin->set_mouse_filter(MouseFilter::Ignore);
  _frame = margin;
  _column = box(true, SPACING, margin);

  BoxContainer* top = box(false, 12, _column);
  BoxContainer* heading = box(true, 4, top);
  heading->set_h_size_flags(SIZE_EXPAND_FILL);
  add_label(heading, title, 34, UI::GOLD, true);
  auto* rule = new ColorRect(UI::GOLD_DIM, heading);
  rule->set_custom_minimum_size(QSizeF(0, 2));
  rule->set_mouse_filter(MouseFilter::Ignore);
  Game* g = Game::get();
  _dp = UI::dp_chip(top, dp_text(g ? g->duel_points : 0), 22);
  return _column;
}

Control* ModeScreen::begin_layer() {
  if (_frame) {
    remove_child(_frame);
    _frame->queue_free();
  }
  _parked.clear();
  _back = nullptr;
  _column = nullptr;
  _dp = nullptr;
  _frame = new Control(this);
  _frame->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  _frame->set_mouse_filter(MouseFilter::Ignore);
  return _frame;
}

void ModeScreen::add_hint_row(const std::string& hint, bool with_back) {
  if (!_column) return;
  BoxContainer* bottom = box(false, 12, _column);
  Game* g = Game::get();
  const std::string text = g ? g->hint(hint) : hint;
  if (text.empty() || (Mobile::is_mobile() && Mobile::is_key_hint(text))) {
    // The touch layout hides key hints: keep the row's place without an empty frame.
    auto* gap = new Control(bottom);
    gap->set_mouse_filter(MouseFilter::Ignore);
    gap->set_h_size_flags(SIZE_EXPAND_FILL);
  } else {
    auto* panel = new PanelContainer(bottom);
    panel->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 1, 4, 8));
    panel->set_h_size_flags(SIZE_EXPAND_FILL);
    add_label(panel, text, 18, UI::TEXT_DIM);
  }
  if (!with_back) return;
  _back = UI::menu_button(::tr("VOLVER"), 20, 8);
  _back->set_v_size_flags(SIZE_SHRINK_CENTER);
  connect(_back, &Button::pressed, this, [this] { leave(); });
  bottom->add_child(_back);
}

void ModeScreen::show_toast(const std::string& text, double hold, double fade) {
  if (_toast) _toast->show(text, hold, fade);
}

bool ModeScreen::open_modal(ModeModal* m) {
  if (!m) return false;
  if (_modal) {
    m->queue_free();
    return false;
  }
  if (Stage* s = stage())
    if (Control* f = s->focused()) f->release_focus();
  _parked.clear();
  if (_frame) focusable_in(_frame, _parked);
  for (Control* c : _parked) c->set_focus_mode(FocusMode::None);
  _modal = m;
  add_child(m);
  m->focus_first();
  return true;
}

void ModeScreen::close_modal(bool sound) {
  if (!_modal) return;
  remove_child(_modal);
  _modal->queue_free();
  _modal = nullptr;
  for (Control* c : _parked)
    if (c) c->set_focus_mode(FocusMode::All);
  _parked.clear();
  if (sound) sfx("back");
  if (Control* c = refocus_target()) c->grab_focus_deferred();
}

Control* ModeScreen::refocus_target() {
  return _back;
}

void ModeScreen::leave() {
  Game* g = Game::get();
  if (!g) return;
  g->play_sfx("back");
  g->start(g->goto_scene(Game::MAIN_MENU));
}

bool ModeScreen::unhandled_input(const InputEvent& ev) {
  Stage* s = stage();
  if (!s || !s->input_map().is_action_pressed(ev, "ui_cancel")) return false;
  if (_modal)
    close_modal();
  else if (!cancel())
    leave();
  return true;
}
