// Pictures of the result panel: a free duel's win, loss and draw, each mode's summary line
// from fixture records, the touch layout and the largest text size. Each state is written to
// <build>/gallery/duel_screen/result_*.png, and every row is checked to lie inside the
// design space.
#include "kit/access.h"
#include "kit/mobile.h"
#include "duel/screen/duel_end.h"
#include "duel/screen/duel_end_state.h"
#include "duel/screen/duel_result_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "tests/duel/screen/screen_test_kit.h"

// Builds result panels without playing a duel out: `shown` enters a real duel, writes the outcome
// by hand and opens the panel, then `expect_inside` checks its layout. No settling runs here, so
// the reward and mode results are exactly what the test passes in.
class EndGallery : public ScreenTest {
 protected:
  /// Enters a duel against a rival with the given markers, then shows the result panel
  /// with fixture mode results.
  DuelResultPanel* shown(const Record& markers, const Record& results, int winner,
                         int reward = 120) {
    // The markers are laid over the rival record, and they are what makes the duel belong to a
    // mode.
    Record r = rival();
    r.update(markers);
    DuelScreen* s = enter(r);
    // The panel is opened over a duel that has reached the human's turn, not over one that is
    // still being set up.
    EXPECT_TRUE(until([&] { return s->stage_reached == "running" && s->my_turn; }));
    // No rule ended this duel, so the reason has to be written by hand; winner 2 is a draw and
    // gets the turn limit.
    s->state->win_reason = tr(winner == 2 ? "Límite de turnos" : "LP a cero");
    DuelEndState& es = DuelEndState::of(*s);
    // `reward` and `results` stand where DuelEnd::settle would leave them and must be filled
    // before `show_result` builds the panel.
    es.reward = reward;
    es.results = results;
    DuelEnd::show_result(*s, winner);
    frames(120);  // the count-up ends
    auto* p = dynamic_cast<DuelResultPanel*>(es.panel.data());
    EXPECT_NE(p, nullptr);
    return p;
  }
  void expect_inside(DuelResultPanel* p) {
    std::vector<Control*> rows{p->title, p->reason, p->reward_line, p->record_line};
    // `mode_line` can be null, so it joins the list only when the panel has one.
    if (p->mode_line) rows.push_back(p->mode_line);
    for (Button* b : p->buttons) rows.push_back(b);
    for (Control* c : rows) {
      // Stage coordinates are compared, so a row's place inside its parent does not matter.
      // Touching the edge is allowed.
      const QRectF r = c->stage_rect();
      EXPECT_GE(r.left(), 0) << c->name();
      EXPECT_LE(r.right(), 1280) << c->name();
      EXPECT_GE(r.top(), 0) << c->name();
      EXPECT_LE(r.bottom(), 720) << c->name();
    }
  }
};

TEST_F(EndGallery, FreeDuelWinLossDraw) {
  DuelResultPanel* p = shown(Record::object(), Record::object(), 0);
  expect_inside(p);
  EXPECT_EQ(p->reason->text(), DuelEnd::title_case(tr("LP a cero")));
  grab("result_win");
  // Running the fixture by hand gives the next ending a fresh game and stage. The old panel dies
  // with them, so `p` must be set again before it is used.
  TearDown();
  SetUp();
  p = shown(Record::object(), Record::object(), 1, 0);
  expect_inside(p);
  grab("result_loss");
  TearDown();
  SetUp();
  p = shown(Record::object(), Record::object(), 2, 30);
  expect_inside(p);
  EXPECT_EQ(p->reason->text(), DuelEnd::title_case(tr("Límite de turnos")));
  grab("result_draw");
}

TEST_F(EndGallery, EachModesLine) {
  struct Case {
    const char* name;
    Record markers;
    Record results;
    int winner;
  };
  // Each row pairs the marker that selects a mode with a result record under that mode's name.
  // Lost runs are included, since survival and draft have a text of their own for the end of a
  // run.
  const Case cases[] = {
      {"story", Record{{"story_id", "c1n1"}},
       Record{{"story", Record{{"card", M2600}, {"cosmetics", Record::array()}}}}, 0},
      {"survival", Record{{"survival", 1}},
       Record{{"survival", Record{{"over", true}, {"round", 6}, {"new_best", true}}}}, 1},
      {"league", Record{{"league", 1}},
       Record{{"league", Record{{"gain", 30},
                                {"rank", 1},
                                {"pl", 310},
                                {"streak", 4},
                                {"promoted", 2},
                                {"dp", 250},
                                {"new_best", true}}}},
       0},
      {"tournament", Record{{"tournament", "c1"}}, Record{{"tournament", Record{{"round", 0}}}}, 0},
      {"draft", Record{{"draft", true}},
       Record{{"draft", Record{{"wins", 3}, {"losses", 2}, {"over", true}, {"dp", 180}}}}, 1},
      {"boss", Record{{"boss_id", "b1"}},
       Record{{"boss", Record{{"won", true}, {"first", true}, {"card", M1800}}}}, 0},
      {"daily", Record{{"daily", 1}},
       Record{{"daily", Record{{"won", true},
                               {"first", true},
                               {"streak", 7},
                               {"milestones", Record::array({Record{
                                                  {"days", 7}, {"dp", 300}, {"cosmetic", ""}}})}}}},
       0},
      {"expedition", Record{{"exp", true}},
       Record{{"expedition", Record{{"won", true}, {"gold", 45}}}}, 0},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already called SetUp for the first case; from the second on, each
    // needs a TearDown before its SetUp.
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    DuelResultPanel* p = shown(c.markers, c.results, c.winner);
    // An assertion, because the next line reads through the pointer.
    ASSERT_NE(p->mode_line, nullptr);
    EXPECT_FALSE(p->mode_line->text().empty());
    expect_inside(p);
    grab(std::string("result_mode_") + c.name);
  }
}

TEST_F(EndGallery, TouchLayoutAndLargestText) {
  // Touch mode is forced before the duel is entered, so the panel is built for it.
  Mobile::force(true);
  DuelResultPanel* p = shown(
      Record{{"league", 1}},
      Record{
          {"league",
           Record{{"gain", -12}, {"rank", 3}, {"pl", 720}, {"promoted", -1}, {"demoted", true}}}},
      1);
  expect_inside(p);
  grab("result_touch");
  // The forced mode is ended here so that it does not carry over into the text size picture.
  Mobile::force(false);
  TearDown();
  SetUp();
  // Must come after SetUp, which makes a new game with its own settings, and before the duel is
  // entered. The value takes effect only through `apply`.
  game->settings.values["text_scale"] = Access::TEXT_SCALES().back();
  static_cast<Access*>(game->access)->apply();
  p = shown(Record{{"boss_id", "b1"}}, Record{{"boss", Record{{"won", false}}}}, 1, 0);
  expect_inside(p);
  grab("result_largest_text");
}
