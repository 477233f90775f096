// The game as a player starts it: the built `orvande` in a process of its own, with the
// packaged resources, a temporary user data root and silent audio, on the X display the
// tests run on (xvfb-run). The test finds its window with xdotool, grabs it, presses Esc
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
#include "engine/ui/stage.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {

constexpr int WINDOW_WAIT_MS = 30000;
constexpr int DRAW_WAIT_MS = 30000;
constexpr int EXIT_WAIT_MS = 20000;
constexpr int TOOL_WAIT_MS = 10000;

// Runs xdotool with the arguments; its standard output ("" when it failed or timed out).
std::string xdotool(const QStringList& args) {
  QProcess p;
  p.start("xdotool", args);
  if (!p.waitForStarted(TOOL_WAIT_MS)) return "";
  if (!p.waitForFinished(TOOL_WAIT_MS)) {
    p.kill();
    p.waitForFinished(1000);
    return "";
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return "";
  return p.readAllStandardOutput().trimmed().toStdString();
}

// Share of the pixels that differ from the most common colour (0 = one flat colour).
double share_off_main_colour(const QImage& img) {
  if (img.isNull() || img.width() == 0 || img.height() == 0) return 0;
  std::map<QRgb, int> counts;
  int total = 0;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2, ++total) ++counts[img.pixel(x, y) & 0xffffff];
  int top = 0;
  for (const auto& [colour, n] : counts) top = std::max(top, n);
  return 1.0 - static_cast<double>(top) / total;
}

// One start of the game on a user data root. The destructor kills a program still running.
class GameProcess {
 public:
  explicit GameProcess(const QString& user_root) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ORVANDE_RESOURCES", ORVANDE_TEST_SOURCE_DIR);
    env.insert("ORVANDE_USER_DIR", user_root);
    env.insert("ALSOFT_DRIVERS", "null");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("XDG_RUNTIME_DIR", user_root);
    _proc.setProcessEnvironment(env);
    _proc.setProcessChannelMode(QProcess::MergedChannels);
    _proc.start(ORVANDE_GAME_PROGRAM, {});
    _started = _proc.waitForStarted(TOOL_WAIT_MS);
  }
  ~GameProcess() {
    if (_proc.state() != QProcess::NotRunning) {
      _proc.kill();
      _proc.waitForFinished(5000);
    }
  }
  bool started() const { return _started; }
  bool running() { return _proc.state() == QProcess::Running; }

  // The id of the program's shown main window ("" when none showed within the wait).
  std::string wait_window() {
    const QString pid = QString::number(_proc.processId());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < WINDOW_WAIT_MS && running()) {
      const std::string out =
          xdotool({"search", "--all", "--onlyvisible", "--pid", pid, "--name", "^Orvande$"});
      if (!out.empty()) return out.substr(0, out.find('\n'));
      QThread::msleep(100);
    }
    return "";
  }

  // Grabs the window until something other than one flat colour shows (bounded); the
  // last picture taken.
  QImage wait_drawn(const std::string& window) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage img;
    QElapsedTimer clock;
    clock.start();
    while (screen && clock.elapsed() < DRAW_WAIT_MS && running()) {
      img = screen->grabWindow(std::stoul(window)).toImage();
      if (share_off_main_colour(img) > 0.01) {
        // Let the opening transition finish and the frame counter measure a second of
        // frames, then take the picture that is kept.
        QThread::msleep(1500);
        return screen->grabWindow(std::stoul(window)).toImage();
      }
      QThread::msleep(100);
    }
    return img;
  }

  // Presses and releases Esc on the window, as the keyboard does.
  void press_escape(const std::string& window) {
    xdotool({"windowfocus", QString::fromStdString(window)});
    QThread::msleep(200);
    xdotool({"key", "--clearmodifiers", "Escape"});
  }

  // Waits for the program to end; true when it did within the wait.
  bool wait_exit() { return _proc.waitForFinished(EXIT_WAIT_MS); }
  int exit_code() const { return _proc.exitCode(); }
  bool crashed() const { return _proc.exitStatus() != QProcess::NormalExit; }
  std::string output() { return _proc.readAll().toStdString(); }

 private:
  QProcess _proc;
  bool _started = false;
};

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlTestApp::start("app_launch_tests");
    if (Stage::is_headless()) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
      GTEST_SKIP() << "needs xdotool (scripts/packages.txt)";
    ASSERT_TRUE(_user.isValid());
  }

  // Starts the game, checks its first screen is drawn, quits with Esc, checks the exit.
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
    game.press_escape(window);
    ASSERT_TRUE(game.wait_exit()) << "Esc did not end the game\n" << game.output();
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

}  // namespace
