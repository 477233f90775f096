// The coached duel on the real screen over the packaged cards: its set-up (starter deck, the
// human first, the stacked hand, no intro, level-1 rival), a scripted human taking every step
// to the last and the 300 DP, info steps that wait while act steps pass one per frame, leaving
// mid-duel, the end of the duel handing over to the coach, the outline's pixels at a known
// pulse, and a gallery picture of each of the ten steps.
#include <QImage>
#include <cmath>

#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "duel/ai/duel_ai.h"
#include "duel/ai/duel_ai_search.h"
#include "duel/screen/duel_emotes.h"
#include "duel/screen/duel_end_state.h"
#include "duel/screen/duel_vs.h"
#include "duel/screen/tutorial_hand.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "tests/duel/screen/tutorial_test_kit.h"

namespace {

/// The pulse at which the outline is at full strength: sin(5 p) = 1.
constexpr double FULL_PULSE = M_PI / 10;

}  // namespace

TEST_F(TutorialTest, TheTutorialDuelIsSetUpForTheLesson) {
  TutorialCoach* c = start();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(scr->used_deck_name, "Tutorial");
  EXPECT_EQ(scr->state->first_player, 0);
  for (Node* n : scr->children()) EXPECT_EQ(dynamic_cast<DuelVS*>(n), nullptr);
  ASSERT_EQ(scr->ai_keep.size(), 1u);
  EXPECT_EQ(dynamic_cast<DuelAISearch*>(scr->ai_keep[0].get()), nullptr);
  // The opening hand is the stacked one: three different small monsters first.
  const auto& hand = scr->state->sides[0].hand;
  ASSERT_GE(hand.size(), 3u);
  std::set<std::string> ids;
  for (size_t i = 0; i < 3; ++i) {
    const CardData* d = scr->state->card(hand[i]).data;
    EXPECT_TRUE(TutorialHand::is_small_monster(*d));
    ids.insert(d->id);
  }
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_EQ(scr->state->sides[0].deck.size() + hand.size(), 40u);
  // Step 1 shows with its next button focused and the leave button.
  EXPECT_EQ(c->step(), 0);
  EXPECT_EQ(c->title_label()->text(), "¡Bienvenido!");
  EXPECT_EQ(c->counter_label()->text(), "1 / 10");
  EXPECT_TRUE(c->next_button()->is_visible_in_tree());
  EXPECT_EQ(c->next_button()->text(), "SIGUIENTE");
  EXPECT_TRUE(c->leave_button()->is_visible_in_tree());
  EXPECT_EQ(c->highlight(), QRectF());
  // The panel keeps to the right column, above the phase box.
  const QRectF p = c->panel()->stage_rect();
  EXPECT_DOUBLE_EQ(p.left(), 1022);
  EXPECT_DOUBLE_EQ(p.width(), 242);
  EXPECT_LE(p.bottom(), TutorialCoach::PANEL_BOTTOM + 0.5);
  EXPECT_LE(p.bottom(), scr->phase_box->stage_rect().top());
  if (scr->emotes && scr->emotes->button()) {
    EXPECT_LE(p.bottom(), scr->emotes->button()->stage_rect().top());
  }
  EXPECT_GE(c->body_label()->size().width(), TutorialCoach::BODY_MIN_W);
}

TEST_F(TutorialTest, AScriptedHumanTakesEveryStepToTheRewardAndTheMenu) {
  game->settings.values["fx_duel"] = false;
  TutorialCoach* c = start();
  ASSERT_NE(c, nullptr);
  const int64_t dp = game->dp();
  std::vector<int> shown;
  auto at_step = [&](int i) {
    shown.push_back(i);
    const TutorialSteps::Step& st = TutorialSteps::all()[static_cast<size_t>(i)];
    EXPECT_EQ(c->title_label()->text(), st.title) << i;
    EXPECT_EQ(c->counter_label()->text(), std::to_string(i + 1) + " / 10") << i;
    EXPECT_EQ(c->next_button()->is_visible_in_tree(), !st.act) << i;
    EXPECT_EQ(c->leave_button()->is_visible_in_tree(), !st.last) << i;
    // What the step outlines: its area, or its button where that stands now.
    QRectF want;
    if (st.mark == TutorialSteps::Mark::Area) want = st.area;
    if (st.mark == TutorialSteps::Mark::EndButton) want = scr->btn_end->stage_rect();
    if (st.mark == TutorialSteps::Mark::PhaseButton) want = scr->btn_phase->stage_rect();
    EXPECT_EQ(c->highlight(), want) << i;
    c->set_pulse(FULL_PULSE);
    frames(1, 0);
    grab("tutorial_step_" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1));
  };
  // The panel makes way for the action menu while it is open.
  const CardRef first = scr->state->sides[0].hand.front();
  ASSERT_TRUE(my_main());
  click(scr->node_of(first));
  ASSERT_TRUE(scr->menu_box->is_visible());
  EXPECT_FALSE(c->panel()->is_visible());
  key(Qt::Key_Escape);
  ASSERT_FALSE(scr->menu_box->is_visible());
  frames(1);
  EXPECT_TRUE(c->panel()->is_visible());

  ASSERT_TRUE(human.take_every_step(at_step));
  EXPECT_EQ(shown.back(), 9);
  EXPECT_TRUE(c->attack_seen());
  EXPECT_EQ(c->next_button()->text(), "FINALIZAR");
  game->audio().clear_sfx_played();
  click(c->next_button());
  EXPECT_TRUE(c->finished());
  EXPECT_EQ(sounds(), std::vector<std::string>{"accept"});
  EXPECT_EQ(game->dp(), dp + 300);
  EXPECT_EQ(game->stat("tutorial_done"), 1);
  ASSERT_TRUE(until([&] { return stage->current_screen_name() == Game::MAIN_MENU; }, 5));
  EXPECT_EQ(get_int(profile_on_disk(), "duel_points", -1, -1, 1 << 30), dp + 300);
}

TEST_F(TutorialTest, InfoStepsWaitWhileActStepsPassOnePerFrame) {
  game->settings.values["fx_duel"] = false;
  TutorialCoach* c = start();
  ASSERT_NE(c, nullptr);
  click(c->next_button());
  click(c->next_button());
  ASSERT_EQ(c->step(), 2);
  // Turn 1 ends without a summon or a set card, and the Instructor plays its turn: the info
  // step stays where it is.
  ASSERT_TRUE(my_main());
  click(scr->btn_end);
  ASSERT_TRUE(play_until([&] { return scr->state->turn >= 2; }, 600));
  for (int i = 0; i < 30; ++i) frames(1);
  EXPECT_EQ(c->step(), 2);
  // Past the info step, the three act steps whose duel has moved on pass on successive frames.
  click(c->next_button());
  std::vector<int> seen = {c->step()};
  for (int i = 0; i < 6; ++i) {
    frames(1);
    seen.push_back(c->step());
  }
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i] - seen[i - 1], 1) << i;
  EXPECT_EQ(seen.back(), 6);
  // Step 7 waits for the human's next turn.
  if (scr->state->turn_player == 1) {
    EXPECT_EQ(c->step(), 6);
  }
  ASSERT_TRUE(play_until([&] { return scr->state->turn >= 3 && scr->may_act(); }, 20000));
  frames(2);
  EXPECT_GE(c->step(), 7);
}

TEST_F(TutorialTest, LeavingMidDuelPaysNothingAndLeadsToTheMenu) {
  TutorialCoach* c = start();
  ASSERT_NE(c, nullptr);
  const int64_t dp = game->dp();
  click(c->next_button());
  game->audio().clear_sfx_played();
  click(c->leave_button());
  EXPECT_TRUE(c->finished());
  EXPECT_FALSE(c->panel()->is_visible());
  EXPECT_EQ(sounds(), std::vector<std::string>{"accept"});
  // A second finish (the duel ending while the scene changes) does nothing.
  c->finish(true);
  EXPECT_EQ(game->dp(), dp);
  EXPECT_EQ(game->stat("tutorial_done"), 0);
  EXPECT_TRUE(get_bool(game->settings.values, "tutorial_seen", false));
  std::string cfg;
  EXPECT_EQ(Files::read(user_path() + "/settings.cfg", cfg), "");
  EXPECT_NE(cfg.find("tutorial_seen=true"), std::string::npos);
  ASSERT_TRUE(until([&] { return stage->current_screen_name() == Game::MAIN_MENU; }, 5));
  EXPECT_EQ(game->dp(), dp);
}

TEST_F(TutorialTest, TheEndOfTheDuelHandsOverToTheCoach) {
  // Lost by surrender: no reward, no result panel, the main menu.
  TutorialCoach* c = start();
  ASSERT_NE(c, nullptr);
  const int64_t dp = game->dp();
  const int64_t duels = game->stat("duels");
  ASSERT_TRUE(my_main());
  key(Qt::Key_Escape);
  auto b = buttons_under(scr->_modal);
  ASSERT_EQ(b.size(), 2u);
  click(b[1]);  // RENDIRSE
  b = buttons_under(scr->_modal);
  ASSERT_EQ(b.size(), 2u);
  click(b[0]);  // SÍ, RENDIRME
  ASSERT_TRUE(until([&] { return c->finished(); }, 20));
  EXPECT_EQ(scr->final_winner, 1);
  EXPECT_EQ(game->dp(), dp);
  EXPECT_EQ(game->stat("tutorial_done"), 0);
  EXPECT_EQ(game->stat("duels"), duels);
  ASSERT_TRUE(until([&] { return stage->current_screen_name() == Game::MAIN_MENU; }, 5));
}

TEST_F(TutorialTest, AWonDuelCompletesTheTutorial) {
  TutorialCoach* c = start();
  ASSERT_NE(c, nullptr);
  const int64_t dp = game->dp();
  // What the end of the duel calls when side 0 won.
  std::function<void(bool)> hook = DuelEndState::of(*scr).tutorial_finish;
  ASSERT_TRUE(hook);
  hook(true);
  EXPECT_TRUE(c->finished());
  EXPECT_EQ(game->dp(), dp + TutorialCoach::REWARD_DP);
  EXPECT_EQ(game->stat("tutorial_done"), 1);
  ASSERT_TRUE(until([&] { return stage->current_screen_name() == Game::MAIN_MENU; }, 5));
}

TEST_F(TutorialTest, OutlinePixelsAtAKnownPulse) {
  TutorialCoach* c = start();
  ASSERT_NE(c, nullptr);
  click(c->next_button());
  ASSERT_EQ(c->highlight(), TutorialSteps::BOARD_AREA);
  auto colour_at = [&](double pulse, QPoint p) {
    c->set_pulse(pulse);
    return stage->grab_image().pixelColor(p);
  };
  // At full strength the inner outline (4 px out, 3 px wide) is the light gold itself.
  const QPoint inner(300 - 3, 340), outer(300 - 7, 340), inside(300 + 6, 340);
  const QColor full = colour_at(FULL_PULSE, inner);
  EXPECT_NEAR(c->outline_alpha(), 1.0, 1e-9);
  const QColor want = UI::GOLD_LIGHT.to_q();
  EXPECT_NEAR(full.red(), want.red(), 2);
  EXPECT_NEAR(full.green(), want.green(), 2);
  EXPECT_NEAR(full.blue(), want.blue(), 2);
  // At the low point (alpha 0.1) the board shows through.
  const QColor low = colour_at(3 * FULL_PULSE, inner);
  EXPECT_NEAR(c->outline_alpha(), 0.1, 1e-9);
  EXPECT_LT(low.red(), full.red() - 60);
  // The outer outline is gold at 40 % of the alpha: it tints without covering.
  const QColor o = colour_at(FULL_PULSE, outer);
  EXPECT_GT(o.red(), o.blue() + 30);
  EXPECT_LT(o.red(), UI::GOLD.to_q().red());
  // Nothing is drawn inside the area.
  const QColor in_full = colour_at(FULL_PULSE, inside), in_low = colour_at(3 * FULL_PULSE, inside);
  EXPECT_EQ(in_full, in_low);
}

TEST_F(TutorialTest, AHiddenButtonOutlinesNothing) {
  TutorialCoach* c = start();
  ASSERT_NE(c, nullptr);
  // The first-player banner still runs: the phase box and its buttons are hidden.
  ASSERT_FALSE(scr->may_act());
  while (c->step() < 5) c->advance();
  ASSERT_EQ(TutorialSteps::all()[5].mark, TutorialSteps::Mark::EndButton);
  EXPECT_FALSE(scr->btn_end->is_visible_in_tree());
  EXPECT_EQ(c->highlight(), QRectF());
  ASSERT_TRUE(my_main());
  EXPECT_EQ(c->highlight(), scr->btn_end->stage_rect());
}

namespace {

/// Every step's panel stays on the screen with its lesson inside.
void check_every_step(TutorialCoach& c, const std::function<void()>& frame) {
  for (int i = 0; i < c.step_count(); ++i) {
    while (c.step() < i) c.advance();
    frame();
    const QRectF p = c.panel()->stage_rect();
    EXPECT_GE(p.top(), 0) << i;
    EXPECT_LE(p.bottom(), 720) << i;
    const QRectF b = c.body_label()->stage_rect();
    EXPECT_LE(b.bottom(), p.bottom()) << i;
    EXPECT_LE(b.right(), p.right()) << i;
  }
}

}  // namespace

TEST_F(TutorialTest, LargestTextKeepsThePanelOnTheScreen) {
  game->settings.values["text_scale"] = Access::TEXT_SCALES().back();
  static_cast<Access*>(game->access)->apply();
  TutorialCoach* c = start();
  ASSERT_NE(c, nullptr);
  check_every_step(*c, [&] { frames(2); });
  c->set_pulse(FULL_PULSE);
  frames(1, 0);
  grab("tutorial_largest_text");
}

TEST_F(TutorialTest, TouchLayoutKeepsThePanelOnTheScreen) {
  Mobile::force(true);
  TutorialCoach* c = start();
  ASSERT_NE(c, nullptr);
  check_every_step(*c, [&] { frames(2); });
  frames(1, 0);
  grab("tutorial_touch");
  Mobile::force(std::nullopt);
}
