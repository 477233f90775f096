// The emote layer on a real duel screen: the button in the right column, the layer first in
// the unhandled input (before the pause menu), the flags from the rival record, events
// forwarded, and the gallery of the wheel and the bubbles over a live board.
#include <QPointer>
#include <set>

#include "kit/mobile.h"
#include "duel/screen/duel_end_state.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_turn_controls.h"
#include "engine/ui/input_event.h"
#include "engine/ui/scroll_container.h"
#include "tests/duel/screen/duel_emotes_test_kit.h"

class EmoteScreenTest : public ScreenTest {
 protected:
  /// A live duel waiting for the human in their Main Phase 1.
  DuelScreen* live(Record r = rival()) {
    enter(r);
    EXPECT_TRUE(until(
        [&] {
          if (scr->_modal) DuelModal::answer(*scr, -1, NO_CARD);
          return scr->may_act() && scr->state->turn_player == 0;
        },
        200));
    return scr;
  }
  std::string bubble_text(int side) {
    DuelEmoteBubble* b = scr->emotes->bubble_of(side);
    return b && b->is_visible() ? b->text() : "";
  }
};

TEST_F(EmoteScreenTest, ButtonClosesTheRightColumnAndTogglesTheWheel) {
  live();
  ASSERT_NE(scr->emotes, nullptr);
  Button* b = scr->emotes->button();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->text(), "EMOTES   [T]");
  EXPECT_EQ(b->focus_mode(), Control::FocusMode::None);
  EXPECT_TRUE(b->is_descendant_of(scr->right_panel));
  const QRectF br = b->stage_rect(), panel = scr->right_panel->stage_rect();
  EXPECT_TRUE(panel.contains(br)) << br.y() << " " << br.height();
  EXPECT_GE(br.top(), scr->log_scroll->stage_rect().bottom());
  // Clear of the turn controls' boxes at the column's foot.
  for (Control* box : {scr->phase_box, scr->pick_box})
    EXPECT_LE(br.bottom(), box->stage_rect().top());
  EXPECT_EQ(scr->emotes->z(), 65);
  const QPointF p = b->to_stage(b->rect().center());
  for (bool want : {true, false}) {
    stage->feed(InputEvent::mouse_motion(p));
    stage->feed(InputEvent::mouse_button(p, Qt::LeftButton, true));
    stage->feed(InputEvent::mouse_button(p, Qt::LeftButton, false));
    frames(1);
    EXPECT_EQ(scr->emotes->wheel_open(), want);
    // A click elsewhere on the screen leaves the wheel as it is.
    const QPointF board(640, 200);
    stage->feed(InputEvent::mouse_motion(board));
    stage->feed(InputEvent::mouse_button(board, Qt::LeftButton, true));
    stage->feed(InputEvent::mouse_button(board, Qt::LeftButton, false));
    frames(1);
    EXPECT_EQ(scr->emotes->wheel_open(), want);
    // The open wheel leaves the button in reach and the card facts readable.
    if (want) {
      const QRectF w = scr->emotes->wheel()->stage_rect();
      EXPECT_FALSE(w.intersects(br));
      EXPECT_FALSE(w.intersects(scr->facts->stage_rect()));
    }
  }
}

TEST_F(EmoteScreenTest, LayerTakesItsKeysBeforeTheRestOfTheScreen) {
  live();
  DuelEmotes& e = *scr->emotes;
  e.setup(scr, "agresivo", false);
  frames(90);  // past the cooldown of nothing, and the banner
  // A digit with the wheel closed is not the layer's.
  key(Qt::Key_1);
  EXPECT_EQ(bubble_text(0), "");
  key(Qt::Key_T);
  EXPECT_TRUE(e.wheel_open());
  // Cancel closes the wheel, not the duel: no pause menu.
  key(Qt::Key_Escape);
  EXPECT_FALSE(e.wheel_open());
  EXPECT_FALSE(scr->_modal);
  key(Qt::Key_T);
  key(Qt::Key_2);
  EXPECT_FALSE(e.wheel_open());
  EXPECT_EQ(bubble_text(0), ::tr("¡Vamos!"));
  // With the wheel closed, cancel opens the pause menu as before; with a modal open the
  // layer does not see the emote key.
  key(Qt::Key_Escape);
  ASSERT_TRUE(scr->_modal);
  DuelTurnControls::unhandled_input(*scr, InputEvent::key_event(Qt::Key_T, true));
  EXPECT_FALSE(e.wheel_open());
  DuelModal::answer(*scr, -1, NO_CARD);
  frames(2);
}

TEST_F(EmoteScreenTest, RivalRecordSetsTheVoiceAndTheAutomaticLines) {
  struct Case {
    Record extra;
    std::string style;
    bool auto_lines;
  };
  const Case cases[] = {
      {Record::object(), "equilibrado", true},
      {Record{{"style", "estratega"}}, "estratega", true},
      {Record{{"style", "nada"}}, "equilibrado", true},
      {Record{{"style", "agresivo"}, {"tutorial", true}}, "agresivo", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra.dump());
    Record r = rival();
    for (const auto& [k, v] : c.extra.items()) r[k] = v;
    enter(r);
    frames(1);
    ASSERT_NE(scr->emotes, nullptr);
    EXPECT_EQ(scr->emotes->style(), c.style);
    EXPECT_EQ(scr->emotes->auto_lines(), c.auto_lines);
  }
}

TEST_F(EmoteScreenTest, PresentationEventsReachTheLayer) {
  live();
  ASSERT_TRUE(scr->emotes_event);
  bool shown = false;
  for (uint64_t seed = 1; seed <= 8 && !shown; ++seed) {
    scr->emotes->seed(seed);
    frames(60 * 8);  // past the gap of any earlier line
    FxEvent e;
    e.kind = "damage";
    e.player = 1;
    e.amount = 3000;
    scr->emotes_event(e);
    frames(40);
    const std::string got = bubble_text(1);
    shown = got == ::tr(DuelEmoteLines::line("pain", scr->emotes->style(), 0)) ||
            got == ::tr(DuelEmoteLines::line("pain", scr->emotes->style(), 1));
  }
  EXPECT_TRUE(shown);
}

TEST_F(EmoteScreenTest, DelayedLinesAreDroppedWhenTheScreenLeaves) {
  live();
  QPointer<DuelEmotes> e = scr->emotes;
  e->seed(3);
  frames(60 * 8);
  e->setup(scr, "agresivo", true);
  for (int i = 0; i < 6; ++i) {
    frames(80);
    e->send(i);  // some answers are now pending
  }
  auto* other = new Control();
  stage->set_screen(other, "other");
  frames(200);
  EXPECT_FALSE(e);
}

TEST_F(EmoteScreenTest, GalleryOfTheWheelAndTheBubbles) {
  live(Record{{"id", "kael"},
              {"name", "Kael"},
              {"style", "agresivo"},
              {"skill", 0.1},
              {"main", Record{{M1500, 20}, {M1800, 20}}}});
  DuelEmotes& e = *scr->emotes;
  frames(60 * 4);
  e.toggle_wheel();
  frames(10);
  grab("emotes_wheel");
  e.close_wheel();
  game->set_emoji_slots(Record::array());
  e.toggle_wheel();
  frames(10);
  grab("emotes_wheel_phrases_only");
  e.close_wheel();
  frames(60 * 4);
  e.setup(scr, "agresivo", false);
  e.send(5);
  frames(9);
  grab("emotes_bubble_entry");
  frames(50);
  grab("emotes_bubble_you");
  frames(60 * 2);
  e.send_sticker("cool");
  frames(40);
  grab("emotes_sticker_you");
  // The rival's answer in its voice.
  e.setup(scr, "agresivo", true);
  bool answered = false;
  for (uint64_t seed = 1; seed <= 10 && !answered; ++seed) {
    frames(60 * 4);
    e.seed(seed);
    e.send(0);
    for (int f = 0; f < 120 && !answered; ++f) {
      frames(1);
      answered = !bubble_text(1).empty();
    }
  }
  ASSERT_TRUE(answered);
  frames(40);
  const std::string shot = grab("emotes_rival_answer");
  // Both bubbles three times enlarged, for a look at the tails, tags and corners.
  const QImage whole = stage->grab_image();
  const double k = whole.width() / 1280.0;
  const std::string dir = shot.substr(0, shot.rfind('/'));
  for (int side = 0; side < 2; ++side) {
    const QRectF r = scr->emotes->bubble_of(side)->stage_rect().adjusted(-24, -18, 18, 18);
    const QImage crop = whole.copy(QRectF(r.topLeft() * k, r.size() * k).toRect());
    const std::string zoom = dir + (side ? "/emotes_zoom_rival.png" : "/emotes_zoom_you.png");
    EXPECT_TRUE(crop.scaled(crop.size() * 3).save(QString::fromStdString(zoom)));
  }
  frames(60 * 4);
  e.bubble_sticker(1, "crown");
  frames(40);
  grab("emotes_sticker_rival");
}

TEST_F(EmoteScreenTest, TouchLayoutAndLargestTextKeepTheWheelAndBubblesOnScreen) {
  const QRectF screen(0, 0, 1280, 720);
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch);
    Mobile::force(touch);
    game->settings.values["text_scale"] = touch ? 1.0 : Access::TEXT_SCALES().back();
    static_cast<Access*>(game->access)->apply();
    live();
    DuelEmotes& e = *scr->emotes;
    e.setup(scr, "agresivo", false);
    EXPECT_EQ(e.button()->text(), touch ? "EMOTES" : "EMOTES   [T]");
    frames(60 * 2);
    e.send(5);
    e.toggle_wheel();
    frames(60);
    ASSERT_TRUE(e.wheel_open());
    EXPECT_TRUE(screen.contains(e.wheel()->stage_rect())) << e.wheel()->stage_rect().bottom();
    EXPECT_FALSE(e.wheel()->stage_rect().intersects(e.button()->stage_rect()));
    EXPECT_FALSE(e.wheel()->stage_rect().intersects(scr->facts->stage_rect()));
    EXPECT_TRUE(screen.contains(e.button()->stage_rect()));
    ASSERT_NE(e.bubble_of(0), nullptr);
    EXPECT_TRUE(screen.contains(e.bubble_of(0)->stage_rect()))
        << e.bubble_of(0)->stage_rect().bottom();
    grab(touch ? "emotes_touch" : "emotes_largest_text");
  }
  Mobile::force(std::nullopt);
  game->settings.values["text_scale"] = 1.0;
}

TEST_F(EmoteScreenTest, RivalTalksThroughAWholeDuelInItsVoice) {
  enter(rival(), [](DuelScreen& s) { seat_computer(s); });
  frames(1);
  ASSERT_NE(scr->emotes, nullptr);
  scr->emotes->seed(2);
  std::set<std::string> voice;
  for (std::string_view sit : DuelEmoteLines::SITUATIONS())
    for (int pick = 0; pick < 2; ++pick)
      voice.insert(::tr(DuelEmoteLines::line(sit, "equilibrado", pick)));
  std::set<std::string> heard;
  const bool over = until(
      [&] {
        const std::string t = bubble_text(1);
        if (!t.empty()) heard.insert(t);
        return scr->stage_reached == "over";
      },
      600);
  ASSERT_TRUE(over);
  EXPECT_FALSE(heard.empty());
  for (const std::string& t : heard) EXPECT_TRUE(voice.count(t)) << t;
  // Nobody speaks for the player.
  EXPECT_EQ(scr->emotes->bubble_of(0), nullptr);
}
