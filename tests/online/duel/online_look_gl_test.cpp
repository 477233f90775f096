// The rival's live look on the GL viewport (xvfb-run): an online session over a connection
// that is not open, the catalogue's live mat, aura, sleeve and frame on the rival's half and
// the heads-up line, written to gallery/duel_screen.
#include <gtest/gtest.h>

#include "duel/rules/duel_sim.h"
#include "online/duel/duel_online.h"
#include "online/duel/online_session.h"
#include "online/net_client.h"
#include "catalog/cosmetics.h"
#include "render/mat_live.h"
#include "tests/core/game_kit/gl_world.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"
#include "tests/online/duel/online_screen_kit.h"

namespace {

// Draws the rival's live cosmetics on a real GL viewport and saves the picture. No server or rival
// takes part: the session begins from a hand-written match record over a connection that is never
// opened. The test enters the duel from that record, waits for the human's turn, checks the mat
// and then grabs the viewport.
class OnlineLookGl : public GlWorld<OnlineScreenTest> {
 protected:
  void SetUp() override {
    // Set first, as in the kit's own SetUp, so that the base set-up finds it.
    use_packaged = true;
    GlWorld::SetUp();
  }
  static std::string last_id(const char* kind) {
    const Record& l = Cosmetics::list(kind);
    return l.empty() ? "classic" : get_str(l.back(), "id", "classic");
  }
};

}  // namespace

TEST_F(OnlineLookGl, RivalsLiveLookOnTheBoard) {
  DeckData deck;
  ASSERT_EQ(DuelSim::load_deck(res_path() + "/data/starter_deck.json", deck), "");
  const Record d{{"main", deck.main}, {"extra", deck.extra}};
  const Record look = NetClient::look_of("live_nebula", last_id("sleeve"), last_id("frame"),
                                         last_id("aura"), "", last_id("fx"), "");
  // "you" and "first" are both 1, so the opening turn belongs to this side and my_turn comes
  // without a word from the rival.
  const SceneRequest request = OnlineSession::begin(*game, new NetClient(),
                                                    Record{{"you", 1},
                                                           {"seed", 3},
                                                           {"first", 1},
                                                           {"decks", Record::array({d, d})},
                                                           {"opp_name", "Rival"},
                                                           {"opp_look", look}});
  enter(request.opponent, [](DuelScreen& s) { s.speed = 8; });
  ASSERT_TRUE(until([&] { return scr->my_turn; }, 60));
  ASSERT_NE(DuelOnline::of(*scr), nullptr);
  EXPECT_EQ(DuelOnline::of(*scr)->look_of("mat", "mat"), "live_nebula");
  EXPECT_TRUE(scr->mats[1]->live_running());
  frames(30);
  // Lets the GL drawing finish before the grab, which could otherwise miss it.
  GlTestApp::wait_gl(*stage);
  const QImage img = stage->grab_viewport();
  ASSERT_FALSE(img.isNull());
  const char* b = std::getenv("ORVANDE_BUILD_DIR");
  // Without the variable the picture goes to /tmp/gallery/duel_screen. The folders are made first
  // because QImage::save does not create them.
  const std::string dir = std::string(b ? b : "/tmp") + "/gallery/duel_screen";
  Files::make_dirs(dir);
  EXPECT_TRUE(img.save(QString::fromStdString(dir + "/online_board_look_gl.png")));
}
