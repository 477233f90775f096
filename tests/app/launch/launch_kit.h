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
constexpr int SETTLE_WAIT_MS = 30000;  // a screen change and its first frames, on a loaded machine
constexpr int FOCUS_WAIT_MS = 3000;
constexpr int POLL_MS = 100;  // between two looks at a condition
constexpr int COUNTER_WAIT_MS = 5000;  // the frame counter's first measured second
// Two looks at a settled screen differ in less than this share of samples (the menus' drifting
// backdrop and bobbing pictures move a little; a screen change moves most of the picture).
constexpr double STILL_SHARE = 0.02;
constexpr int STILL_MS = 300;  // the two looks at a settling screen are this far apart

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

// Share of sampled pixels whose colour differs clearly between two pictures of one size.
inline double share_changed(const QImage& a, const QImage& b) {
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

// One start of the game on a user data root (with more environment when given). The
// destructor kills a program still running.
class GameProcess {
 public:
  explicit GameProcess(const QString& user_root, const std::map<QString, QString>& more_env = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : more_env) env.insert(name, value);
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
        // The picture kept is the one the opening settles on, once the frame counter in its
        // corner has measured its first second of frames and shows a count (bounded).
        const QImage still = wait_settled(window, QImage(), 0);
        if (still.isNull()) return img;
        QElapsedTimer counter;
        counter.start();
        while (counter.elapsed() < COUNTER_WAIT_MS && running()) {
          const QImage now = grab(window);
          if (share_changed(counter_corner(still), counter_corner(now)) > 0) return now;
          QThread::msleep(POLL_MS);
        }
        return grab(window);
      }
      QThread::msleep(POLL_MS);
    }
    return img;
  }

  // Polls the window until its picture differs from `before` in more than `changed` of its
  // samples (0: no change needed), then until two looks STILL_MS apart agree; that picture,
  // or a null one when the limit ran out or the program ended.
  QImage wait_settled(const std::string& window, const QImage& before, double changed = 0.02,
                      int limit_ms = SETTLE_WAIT_MS) {
    QElapsedTimer clock;
    clock.start();
    bool moved = changed <= 0;
    xdotool({"windowraise", QString::fromStdString(window)});
    QImage last = grab(window);
    while (clock.elapsed() < limit_ms && running()) {
      QThread::msleep(moved ? STILL_MS : POLL_MS);
      const QImage now = grab(window);
      if (!moved) {
        moved = share_changed(before, now) > changed;
      } else if (share_changed(last, now) < STILL_SHARE) {
        return now;
      }
      last = now;
    }
    return QImage();
  }

  // Quits from the title as a player does: Esc asks whether to quit, Esc again confirms.
  void quit_from_title(const std::string& window) {
    press(window, "Escape");
    press(window, "Escape");
  }
  // Presses and releases one key (an X key name) on the window.
  void press(const std::string& window, const char* key) {
    // On top (so its pictures are its own where windows overlap) and with the keyboard focus
    // (xdotool waits for it, bounded), then the key.
    xdotool({"windowraise", QString::fromStdString(window)});
    xdotool({"windowfocus", "--sync", QString::fromStdString(window)});
    xdotool({"key", "--clearmodifiers", key});
  }
  // A picture of the window now, raised first (where windows overlap, a grab shows the top one).
  static QImage look(const std::string& window) {
    xdotool({"windowraise", QString::fromStdString(window)});
    return grab(window);
  }
  // A picture of the window's place now.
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
  // The frame counter's corner of a window picture (its place on the 1280×720 stage).
  static QImage counter_corner(const QImage& img) {
    const double sx = img.width() / 1280.0, sy = img.height() / 720.0;
    return img.copy(QRect(static_cast<int>(896 * sx), static_cast<int>(4 * sy), static_cast<int>(110 * sx),
                          static_cast<int>(24 * sy)));
  }
  QProcess _proc;
  bool _started = false;
};

}  // namespace launchkit
