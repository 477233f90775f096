#pragma once
// The launch tests' kit: the built `orvande` in a process of its own (packaged resources, its
// own user data root, silent audio) on the X display the tests run on, its window found and
// grabbed, and keys sent to it from outside with xdotool (XTEST key events, as a keyboard
// gives). Every wait is bounded; a program still running at the end is killed.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <map>
#include <string>

namespace launchkit {

constexpr int WINDOW_WAIT_MS = 30000;
constexpr int DRAW_WAIT_MS = 30000;
constexpr int EXIT_WAIT_MS = 20000;
constexpr int TOOL_WAIT_MS = 10000;

// Runs xdotool with the arguments; its standard output ("" when it failed or timed out).
inline std::string xdotool(const QStringList& args) {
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
inline double share_off_main_colour(const QImage& img) {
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

  // Quits from the title as a player does: Esc asks whether to quit, Esc again confirms.
  void quit_from_title(const std::string& window) {
    press(window, "Escape");
    press(window, "Escape");
  }
  // Presses and releases one key (an X key name) on the window.
  void press(const std::string& window, const char* key) {
    xdotool({"windowfocus", QString::fromStdString(window)});
    QThread::msleep(200);
    xdotool({"key", "--clearmodifiers", key});
  }
  // A picture of the window now.
  static QImage grab(const std::string& window) {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(std::stoul(window)).toImage() : QImage();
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

}  // namespace launchkit
