// MainMenu: the modal frame and its dialogs, the toast, the keys and the first visit.
#include "core/game.h"
#include "duel/screen/tutorial_coach.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "engine/ui/tween.h"
#include "kit/juice.h"
#include "kit/toast.h"
#include "kit/ui_style.h"
#include "menus/achievements_list.h"
#include "menus/how_to_play.h"
#include "menus/key_rebind.h"
#include "menus/main_menu.h"
#include "kit/shell_modal.h"
#include "menus/menu_modal.h"
#include "menus/options_dialog.h"
#include "menus/quit_dialog.h"

namespace {
MainMenu::StarterHook& starter_hook() {
  // A local static is built on first use, so a hook can be set before any menu exists. While none
  // is set it is empty, and _first_visit goes straight on to the welcome step.
  static MainMenu::StarterHook hook;
  return hook;
}
std::optional<bool>& display_override() {
  static std::optional<bool> on;
  return on;
}
}  // namespace

void MainMenu::set_starter_hook(StarterHook hook) {
  starter_hook() = std::move(hook);
}

void MainMenu::force_display(std::optional<bool> on) {
  display_override() = on;
}

bool MainMenu::has_display() {
  // A forced value wins in both directions: force_display(false) reports no display even on a
  // stage that has one.
  return display_override() ? *display_override() : !Stage::is_headless();
}

Button* MainMenu::make_modal_button(const std::string& text) {
  auto* b = new Button(text);
  b->set_custom_minimum_size(QSizeF(0, 46));
  b->set_font_override(UI::title_font());
  b->set_font_size_override(22);
  b->set_color_override("font_color", UI::TEXT);
  for (const char* k : {"font_hover_color", "font_focus_color", "font_pressed_color"})
    b->set_color_override(k, Color::white());
  const StyleBox rest =
      UI::box(Color(0.1f, 0.08f, 0.2f, 0.8f), Color(0.35f, 0.28f, 0.55f), 1, 3, 8);
  const StyleBox lit = UI::box(Color(0.3f, 0.21f, 0.07f, 0.95f), UI::GOLD, 2, 3, 8);
  b->set_style_override("normal", rest);
  for (const char* k : {"hover", "pressed", "focus"}) b->set_style_override(k, lit);
  return b;
}

void MainMenu::_set_list_focusable(bool on) {
  // Takes the entries out of focus navigation while a dialog is open; the hover handler in
  // _build_list checks this mode too.
  for (Button* b : _buttons) b->set_focus_mode(on ? FocusMode::All : FocusMode::None);
}

void MainMenu::_focus_selected() {
  // The range check also covers an empty list, where _selected is still -1.
  if (_selected >= 0 && _selected < static_cast<int>(_buttons.size()))
    _buttons[_selected]->grab_focus_deferred();
}

void MainMenu::show_dialog(const std::string& title, Control* body, Control* focus) {
  if (_dialog) {
    // Callers hand over a body that has no parent yet, so a refused one has to be freed here or it
    // would leak.
    body->queue_free();
    return;
  }
  _set_list_focusable(false);
  // Whatever holds the focus gives it up before the frame opens, so Enter no longer goes to a
  // button behind the dialog.
  if (Stage* s = stage())
    if (Control* f = s->focused()) f->release_focus();
  _dialog = MenuModal::open(this, title, body);
  if (focus) focus->grab_focus_deferred();
}

void MainMenu::drop_dialog() {
  if (!_dialog) return;
  // The capture is stopped while the options dialog still exists. The pointer is cleared next
  // because that dialog is the body of the frame about to go.
  if (_options) _options->stop_capture();
  _options = nullptr;
  // Freeing is deferred because this often runs inside a signal sent by the dialog itself, while
  // removing it from the tree takes effect now.
  _dialog->queue_free();
  remove_child(_dialog);
  _dialog = nullptr;
  // The buttons must accept focus again before the selected one asks for it.
  _set_list_focusable(true);
  _focus_selected();
}

void MainMenu::close_dialog() {
  if (!_dialog) return;
  drop_dialog();
  if (Game* g = Game::get()) {
    sfx("back");
    g->save_settings();
  }
}

Label* MainMenu::toast_label() const {
  return toast();
}

double MainMenu::toast_age() const {
  // -1 stands for no toast, since an age of 0 would mean one that has just appeared.
  return toast() ? toast()->age() : -1;
}

void MainMenu::open_tutorial() {
  // Checked before the pages are built, so pressing the key under an open dialog creates nothing.
  // The other open methods do the same.
  if (_dialog) return;
  auto* pages = new HowToPlay();
  connect(pages, &HowToPlay::close_requested, this, [this] { close_dialog(); });
  connect(pages, &HowToPlay::practice_requested, this, [this] {
    Game* g = Game::get();
    if (!g) return;
    // When the duel scene does not exist, only the toast appears and the pages stay open.
    if (!g->scene_exists(Game::DUEL)) {
      sfx("deny");
      show_toast(MenuItems::soon_text(::tr("PRACTICAR"), Game::DUEL));
      return;
    }
    sfx("accept");
    g->start(g->goto_scene(SceneRequest::duel(TutorialCoach::opponent())));
  });
  show_dialog(::tr("CÓMO JUGAR"), pages, pages->next_button());
}

void MainMenu::open_achievements() {
  if (_dialog) return;
  auto* list = new AchievementsList();
  connect(list, &AchievementsList::close_requested, this, [this] { close_dialog(); });
  show_dialog(::tr("LOGROS"), list, list->close_button());
}

void MainMenu::open_options(int tab) {
  if (_dialog) return;
  auto* dialog = new OptionsDialog(tab);
  connect(dialog, &OptionsDialog::close_requested, this, [this] { close_dialog(); });
  connect(dialog, &OptionsDialog::dropped, this, [this] { drop_dialog(); });
  show_dialog(::tr("OPCIONES"), dialog, dialog->first_focus());
  // Set for this dialog alone. It stays null under the others, which is why input, capturing and
  // the cancel chain test it first.
  _options = dialog;
}

void MainMenu::open_quit() {
  if (_dialog) return;
  auto* dialog = new QuitDialog();
  connect(dialog, &QuitDialog::close_requested, this, [this] { close_dialog(); });
  show_dialog(::tr("SALIR"), dialog, dialog->first_focus());
}

bool MainMenu::capturing() const {
  return _options && _options->keys() && _options->keys()->capturing();
}

bool MainMenu::input(const InputEvent& ev) {
  // A running key capture sees every event before any widget.
  return _options && _options->capture_input(ev);
}

// True means the key was consumed, even if go_or_soon only answered with the "deny" sound.
bool MainMenu::_shortcut_key(int key) {
  switch (key) {
    case Qt::Key_H:
      open_tutorial();
      return true;
    case Qt::Key_L:
      open_achievements();
      return true;
    case Qt::Key_E:
      go_or_soon("ESTADÍSTICAS", "estadisticas");
      return true;
    case Qt::Key_M:
      go_or_soon("MISIONES", "misiones");
      return true;
    case Qt::Key_P:
      go_or_soon("PERFIL", "profile");
      return true;
    default:
      return false;
  }
}

bool MainMenu::unhandled_input(const InputEvent& ev) {
  Stage* s = stage();
  if (!s) return false;
  if (s->input_map().is_action_pressed(ev, "ui_cancel")) {
    // Cancel undoes one layer per press, innermost first, so a press that ends a key capture
    // leaves the options dialog open.
    if (capturing()) {
      _options->stop_capture();
    } else if (_dialog) {
      // The options dialog may use the press itself; the frame closes only if its cancel returns
      // false.
      if (!(_options && _options->cancel())) close_dialog();
    } else if (_in_play) {
      sfx("back");
      show_group(false);
    } else {
      sfx("back");
      go_to(TITLE_SCENE);
    }
    return true;
  }
  // Held keys do not repeat a shortcut, and a combination such as Ctrl+M is not taken for M.
  if (ev.is_key() && ev.pressed && !ev.echo && !_dialog && !capturing() && ev.mods == Qt::NoModifier)
    return _shortcut_key(ev.key);
  return false;
}

void MainMenu::_first_visit() {
  Game* g = Game::get();
  const bool starter_seen = g ? g->starter_seen() : true;
  if (!starter_seen && has_display() && starter_hook()) {
    // The how-to-play step now depends on the hook calling the function it is given. Without a
    // game the starter counts as seen and this branch is skipped.
    starter_hook()(*this, [this] { _after_welcome(); });
    return;
  }
  _after_welcome();
}

void MainMenu::_after_welcome() {
  _focus_selected();
  Game* g = Game::get();
  if (!g || !has_display() || get_bool(g->settings.values, "tutorial_seen", false)) return;
  // Saved before the pages open, so they do not come back on the next visit even if the program
  // ends while they are showing.
  g->settings.values["tutorial_seen"] = true;
  g->save_settings();
  // Deferred because this can run inside build, and the dialog should open only after the screen
  // is complete.
  if (Stage* s = stage()) s->loop().call_deferred([this] { open_tutorial(); }, this);
}
