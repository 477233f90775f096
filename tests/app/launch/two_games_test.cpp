// Two games on one machine, as two players start them: the built `orvande` twice, each with
// its own user data root. One turns the game server on in its online lobby; both search a
// ranked rival with the keyboard alone and meet through that server on loopback, and both
// reach the duel screen. The served game's port is one the system has free (ORVANDE_HOST_PORT),
// and both games' settings point at it; each step waits for the window's picture to change and
// settle, within generous limits. Grabs of each step land in the build folder.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/record.h"
#include "engine/ui/stage.h"
#include "tests/app/launch/launch_kit.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {

using launchkit::GameProcess;
using launchkit::share_changed;
using launchkit::share_off_main_colour;

constexpr int DUEL_WAIT_MS = 60000;

// A loopback port the system has free now, for the game server one of the games runs.
int free_port() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::Any, 0)) return 0;
  return probe.serverPort();
}

class TwoGamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlTestApp::start("app_launch_tests");
    if (Stage::is_headless()) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
      GTEST_SKIP() << "needs xdotool (scripts/packages.txt)";
    _port = free_port();
    ASSERT_GT(_port, 0);
    ASSERT_TRUE(_a.isValid() && _b.isValid());
  }

  // A first start makes the profile (its starter deck) and the settings; the starter showing
  // and the how-to-play pages are then marked seen, so the hub takes keys at once.
  void prepare(const QString& root) {
    {
      GameProcess game(root);
      ASSERT_TRUE(game.started());
      const std::string w = game.wait_window();
      ASSERT_FALSE(w.empty()) << game.output();
      game.wait_drawn(w);
      game.quit_from_title(w);
      ASSERT_TRUE(game.wait_exit()) << game.output();
    }
    const std::string path = Files::join(root.toStdString(), "profile.json");
    std::string text;
    ASSERT_EQ(Files::read(path, text), "");
    std::optional<Record> p = parse_record(text);
    ASSERT_TRUE(p && p->is_object());
    (*p)["profile_ext"]["starter_seen"] = true;
    ASSERT_EQ(AtomicFile::write(path, p->dump(1, '\t')), "");
    // The how-to-play pages count as read, and the game speaks Spanish whatever the system.
    const std::string cfg = Files::join(root.toStdString(), "settings.cfg");
    ASSERT_EQ(Files::read(cfg, text), "");
    // Both search the server on the free port that the first game runs.
    const std::string url = "online_url=\"ws://127.0.0.1:" + std::to_string(_port) + "\"";
    for (const std::string& line : {std::string("tutorial_seen=true"), std::string("lang=\"es\""), url}) {
      const std::string key = line.substr(0, line.find('=') + 1);
      const size_t at = text.find("\n" + key);
      if (at != std::string::npos) text.erase(at + 1, text.find('\n', at + 1) - at);
      const size_t head = text.find("[settings]\n");
      ASSERT_NE(head, std::string::npos) << text;
      text.insert(head + 11, line + "\n");
    }
    ASSERT_EQ(AtomicFile::write(cfg, text), "");
  }

  void save(const QImage& img, const std::string& name) {
    const std::string dir = Files::env("ORVANDE_BUILD_DIR", _a.path().toStdString());
    img.save(QString::fromStdString(Files::join(dir, name)));
  }

  // Title → hub → JUGAR → ONLINE, by keys, each once the last screen has settled; the
  // lobby's picture. A screen change alters most of the picture, JUGAR only the menu's list.
  // A key the window did not take (the keyboard focus still on its way) is pressed again.
  QImage to_lobby(GameProcess& game, const std::string& w) {
    QImage now = game.wait_settled(w, QImage(), 0);
    const double changes[] = {0.15, 0.02, 0.15};
    for (size_t step = 0; step < 3; ++step) {
      QImage next;
      for (int attempt = 0; attempt < 3 && next.isNull() && game.running(); ++attempt) {
        game.press(w, "Return");
        next = game.wait_settled(w, now, changes[step], launchkit::SETTLE_WAIT_MS / 3);
      }
      EXPECT_FALSE(next.isNull()) << "no change after step " << step << "\n" << game.output();
      if (next.isNull()) return next;
      now = next;
    }
    return now;
  }

  QTemporaryDir _a, _b;
  int _port = 0;
};

TEST_F(TwoGamesTest, OneServesBothSearchByKeysAndBothReachTheDuelScreen) {
  prepare(_a.path());
  if (HasFatalFailure()) return;
  prepare(_b.path());
  if (HasFatalFailure()) return;

  GameProcess a(_a.path(), {{"ORVANDE_HOST_PORT", QString::number(_port)}}), b(_b.path());
  ASSERT_TRUE(a.started() && b.started());
  const std::string wa = a.wait_window(), wb = b.wait_window();
  ASSERT_FALSE(wa.empty()) << a.output();
  ASSERT_FALSE(wb.empty()) << b.output();
  a.wait_drawn(wa);
  b.wait_drawn(wb);

  const QImage lobby_a = to_lobby(a, wa);
  ASSERT_FALSE(lobby_a.isNull());
  save(lobby_a, "two_games_a_lobby.png");
  // The server button sits under the search button: on (its text and note change), then
  // back up and search.
  a.press(wa, "Down");
  a.press(wa, "Return");
  const QImage served = a.wait_settled(wa, lobby_a, 0.001);
  ASSERT_FALSE(served.isNull()) << "the server did not come on\n" << a.output();
  save(served, "two_games_a_server_on.png");
  a.press(wa, "Up");
  a.press(wa, "Return");

  const QImage lobby_b = to_lobby(b, wb);
  ASSERT_FALSE(lobby_b.isNull());
  save(lobby_b, "two_games_b_lobby.png");
  b.press(wb, "Return");

  // Both leave the lobby for the duel screen (the whole picture changes).
  QImage now_a, now_b;
  QElapsedTimer clock;
  clock.start();
  bool both = false;
  while (!both && clock.elapsed() < DUEL_WAIT_MS && a.running() && b.running()) {
    QThread::msleep(launchkit::POLL_MS);
    now_a = GameProcess::look(wa);
    now_b = GameProcess::look(wb);
    both = share_changed(lobby_a, now_a) > 0.3 && share_changed(lobby_b, now_b) > 0.3;
  }
  // The kept pictures once each duel screen has settled.
  const QImage duel_a = a.wait_settled(wa, QImage(), 0), duel_b = b.wait_settled(wb, QImage(), 0);
  save(duel_a.isNull() ? GameProcess::look(wa) : duel_a, "two_games_a_duel.png");
  save(duel_b.isNull() ? GameProcess::look(wb) : duel_b, "two_games_b_duel.png");
  EXPECT_TRUE(both) << "A:\n" << a.output() << "\nB:\n" << b.output();
  EXPECT_TRUE(a.running());
  EXPECT_TRUE(b.running());
  EXPECT_GT(share_off_main_colour(now_a), 0.01);
  EXPECT_GT(share_off_main_colour(now_b), 0.01);
}

}  // namespace
