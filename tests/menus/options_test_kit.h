#pragma once
// The options tests' world: the game tests' root over one card, drawn without Mobile, on a
// raster stage, and a host screen that shows an OptionsDialog (or the quit dialog) the way
// the hub does: centred on a panel, every input event offered to the dialog's capture hook
// first, the close storing the settings. Helpers read settings.cfg back from the disk and
// grab PNGs into the build folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game.h"
#include "kit/mobile.h"
#include "core/settings_file.h"
#include "kit/ui_style.h"
#include "engine/base/files.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "menus/key_rebind.h"
#include "menus/options_dialog.h"
#include "menus/options_tabs.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/core/game_kit/text_fit_audit.h"
#include "tests/engine/ui/ui_test_kit.h"

class OptionsTest : public GameTestRoot {
 protected:
  OptionsTest() { with_mobile = false; }
  void SetUp() override {
    ui_test_app();
    Mobile::force(mobile);
    enter_user_root();
    use_fixture_cards(R"({"cards": [{"id": "30000001", "name": "Vigía",
      "kind": "monster", "frame": "normal", "attribute": "light", "race": "fairy", "level": 3,
      "atk": 900, "def": 900, "text": "Luz.", "rarity": "common"}]})");
    start_game();
  }
  void TearDown() override {
    dialog = nullptr;
    if (_observer) stage->remove_observer(_observer);
    leave();
  }

  void start_game() {
    start_stage_and_game();
    host = new Control();
    host->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
    host->set_mouse_filter(Control::MouseFilter::Ignore);
    stage->register_screen("host", [] { return nullptr; });
    stage->set_screen(host, "host");
    _observer = stage->add_observer(
        [this](const InputEvent& ev) { return dialog && dialog->capture_input(ev); });
    frames();
  }
  /// A second Game over the same roots, as on the next run.
  void restart_game() {
    dialog = nullptr;
    stage->remove_observer(_observer);
    _observer = 0;
    drop_stage();
    start_game();
  }

  /// Opens the dialog on a tab inside a panel in the middle of the screen.
  OptionsDialog* open(int tab = 0) {
    panel = new PanelContainer();
    panel->set_style_override("panel",
                              UI::glow_box(UI::PANEL_BG, UI::GOLD, UI::GOLD.with_alpha(0.35f)));
    dialog = new OptionsDialog(tab);
    panel->add_child(dialog);
    host->add_child(panel);
    QObject::connect(dialog, &OptionsDialog::close_requested, host, [this] { close(); });
    QObject::connect(dialog, &OptionsDialog::dropped, host, [this] { drop(); });
    settle();
    dialog->first_focus()->grab_focus();
    frames();
    return dialog;
  }
  /// The hub's close of the modal: the capture ends, the settings are stored.
  void close() {
    if (!dialog) return;
    dialog->stop_capture();
    game->save_settings();
    drop();
  }
  void drop() {
    if (!panel) return;
    host->remove_child(panel);
    panel->deleteLater();
    panel = nullptr;
    dialog = nullptr;
  }
  void settle() {
    Control::flush_layout();
    if (panel) {
      const QSizeF s = panel->minimum_size();
      panel->set_rect(QRectF((Stage::WIDTH - s.width()) / 2, (Stage::HEIGHT - s.height()) / 2,
                             s.width(), s.height()));
    }
    Control::flush_layout();
  }

  /// The "settings" (or "keys") section as stored on disk.
  Record disk(const char* section = "settings") const {
    auto r = SettingsFile::read(user_path() + "/" + Settings::FILE_NAME);
    if (!r || !r->contains(section)) return Record::object();
    return (*r)[section];
  }
  /// The named control of the shown tab (depth first under the dialog).
  template <class T = Button>
  T* find(const std::string& name) const {
    return dialog ? dynamic_cast<T*>(dialog->find(name)) : nullptr;
  }
  /// The setting buttons of the shown tab, in order.
  std::vector<Button*> tab_buttons() const;
  /// The button of the shown tab whose caption begins with a text.
  Button* button_starting(const std::string& prefix) const;

  std::string grab(const std::string& name) {
    settle();
    frames();
    const std::string dir =
        Files::join(Files::env("ORVANDE_BUILD_DIR", user_path()), "gallery/menus");
    Files::make_dirs(dir);
    const std::string path = Files::join(dir, name + ".png");
    EXPECT_EQ(TextFitAudit::grab(*stage, path), "");
    return path;
  }

  bool mobile = false;  // a touch test sets it before SetUp
  Control* host = nullptr;
  PanelContainer* panel = nullptr;
  OptionsDialog* dialog = nullptr;

 private:
  int _observer = 0;
};

inline void collect_buttons(Node* n, std::vector<Button*>& out) {
  for (Node* c : n->children()) {
    if (auto* b = dynamic_cast<Button*>(c)) out.push_back(b);
    collect_buttons(c, out);
  }
}

inline std::vector<Button*> OptionsTest::tab_buttons() const {
  std::vector<Button*> out;
  if (dialog) collect_buttons(dialog->content(), out);
  return out;
}

inline Button* OptionsTest::button_starting(const std::string& prefix) const {
  for (Button* b : tab_buttons())
    if (b->text().rfind(prefix, 0) == 0) return b;
  return nullptr;
}
