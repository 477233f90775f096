// Online duels on the duel screen against the real servidor: a ranked duel to its end with
// the referee's rating, a friendly room, a draw, the rematch, and the report.
#include <gtest/gtest.h>

#include "core/account_link.h"
#include "core/no_account.h"
#include "engine/base/files.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/popup_menu.h"
#include "online/ui/rank_badge.h"
#include "tests/online/duel/online_duel_kit.h"

namespace {

// Plays whole duels with the computer in both seats and checks what the result panel, the server's
// verdict and the stored stats say afterwards. The panel comes up on frame time through pump(),
// while the rival's result arrives on its own connection through wait_net(), so tests that need
// both wait twice. The rematch, report and lost connection tests go on from that panel, using the
// connection the duel leaves open.
class OnlineDuel : public OnlineDuelTest {};

TEST_F(OnlineDuel, RankedDuelEndsWithTheRefereesRatingAndCountsIt) {
  // The default prep, seat_fast, puts the computer in this seat, so the duel plays itself to the
  // end.
  start();
  ASSERT_NE(online(), nullptr);
  ASSERT_TRUE(pump([&] { return online()->attached; }, 5000));
  ASSERT_TRUE(panel_up(30000)) << where() << server->out;
  ASSERT_TRUE(wait_net([&] { return rival->result; })) << server->out;
  const OnlineEnd::Verdict v = OnlineEnd::verdict(*scr);
  ASSERT_TRUE(v.arrived);
  EXPECT_FALSE(v.friendly);
  const bool won = scr->final_winner == 0;
  // Rules out a draw: with a winner of 2, won would be false and the checks below would expect a
  // loss.
  ASSERT_TRUE(scr->final_winner == 0 || scr->final_winner == 1);
  EXPECT_EQ(v.delta, won ? 16 : -16);
  // What one side gains the other loses: +16 here means -16 for the rival.
  EXPECT_EQ(rival->delta, -v.delta);
  EXPECT_EQ(game->stat("online_won"), won ? 1 : 0);
  EXPECT_EQ(game->stat("online_lost"), won ? 0 : 1);
  EXPECT_EQ(game->stat("online_rating"), v.rating);
  EXPECT_GT(v.rating, 0);
  // The session is over, the connection kept for the panel; nothing offline counted.
  EXPECT_TRUE(game->online().empty());
  EXPECT_NE(online()->kept(), nullptr);
  EXPECT_EQ(game->wins + game->losses, 0);
  EXPECT_EQ(game->stat("duels"), 0);
  OnlineResultPanel* p = panel();
  ASSERT_NE(p->badge, nullptr);
  EXPECT_EQ(p->badge->rating(), v.rating);
  ASSERT_NE(p->change, nullptr);
  // The loss is written with the minus sign U+2212, not the keyboard hyphen, so "-16" would not
  // match.
  EXPECT_EQ(p->change->text(), won ? "+16" : "\u221216");
  // Not signed in: no report button.
  EXPECT_EQ(button_texts(),
            (std::vector<std::string>{"REVANCHA", "OTRO DUELO ONLINE", "MENÚ PRINCIPAL"}));
  frames(30);
  grab(won ? "online_result_win" : "online_result_loss");
  // Waited for, not read once, because the line is written by another process.
  EXPECT_TRUE(server->wait_log("(arbitro): gana")) << server->out;
}

}  // namespace

namespace {

// A signed-in stand-in: the report button shows only for it.
class SignedIn : public NoAccount {
 public:
  bool logged_in() const override { return true; }
};

TEST_F(OnlineDuel, FriendlyRoomCountsNothingAndShowsTheChip) {
  start(true);
  ASSERT_TRUE(panel_up(30000)) << where() << server->out;
  const OnlineEnd::Verdict v = OnlineEnd::verdict(*scr);
  EXPECT_TRUE(v.friendly);
  EXPECT_EQ(game->stat("online_won") + game->stat("online_lost"), 0);
  EXPECT_EQ(game->stat("online_rating"), 0);
  ASSERT_NE(panel()->friendly_chip, nullptr);
  EXPECT_EQ(panel()->badge, nullptr);
  EXPECT_EQ(panel()->change, nullptr);
  frames(30);
  grab("online_result_friendly");
}

TEST_F(OnlineDuel, DrawSendsNoVerdictAndCountsNothing) {
  start(false, [](DuelScreen& s) {
    seat_fast(s);
    // Set in the prep, before play begins, so the duel stops at the limit with no winner.
    s.turn_limit = 2;
  });
  ASSERT_TRUE(panel_up(30000)) << where() << server->out;
  EXPECT_EQ(scr->final_winner, 2);
  EXPECT_EQ(game->stat("online_won") + game->stat("online_lost"), 0);
  EXPECT_EQ(game->stat("online_rating"), 0);
  EXPECT_EQ(panel()->badge, nullptr);
  EXPECT_EQ(OnlineResultPanel::accent_of(2), OnlineResultPanel::DRAW);
  frames(30);
  grab("online_result_draw");
}

TEST_F(OnlineDuel, RematchWhenBothAskRestartsOnTheSameConnection) {
  start();
  ASSERT_TRUE(panel_up(30000)) << where() << server->out;
  ASSERT_TRUE(wait_net([&] { return rival->result; }));
  // Kept apart from the screen, because scr is pointed at the new duel screen before the two
  // records are compared.
  const Record record = scr->opponent;
  NetClient* kept = online()->kept();
  ASSERT_EQ(kept, mine);
  ASSERT_TRUE(press(OnlineResultPanel::REMATCH));
  // The press only asks for a rematch; the disabled button shows that this side is now waiting for
  // the other.
  ASSERT_TRUE(pump([&] { return panel_button(OnlineResultPanel::REMATCH)->is_disabled(); }, 10000));
  EXPECT_EQ(panel_button(OnlineResultPanel::REMATCH)->text(), "ESPERANDO AL RIVAL…");
  frames(10);
  grab("online_rematch_waiting");
  match = Record::object();
  // The second request completes the pair. handed is still true, so the kit does not begin the
  // session again and the screen has to do it.
  rival->net.request_rematch();
  // Both duels use the same scene name, so the new screen is recognised by its pointer.
  ASSERT_TRUE(pump([&] { return current() && current() != scr; }, 20000)) << server->out;
  scr = current();
  EXPECT_EQ(OnlineSession::client(*game), mine);  // the same open connection
  EXPECT_EQ(scr->opponent, record);               // and the same rival record
  ASSERT_TRUE(panel_up(30000)) << where() << server->out;
  EXPECT_TRUE(OnlineEnd::verdict(*scr).arrived);
  // Either side may win each duel, so only the sum is fixed: one per duel, two in all.
  EXPECT_EQ(game->stat("online_won") + game->stat("online_lost"), 2);
}

TEST_F(OnlineDuel, RematchOfferAndTheRivalGone) {
  start();
  ASSERT_TRUE(panel_up(30000)) << where() << server->out;
  // Should a match still come, the rival's handler stops before making a HeadlessDuel.
  rival->play = false;
  // The reverse of the previous test: the rival asks first, so this side's button turns into an
  // acceptance and stays enabled.
  rival->net.request_rematch();
  ASSERT_TRUE(
      pump([&] { return panel_button(OnlineResultPanel::REMATCH)->text() == "ACEPTAR REVANCHA"; },
           10000));
  EXPECT_FALSE(panel_button(OnlineResultPanel::REMATCH)->is_disabled());
  frames(10);
  grab("online_rematch_offered");
  rival->net.close();
  // The condition is never true, so this is a 500 ms pause that keeps frames and connections
  // going; its false result is expected.
  pump([] { return false; }, 500);                 // the server notices the closed connection
  ASSERT_TRUE(press(OnlineResultPanel::REMATCH));  // accepting a rival who has gone
  ASSERT_TRUE(pump(
      [&] { return panel_button(OnlineResultPanel::REMATCH)->text() == "EL RIVAL SE FUE"; }, 10000))
      << panel_button(OnlineResultPanel::REMATCH)->text();
  EXPECT_TRUE(panel_button(OnlineResultPanel::REMATCH)->is_disabled());
  frames(10);
  grab("online_rematch_gone");
}

TEST_F(OnlineDuel, LostConnectionDisablesTheRematchAndLeavingClosesIt) {
  start();
  ASSERT_TRUE(panel_up(30000)) << where() << server->out;
  EXPECT_TRUE(panel_button(OnlineResultPanel::REMATCH)->has_focus());  // connected: it comes first
  // Changed before the server goes, so the short window already holds when the connection drops.
  mine->reconnect_secs = 2;  // gives up soon
  server.reset();            // the server goes away
  ASSERT_TRUE(pump(
      [&] { return panel_button(OnlineResultPanel::REMATCH)->text() == "SIN CONEXIÓN"; }, 60000))
      << panel_button(OnlineResultPanel::REMATCH)->text();
  EXPECT_TRUE(panel_button(OnlineResultPanel::REMATCH)->is_disabled());
  EXPECT_TRUE(panel_button(OnlineResultPanel::ANOTHER)->has_focus());  // the ring moves on
  frames(10);
  grab("online_rematch_no_connection");
  // A QPointer turns null when its object is destroyed, which the raw pointer in mine cannot show.
  QPointer<NetClient> c(mine);
  ASSERT_TRUE(press(OnlineResultPanel::ANOTHER));
  ASSERT_TRUE(pump([&] { return stage->current_screen_name() == "online_lobby"; }, 5000));
  // An object released with deleteLater goes only when its DeferredDelete event is delivered, so
  // those events are flushed here before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(c);
}

TEST_F(OnlineDuel, ReportGoesToTheServerOnlyWhenSignedIn) {
  SignedIn account;
  // Installed before the duel starts, so the account is already signed in when the panel chooses
  // its buttons.
  AccountLink::install(&account);
  start();
  ASSERT_TRUE(panel_up(30000)) << where() << server->out;
  EXPECT_EQ(button_texts(), (std::vector<std::string>{"REVANCHA", "OTRO DUELO ONLINE",
                                                      "REPORTAR AL RIVAL", "MENÚ PRINCIPAL"}));
  frames(30);
  ASSERT_TRUE(press(OnlineResultPanel::REPORT));
  frames(2);
  auto* menu = qobject_cast<PopupMenu*>(online()->report_popup.data());
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->item_count(), 4);
  EXPECT_EQ(menu->item_text(2), "Se desconecta para no perder");
  grab("online_report_popup");
  bool ok = false;
  QObject::connect(mine, &NetClient::report_result, mine,
                   [&ok](bool good, const QString&) { ok = good; });
  // Index 1 is the second reason; the text looked for in the stored file below shows that the
  // index reached the server as that reason.
  menu->activate(1);
  ASSERT_TRUE(pump([&] { return ok; }, 10000)) << server->out;
  EXPECT_EQ(scr->toast->text(), "Reporte enviado. Gracias.");
  std::string stored;
  // The server writes this file in its own process, so it is read again until the text appears;
  // stored keeps the last contents for the failure message.
  ASSERT_TRUE(wait_net([&] {
    Files::read(server->path("reportes.json"), stored);
    return stored.find("Ofensas o mal comportamiento") != std::string::npos;
  })) << stored;
  EXPECT_NE(panel_button(OnlineResultPanel::REPORT), nullptr);  // a player may report again
  // Withdraws the pointer before the local account it refers to goes out of scope.
  AccountLink::install(nullptr);
}

}  // namespace
