// The free duel from the title to the main menu on a new profile: the hub by keys, DUELO
// LIBRE, the first rival by a click, the versus intro skipped (a key, then a mouse button),
// a duel played to its end by a computer player in the human's seat with the starter deck
// and a fixed seed, REVANCHA by a click, a second end, MENÚ PRINCIPAL by the keyboard; the
// profile on disk then holds both duels' DP, counters and history lines.
#include "duel/select/duel_select.h"
#include "duel/select/duel_select_tile.h"
#include "engine/ui/label.h"
#include "tests/app/duel_flow_kit.h"

namespace {

class FreeDuelFlow : public DuelFlowTest {
 protected:
  /// Skips a running intro with one press and checks the duel saw nothing of it.
  void skip_intro(DuelScreen* s, const InputEvent& down, const InputEvent& up) {
    ASSERT_NE(intro_of(s), nullptr);
    seat_player(s);
    frames(6);
    stage->feed(down);
    stage->feed(up);
    frames(2);
    EXPECT_EQ(intro_of(s), nullptr) << "the intro ends on the first fresh press";
    EXPECT_FALSE(s->_modal) << "the skipping press never reaches the duel";
    EXPECT_TRUE(until([&] { return s->stage_reached == "running"; }, 10));
  }
  /// The DP, wins and losses a finished duel adds.
  struct Paid {
    int64_t dp = 0;
    int wins = 0, losses = 0;
  };
  static Paid paid(const DuelScreen* s) {
    Paid p;
    p.dp = s->final_winner == 0 ? s->opp.reward_win : s->opp.reward_lose;
    p.wins = s->final_winner == 0 ? 1 : 0;
    p.losses = s->final_winner == 1 ? 1 : 0;
    return p;
  }
  static std::string title_for(int winner) {
    return winner == 0 ? "¡VICTORIA!" : (winner == 1 ? "DERROTA" : "EMPATE");
  }
};

TEST_F(FreeDuelFlow, TitleToTwoDuelsAndBackToTheMenu) {
  const int64_t dp0 = game->dp();
  ASSERT_FALSE(game->decks.empty()) << "a new profile holds the starter deck";
  ASSERT_NE(game->active_deck(), nullptr);
  const std::string deck_name = game->active_deck()->deck_name;
  ASSERT_EQ(DuelSelect::deck_problem(), "");

  to_hub();
  ASSERT_EQ(scene(), Game::MAIN_MENU);
  ASSERT_TRUE(play_entry("duel"));
  ASSERT_EQ(scene(), DuelSelect::SCENE);
  auto* select = dynamic_cast<DuelSelect*>(stage->current_screen());
  ASSERT_NE(select, nullptr);
  ASSERT_FALSE(select->tiles().empty());
  const Record first = DuelSelect::load_opponents()[0];
  click(centre(select->tiles()[0]));  // the first rival

  DuelScreen* one = wait_intro();
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(get_str(game->scene_request().opponent, "id"), get_str(first, "id"));
  EXPECT_EQ(one->used_deck_name, deck_name);
  skip_intro(one, InputEvent::key_event(Qt::Key_Space, true),
             InputEvent::key_event(Qt::Key_Space, false));
  DuelResultPanel* p1 = play_out(one);
  ASSERT_NE(p1, nullptr);
  ASSERT_GE(one->final_winner, 0);
  const Paid a = paid(one);
  const int turns_one = one->state->turn, one_winner = one->final_winner;
  EXPECT_EQ(p1->title->text(), title_for(one->final_winner));
  EXPECT_EQ(game->dp(), dp0 + a.dp);
  Button* again = button_of(p1, "REVANCHA");
  ASSERT_NE(again, nullptr);
  ASSERT_NE(button_of(p1, "MENÚ PRINCIPAL"), nullptr);
  sounds();
  click(centre(again));
  EXPECT_EQ(sounds().front(), "accept");

  DuelScreen* two = wait_intro(QPointer<DuelScreen>(one));
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(get_str(two->opponent, "id"), get_str(first, "id")) << "the same rival again";
  skip_intro(two, InputEvent::mouse_button(QPointF(640, 360), Qt::LeftButton, true),
             InputEvent::mouse_button(QPointF(640, 360), Qt::LeftButton, false));
  DuelResultPanel* p2 = play_out(two);
  ASSERT_NE(p2, nullptr);
  ASSERT_GE(two->final_winner, 0);
  const Paid b = paid(two);
  const int results[] = {two->final_winner, one_winner};  // history is newest first
  EXPECT_EQ(p2->title->text(), title_for(two->final_winner));
  EXPECT_EQ(p2->record_line->text(), "Victorias: " + std::to_string(a.wins + b.wins) +
                                         "     Derrotas: " + std::to_string(a.losses + b.losses));

  // MENÚ PRINCIPAL by the keyboard: Down from the focused first button, then Enter.
  Button* menu = button_of(p2, "MENÚ PRINCIPAL");
  ASSERT_NE(menu, nullptr);
  // The arrow keys stay on the panel: Up from the first button wraps to the last.
  key(Qt::Key_Up);
  EXPECT_TRUE(menu->has_focus()) << "Up wraps to the last button";
  key(Qt::Key_Down);
  EXPECT_TRUE(p2->buttons[0]->has_focus()) << "Down wraps to the first";
  key(Qt::Key_Left);
  EXPECT_TRUE(p2->buttons[0]->has_focus()) << "the board under the dim takes no focus";
  for (int i = 0; i < 4 && !menu->has_focus(); ++i) key(Qt::Key_Down);
  ASSERT_TRUE(menu->has_focus());
  key(Qt::Key_Return);
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);

  const Record disk = profile_on_disk();
  EXPECT_EQ(get_int(disk, "duel_points", -1, -1, 1 << 30), dp0 + a.dp + b.dp);
  EXPECT_EQ(get_int(disk, "wins", -1, -1, 99), a.wins + b.wins);
  EXPECT_EQ(get_int(disk, "losses", -1, -1, 99), a.losses + b.losses);
  const Record stats = get_obj(disk, "stats");
  EXPECT_EQ(get_int(stats, "duels", 0, 0, 99), 2);
  EXPECT_EQ(get_int(stats, "won", 0, 0, 99), a.wins + b.wins);
  const Record history = get_arr(disk, "history", 100);
  ASSERT_EQ(history.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(get_str(history[i], "mode"), "free");
    EXPECT_EQ(get_str(history[i], "opp"), get_str(first, "name"));
    EXPECT_EQ(get_str(history[i], "deck"), deck_name);
    EXPECT_EQ(get_int(history[i], "res", -1, -1, 9), results[i]);
  }
  EXPECT_EQ(get_int(history[1], "turns", -1, -1, 999), turns_one);
}

}  // namespace
