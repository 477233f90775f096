// Gallery of the duel screen on the raster stage: the deal, a full board, a boss-phase
// banner, the largest text size, the touch layout and a colour filter. Each state is written
// under the build folder's gallery/duel_screen and checked for what must hold in it.
#include "kit/mobile.h"
#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_pile.h"
#include "engine/ui/label.h"
#include "tests/duel/screen/gallery_board.h"
#include "tests/duel/screen/screen_test_kit.h"
#include "engine/base/translation.h"

// Holds the duel screen in one chosen state at a time, writes a picture of it with grab and checks
// the layout or counts that must hold there. The tests enter with a turn limit of 0, so the duel
// is over at once and the board can be rewritten with no turn running against it. Text size, touch
// layout and colour filter are set before the screen is entered. They outlive a single test, so
// the teardown puts them back while the game object still exists.
class GalleryTest : public ScreenTest {
 protected:
  void TearDown() override {
    Mobile::force(std::nullopt);
    game->settings.values["text_scale"] = 1.0;
    game->settings.values["colorblind"] = 0;
    static_cast<Access*>(game->access)->apply();
    ScreenTest::TearDown();
  }
  // The turn limit ends the duel first; only then are the cards written straight into the state,
  // and _sync_board brings the nodes into line with them. The returned reference belongs to the
  // screen's own state.
  DuelState& full_board() {
    enter(rival(), [](DuelScreen& s) { s.turn_limit = 0; });
    EXPECT_TRUE(until([&] { return scr->stage_reached == "over"; }));
    DuelState& d = *scr->state;
    fill_board(d, M1500, M1800, M2600, SPELL);
    bool done = false;
    auto t = [&]() -> Task<> {
      co_await scr->_sync_board();
      done = true;
    };
    // The coroutine reads its captures through the lambda t, so t has to stay in scope while the
    // sync runs; the wait below sees to that.
    scr->start(t());
    EXPECT_TRUE(until([&] { return done; }, 10));
    frames(3);
    return d;
  }
  /// True when a label's text fits its box (wrapped or clipped inside it).
  static bool inside(const Control* panel, const Control* c) {
    // Half a unit of slack absorbs rounding. The top edge is not compared.
    const QRectF p = panel->stage_rect(), r = c->stage_rect();
    return r.left() >= p.left() - 0.5 && r.right() <= p.right() + 0.5 &&
           r.bottom() <= p.bottom() + 0.5;
  }
};

TEST_F(GalleryTest, FullBoard) {
  DuelState& d = full_board();
  int nodes = 0;
  for (const auto& [uid, n] : scr->nodes) nodes += n ? 1 : 0;
  // Each side has 5 monsters, 4 spells and 7 hand cards, so 2 * 16 = 32 nodes. Cards in graveyards
  // and banished piles add none, and null entries in the map are not counted.
  EXPECT_EQ(nodes, 2 * (5 + 4 + 7) + 0);
  EXPECT_EQ(scr->pile(0, "grave")->count(), static_cast<int>(d.sides[0].grave.size()));
  EXPECT_EQ(scr->pile(1, "banished")->count(), 1);
  scr->_show_preview(d.sides[0].monsters[0]);
  grab("full_board");
}

TEST_F(GalleryTest, BossBanner) {
  Record r = rival();
  r["lp"] = 10000;
  r["boss_phases"] = Record::array(
      {Record{{"at", 0.5}, {"name", "Furia rápida"}, {"text", "Sus monstruos ganan 300 ATK."}}});
  enter(r, [](DuelScreen& s) { s.turn_limit = 0; });
  ASSERT_TRUE(until([&] { return scr->stage_reached == "over"; }));
  DuelState& d = *scr->state;
  // The turn limit has already settled this duel, so it is made undecided again before life points
  // move. The loss of 6000 takes 10000 to 4000, below the 5000 that the phase's 0.5 marks.
  d.winner = -1;
  auto drop = [&]() -> Task<> { co_await d._change_lp(1, -6000); };
  scr->start(drop());
  ASSERT_TRUE(until(
      [&] {
        // Waiting for a nearly opaque banner, and not just for its text, makes the picture catch
        // it fully shown.
        return scr->banner_label && scr->banner_label->text().find(trf("FASE %d", 2)) != std::string::npos &&
               scr->banner->alpha() > 0.95;
      },
      10, 1.0 / 60));
  EXPECT_EQ(scr->banner_label->text(), trf("¡FASE %d!  %s", 2, "FURIA RÁPIDA"));
  grab("boss_banner");
}

TEST_F(GalleryTest, LargestTextStaysInItsPanels) {
  game->settings.values["text_scale"] = Access::TEXT_SCALES().back();
  static_cast<Access*>(game->access)->apply();
  DuelState& d = full_board();
  scr->_show_preview(d.sides[0].monsters[0]);
  frames(3);
  for (Control* c :
       {static_cast<Control*>(scr->preview_type), static_cast<Control*>(scr->preview_text),
        static_cast<Control*>(scr->name_labels[0]), static_cast<Control*>(scr->name_labels[1])}) {
    EXPECT_TRUE(inside(scr->left_panel, c))
        << c->stage_rect().x() << "," << c->stage_rect().width();
  }
  for (Control* c : {static_cast<Control*>(scr->phase_help), static_cast<Control*>(scr->facts),
                     static_cast<Control*>(scr->status)}) {
    EXPECT_TRUE(inside(scr->right_panel, c))
        << c->stage_rect().x() << "," << c->stage_rect().width();
  }
  grab("largest_text");
}

TEST_F(GalleryTest, TouchLayoutKeepsTheRightColumnWhole) {
  Mobile::force(true);
  full_board();
  EXPECT_DOUBLE_EQ(scr->right_panel->stage_rect().right(), 1018 + 254);
  EXPECT_DOUBLE_EQ(scr->position().x(),
                   0);  // the stage letterboxes: the origin is the resting place
  for (Control* c : {static_cast<Control*>(scr->phase_help), static_cast<Control*>(scr->facts)}) {
    EXPECT_TRUE(inside(scr->right_panel, c));
  }
  grab("touch");
}

TEST_F(GalleryTest, ColourFilter) {
  game->settings.values["colorblind"] = 1;
  static_cast<Access*>(game->access)->apply();
  full_board();
  grab("colour_filter");
}
