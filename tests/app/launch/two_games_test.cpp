// Two games on one machine, as two players start them: the built `orvande` twice, each with
// its own user data root. One turns the game server on in its online lobby; both search a
// ranked rival with the keyboard alone and meet through that server on loopback, and both
// reach the duel screen. Grabs of each step land in the build folder.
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
using launchkit::share_off_main_colour;

constexpr int LOBBY_PORT = 8910;
constexpr int SCENE_WAIT_MS = 1400;  // a screen change (wipe) and its first frames
constexpr int DUEL_WAIT_MS = 30000;

// Share of sampled pixels whose colour differs clearly between two pictures of one size.
double share_changed(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 1.0;
  int changed = 0, total = 0;
  for (int y = 0; y < a.height(); y += 4)
    for (int x = 0; x < a.width(); x += 4, ++total) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q));
      changed += d > 60;
    }
  return total ? static_cast<double>(changed) / total : 0;
}

class TwoGamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlTestApp::start("app_launch_tests");
    if (Stage::is_headless()) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
      GTEST_SKIP() << "needs xdotool (scripts/packages.txt)";
    QTcpServer probe;
    if (!probe.listen(QHostAddress::Any, LOBBY_PORT))
      GTEST_SKIP() << "port " << LOBBY_PORT << " is taken on this machine";
    probe.close();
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
    for (const char* line : {"tutorial_seen=true", "lang=\"es\""}) {
      const std::string key = std::string(line).substr(0, std::string(line).find('=') + 1);
      const size_t at = text.find("\n" + key);
      if (at != std::string::npos) text.erase(at + 1, text.find('\n', at + 1) - at);
      const size_t head = text.find("[settings]\n");
      ASSERT_NE(head, std::string::npos) << text;
      text.insert(head + 11, std::string(line) + "\n");
    }
    ASSERT_EQ(AtomicFile::write(cfg, text), "");
  }

  void save(const QImage& img, const std::string& name) {
    const std::string dir = Files::env("ORVANDE_BUILD_DIR", _a.path().toStdString());
    img.save(QString::fromStdString(Files::join(dir, name)));
  }

  // Title → hub → JUGAR → ONLINE, by keys; the lobby's picture.
  QImage to_lobby(GameProcess& game, const std::string& w) {
    for (const char* k : {"Return", "Return", "Return"}) {
      game.press(w, k);
      QThread::msleep(SCENE_WAIT_MS);
    }
    return GameProcess::grab(w);
  }

  QTemporaryDir _a, _b;
};

TEST_F(TwoGamesTest, OneServesBothSearchByKeysAndBothReachTheDuelScreen) {
  prepare(_a.path());
  if (HasFatalFailure()) return;
  prepare(_b.path());
  if (HasFatalFailure()) return;

  GameProcess a(_a.path()), b(_b.path());
  ASSERT_TRUE(a.started() && b.started());
  const std::string wa = a.wait_window(), wb = b.wait_window();
  ASSERT_FALSE(wa.empty()) << a.output();
  ASSERT_FALSE(wb.empty()) << b.output();
  a.wait_drawn(wa);
  b.wait_drawn(wb);

  const QImage lobby_a = to_lobby(a, wa);
  save(lobby_a, "two_games_a_lobby.png");
  // The server button sits under the search button: on, then back up and search.
  a.press(wa, "Down");
  a.press(wa, "Return");
  QThread::msleep(800);
  const QImage served = GameProcess::grab(wa);
  save(served, "two_games_a_server_on.png");
  a.press(wa, "Up");
  a.press(wa, "Return");

  const QImage lobby_b = to_lobby(b, wb);
  save(lobby_b, "two_games_b_lobby.png");
  b.press(wb, "Return");

  // Both leave the lobby for the duel screen (the whole picture changes).
  QImage now_a, now_b;
  QElapsedTimer clock;
  clock.start();
  bool both = false;
  while (!both && clock.elapsed() < DUEL_WAIT_MS && a.running() && b.running()) {
    QThread::msleep(500);
    now_a = GameProcess::grab(wa);
    now_b = GameProcess::grab(wb);
    both = share_changed(lobby_a, now_a) > 0.3 && share_changed(lobby_b, now_b) > 0.3;
  }
  // A moment for the duel screens to settle before the kept pictures.
  QThread::msleep(2500);
  save(GameProcess::grab(wa), "two_games_a_duel.png");
  save(GameProcess::grab(wb), "two_games_b_duel.png");
  EXPECT_TRUE(both) << "A:\n" << a.output() << "\nB:\n" << b.output();
  EXPECT_TRUE(a.running());
  EXPECT_TRUE(b.running());
  EXPECT_GT(share_off_main_colour(now_a), 0.01);
  EXPECT_GT(share_off_main_colour(now_b), 0.01);
}

}  // namespace
