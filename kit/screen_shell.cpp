/*
 * Runs the life of a screen around hooks that derived screens override. ready() makes the
 * backdrop, the toast and then the content through build(), which starts from begin_column(),
 * begin_frame() or begin_layer(); the row helpers fill what these made. Each of the three discards
 * the previous frame and the pointers into it, so a screen can rebuild itself at any time. Modals
 * are children of the shell and not of the frame, which lets open_modal() park the frame's focus
 * without touching the modal's own buttons.
 */
#include "kit/screen_shell.h"

#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "kit/mobile.h"
#include "kit/shell_host.h"
#include "kit/shell_modal.h"
#include "kit/toast.h"
#include "kit/ui_style.h"

namespace {
// Frame controls that can take the focus, so that a modal keeps arrow moves to itself.
void focusable_in(Node* n, std::vector<std::pair<QPointer<Control>, Control::FocusMode>>& out) {
  // Walks the whole subtree, since focusable controls sit deep inside containers that take no
  // focus themselves.
  for (Node* c : n->children()) {
    if (auto* ctl = dynamic_cast<Control*>(c))
      if (ctl->focus_mode() != Control::FocusMode::None) out.emplace_back(ctl, ctl->focus_mode());
    focusable_in(c, out);
  }
}
}  // namespace

std::string ScreenShell::dp_text(int64_t dp) {
  return trf("DP  %d", dp);
}

ScreenShell::ScreenShell(Node* parent) : Control(parent) {
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  set_mouse_filter(MouseFilter::Ignore);
  set_process_unhandled_input(true);
}

void ScreenShell::ready() {
  // The virtual hooks are called from here and not from the constructor, where a derived screen's
  // overrides would not be reached yet.
  if (ShellHost* h = ShellHost::get()) h->play_music(music());
  _bg = make_backdrop(this);
  _band = toast_band();
  _toast = new Toast(_band.top_from_bottom, _band.bottom_from_bottom, _band.z, this, _band.look);
  build();
}

void ScreenShell::exiting() {
  // Only a capture this screen pushed is removed; the flag also keeps capture_input() from pushing
  // twice.
  if (_captures)
    if (Stage* s = stage()) s->remove_capture(this);
  _captures = false;
  Control::exiting();
}

void ScreenShell::capture_input() {
  Stage* s = stage();
  if (!s || _captures) return;
  s->push_capture(this, false);
  _captures = true;
}

Control* ScreenShell::make_backdrop(Node*) {
  return nullptr;
}

void ScreenShell::sfx(const std::string& key) {
  if (ShellHost* h = ShellHost::get()) h->play_sound(key);
}

void ScreenShell::go_to(const std::string& scene) {
  if (ShellHost* h = ShellHost::get()) h->go_to(scene);
}

void ScreenShell::_drop_frame() {
  if (_frame) {
    // Detached at once so that the old frame does not stand beside the new one, but freed through
    // the queue, as the rebuild may come from one of its own buttons. _frame still holds the old
    // address afterwards; both callers replace it immediately.
    remove_child(_frame);
    _frame->queue_free();
  }
  // These all point into the frame just dropped. A screen's own back button or balance label must
  // be set again after a rebuild.
  _parked.clear();
  _back = nullptr;
  _column = nullptr;
  _dp = nullptr;
  _bar_title = nullptr;
}

BoxContainer* ScreenShell::begin_column(int margin, int spacing) {
  return begin_column(margin, margin, margin, margin, spacing);
}

BoxContainer* ScreenShell::begin_column(int left, int top, int right, int bottom, int spacing) {
  _drop_frame();
  auto* frame = new MarginContainer(this);
  frame->set_anchors_preset(Preset::FullRect);
  frame->set_margins(left, top, right, bottom);
  frame->set_mouse_filter(MouseFilter::Ignore);
  _frame = frame;
  _column = UI::column(frame, spacing);
  return _column;
}

BoxContainer* ScreenShell::top_bar(const std::string& title, int spacing) {
  // Needs begin_column() first, because _column is null until then.
  BoxContainer* top = UI::row(_column, spacing);
  BoxContainer* heading = UI::column(top, 4);
  heading->set_h_size_flags(SIZE_EXPAND_FILL);
  _bar_title = UI::label(heading, title, 34, UI::GOLD, true);
  auto* rule = new ColorRect(UI::GOLD_DIM, heading);
  rule->set_custom_minimum_size(QSizeF(0, 2));
  rule->set_mouse_filter(MouseFilter::Ignore);
  return top;
}

BoxContainer* ScreenShell::begin_frame(const std::string& title) {
  begin_column();
  add_dp_chip(top_bar(title));
  return _column;
}

ScreenShell::ListRow ScreenShell::add_list_row(BoxContainer* column, double list_width,
                                               int list_spacing) {
  // The flag chooses the direction: false lays the items side by side, true (the list below)
  // stacks them.
  auto* row = new BoxContainer(false, column);
  row->set_separation(24);
  row->set_v_size_flags(SIZE_EXPAND_FILL);
  row->set_mouse_filter(MouseFilter::Ignore);
  PanelContainer* panel =
      UI::boxed(UI::glow_box(UI::PANEL_BG, UI::GOLD, UI::GOLD.with_alpha(0.18f)));
  panel->set_custom_minimum_size(QSizeF(list_width, 0));
  row->add_child(panel);
  auto* list = new BoxContainer(true, panel);
  list->set_separation(list_spacing);
  return {row, panel, list};
}

Label* ScreenShell::add_dp_chip(Node* row, int font_size) {
  ShellHost* h = ShellHost::get();
  // The balance is read once, here; a screen that changes it must update the label through
  // dp_label(). Without a host it shows 0.
  _dp = UI::dp_chip(row, dp_text(h ? h->duel_points() : 0), font_size);
  return _dp;
}

Button* ScreenShell::add_bar_button(Node* row, const std::string& caption) {
  Button* b = UI::menu_button(caption, 18, 8);
  // Having no focus mode also keeps the button out of the parked controls under a modal.
  b->set_focus_mode(FocusMode::None);
  b->set_v_size_flags(SIZE_SHRINK_CENTER);
  row->add_child(b);
  return b;
}

Button* ScreenShell::add_back_button(Node* row, int font_size) {
  _back = UI::menu_button(::tr("VOLVER"), font_size, 8);
  _back->set_v_size_flags(SIZE_SHRINK_CENTER);
  connect(_back, &Button::pressed, this, [this] { leave(); });
  row->add_child(_back);
  return _back;
}

Control* ScreenShell::begin_layer() {
  _drop_frame();
  _frame = new Control(this);
  _frame->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  _frame->set_mouse_filter(MouseFilter::Ignore);
  return _frame;
}

void ScreenShell::add_hint_row(const std::string& hint, bool with_back) {
  // A screen built with begin_layer() has no column, so this adds nothing there, not even the back
  // button.
  if (!_column) return;
  BoxContainer* bottom = UI::row(_column, 12);
  ShellHost* h = ShellHost::get();
  // The host rewrites the hint first, and the tests below judge the text that would really be
  // shown.
  const std::string text = h ? h->hint(hint) : hint;
  if (text.empty() || (Mobile::is_mobile() && Mobile::is_key_hint(text))) {
    // The touch layout hides key hints: keep the row's place without an empty frame.
    auto* gap = new Control(bottom);
    gap->set_mouse_filter(MouseFilter::Ignore);
    gap->set_h_size_flags(SIZE_EXPAND_FILL);
  } else {
    auto* panel = new PanelContainer(bottom);
    panel->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 1, 4, 8));
    panel->set_h_size_flags(SIZE_EXPAND_FILL);
    UI::label(panel, text, 18, UI::TEXT_DIM);
  }
  if (with_back) add_back_button(bottom);
}

void ScreenShell::show_toast(const std::string& text) {
  show_toast(text, _band.hold, _band.fade);
}

void ScreenShell::show_toast(const std::string& text, double hold, double fade) {
  if (!_toast) return;
  place_toast(_toast);
  _toast->show_for(text, hold, fade);
}

bool ScreenShell::open_modal(ShellModal* m) {
  if (!m) return false;
  if (_modal) {
    // The shell owns the modal from the call on, even when it refuses it; the caller must not use
    // the pointer after false.
    m->queue_free();
    return false;
  }
  if (Stage* s = stage())
    if (Control* f = s->focused()) f->release_focus();
  _parked.clear();
  if (_frame) focusable_in(_frame, _parked);
  // The modes are saved just before being cleared, while the modal is still outside the tree.
  for (auto& p : _parked) p.first->set_focus_mode(FocusMode::None);
  _modal = m;
  add_child(m);
  m->focus_first();
  return true;
}

void ScreenShell::close_modal(bool sound) {
  if (!_modal) return;
  // Read while the modal still exists; the sound itself plays after the frame has its focus modes
  // back.
  const std::string closing = _modal->closing_sound();
  remove_child(_modal);
  _modal->queue_free();
  // Cleared before the hooks below, so modal_closed() already sees no open modal.
  _modal = nullptr;
  // Restored before the refocus, whose target is usually one of these controls. Those freed while
  // the modal was open have become null and are skipped.
  for (auto& [c, mode] : _parked)
    if (c) c->set_focus_mode(mode);
  _parked.clear();
  if (sound && !closing.empty()) sfx(closing);
  modal_closed();
  if (Control* c = refocus_target()) c->grab_focus_deferred();
}

Control* ScreenShell::refocus_target() {
  return _back;
}

void ScreenShell::leave() {
  ShellHost* h = ShellHost::get();
  // Without a host there is nowhere to go, so the screen stays and no sound plays.
  if (!h) return;
  h->play_sound("back");
  h->go_main_menu();
}

bool ScreenShell::unhandled_input(const InputEvent& ev) {
  Stage* s = stage();
  // Other events return false and stay available to other handlers.
  if (!s || !s->input_map().is_action_pressed(ev, "ui_cancel")) return false;
  if (_modal)
    close_modal();
  else if (!cancel())
    leave();
  return true;
}
