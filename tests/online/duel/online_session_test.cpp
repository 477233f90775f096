// The online session on Game: the hand-off writes the match and the online rival record,
// Game owns the connection, and clearing keeps or frees it.
#include "online/duel/online_session.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "duel/screen/opponent_record.h"
#include "online/net_client.h"
#include "tests/online/duel/online_screen_kit.h"

namespace {

class OnlineSessionTest : public OnlineScreenTest {
 protected:
  // deleteLater only posts an event; delivering the DeferredDelete events by hand, for every
  // receiver, makes such a deletion happen here without an event loop.
  static void flush_deletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(OnlineSessionTest, BeginMovesTheConnectionUnderGameAndWritesTheRival) {
  auto* holder = new QObject();
  // It starts as a child of holder, so deleting holder would delete it too unless begin() gave it
  // another parent.
  auto* net = new NetClient(holder);
  const Record match{
      {"you", 1},
      {"seed", 77},
      {"opp_name", "Nerea"},
      {"opp_badge", Record{{"b", " Sabia "}, {"bc", "#12ab34"}, {"x", "<b>no</b>"}}}};
  const SceneRequest request = OnlineSession::begin(*game, net, match);
  EXPECT_EQ(request.scene, DuelScreen::SCENE);
  EXPECT_EQ(net->parent(), game);
  EXPECT_EQ(OnlineSession::client(*game), net);
  EXPECT_TRUE(OnlineSession::active(*game));
  EXPECT_EQ(OnlineSession::info(*game), match);
  const OpponentRecord o = OpponentRecord::read(request.opponent, nullptr);
  EXPECT_TRUE(o.online);
  EXPECT_EQ(o.name, "Nerea");
  EXPECT_EQ(o.short_name, "Nerea");
  EXPECT_EQ(o.style, "equilibrado");
  EXPECT_EQ(o.music, "duel");
  // The badge is cleaned on the way: " Sabia " loses its spaces, "#12ab34" its hash sign, and the
  // extra key x is dropped.
  EXPECT_EQ(o.badge, (Record{{"b", "Sabia"}, {"bc", "12ab34"}}));
  // The lobby's holder going away does not take the connection: Game owns it now.
  QPointer<NetClient> alive(net);
  delete holder;
  EXPECT_TRUE(alive);
}

TEST_F(OnlineSessionTest, RivalNamesArePlainTextWithADefault) {
  struct Case {
    Record match;
    std::string name;
  };
  // A missing name, one that is not text and one of blanks alone give the default. Control
  // characters go but the printable rest stays, so [31m remains; markup is kept as plain letters;
  // 80 letters are cut to NAME_CAP; a run of inner spaces becomes one.
  const std::vector<Case> cases{
      {Record::object(), "Rival"},
      {Record{{"opp_name", 42}}, "Rival"},
      {Record{{"opp_name", "  \t\n "}}, "Rival"},
      {Record{{"opp_name", "Ana\x01\x1b[31m"}}, "Ana[31m"},
      {Record{{"opp_name", "<img src=x>"}}, "<img src=x>"},
      {Record{{"opp_name", std::string(80, 'z')}}, std::string(OnlineSession::NAME_CAP, 'z')},
      {Record{{"opp_name", "  Río   Azul "}}, "Río Azul"},
  };
  for (const Case& c : cases) {
    const Record r = OnlineSession::opponent_of(c.match);
    EXPECT_EQ(r.value("name", ""), c.name) << c.match.dump();
    EXPECT_EQ(r.value("short_name", ""), c.name) << c.match.dump();
    EXPECT_EQ(r.value("online", false), true);
  }
}

TEST_F(OnlineSessionTest, ClearingKeepsOrFreesTheConnection) {
  auto* kept = new NetClient();
  OnlineSession::begin(*game, kept, Record{{"seed", 1}});
  OnlineSession::clear(*game, false);
  EXPECT_FALSE(OnlineSession::active(*game));
  EXPECT_EQ(OnlineSession::client(*game), nullptr);
  EXPECT_TRUE(game->online().empty());
  QPointer<NetClient> k(kept);
  // Delivers any deletion clear() might have posted, so the check below means that none was.
  flush_deletes();
  ASSERT_TRUE(k);  // the caller keeps it

  OnlineSession::begin(*game, kept, Record{{"seed", 2}});
  bool signalled = false;
  // A listener still attached when the connection is cleared: a signal sent between the cut and
  // the deletion must not reach it.
  QObject::connect(kept, &NetClient::disconnected, game, [&] { signalled = true; });
  OnlineSession::clear(*game, true);
  EXPECT_TRUE(game->online().empty());
  emit kept->disconnected("x");  // cut at once, freed on the next event round
  EXPECT_FALSE(signalled);
  flush_deletes();
  EXPECT_FALSE(k);
}

TEST_F(OnlineSessionTest, ANewConnectionFreesTheOldOneAndGameFreesTheLast) {
  auto* first = new NetClient();
  auto* second = new NetClient();
  QPointer<NetClient> a(first), b(second);
  OnlineSession::begin(*game, first, Record{{"seed", 1}});
  // Handing over the pointer already held must not count as a replacement, or the rematch would
  // delete its own connection.
  OnlineSession::begin(*game, first, Record{{"seed", 2}});  // the rematch: same connection
  flush_deletes();
  EXPECT_TRUE(a);
  OnlineSession::begin(*game, second, Record{{"seed", 3}});
  flush_deletes();
  EXPECT_FALSE(a);
  EXPECT_EQ(OnlineSession::client(*game), second);
  // No flush is needed here: a QObject deletes its children in its own destructor, and second
  // became a child of Game in begin().
  stage.reset();  // Game goes with the stage
  Game::install(nullptr);
  EXPECT_FALSE(b);
}

}  // namespace
