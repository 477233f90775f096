// The options dialog on a real Game: each tab's switches and cycles stored on disk at
// once, sliders only at the close, the full-screen report, the language change, the reset,
// the quit confirmation and the touch layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kit/gfx.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/option_button.h"
#include "engine/ui/slider.h"
#include "menus/quit_dialog.h"
#include "tests/menus/options_test_kit.h"

namespace {
// Counts exact matches since the last clear_sfx_played(), so a test clears the list just before
// the action it measures.
int played(Game* g, const std::string& key) {
  int n = 0;
  for (const std::string& s : g->audio().sfx_played()) n += s == key;
  return n;
}
}  // namespace

TEST_F(OptionsTest, OpensOnTheFirstTabFocusedWithoutASoundAndEachTabPressPlaysMove) {
  game->audio().clear_sfx_played();
  open(9);
  EXPECT_EQ(dialog->tab(), 6) << "the starting tab is clamped";
  drop();
  open();
  EXPECT_EQ(dialog->tab(), 0);
  EXPECT_TRUE(dialog->tab_buttons()[0]->has_focus());
  // The list was cleared before the first opening, so this zero covers both openings and the focus
  // given to the first tab.
  EXPECT_EQ(played(game, "move"), 0);
  for (int i = 1; i < OptionsDialog::TAB_COUNT; ++i) {
    dialog->tab_buttons()[i]->press();
    EXPECT_EQ(dialog->tab(), i);
    EXPECT_GT(dialog->content()->child_count(), 0) << i;
  }
  // One sound per press: the loop starts at 1 because tab 0 is already open.
  EXPECT_EQ(played(game, "move"), OptionsDialog::TAB_COUNT - 1);
}

// Compares two places: game->settings holds the value in memory, disk() reads the stored file. A
// slider changes memory at once and the file only at close(), while the switch must be in the file
// right after its press.
TEST_F(OptionsTest, SoundTabSlidersWaitForTheCloseAndTheSwitchStoresAtOnce) {
  open(0);
  auto* music = find<Slider>("volume_music");
  ASSERT_NE(music, nullptr);
  music->set_value(0.25);
  EXPECT_DOUBLE_EQ(game->settings.volume("music"), 0.25);
  // Holds whether the key is missing from the file or has another value; the contains() test comes
  // first so that a missing key is not read as a number.
  EXPECT_FALSE(disk().contains("music") && disk()["music"].get<double>() == 0.25)
      << "a slider is not stored yet";
  // Cleared after the music slider has moved, so the count belongs to the effects slider alone.
  game->audio().clear_sfx_played();
  find<Slider>("volume_sfx")->set_value(0.5);
  EXPECT_EQ(played(game, "move"), 1) << "the effects slider plays a sample of its level";
  Button* mute = button_starting("SILENCIAR");
  ASSERT_NE(mute, nullptr);
  EXPECT_EQ(mute->text(), "SILENCIAR AL CAMBIAR DE VENTANA: NO");
  mute->press();
  EXPECT_EQ(mute->text(), "SILENCIAR AL CAMBIAR DE VENTANA: SÍ");
  EXPECT_EQ(disk()["mute_unfocused"], true);
  EXPECT_FALSE(dialog->cancel()) << "no capture runs, so the cancel closes";
  close();
  EXPECT_DOUBLE_EQ(disk()["music"].get<double>(), 0.25);
}

TEST_F(OptionsTest, ScreenTabCyclesWalkTheirTablesOnDisk) {
  open(1);
  Button* quality = find("quality");
  ASSERT_NE(quality, nullptr);
  const char* walk[] = {"Baja", "Media", "Alta"};
  for (int i = 0; i < 3; ++i) {
    quality->press();
    EXPECT_EQ(quality->text(), std::string("CALIDAD GRÁFICA: ") + walk[i]);
    // A fresh profile starts at 2, so the three presses store 0, 1 and 2, matching Baja, Media and
    // Alta.
    EXPECT_EQ(disk()["gfx_quality"], (i + 1) % 3 == 0 ? 2 : i);
  }
  Button* fps = button_starting("LÍMITE DE FPS");
  ASSERT_NE(fps, nullptr);
  // Starts after the default 0 and ends on it, so the loop covers one full turn of the cycle.
  const int caps[] = {30, 60, 120, 0};
  for (int cap : caps) {
    fps->press();
    EXPECT_EQ(disk()["fps_limit"], cap);
  }
  EXPECT_EQ(fps->text(), "LÍMITE DE FPS: SIN LÍMITE");
  for (const char* prefix :
       {"CONTADOR DE FPS", "SINCRONIZACIÓN VERTICAL", "EFECTOS POR ATRIBUTO", "ENTRADA ESPECIAL",
        "ANIMACIONES DE MENÚS", "ANIMACIONES DEL DUELO", "AVISO DE JUGADAS", "BRILLO, MARCOS"}) {
    // Buttons are looked up by the start of their caption because the end changes with the state.
    // All eight must start on, and one press turns each off.
    Button* b = button_starting(prefix);
    ASSERT_NE(b, nullptr) << prefix;
    EXPECT_NE(b->text().find(": SÍ"), std::string::npos) << prefix;
    b->press();
    EXPECT_NE(b->text().find(": NO"), std::string::npos) << prefix;
  }
  // Read while the dialog is still open, so the eight values can only have been stored by the
  // presses themselves.
  const Record s = disk();
  for (const char* key : {"show_fps", "vsync", "fx_attr", "fx_entrance", "fx_ui", "fx_duel",
                          "fx_playable", "fx_shine"})
    EXPECT_EQ(s[key], false) << key;
}

TEST_F(OptionsTest, QualityNoteFollowsEachPress) {
  open(1);
  Button* quality = find("quality");
  std::vector<std::string> notes;
  // Takes the first label in the tab whose text contains a colon as the note, or an empty string
  // if there is none. A new label with a colon placed above the note would be picked up instead.
  // The search runs again after each press, so it does not matter whether the label is kept or
  // rebuilt.
  auto note_text = [&] {
    for (Node* n : dialog->content()->children())
      if (auto* l = dynamic_cast<Label*>(n); l && l->text().find(':') != std::string::npos)
        return l->text();
    return std::string();
  };
  for (int i = 0; i < 3; ++i) {
    quality->press();
    notes.push_back(note_text());
  }
  EXPECT_EQ(notes[0], OptionsTabs::quality_note(0));
  EXPECT_EQ(notes[1], OptionsTabs::quality_note(1));
  EXPECT_EQ(notes[2], OptionsTabs::quality_note(2));
}

TEST_F(OptionsTest, FullScreenToggleWaitsForTheCloseAndFollowsTheReport) {
  open(1);
  Button* fs = find("fullscreen");
  ASSERT_NE(fs, nullptr);
  EXPECT_EQ(fs->text(), "PANTALLA COMPLETA: NO");
  fs->press();
  EXPECT_EQ(fs->text(), "PANTALLA COMPLETA: SÍ");
  EXPECT_EQ(game->settings.values["fullscreen"], true);
  // Compared with "not true" so that it also passes when the file has no such key yet.
  EXPECT_NE(disk()["fullscreen"], true) << "full screen waits for the close";
  // The platform refused: the toggle follows the report without switching again.
  game->settings.values["fullscreen"] = "untouched";
  emit game->fullscreen_changed(false);
  EXPECT_FALSE(fs->is_pressed());
  EXPECT_EQ(fs->text(), "PANTALLA COMPLETA: NO");
  EXPECT_EQ(game->settings.values["fullscreen"], "untouched")
      << "the report does not call set_fullscreen";
}

// The caption asks whether the tutorial runs, while the setting records whether it was seen, so
// the two are opposites: NO on screen is stored as true.
TEST_F(OptionsTest, GameTabTutorialShowsTheNegationAndEmotesStore) {
  open(2);
  Button* tut = button_starting("TUTORIAL AL ENTRAR");
  ASSERT_NE(tut, nullptr);
  EXPECT_EQ(tut->text(), "TUTORIAL AL ENTRAR: SÍ");
  tut->press();
  EXPECT_EQ(tut->text(), "TUTORIAL AL ENTRAR: NO");
  EXPECT_EQ(disk()["tutorial_seen"], true);
  button_starting("EMOTES DEL RIVAL")->press();
  EXPECT_EQ(disk()["emotes"], false);
}

TEST_F(OptionsTest, ChoosingTheActiveLanguageKeepsTheDialogAndAnotherDropsItAndReloads) {
  int builds = 0;
  // The factory counts its calls, so builds tells whether and when the screen was made again.
  stage->register_screen("host", [&] {
    ++builds;
    auto* c = new Control();
    c->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
    return c;
  });
  open(2);
  auto* langs = find<OptionButton>("language");
  ASSERT_NE(langs, nullptr);
  int es = -1, en = -1;
  // Every row other than "Español" lands in en, so with a third language en would hold the last
  // such row.
  for (int i = 0; i < langs->item_count(); ++i) (langs->item_text(i) == "Español" ? es : en) = i;
  ASSERT_GE(es, 0);
  EXPECT_EQ(es, 0) << "the source language heads the list";
  EXPECT_EQ(langs->item_text(en), "English (in progress)");
  EXPECT_EQ(langs->selected(), es);
  // The signal is sent by hand for the language already active. Frames then run before the checks,
  // so that a reload put off to the end of the frame would also be noticed.
  emit langs->item_selected(es);
  frames();
  EXPECT_NE(dialog, nullptr);
  EXPECT_EQ(builds, 0);
  game->audio().clear_sfx_played();
  emit langs->item_selected(en);
  // Checked before any frame runs: the dialog goes at once, while the new screen is built only in
  // the frames() below.
  EXPECT_EQ(dialog, nullptr) << "dropped";
  EXPECT_EQ(played(game, "accept"), 1);
  EXPECT_EQ(disk()["lang"], "en");
  frames();
  EXPECT_EQ(builds, 1) << "reloaded at the end of the frame";
}

TEST_F(OptionsTest, AccessibilityTabAppliesAtOnceAndStores) {
  // Strays are put in before opening, so the tab has to show them first: 1.5 appears as 150% and
  // steps to 100%, and filter 7 counts as 3 and steps to 0.
  game->settings.values["text_scale"] = 1.5;
  game->settings.values["colorblind"] = 7;
  open(3);
  Button* scale = button_starting("TAMAÑO DEL TEXTO");
  ASSERT_NE(scale, nullptr);
  EXPECT_EQ(scale->text(), "TAMAÑO DEL TEXTO: 150%");
  scale->press();
  EXPECT_EQ(scale->text(), "TAMAÑO DEL TEXTO: 100%");
  scale->press();
  EXPECT_DOUBLE_EQ(disk()["text_scale"].get<double>(), 1.1);
  EXPECT_DOUBLE_EQ(Access::text_scale(), 1.1) << "applied at once";
  // 22 * 1.1 = 24.2, which rounds to a font size of 24.
  EXPECT_EQ(scale->font_size(), static_cast<int>(std::lround(22 * 1.1)))
      << "to the open dialog too";
  Button* cb = button_starting("DALTONISMO");
  EXPECT_EQ(cb->text(), "DALTONISMO: Tritanopía (azul)");
  cb->press();
  EXPECT_EQ(disk()["colorblind"], 0);
  button_starting("REDUCIR MOVIMIENTO")->press();
  EXPECT_EQ(disk()["reduce_motion"], true);
  EXPECT_TRUE(Access::reduce_motion());
  button_starting("ALTO CONTRASTE")->press();
  EXPECT_EQ(disk()["contrast"], true);
}

// Each option is first moved off its default and saved, so the defaults read at the end can only
// come from the reset. Language and tutorial are changed as well, to show that they are left
// alone.
TEST_F(OptionsTest, ResetRestoresOptionsAndKeysButKeepsLanguageAndTutorial) {
  game->settings.values["tutorial_seen"] = true;
  game->set_language("en");
  game->settings.values["gfx_quality"] = 0;
  game->set_volume("music", 0.1);
  game->set_binding("ui_up", Qt::Key_W);
  game->save_settings();
  // Puts the displayed texts back to Spanish while the stored language stays "en", the value the
  // reset has to keep.
  Translation::set_locale("es");
  open(5);
  auto* folder = find<Label>("data_folder");
  ASSERT_NE(folder, nullptr);
  EXPECT_NE(folder->text().find(user_path()), std::string::npos);
  Button* reset = find("reset");
  ASSERT_NE(reset, nullptr);
  reset->press();
  EXPECT_EQ(dialog, nullptr) << "the reset closes the dialog";
  const Record s = disk();
  EXPECT_EQ(s["gfx_quality"], 2);
  EXPECT_DOUBLE_EQ(s["music"].get<double>(), 0.7);
  EXPECT_EQ(s["lang"], "en");
  EXPECT_EQ(s["tutorial_seen"], true);
  EXPECT_EQ(game->settings.binding("ui_up"), int(Qt::Key_Up));
}

TEST_F(OptionsTest, DataNoteNamesWhatTheResetRestores) {
  open(5);
  bool found = false;
  for (Node* n : dialog->content()->children())
    if (auto* l = dynamic_cast<Label*>(n);
        l && l->text().rfind("RESTABLECER AJUSTES devuelve", 0) == 0) {
      found = true;
      EXPECT_EQ(l->text().find("dificultad"), std::string::npos);
      EXPECT_NE(l->text().find("accesibilidad y teclas"), std::string::npos);
    }
  // Without this flag the test would pass without checking anything if the note were missing.
  EXPECT_TRUE(found);
}

TEST_F(OptionsTest, QuitConfirmationFocusesCancelAndExitsThroughTheHook) {
  int exits = 0;
  // The hook stands in for the real exit, so pressing the quit button only raises the counter and
  // the test program goes on.
  QuitDialog::set_exit_hook([&] { ++exits; });
  auto* quit = new QuitDialog();
  host->add_child(quit);
  int closes = 0;
  QObject::connect(quit, &QuitDialog::close_requested, host, [&] { ++closes; });
  quit->first_focus()->grab_focus();
  frames();
  EXPECT_EQ(quit->first_focus(), quit->cancel_button());
  EXPECT_TRUE(quit->cancel_button()->has_focus());
  // Cancel is pressed first, while exits is still 0, to show that it asks for a close and nothing
  // more.
  quit->cancel_button()->press();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(exits, 0);
  quit->quit_button()->press();
  EXPECT_EQ(exits, 1);
  // The hook refers to the local counter, so it must be removed before the test returns.
  QuitDialog::set_exit_hook(nullptr);
}

class OptionsTouchTest : public OptionsTest {
 protected:
  // mobile has to be set before the base SetUp, so that everything built there already sees the
  // touch setting.
  void SetUp() override {
    mobile = true;
    OptionsTest::SetUp();
  }
};

// The keys tab is hidden, not removed, so the other tabs keep their numbers and 5 is still the
// data tab. A request to start on the hidden tab falls back to 0.
TEST_F(OptionsTouchTest, TouchDropsKeysTabFullScreenAndDataFolder) {
  open(OptionsDialog::KEYS_TAB);
  EXPECT_EQ(dialog->tab(), 0) << "no keys tab to start on";
  EXPECT_FALSE(dialog->tab_buttons()[OptionsDialog::KEYS_TAB]->is_visible());
  dialog->select_tab(1);
  EXPECT_EQ(find("fullscreen"), nullptr);
  dialog->select_tab(5);
  EXPECT_EQ(find<Label>("data_folder"), nullptr);
  EXPECT_NE(find("reset"), nullptr);
}

// Checks in the dialog the two ways of treating strays: a cap of 45 is not in the list and counts
// as no limit, while quality 7 is clamped to 2.
TEST_F(OptionsTest, StoredValuesOutsideTheTablesShowAndStepSafely) {
  game->settings.values["fps_limit"] = 45;
  game->settings.values["gfx_quality"] = 7;
  open(1);
  Button* fps = button_starting("LÍMITE DE FPS");
  EXPECT_EQ(fps->text(), "LÍMITE DE FPS: SIN LÍMITE");
  fps->press();
  EXPECT_EQ(disk()["fps_limit"], 30);
  Button* quality = find("quality");
  EXPECT_EQ(quality->text(), "CALIDAD GRÁFICA: Alta");
  quality->press();
  EXPECT_EQ(disk()["gfx_quality"], 0);
}

TEST_F(OptionsTest, HoveredRowsGrowInsideTheScrollAreaAndClearOfItsBar) {
  open();
  constexpr double GROW = 1.045, BAR = 6;
  for (int tab = 0; tab < OptionsDialog::TAB_COUNT; ++tab) {
    dialog->select_tab(tab, false);
    frames(2);
    const QRectF area = dialog->content_scroll()->stage_rect();
    for (Button* b : tab_buttons()) {
      if (!b->is_visible()) continue;
      const QRectF r = b->stage_rect();
      // The row grows around its centre, so each side gains half of the extra width: a 400 px row
      // gains 18 px, 9 on each side.
      const double dx = r.width() * (GROW - 1) / 2;
      EXPECT_GE(r.left() - dx, area.left()) << tab << " " << b->text();
      EXPECT_LE(r.right() + dx, area.right() - BAR) << tab << " " << b->text();
    }
  }
  // The widest row really hovered: its grown picture ends left of the bar.
  dialog->select_tab(1, false);
  frames(2);
  // Fetched after the tab was selected, so the list belongs to the content now shown.
  const std::vector<Button*> buttons = tab_buttons();
  // max_element returns the end of an empty list, which must not be dereferenced.
  ASSERT_FALSE(buttons.empty());
  Button* wide = *std::max_element(buttons.begin(), buttons.end(), [](Button* a, Button* b) {
    return a->size().width() < b->size().width();
  });
  stage->feed(InputEvent::mouse_motion(wide->stage_rect().center()));
  // Enough frames for the hover growth to show.
  frames(30);
  // Without growth the two limits below would prove nothing new.
  ASSERT_GT(wide->scale_xy().x(), 1.0) << "the row grew";
  // mapRectToScene takes the item's transform into account, so this is the enlarged rectangle as
  // drawn.
  const QRectF grown = wide->mapRectToScene(wide->rect());
  const QRectF now = dialog->content_scroll()->stage_rect();
  EXPECT_LE(grown.right(), now.right() - BAR) << wide->text();
  EXPECT_GE(grown.left(), now.left()) << wide->text();
}
