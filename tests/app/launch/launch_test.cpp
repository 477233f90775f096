// The game as a player starts it: the built `orvande` in a process of its own, with the
// packaged resources, a temporary user data root and silent audio, on the X display the
// tests run on (xvfb-run). The test finds its window with xdotool, grabs it, presses Esc twice
// from outside (an XTEST key event, as a keyboard gives) and checks the exit status and
// the files written. Every wait is bounded; a program still running at the end is killed.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <map>
#include <string>

#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/record.h"
#include "engine/ui/gl_driver.h"
#include "engine/ui/stage.h"
#include "tests/app/launch/launch_kit.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {

using launchkit::GameProcess;
using launchkit::share_off_main_colour;

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlTestApp::start("app_launch_tests");
    if (Stage::is_headless()) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
      GTEST_SKIP() << "needs xdotool (scripts/packages.txt)";
    ASSERT_TRUE(_user.isValid());
  }

  // Starts the game, checks its first screen is drawn, quits with Esc twice, checks the exit.
  void play_once(const std::string& grab_name) {
    GameProcess game(_user.path());
    ASSERT_TRUE(game.started()) << ORVANDE_GAME_PROGRAM;
    const std::string window = game.wait_window();
    ASSERT_FALSE(window.empty()) << "no window\n" << game.output();
    const QImage img = game.wait_drawn(window);
    const std::string dir = Files::env("ORVANDE_BUILD_DIR", _user.path().toStdString());
    img.save(QString::fromStdString(Files::join(dir, grab_name)));
    EXPECT_GE(img.width(), Stage::WIDTH / 2);
    EXPECT_GT(share_off_main_colour(img), 0.01) << "the first screen was never drawn";
    game.quit_from_title(window);
    ASSERT_TRUE(game.wait_exit()) << "Esc twice did not end the game\n" << game.output();
    EXPECT_FALSE(game.crashed()) << game.output();
    EXPECT_EQ(game.exit_code(), 0) << game.output();
  }

  std::string user_file(const char* name) const {
    return Files::join(_user.path().toStdString(), name);
  }
  std::string read_user_file(const char* name) const {
    std::string text;
    EXPECT_EQ(Files::read(user_file(name), text), "") << name;
    return text;
  }

  // Files the game moved aside because it could not read them.
  QStringList moved_aside() const {
    return QDir(_user.path()).entryList({"*unreadable*"}, QDir::Files);
  }

  QTemporaryDir _user;
};

TEST_F(LaunchTest, StartsDrawsQuitsOnEscAndStartsAgainOnItsOwnFiles) {
  play_once("launch_first_run.png");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Files::exists(user_file("settings.cfg")));
  ASSERT_TRUE(Files::exists(user_file("profile.json")));
  // The first start asked the GL driver for its name and kept it.
  EXPECT_EQ(GlDriver::stored(_user.path().toStdString()), GlDriver::renderer());

  // Mark both files, so the second run's saves show it read them back.
  std::string settings = read_user_file("settings.cfg");
  const size_t at = settings.find("master=");
  ASSERT_NE(at, std::string::npos) << settings;
  settings.replace(at, settings.find('\n', at) - at, "master=0.4");
  ASSERT_EQ(AtomicFile::write(user_file("settings.cfg"), settings), "");
  std::optional<Record> profile = parse_record(read_user_file("profile.json"));
  ASSERT_TRUE(profile && profile->is_object());
  (*profile)["player_name"] = "SEGUNDA";
  ASSERT_EQ(AtomicFile::write(user_file("profile.json"), profile->dump(1, '\t')), "");

  play_once("launch_second_run.png");
  if (HasFatalFailure()) return;
  EXPECT_NE(read_user_file("settings.cfg").find("master=0.4"), std::string::npos);
  const std::optional<Record> again = parse_record(read_user_file("profile.json"));
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(get_str(*again, "player_name", "", 64), "SEGUNDA");
  EXPECT_TRUE(moved_aside().isEmpty()) << moved_aside().join(" ").toStdString();
}

// A start that takes the driver's name kept by an earlier one asks the driver again after its
// first frame and keeps the answer for the next start.
TEST_F(LaunchTest, AKeptDriverNameIsAskedAgainAfterTheFirstFrame) {
  const std::string root = _user.path().toStdString();
  const std::string real = GlDriver::renderer();
  ASSERT_NE(real, "Stand-in GPU 1");
  ASSERT_EQ(GlDriver::store(root, "Stand-in GPU 1"), "");
  GameProcess game(_user.path());
  ASSERT_TRUE(game.started());
  const std::string window = game.wait_window();
  ASSERT_FALSE(window.empty()) << game.output();
  EXPECT_GT(share_off_main_colour(game.wait_drawn(window)), 0.01) << "the first screen was never drawn";
  QElapsedTimer clock;
  clock.start();
  while (GlDriver::stored(root) != real && clock.elapsed() < launchkit::SETTLE_WAIT_MS && game.running())
    QThread::msleep(launchkit::POLL_MS);
  EXPECT_EQ(GlDriver::stored(root), real) << game.output();
  game.quit_from_title(window);
  ASSERT_TRUE(game.wait_exit()) << game.output();
  EXPECT_EQ(game.exit_code(), 0) << game.output();
}

// Two starts on one user root: the second says the game is already running and ends, the
// first plays on and saves on its way out; a game killed outright leaves no lock behind.
TEST_F(LaunchTest, ASecondStartOnTheSameFilesSaysSoAndEnds) {
  GameProcess first(_user.path());
  ASSERT_TRUE(first.started());
  const std::string window = first.wait_window();
  ASSERT_FALSE(window.empty()) << first.output();
  first.wait_drawn(window);
  {
    GameProcess second(_user.path());
    ASSERT_TRUE(second.started());
    const std::string notice = second.wait_window();  // the message box
    ASSERT_FALSE(notice.empty()) << second.output();
    second.press(notice, "Return");
    ASSERT_TRUE(second.wait_exit()) << second.output();
    EXPECT_FALSE(second.crashed());
    EXPECT_EQ(second.exit_code(), 1);
    // In the language the system gives a root with no settings yet.
    const std::string said = second.output();
    EXPECT_TRUE(said.find("El juego ya está abierto con esta carpeta de datos") !=
                    std::string::npos ||
                said.find("The game is already running with this data folder") !=
                    std::string::npos)
        << said;
  }
  EXPECT_TRUE(first.running());
  first.quit_from_title(window);
  ASSERT_TRUE(first.wait_exit()) << first.output();
  EXPECT_EQ(first.exit_code(), 0) << first.output();
  {
    GameProcess killed(_user.path());
    ASSERT_FALSE(killed.wait_window().empty()) << killed.output();
  }  // killed by the kit while it runs
  play_once("launch_after_a_kill.png");
}

}  // namespace
