// The language switch end to end, over the game's own screen registration on virtual time:
// the options dialog's IDIOMA drop-down takes the hub to English and back with the English
// table built once; screens rebuilt in English show no Spanish text; key hints follow the
// rebound keys in English and hide on touch; a composed text takes its English template.
#include <gtest/gtest.h>

#include <QPointer>
#include <set>

#include "cards/deck_name.h"
#include "duel/select/duel_select.h"
#include "duel/select/duel_select_tile.h"
#include "engine/base/files.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/option_button.h"
#include "lang/lang_en.h"
#include "menus/options_dialog.h"
#include "mode_screens/missions_screen.h"
#include "online/trade/market_screen.h"
#include "tests/app/duel_flow_kit.h"
#include "tests/core/game_kit/spanish_audit.h"
#include "tools/checkdata/english_table_checks.h"

namespace {

int g_builds = 0;

// Every text the screen shows: labels and buttons that are visible in the tree.
void collect(Node* n, std::vector<std::string>& out) {
  if (!n || !n->is_visible()) return;
  if (auto* l = dynamic_cast<Label*>(n); l && !l->text().empty()) out.push_back(l->text());
  if (auto* b = dynamic_cast<Button*>(n); b && !b->text().empty()) out.push_back(b->text());
  for (Node* c : n->children()) collect(c, out);
}

// A picture of the stage under <build>/gallery/lang for a person to look at.
void grab(Stage& stage, const std::string& name) {
  const std::string dir = Files::join(Files::env("ORVANDE_BUILD_DIR", "."), "gallery/lang");
  Files::make_dirs(dir);
  EXPECT_EQ(stage.grab(Files::join(dir, name)), "");
}

bool has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// A text with a mark only Spanish writes (names of cards, rivals and the player aside).
bool spanish(const std::string& s) {
  for (const char* m : {"¡", "¿", "ñ", "á", "é", "í", "ó", "ú", "Á", "É", "Í", "Ó", "Ú"})
    if (s.find(m) != std::string::npos) return true;
  return false;
}

class LanguageSwitch : public DuelFlowTest {
 protected:
  void SetUp() override {
    g_builds = 0;
    Translation::reset();
    Game::set_english_source([] {
      ++g_builds;
      return LangEn::table();
    });
    DuelFlowTest::SetUp();
  }
  void TearDown() override {
    DuelFlowTest::TearDown();
    Translation::reset();
  }
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    collect(stage->current_screen(), out);
    return out;
  }
  // The IDIOMA drop-down of the options dialog's game tab, as the player picks the item
  // whose text begins with `name`.
  void pick_language(const std::string& name) {
    MainMenu* h = hub();
    ASSERT_NE(h, nullptr);
    h->open_options(2);
    frames(2);
    OptionButton* langs = nullptr;
    std::function<void(Node*)> find = [&](Node* n) {
      if (auto* o = dynamic_cast<OptionButton*>(n); o && o->item_count() == 2)
        for (int i = 0; i < 2; ++i)
          if (o->item_text(i).rfind("English", 0) == 0) langs = o;
      for (Node* c : n->children()) find(c);
    };
    find(stage->root());
    ASSERT_NE(langs, nullptr);
    for (int i = 0; i < langs->item_count(); ++i)
      if (langs->item_text(i).rfind(name, 0) == 0) emit langs->item_selected(i);
    frames(3);
  }
  // Screens whose texts are all in English once rebuilt (the rivals' names stand as given).
  void expect_english(const std::string& where) {
    std::set<std::string> names;
    for (const Record& r : DuelSelect::load_opponents()) {
      names.insert(get_str(r, "name"));
      names.insert(Utf8::upper(get_str(r, "name")));
    }
    std::vector<std::string> texts = shown();
    EXPECT_FALSE(texts.empty()) << where;
    for (const std::string& t : texts)
      EXPECT_FALSE(spanish(t) && !names.count(t)) << where << ": " << t;
  }
};

}  // namespace

TEST_F(LanguageSwitch, HubGoesToEnglishAndBackWithTheTableBuiltOnce) {
  EXPECT_EQ(g_builds, 1);  // start-up built it, though the language resolved to Spanish
  EXPECT_EQ(game->active_lang, "es");
  to_hub();
  ASSERT_NE(hub(), nullptr);
  EXPECT_TRUE(has(shown(), "LOGROS [L]"));
  QPointer<MainMenu> spanish_hub = hub();

  pick_language("English");
  EXPECT_EQ(game->active_lang, "en");
  EXPECT_EQ(get_str(game->settings.values, "lang"), "en");
  ASSERT_NE(hub(), nullptr);
  EXPECT_TRUE(spanish_hub.isNull()) << "the hub was rebuilt";
  EXPECT_TRUE(has(shown(), "ACHIEVEMENTS [L]"));
  EXPECT_FALSE(has(shown(), "LOGROS [L]"));
  expect_english("hub");
  frames(40);
  grab(*stage, "hub_en.png");
  hub()->open_options(2);
  frames(40);
  grab(*stage, "options_game_en.png");
  std::vector<std::string> tab;
  collect(stage->root(), tab);
  EXPECT_TRUE(has(tab, "LANGUAGE")) << "the options' game tab";
  EXPECT_TRUE(has(tab, "English (in progress)"));
  for (const std::string& t : tab) EXPECT_FALSE(spanish(t) && t != "Español") << t;

  pick_language("Español");
  EXPECT_EQ(game->active_lang, "es");
  EXPECT_TRUE(has(shown(), "LOGROS [L]"));
  EXPECT_EQ(g_builds, 1);
}

TEST_F(LanguageSwitch, ScreensShowEnglishOnceRebuilt) {
  to_hub();
  game->set_language("en");
  struct Case {
    const char* scene;
    const char* expect;
  } cases[] = {
      {Game::MAIN_MENU, "ACHIEVEMENTS [L]"},
      {MarketScreen::SCENE, "Sign in to use the market."},
      {MissionsScreen::SCENE, "DAILY"},
  };
  for (const Case& c : cases) {
    game->start(game->goto_scene(c.scene));
    frames(90);
    ASSERT_EQ(scene(), c.scene);
    EXPECT_TRUE(has(shown(), c.expect)) << c.scene;
    expect_english(c.scene);
    grab(*stage, std::string(c.scene) + "_en.png");
  }
}

TEST_F(LanguageSwitch, DuelInEnglishShowsCardFacesAndBanners) {
  game->set_language("en");
  to_hub();
  ASSERT_TRUE(play_entry("duel"));
  auto* select = dynamic_cast<DuelSelect*>(stage->current_screen());
  ASSERT_NE(select, nullptr);
  expect_english("duel_select");
  grab(*stage, "duel_select_en.png");
  click(centre(select->tiles()[0]));
  DuelScreen* d = wait_intro();
  ASSERT_NE(d, nullptr);
  seat_player(d);
  frames(6);
  stage->feed(InputEvent::key_event(Qt::Key_Space, true));
  stage->feed(InputEvent::key_event(Qt::Key_Space, false));
  ASSERT_TRUE(until([&] { return d->stage_reached == "running"; }, 10));
  frames(120);
  std::vector<std::string> texts = shown();
  EXPECT_TRUE(has(texts, " YOUR TURN ")) << "the turn pill";
  EXPECT_TRUE(has(texts, "MAIN PHASE 1")) << "the phase title";
  expect_english("duel");
  grab(*stage, "duel_en.png");
  // Every card of the duel shows its English name and text.
  int faces = 0;
  for (CardRef r : d->state->all_cards()) {
    const CardData* c = d->state->card(r).data;
    if (!c) continue;
    ++faces;
    EXPECT_EQ(c->card_name(), c->name_raw);
    EXPECT_FALSE(spanish(c->display_text())) << c->id << ": " << c->display_text();
    EXPECT_FALSE(spanish(c->type_line())) << c->id << ": " << c->type_line();
  }
  EXPECT_GT(faces, 0);
}

TEST_F(LanguageSwitch, KeyHintsFollowReboundKeysInEnglishAndHideOnTouch) {
  game->set_language("en");
  const std::string hint = tr(MainMenu::HINT);
  EXPECT_EQ(hint, "Arrows: move     Enter: accept     Esc: back");
  EXPECT_EQ(game->hint(hint), game->hint(hint));
  EXPECT_EQ(game->settings.set_binding("ui_accept", Qt::Key_Space), "");
  std::string rebound = game->hint(hint);
  EXPECT_EQ(rebound.find("Enter"), std::string::npos) << rebound;
  EXPECT_NE(rebound.find(": accept"), std::string::npos) << rebound;
  EXPECT_EQ(game->settings.set_binding("ui_up", Qt::Key_W), "");
  rebound = game->hint(hint);
  EXPECT_EQ(rebound.find("Arrows"), std::string::npos) << rebound;
  EXPECT_TRUE(Mobile::is_key_hint(hint));
  EXPECT_TRUE(Mobile::is_key_hint(rebound));
  // Every key hint of the table keeps its form for the touch layout's rule.
  // Every key hint of the table keeps its form for the touch layout's rule, and the lint's
  // plain copy of that rule agrees with it on every text of the table.
  for (const LangEn::Entry& e : LangEn::entries()) {
    if (Mobile::is_key_hint(std::string(e.es))) {
      EXPECT_TRUE(Mobile::is_key_hint(std::string(e.en))) << e.es;
    }
    for (std::string_view t : {e.es, e.en})
      EXPECT_EQ(EnglishTableChecks::is_key_hint(std::string(t)),
                Mobile::is_key_hint(std::string(t)))
          << t;
  }
}

namespace {

class LanguageSwitchTouch : public LanguageSwitch {
 protected:
  void SetUp() override {
    Mobile::force(true);
    LanguageSwitch::SetUp();
  }
};

}  // namespace

TEST_F(LanguageSwitchTouch, EnglishKeyHintsHideOnTouch) {
  game->set_language("en");
  to_hub();
  frames(30);
  std::vector<std::string> texts = shown();
  EXPECT_TRUE(has(texts, "ACHIEVEMENTS")) << "the hot-key tag goes on touch";
  grab(*stage, "hub_touch_en.png");
  for (const std::string& t : texts)
    EXPECT_FALSE(Mobile::is_key_hint(t) && Utf8::length(t) < 120)
        << "a hint still shows on touch: " << t;
}

TEST_F(LanguageSwitch, ComposedTextTakesItsTemplateFirst) {
  game->set_language("en");
  const std::string found = trf("¡Rival encontrado: %s!", "Álvaro");
  EXPECT_EQ(found, "Opponent found: Álvaro!");
  EXPECT_EQ(tr(found), found) << "the finished text is no key";
  // Stored default deck names show translated, from the fourth deck on as well; the stored
  // name stays Spanish.
  EXPECT_EQ(DeckName::shown("Mazo 2"), "Deck 2");
  EXPECT_EQ(DeckName::shown("Mazo 4"), "Deck 4");
  EXPECT_EQ(DeckName::shown(game->decks.at(0).deck_name), "Apprentice Deck");
  EXPECT_EQ(game->decks.at(0).deck_name, "Mazo de Aprendiz");
  EXPECT_EQ(DeckName::shown(game->new_deck_name()), "Deck 2");
  EXPECT_EQ(game->new_deck_name(), "Mazo 2");
  EXPECT_EQ(tr("% de victorias"), "Win rate");
}

// The English pass's look for Spanish: each marker, and the texts alike in both languages.
TEST(SpanishAudit, FindsTheMarkersOfSpanishOnly) {
  struct Case {
    const char* text;
    const char* marker;
  } cases[] = {
      {"FASE DE BATALLA", "fase"},
      {"TURN OF KAEL", ""},
      {"LP a cero", "cero"},
      {"Kael switches to defensa.", "defensa"},
      {"\"Novato\"", "novato"},
      {"Apprentice Deck   ·   0V-0D", "0V-0D"},
      {"Rank: Bronze   PL 120", "PL"},
      {"Variant: Solar (1 de 2)", "de"},
      {"Sign-in failed (no se pudo conectar)", "se"},
      {"Sold: Farol de Niebla Vieja", "de"},
      {"¡VICTORIA!", "¡"},
      {"« Rookie »", "«"},
      {"Language: Español", ""},
      {"1 card found", ""},
      {"Rival: Greta   ·   3W-1L", ""},
      {"Delete the deck?", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SpanishAudit::marker(c.text), c.marker) << c.text;
}
