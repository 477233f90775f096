// The draft screen: level rows, prizes and deck lines as tables; on virtual time over a real
// Game: the entry fee refused with the missing DP, a new draft and its picks (sound, profile
// on disk, the row of 136 × 200 faces wrapping left and right, details on focus and hover),
// the rival view and a match started against that rival without a deck check, the
// after-duel record (cleared; the end dialog only when the draft is over), the deck and
// abandon dialogs, a level-10 monster outside the chart, an empty rival pool, and the
// gallery of every state.
#include "mode_screens/draft_screen.h"

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "core/achievements.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "kit/shell_modal.h"
#include "kit/toast.h"
#include "modes/draft.h"
#include "modes/mode_host.h"
#include "render/card_view.h"
#include "tests/mode_screens/bare_rival_pool.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

using Strings = std::vector<std::string>;

// Compares whole strings, so an expected text has to carry the exact spaces, accents and
// separators of the screen; part of a label doesn't match.
bool has(const Strings& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// Table test of the level chart. The keys of each case are levels written as strings. A level
// without a key gives a row of 0, and the eight rows stand in level order whatever the order of
// the keys.
TEST(DraftTables, LevelRows) {
  struct Case {
    Record levels;
    std::vector<int> want;
    int max;
  };
  // The first case wants a maximum of 1 from eight zero rows, so the chart's scale never becomes
  // zero here. In the third, levels 10 and 12 have no row and don't raise the maximum: it is 1
  // from level 3, not 6. In the last, the 30 cards of level 9 are ignored and 14 wins.
  const Case cases[] = {
      {Record::object(), {0, 0, 0, 0, 0, 0, 0, 0}, 1},
      {{{"1", 2}, {"4", 5}, {"8", 1}}, {2, 0, 0, 5, 0, 0, 0, 1}, 5},
      {{{"10", 6}, {"12", 2}, {"3", 1}}, {0, 0, 1, 0, 0, 0, 0, 0}, 1},
      {{{"7", 14}, {"9", 30}}, {0, 0, 0, 0, 0, 0, 14, 0}, 14},
  };
  for (const Case& c : cases) {
    const std::vector<Bars::Row> rows = DraftScreen::level_rows({{"levels", c.levels}});
    // Fatal on purpose: the labels are read through rows[0] and rows[7] further down, which needs
    // all eight rows.
    ASSERT_EQ(rows.size(), 8u);
    std::vector<int> got;
    for (const Bars::Row& r : rows) got.push_back(r.value);
    EXPECT_EQ(got, c.want) << c.levels;
    EXPECT_EQ(DraftScreen::level_max(rows), c.max) << c.levels;
    EXPECT_EQ(rows[0].label, "Nivel 1");
    EXPECT_EQ(rows[7].label, "Nivel 8");
  }
  EXPECT_EQ(DraftScreen::prizes_text(),
            "Premios:  0V: 40 DP   ·   1V: 150 DP   ·   2V: 320 DP   ·   3V: 650 DP");
}

class DraftTest : public OneModeTest<DraftScreen> {
 protected:
  // Draft is reached through static calls and isn't a member of the fixture, so it is reset apart
  // from the base, after the base has taken down its own part.
  void TearDown() override {
    OneModeTest::TearDown();
    Draft::reset();
  }
  // A reference into the host's live section: assigning through it changes the run that the Draft
  // calls and the screen work on.
  Record& run() { return ModeHost::get().section(ModeSection::DRAFT)["run"]; }
  // Reads the saved profile again on each call, so a check through it proves that the change was
  // written out and not merely held in memory.
  Record disk_run() { return profile_on_disk()["draft"]["run"]; }
  // Reaches an exact balance by adding the difference: from 250, set_dp(100) adds -150.
  void set_dp(int64_t dp) { game->add_dp(dp - game->duel_points); }
  // Pays for a draft with exactly the fee and takes the first card of each offer until the phase
  // turns to "play". The bound of 200 ends the loop if that never happens, and the last ASSERT
  // then reports it. A failed ASSERT leaves this helper, not the test that called it.
  void to_play_phase() {
    set_dp(Draft::FEE);
    ASSERT_EQ(Draft::start(), "");
    for (int i = 0; i < 200 && Draft::phase() != "play"; ++i) ASSERT_EQ(Draft::pick(0), "");
    ASSERT_EQ(Draft::phase(), "play");
  }
  // Returns the first card in database order that meets the condition, or null when none does, so
  // a test asserts the result before it relies on the card. Searching by property keeps the tests
  // free of fixed card ids.
  const CardData* card_where(const std::function<bool(const CardData&)>& ok) {
    for (const CardData* c : db->all())
      if (ok(*c)) return c;
    return nullptr;
  }
};

TEST_F(DraftTest, DeckLinesCountCopiesAndSortByName) {
  const CardData* a =
      card_where([](const CardData& c) { return c.is_monster() && !c.is_extra_deck(); });
  // This spell's name sorts before that of the monster, yet it is passed after it. Lines left in
  // the order of the input would therefore fail the comparison.
  const CardData* b =
      card_where([a](const CardData& c) { return c.is_spell() && c.card_name() < a->card_name(); });
  const CardData* x = card_where([](const CardData& c) { return c.is_extra_deck(); });
  ASSERT_TRUE(a && b && x);
  // Three main deck entries and one extra deck entry make three lines, because the two copies of
  // the monster share one.
  const auto lines = DraftScreen::deck_lines({a->id, a->id, b->id}, {x->id});
  ASSERT_EQ(lines.size(), 3u);
  std::vector<std::pair<std::string, bool>> got;
  for (const auto& l : lines) got.push_back({l.text, l.extra});
  std::vector<std::pair<std::string, bool>> want = {{"×2   " + a->card_name(), false},
                                                    {"×1   " + b->card_name(), false},
                                                    {"×1   " + x->card_name(), true}};
  // Sorts the expected lines by the name alone: the three spaces end the count, so "×2   Abc" is
  // compared as "Abc". The extra deck card takes part in the same order and may land anywhere
  // between the other two; its flag is what tells it apart.
  std::sort(want.begin(), want.end(), [](const auto& l, const auto& r) {
    return l.first.substr(l.first.find("   ") + 3) < r.first.substr(r.first.find("   ") + 3);
  });
  EXPECT_EQ(got, want);
  EXPECT_TRUE(DraftScreen::deck_lines({}, {}).empty());
}

// The refusal has to leave no trace: no draft, the same DP in memory, and no other amount in the
// saved profile. The toast names the gap, 150 - 100 = 50.
TEST_F(DraftTest, FeeRefusedWithTheMissingDp) {
  set_dp(100);
  DraftScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->new_button(), nullptr);
  EXPECT_EQ(s->new_button()->text(), "NUEVO DRAFT (150 DP)");
  EXPECT_EQ(stage->focused(), s->new_button());
  EXPECT_TRUE(has(s->left_texts(), "Sin draft en curso"));
  EXPECT_TRUE(has(s->left_texts(), "Mejor: —"));
  EXPECT_TRUE(has(s->left_texts(), "Drafts jugados: 0"));
  EXPECT_TRUE(has(s->right_texts(), "Cómo funciona"));
  grab("draft_no_draft.png");
  key(Qt::Key_Return);
  // sounds() hands over what has played since the last call and empties the list, so each check
  // covers the steps after the one before it.
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->toast()->text(), "Te faltan 50 DP.");
  EXPECT_FALSE(Draft::active());
  EXPECT_EQ(game->duel_points, 100);
  EXPECT_EQ(get_int(profile_on_disk(), "dp", 100, 0, 99999), 100);
}

TEST_F(DraftTest, PicksFromARowThatWraps) {
  set_dp(400);
  DraftScreen* s = open_screen();
  key(Qt::Key_Return);
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  ASSERT_TRUE(Draft::active());
  // The fee of 150 is taken from 400 as the draft starts.
  EXPECT_EQ(game->duel_points, 250);
  // The fallback of -1 can't be mistaken for the 0 of a fresh draft, so a run missing from the
  // disk fails here.
  EXPECT_EQ(get_int(disk_run(), "pick", -1, -1, 999), 0);
  const auto& cards = s->card_buttons();
  // Kept from before the pick, because the pick replaces the offer and the saved deck is compared
  // with these cards afterwards.
  const std::vector<const CardData*> offer = Draft::offer();
  ASSERT_EQ(cards.size(), offer.size());
  ASSERT_EQ(cards.size(), 5u);
  for (Button* b : cards) {
    EXPECT_EQ(b->size(), QSizeF(136, 200));
    CardView* face = nullptr;
    for (Node* n : b->children())
      if (auto* v = dynamic_cast<CardView*>(n)) face = v;
    ASSERT_NE(face, nullptr);
    // The face is centred in its button: 6 + 124 + 6 = 136 across and 10 + 180 + 10 = 200 down.
    EXPECT_EQ(face->position(), QPointF(6, 10));
    EXPECT_EQ(face->size(), QSizeF(124, 180));
    EXPECT_EQ(face->mouse_filter(), Control::MouseFilter::Ignore);
  }
  EXPECT_TRUE(has(s->right_texts(), "ELIGE UNA CARTA   (0/40)"));
  EXPECT_TRUE(has(s->left_texts(), "Récord 0 - 0"));
  EXPECT_TRUE(has(s->left_texts(), "Mazo: 0 / 40   Extra: 0 / 3"));
  EXPECT_EQ(stage->focused(), cards[0]);
  EXPECT_EQ(s->details(), (Strings{offer[0]->card_name(), DraftScreen::type_text(*offer[0]),
                                   offer[0]->display_text()}));
  grab("draft_pick.png");
  // Left from the first wraps to the last, right from the last back to the first.
  key(Qt::Key_Left);
  EXPECT_EQ(stage->focused(), cards[4]);
  EXPECT_EQ(s->details()[0], offer[4]->card_name());
  key(Qt::Key_Right);
  EXPECT_EQ(stage->focused(), cards[0]);
  key(Qt::Key_Right);
  EXPECT_EQ(stage->focused(), cards[1]);
  // The mouse over a card shows its details too.
  stage->feed(InputEvent::mouse_motion(centre(cards[3])));
  frames(1);
  // Hovering changes the details but leaves the focus on the second card. The Return below
  // therefore picks offer[1], although the details show offer[3].
  EXPECT_EQ(s->details()[0], offer[3]->card_name());
  // Drops whatever the focus moves and the hover played, so that the next check sees the pick's
  // sound alone.
  sounds();
  key(Qt::Key_Return);  // picks the focused second card
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  const Record main = get_arr(disk_run(), "main", 99);
  ASSERT_FALSE(main.empty());
  EXPECT_EQ(main[0], offer[1]->id);
  // Counts picks rather than cards: one pick can add more than one copy to the deck.
  EXPECT_EQ(get_int(disk_run(), "pick", -1, -1, 999), 1);
  EXPECT_EQ(s->card_buttons().size(), 5u) << "the next offer";
  EXPECT_EQ(stage->focused(), s->card_buttons()[0]);
  // A click on a face picks its card: the face lets the mouse through to its button.
  const std::vector<const CardData*> next = Draft::offer();
  click(centre(s->card_buttons()[2]));
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  EXPECT_EQ(get_int(disk_run(), "pick", -1, -1, 999), 2);
  const Record picked = get_arr(disk_run(), "main", 99);
  // Searched for instead of read at a fixed index, since the number of copies added by the first
  // pick decides where this card lands.
  EXPECT_NE(std::find(picked.begin(), picked.end(), Record(next[2]->id)), picked.end());
}

// Opens the screen in the play phase and starts the first match with the focused button. The
// player's own decks are emptied before that, so a check of them on the way to the duel would stop
// the match and fail the test.
TEST_F(DraftTest, RivalViewStartsTheMatchWithoutADeckCheck) {
  to_play_phase();
  game->decks.clear();  // no deck check: the duel plays the draft deck
  DraftScreen* s = open_screen();
  ASSERT_NE(s->play_button(), nullptr);
  EXPECT_EQ(stage->focused(), s->play_button());
  const Record rival = Draft::rival();
  ASSERT_FALSE(rival.empty());
  const Strings right = s->right_texts();
  EXPECT_TRUE(has(right, "PRÓXIMO RIVAL"));
  EXPECT_TRUE(has(right, get_str(rival, "name")));
  EXPECT_TRUE(has(right, "Dificultad: ★★"));
  EXPECT_TRUE(has(right, DraftScreen::prizes_text()));
  EXPECT_FALSE(has(right, "Llevas 0V - 0D")) << "no match played yet";
  // The seed is fresh: a card allowed once adds one copy, so the main deck may end at 41.
  const DeckData deck = Draft::deck();
  EXPECT_GE(deck.main.size(), 40u);
  // The count is shown as it is, even above the nominal size: a main deck of 41 reads "Mazo: 41 /
  // 40".
  EXPECT_TRUE(has(s->left_texts(),
                  fmt("Mazo: %d / 40   Extra: %d / 3", static_cast<int64_t>(deck.main.size()),
                      static_cast<int64_t>(deck.extra.size()))));
  grab("draft_rival.png");
  key(Qt::Key_Return);
  EXPECT_EQ(sounds(), Strings{"accept"});
  // Compares the whole record, so the duel gets the very rival that the view announced, not one
  // drawn anew.
  EXPECT_EQ(game->scene_request().opponent, rival);
  EXPECT_TRUE(get_bool(game->scene_request().opponent, "draft", false));
  // One second of virtual time, at 60 frames a second, for the change of scene to finish.
  frames(60);
  EXPECT_EQ(scene(), "duel");
}

// Two wins and a loss leave the series open, and a third win ends it. The screen is opened once in
// each situation, because it takes the after-duel record when it opens.
TEST_F(DraftTest, AfterDuelRecordIsClearedAndTheFourthMatchShowsFourStars) {
  to_play_phase();
  game->draft_after = Draft::record(true);
  Draft::record(false);
  Draft::record(true);
  // The fallback is the opposite of what is wanted, here and in the check after the last win, so a
  // record without "over" fails in both places.
  ASSERT_FALSE(get_bool(game->draft_after, "over", true));
  DraftScreen* s = open_screen();
  EXPECT_TRUE(game->draft_after.empty());
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_TRUE(has(s->right_texts(), "Dificultad: ★★★★"));
  EXPECT_TRUE(has(s->right_texts(), "Llevas 2V - 1D"));
  EXPECT_TRUE(has(s->left_texts(), "Récord 2 - 1"));
  // The series ends: the end dialog once, then the view without a draft.
  game->draft_after = Draft::record(true);
  ASSERT_TRUE(get_bool(game->draft_after, "over", false));
  s = open_screen();
  ASSERT_NE(s->modal(), nullptr);
  // The 650 DP are the 3V prize of the table that prizes_text() shows.
  EXPECT_EQ(s->modal_texts(),
            (Strings{"DRAFT TERMINADO", "Resultado 3 - 1\n+650 DP\n¡Nuevo récord!", "ACEPTAR"}));
  EXPECT_EQ(dynamic_cast<Button*>(stage->focused())->text(), "ACEPTAR");
  grab("draft_end.png");
  key(Qt::Key_Escape);
  frames(2);
  EXPECT_EQ(sounds(), Strings{"back"});
  EXPECT_EQ(s->modal(), nullptr);
  // With the draft over there are no cards or rival to return to, so closing the dialog puts the
  // focus on the button for a new draft.
  EXPECT_EQ(stage->focused(), s->new_button());
  EXPECT_TRUE(has(s->left_texts(), "Último draft: 3V - 1D"));
  EXPECT_TRUE(has(s->left_texts(), "Mejor: 3 victorias"));
  EXPECT_TRUE(has(s->left_texts(), "Drafts jugados: 1"));
  grab("draft_after_end.png");
}

TEST_F(DraftTest, DeckDialogAndALevelTenMonster) {
  set_dp(Draft::FEE);
  ASSERT_EQ(Draft::start(), "");
  DraftScreen* s = open_screen();
  s->show_deck();
  frames(2);
  EXPECT_EQ(s->modal_texts(), (Strings{"TU MAZO", "Aún no has elegido ninguna carta.", "CERRAR"}));
  key(Qt::Key_Escape);
  EXPECT_EQ(s->modal(), nullptr);
  const CardData* big = card_where(
      [](const CardData& c) { return c.is_monster() && !c.is_extra_deck() && c.level == 10; });
  const CardData* spell = card_where([](const CardData& c) { return c.is_spell(); });
  ASSERT_TRUE(big && spell);
  // Writes the deck straight into the live run, without picks. The screen is then opened again so
  // that its counts and bars are built from these three cards.
  run()["main"] = {big->id, big->id, spell->id};
  s = open_screen();
  EXPECT_TRUE(has(s->left_texts(), "Monstruos 2  ·  Mágicas 1  ·  Trampas 0"));
  ASSERT_NE(s->bars(), nullptr);
  // Both copies count as monsters in the line above, yet no bar moves, because the chart ends at
  // level 8.
  for (const Bars::Row& r : s->bars()->rows()) EXPECT_EQ(r.value, 0) << r.label;
  s->show_deck();
  frames(2);
  const Strings texts = s->modal_texts();
  EXPECT_TRUE(has(texts, "×2   " + big->card_name())) << "one line with the count";
  EXPECT_TRUE(has(texts, "×1   " + spell->card_name()));
  grab("draft_deck.png");
}

TEST_F(DraftTest, AbandonDialog) {
  set_dp(Draft::FEE);
  ASSERT_EQ(Draft::start(), "");
  DraftScreen* s = open_screen();
  s->ask_abandon();
  frames(2);
  EXPECT_EQ(s->modal_texts(),
            (Strings{"¿ABANDONAR EL DRAFT?", "Perderás el mazo y la entrada que pagaste.",
                     "CANCELAR", "ABANDONAR"}));
  grab("draft_abandon.png");
  // The dialog opens with the focus on the harmless choice, so an instant Return keeps the draft.
  // Abandoning takes a step down first.
  key(Qt::Key_Return);  // CANCELAR
  frames(2);
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_TRUE(Draft::active());
  // The draft is still in its pick phase, so the focus goes back to the first card of the offer.
  EXPECT_EQ(stage->focused(), s->card_buttons()[0]);
  s->ask_abandon();
  frames(2);
  key(Qt::Key_Down);
  key(Qt::Key_Return);
  frames(2);
  EXPECT_FALSE(Draft::active());
  EXPECT_TRUE(disk_run().empty());
  EXPECT_EQ(stage->focused(), s->new_button());
  sounds();
  key(Qt::Key_Escape);
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
}

TEST_F(DraftTest, EmptyRivalPoolStartsNothing) {
  // The draft is brought to the play phase while there are still rivals; the bare pool holds from
  // its declaration to the end of the block.
  to_play_phase();
  {
    BareRivalPool bare(db, user.path().toStdString());
    DraftScreen* s = open_screen();
    EXPECT_TRUE(has(s->right_texts(), "No hay rivales disponibles."));
    const Record before = game->scene_request().opponent;
    s->play();
    EXPECT_EQ(sounds(), Strings{"deny"});
    EXPECT_EQ(s->toast()->text(), "No hay rivales disponibles.");
    EXPECT_EQ(game->scene_request().opponent, before);
    frames(30);
    EXPECT_EQ(scene(), DraftScreen::SCENE);
    Draft::abandon();
    // More than the fee, so the refusal that follows can't come from missing DP and has to come
    // from the empty pool.
    set_dp(500);
    s = open_screen();
    s->new_draft();
    EXPECT_EQ(sounds(), Strings{"deny"});
    EXPECT_EQ(s->toast()->text(), "No hay rivales disponibles.");
    EXPECT_FALSE(Draft::active());
    EXPECT_EQ(game->duel_points, 500) << "no fee taken";
  }
}

TEST_F(DraftTest, ShippedListKeepsTheScreenOff) {
  Achievements::set_shipped_list(true);
  EXPECT_TRUE(Achievements::scene_locked(DraftScreen::SCENE));
  // Being locked isn't just a flag: a request for the scene ends in the main menu.
  game->start(game->goto_scene(DraftScreen::SCENE));
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
}

TEST_F(DraftTest, GalleryTouchAndLargeText) {
  // Touch mode and text scale are set before start_game(), so that the game and its screen are
  // built with them. The DP and the draft come after it, as they belong to the new game.
  Mobile::force(true);
  text_scale = 1.2;
  start_game();
  add_screen();
  set_dp(Draft::FEE);
  ASSERT_EQ(Draft::start(), "");
  // The index runs 0 to 4 and round again, so each place in the offer gets picked at least twice,
  // and the picture shows a deck under way.
  for (int i = 0; i < 12; ++i) ASSERT_EQ(Draft::pick(i % 5), "");
  ASSERT_NE(open_screen(), nullptr);
  grab("draft_pick_touch_scale12.png");
  Draft::abandon();
  ASSERT_NE(open_screen(), nullptr);
  grab("draft_no_draft_touch_scale12.png");
}

TEST_F(DraftTest, GalleryColourFilter) {
  set_dp(Draft::FEE);
  ASSERT_EQ(Draft::start(), "");
  game->settings.values["colorblind"] = 1;
  // The setting is written straight into the values, so apply() is called by hand to bring the
  // filter into effect before the picture is taken.
  static_cast<Access*>(game->access)->apply();
  ASSERT_NE(open_screen(), nullptr);
  grab("draft_pick_filter.png");
}

}  // namespace
