// Start-up and frame cost of the real program against a bare GL window of the same size, both
// started as processes on the X display this runs on (run it under `xvfb-run -a`; pin it with
// `taskset` to compare machines). Per run: the time from the process start to its first
// frame on screen (as the program reports it and as seen from here; for the game also when a
// grab of its window first shows a picture, not mostly one colour, as the title does and a
// closed scene-change cover does not), the CPU time of each presented frame on the title
// and, for the game, on the hub, and the game's memory: resident and peak so far on the
// title, the hub and the free duel. Prints the median over the runs and median/p95 of the
// frames. Options: --runs N (5), --seconds S of frames per screen (3), --game PATH (another
// build of the game, to compare before and after a change), --viewport gl|raster (the game's
// viewport asked through ORVANDE_VIEWPORT instead of chosen by the GL driver).
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/record.h"

namespace {

constexpr int WAIT_MS = 30000;

struct Samples {
  std::vector<double> v;
  double pct(double p) const {
    if (v.empty()) return 0;
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[std::min(s.size() - 1, static_cast<size_t>(p * (s.size() - 1) + 0.5))];
  }
  double median() const { return pct(0.5); }
};

std::string xdotool(const QStringList& args) {
  QProcess p;
  p.start("xdotool", args);
  if (!p.waitForStarted(5000) || !p.waitForFinished(10000) || p.exitCode() != 0) return "";
  return p.readAllStandardOutput().trimmed().toStdString();
}

// One started program with the frame lines it prints.
class Program {
 public:
  Program(const char* path, const QString& user_root, const std::string& viewport = "") {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ORVANDE_FRAME_STATS", "1");
    env.insert("ORVANDE_RESOURCES", ORVANDE_SOURCE_DIR);
    env.insert("ORVANDE_USER_DIR", user_root);
    env.insert("ALSOFT_DRIVERS", "null");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("XDG_RUNTIME_DIR", user_root);
    if (!viewport.empty()) env.insert("ORVANDE_VIEWPORT", QString::fromStdString(viewport));
    _proc.setProcessEnvironment(env);
    _proc.setProcessChannelMode(QProcess::MergedChannels);
    _clock.start();
    _proc.start(path, {});
    _proc.waitForStarted(WAIT_MS);
  }
  ~Program() {
    _proc.kill();
    _proc.waitForFinished(5000);
  }
  // Reads lines for `ms`, or until the first frame when `until_first`.
  void read(int ms, bool until_first = false) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && _proc.state() == QProcess::Running) {
      if (until_first && first_seen_ms >= 0) return;
      _proc.waitForReadyRead(20);
      while (_proc.canReadLine()) _line(_proc.readLine().trimmed().toStdString());
    }
  }
  void begin_frames() { frames_cpu.v.clear(), frames_wall.v.clear(); }
  std::string window() {
    const QString pid = QString::number(_proc.processId());
    for (int i = 0; i < 100; ++i) {
      const std::string out =
          xdotool({"search", "--all", "--onlyvisible", "--pid", pid, "--name", "^Orvande$"});
      if (!out.empty()) return out.substr(0, out.find('\n'));
      QThread::msleep(50);
    }
    return "";
  }
  void key(const std::string& window, const char* k) {
    xdotool({"windowfocus", QString::fromStdString(window)});
    xdotool({"key", "--clearmodifiers", k});
  }
  // Grabs the window until at least half of it differs from its most common colour; the
  // time since the start when it did (-1 when it did not within the wait).
  double wait_picture(const std::string& window) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QElapsedTimer t;
    t.start();
    while (screen && !window.empty() && t.elapsed() < WAIT_MS) {
      const QImage img = screen->grabWindow(std::stoul(window)).toImage();
      std::map<QRgb, int> counts;
      int total = 0, top = 0;
      for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4, ++total) ++counts[img.pixel(x, y) & 0xffffff];
      for (const auto& [colour, n] : counts) top = std::max(top, n);
      if (total > 0 && top * 2 < total) return static_cast<double>(_clock.nsecsElapsed()) / 1e6;
      QThread::msleep(5);
    }
    return -1;
  }
  // A memory figure of the process's status in MB ("VmHWM:" the peak resident memory,
  // "VmRSS:" the resident memory now), 0 when unknown.
  double status_mb(const char* field) const {
    std::ifstream f("/proc/" + std::to_string(_proc.processId()) + "/status");
    const size_t n = std::strlen(field);
    for (std::string line; std::getline(f, line);)
      if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + n) / 1024.0;
    return 0;
  }
  double peak_mb() const { return status_mb("VmHWM:"); }

  double first_reported_ms = -1, first_seen_ms = -1;
  std::string viewport;
  Samples frames_cpu, frames_wall;

 private:
  void _line(const std::string& line) {
    double a = 0, b = 0;
    char word[16] = {};
    if (std::sscanf(line.c_str(), "frame_stats first_frame %lf", &a) == 1) {
      first_reported_ms = a;
      first_seen_ms = static_cast<double>(_clock.nsecsElapsed()) / 1e6;
    } else if (std::sscanf(line.c_str(), "frame_stats viewport %15s", word) == 1) {
      viewport = word;
    } else if (std::sscanf(line.c_str(), "frame_stats frame %lf %lf", &a, &b) == 2) {
      frames_cpu.v.push_back(a / 1000.0);
      frames_wall.v.push_back(b / 1000.0);
    }
  }
  QProcess _proc;
  QElapsedTimer _clock;
};

// A user root whose first visit to the hub is behind it (starter shown, pages read, Spanish);
// the first start's first frame (it also asks the GL driver for its name and keeps it).
double prepare(const char* game, const QString& root, const std::string& viewport) {
  double first_frame = -1;
  {
    Program first(game, root, viewport);
    first.read(WAIT_MS, true);
    first_frame = first.first_reported_ms;
  }
  const std::string dir = root.toStdString();
  std::string text;
  Files::read(Files::join(dir, "profile.json"), text);
  Record p = parse_record(text).value_or(Record::object());
  p["profile_ext"]["starter_seen"] = true;
  AtomicFile::write(Files::join(dir, "profile.json"), p.dump(1, '\t'));
  AtomicFile::write(Files::join(dir, "settings.cfg"),
                    "[settings]\ntutorial_seen=true\nlang=\"es\"\n");
  return first_frame;
}

void frames_line(const char* what, const Samples& cpu, const Samples& wall) {
  const double fps = wall.median() > 0 ? 1000.0 / wall.median() : 0;
  std::printf("  %-34s CPU per frame median %6.2f ms, p95 %6.2f ms over %zu frames (%.0f fps)\n",
              what, cpu.median(), cpu.pct(0.95), cpu.v.size(), fps);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  double seconds = 3;
  std::string game_path = ORVANDE_GAME_PROGRAM, viewport;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::string(argv[i]) == "--seconds") seconds = std::max(0.5, std::atof(argv[i + 1]));
    if (std::string(argv[i]) == "--game") game_path = argv[i + 1];
    if (std::string(argv[i]) == "--viewport") viewport = argv[i + 1];
  }
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::printf("startup_bench needs an X display: run it under xvfb-run -a\n");
    return 0;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  const int sample_ms = static_cast<int>(seconds * 1000);
  QTemporaryDir bare_root, game_root;
  const double first_start_ms = prepare(game_path.c_str(), game_root.path(), viewport);

  Samples bare_first, bare_seen, game_first, game_seen, game_picture, bare_peak, game_peak;
  std::string game_viewport;
  Samples bare_cpu, bare_wall, title_cpu, title_wall, hub_cpu, hub_wall;
  // Resident memory now and the peak so far, after the title, the hub and the duel.
  Samples rss[3], hwm[3];
  const auto note_memory = [&](const Program& p, int at) {
    rss[at].v.push_back(p.status_mb("VmRSS:"));
    hwm[at].v.push_back(p.peak_mb());
  };
  for (int r = 0; r < runs; ++r) {
    {
      Program bare(ORVANDE_BARE_WINDOW, bare_root.path());
      bare.read(WAIT_MS, true);
      bare.read(500);
      bare.begin_frames();
      bare.read(sample_ms);
      bare_first.v.push_back(bare.first_reported_ms);
      bare_seen.v.push_back(bare.first_seen_ms);
      bare_cpu.v.insert(bare_cpu.v.end(), bare.frames_cpu.v.begin(), bare.frames_cpu.v.end());
      bare_wall.v.insert(bare_wall.v.end(), bare.frames_wall.v.begin(), bare.frames_wall.v.end());
      bare_peak.v.push_back(bare.peak_mb());
    }
    Program game(game_path.c_str(), game_root.path(), viewport);
    game.read(WAIT_MS, true);
    game_first.v.push_back(game.first_reported_ms);
    game_seen.v.push_back(game.first_seen_ms);
    const std::string w = game.window();
    game_picture.v.push_back(game.wait_picture(w));
    game.read(2000);  // the title's intro
    game.begin_frames();
    game.read(sample_ms);
    title_cpu.v.insert(title_cpu.v.end(), game.frames_cpu.v.begin(), game.frames_cpu.v.end());
    title_wall.v.insert(title_wall.v.end(), game.frames_wall.v.begin(), game.frames_wall.v.end());
    game_viewport = game.viewport;
    note_memory(game, 0);
    game.key(w, "Return");
    game.read(2000);
    game.begin_frames();
    game.read(sample_ms);
    hub_cpu.v.insert(hub_cpu.v.end(), game.frames_cpu.v.begin(), game.frames_cpu.v.end());
    hub_wall.v.insert(hub_wall.v.end(), game.frames_wall.v.begin(), game.frames_wall.v.end());
    note_memory(game, 1);
    // JUGAR, DUELO LIBRE, the first rival, its duel: the versus intro and the board.
    for (const char* k : {"Return", "Down", "Return", "Return", "Return"}) {
      game.key(w, k);
      game.read(1200);
    }
    game.read(4000);
    game_peak.v.push_back(game.peak_mb());
    note_memory(game, 2);
    if (r == 0 && QGuiApplication::primaryScreen() && !w.empty())
      QGuiApplication::primaryScreen()->grabWindow(std::stoul(w)).save("startup_bench_duel.png");
  }

  std::printf("Start-up and frame cost, median of %d runs (program start to first frame)\n",
              runs);
  std::printf("  bare GL window first frame        %7.1f ms (seen here at %.1f ms)\n",
              bare_first.median(), bare_seen.median());
  std::printf("  game first frame (the title)      %7.1f ms (seen here at %.1f ms), %.2f x\n",
              game_first.median(), game_seen.median(),
              bare_first.median() > 0 ? game_first.median() / bare_first.median() : 0);
  std::printf("  game's window first shows a picture %7.1f ms (grabbed from here)\n",
              game_picture.median());
  std::printf("  game's first start, first frame   %7.1f ms (one run, on an empty user root)\n",
              first_start_ms);
  std::printf("  %-34s %s%s\n", "game's viewport", game_viewport.c_str(),
              viewport.empty() ? " (chosen by the GL driver)" : " (asked)");
  frames_line("bare GL window", bare_cpu, bare_wall);
  frames_line("game, title", title_cpu, title_wall);
  frames_line("game, hub", hub_cpu, hub_wall);
  if (bare_cpu.median() > 0)
    std::printf("  CPU per frame against the bare window: title %.2f x, hub %.2f x\n",
                title_cpu.median() / bare_cpu.median(), hub_cpu.median() / bare_cpu.median());
  std::printf("  peak memory (VmHWM): bare window %.0f MB, game title -> hub -> duel %.0f MB\n",
              bare_peak.median(), game_peak.median());
  const char* places[3] = {"title", "hub", "duel"};
  for (int at = 0; at < 3; ++at)
    std::printf("  memory on the %-5s resident %4.0f MB, peak so far %4.0f MB\n", places[at],
                rss[at].median(), hwm[at].median());
  std::printf("  (the first run's duel screen: startup_bench_duel.png)\n");
  return 0;
}
