// The status panel of the right column: each phase's chip, title and help, the chips'
// tooltips, the turn pill's box for either side, the panel before the first turn (the side
// that goes first, never turn 0) and at every turn start of a played duel (never the last
// turn's End Phase under the new number).
#include "kit/ui_style.h"
#include "duel/screen/duel_modal.h"
#include "engine/ui/label.h"
#include "tests/duel/screen/screen_test_kit.h"

namespace {

// Checks the status panel mostly by writing turn_player, phase or first_player straight into the
// duel state, calling _update_status and reading labels, tooltips and style boxes back. The state
// is the only input, so one entered duel serves all the rows of a table. The last test writes
// nothing and instead watches a computer-played duel frame by frame, to catch a number and a phase
// that do not belong together. Expected texts go through the translation call, so the same rows
// serve the Spanish and the English run.
class TurnPanelTest : public ScreenTest {
 protected:
  static Label* label_of(Control* box) {
    for (Node* n : box->children())
      if (auto* l = dynamic_cast<Label*>(n)) return l;
    return nullptr;
  }
  /// The phase whose chip is drawn as the current one (filled, 2 px border), or -1.
  int lit_chip() const {
    for (auto& [phase, chip] : scr->phase_chips)
      if (chip->style("panel").border_left == 2) return phase;
    return -1;
  }
};

}  // namespace

TEST_F(TurnPanelTest, ChipsTitlesAndHelpOfEveryPhase) {
  enter(rival());
  ASSERT_TRUE(until([&] {
    if (scr->may_act() && scr->state->turn_player == 0) return true;
    // Nobody plays the human here, so an open question would hold the duel until the wait times
    // out.
    if (scr->_modal) DuelModal::answer(*scr, -1, NO_CARD);
    return false;
  }, 200));
  DuelState& d = *scr->state;
  struct Row {
    int phase;
    const char* chip;
    const char* title;
    const char* tooltip;
    const char* help;
  };
  const Row rows[] = {
      {Phase::DRAW, "RB", "FASE DE ROBO", "Fase De Robo", "Robas una carta."},
      {Phase::STANDBY, "MT", "FASE DE MANTENIMIENTO", "Fase De Mantenimiento",
       "Se resuelven los costes de mantenimiento."},
      {Phase::MAIN1, "P1", "FASE PRINCIPAL 1", "Fase Principal 1",
       "Invoca monstruos, activa Mágicas y coloca Trampas. Después pasa a Batalla."},
      {Phase::BATTLE, "BT", "FASE DE BATALLA", "Fase De Batalla",
       "Elige un monstruo en ataque y su objetivo. Al terminar, pasa a Principal 2."},
      {Phase::MAIN2, "P2", "FASE PRINCIPAL 2", "Fase Principal 2",
       "Última ocasión de invocar, cambiar posiciones o colocar cartas."},
      {Phase::END, "FN", "FASE FINAL", "Fase Final",
       "Se aplican los efectos de fin de turno y el límite de mano."},
  };
  ASSERT_EQ(scr->phase_chips.size(), std::size(rows));
  // Kept because the loop overwrites the phase of a live duel; it is put back so that the grabbed
  // picture shows the duel's real phase.
  const int was = d.phase;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.title);
    auto& [phase, chip] = scr->phase_chips[i];
    EXPECT_EQ(phase, r.phase);
    EXPECT_EQ(label_of(chip)->text(), ::tr(r.chip));
    // The table holds only Spanish tooltips, which are the titles in title case: "FASE DE ROBO"
    // becomes "Fase De Robo". The English run compares with the translated title and ignores case.
    if (!EnglishPass::on()) {
      EXPECT_EQ(chip->tooltip(), r.tooltip);
    } else {
      EXPECT_EQ(QString::fromStdString(chip->tooltip()).toLower(),
                QString::fromStdString(::tr(r.title)).toLower());
    }
    d.phase = r.phase;
    scr->_update_status();
    EXPECT_EQ(scr->phase_title->text(), ::tr(r.title));
    EXPECT_EQ(scr->phase_help->text(), ::tr(r.help));
    EXPECT_EQ(lit_chip(), r.phase);
    // One frame lets the layout take the new texts before width and line count are read.
    frames(1);
    EXPECT_EQ(scr->right_panel->stage_rect().width(), 254) << "no title widens the column";
    EXPECT_EQ(scr->phase_title->line_count(), 1);
  }
  d.phase = was;
  scr->_update_status();
  grab("turn_panel_mine");
}

TEST_F(TurnPanelTest, PillBoxForEitherSide) {
  enter(rival());
  ASSERT_TRUE(until([&] { return scr->state && scr->state->turn >= 1; }));
  DuelState& d = *scr->state;
  struct Case {
    int side;
    const char* text;
    Color fill, border, ink;
  };
  for (const Case& c : {Case{0, " TU TURNO ", UI::GOLD, UI::GOLD, Color::hex(0x1a1230)},
                        Case{1, " RIVAL ", Color::hex(0x8a3a2e), Color::hex(0xff9a7a),
                             Color::white()}}) {
    SCOPED_TRACE(c.text);
    // Only the side changes between the two cases, so every difference in text and colour comes
    // from turn_player.
    d.turn_player = c.side;
    scr->_update_status();
    EXPECT_EQ(scr->turn_pill->text(), ::tr(c.text));
    EXPECT_EQ(scr->turn_pill->color("font_color"), c.ink);
    const StyleBox box = scr->turn_pill_box->style("panel");
    EXPECT_EQ(box.bg, c.fill);
    EXPECT_EQ(box.border, c.border);
    EXPECT_GE(box.border_left, 1);
    EXPECT_TRUE(scr->turn_pill_box->stage_rect().contains(scr->turn_pill->stage_rect()));
    // The panel starts at x 1018, is 254 wide and keeps 8 px inside its edge, so the box must end
    // by 1264, with half a pixel for rounding.
    EXPECT_LE(scr->turn_pill_box->stage_rect().right(), 1018 + 254 - 8 + 0.5);
    if (c.side == 1) {
      EXPECT_EQ(scr->phase_help->text(), ::tr("El rival está jugando su turno…"));
      EXPECT_EQ(scr->facts->text(), "");
    }
  }
}

TEST_F(TurnPanelTest, BeforeTheFirstTurnThePanelShowsWhoGoesFirst) {
  enter(rival());
  // "dealt" is the stage at which the turn is still 0; later the engine would have begun turn 1.
  ASSERT_TRUE(until([&] { return scr->stage_reached == "dealt"; }));
  DuelState& d = *scr->state;
  ASSERT_EQ(d.turn, 0);
  // The human comes last, so the picture grabbed after the loop shows the human going first.
  for (int first : {1, 0}) {
    SCOPED_TRACE(first);
    d.first_player = first;
    scr->_update_status();
    // Turn 0 is shown as the turn about to begin, with the draw phase's chip lit although the
    // phase box stays hidden.
    EXPECT_EQ(scr->status->text(), trf("Turno %d", 1));
    EXPECT_EQ(scr->turn_pill->text(), first == 0 ? ::tr(" TU TURNO ") : ::tr(" RIVAL "));
    EXPECT_EQ(scr->phase_title->text(), ::tr("FASE DE ROBO"));
    EXPECT_EQ(lit_chip(), Phase::DRAW);
    EXPECT_FALSE(scr->phase_box->is_visible());
  }
  grab("turn_panel_before_first");
}

TEST_F(TurnPanelTest, TurnStartsNeverShowTheLastEndPhase) {
  enter(rival(), [](DuelScreen& s) { seat_computer(s); });
  std::string last = scr->status->text();
  int changes = 0;
  ASSERT_TRUE(until([&] {
    const std::string now = scr->status->text();
    if (now != last && !now.empty()) {
      ++changes;
      // Read in the same poll that first sees the new number, so a title refreshed even one frame
      // late fails.
      EXPECT_NE(scr->phase_title->text(), ::tr("FASE FINAL")) << now;
      EXPECT_EQ(lit_chip(), Phase::DRAW) << now;
      last = now;
    }
    EXPECT_NE(now, trf("Turno %d", 0));
    return scr->state && scr->state->turn >= 5;
  }, 600, 1.0 / 60));
  // Going from turn 1 to turn 5 changes the number four times; the first number shown after
  // entering can add one more.
  EXPECT_GE(changes, 4);
}
