/*
 * Chooses between the GL and raster viewports by the renderer name of the driver. The checks run
 * from cheap to costly: platform, environment, the name kept in the user root, and a real GL
 * context only when no usable name is stored. Since a kept name can go stale, a child process
 * prints the current one and the parent rewrites the file for a later start. An empty name is a
 * valid answer here and leads to raster unless GL was asked for.
 */
#include "engine/ui/gl_driver.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/ui/stage.h"

const std::vector<std::string_view>& GlDriver::SOFTWARE_RENDERERS() {
  static const std::vector<std::string_view> names = {"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                      "swiftshader"};
  return names;
}

// Looks for the parts anywhere in the name, as drivers add details around them: "LLVMpipe (256
// bits)" becomes "llvmpipe (256 bits)" and matches.
bool GlDriver::is_software(std::string_view renderer) {
  std::string low(renderer);
  std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto& names = SOFTWARE_RENDERERS();
  return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return low.find(n) != std::string::npos; });
}

bool GlDriver::wants_gl(bool headless, std::string_view asked, const std::function<std::string()>& renderer) {
  if (headless) return false;
  if (asked == ASK_GL) return true;
  if (asked == ASK_RASTER) return false;
  const std::string name = renderer ? renderer() : std::string();
  return !name.empty() && !is_software(name);
}

std::string GlDriver::renderer() {
  static std::optional<std::string> probed;
  if (probed) return *probed;
  // Set before the probe, so a failure is remembered as "" and the costly attempt is not repeated
  // in this process.
  probed = std::string();
  QOffscreenSurface surface;
  surface.setFormat(QSurfaceFormat::defaultFormat());
  surface.create();
  QOpenGLContext ctx;
  ctx.setFormat(QSurfaceFormat::defaultFormat());
  // glGetString needs a current context, so each of these steps must succeed before the name is
  // asked for.
  if (!surface.isValid() || !ctx.create() || !ctx.makeCurrent(&surface)) return *probed;
  if (const auto* name = ctx.functions()->glGetString(GL_RENDERER))
    probed = std::string(reinterpret_cast<const char*>(name)).substr(0, MAX_NAME);
  ctx.doneCurrent();
  return *probed;
}

std::optional<std::string> GlDriver::stored(const std::string& user_root) {
  const std::string path = Files::join(user_root, FILE_NAME);
  if (!Files::exists(path)) return std::nullopt;
  std::string text;
  std::optional<Record> rec;
  if (Files::read(path, text, 64 * 1024).empty()) rec = parse_object(text);
  // Unparsable text, a missing key and a value that is not a string all end here as a null or
  // unfit name; a stored "" passes and is returned as a name.
  const Record* name = rec ? find_key(*rec, "renderer") : nullptr;
  if (!name || !name->is_string()) {
    AtomicFile::move_aside(path);
    return std::nullopt;
  }
  return as_str(*name, "", MAX_NAME);
}

std::string GlDriver::store(const std::string& user_root, const std::string& renderer) {
  Record rec = Record::object();
  rec["renderer"] = renderer.substr(0, MAX_NAME);
  return AtomicFile::write(Files::join(user_root, FILE_NAME), dump_record_pretty(rec) + "\n");
}

bool GlDriver::program_wants_gl(const std::string& user_root, bool* from_store) {
  if (from_store) *from_store = false;
  const std::string asked = qEnvironmentVariable("ORVANDE_VIEWPORT").trimmed().toLower().toStdString();
  // The callback runs only when neither the platform nor ORVANDE_VIEWPORT has decided, so an
  // override neither reads the file nor loads the driver. A failed store is only logged: the
  // probed name still decides this start.
  return wants_gl(Stage::is_headless(), asked, [&] {
    if (std::optional<std::string> kept = stored(user_root)) {
      if (from_store) *from_store = true;
      return *kept;
    }
    const std::string name = renderer();
    if (const std::string why = store(user_root, name); !why.empty()) Log::warn("", "gl_driver: " + why);
    return name;
  });
}

void GlDriver::refresh_later(const std::string& user_root, const QString& program, QObject* owner) {
  auto* child = new QProcess(owner);
  child->setProcessChannelMode(QProcess::SeparateChannels);
  // Captures user_root by value because the process ends long after this call returned.
  QObject::connect(child, &QProcess::finished, child, [child, user_root](int code, QProcess::ExitStatus status) {
    const std::string name = child->readAllStandardOutput().trimmed().left(MAX_NAME).toStdString();
    child->deleteLater();
    if (status != QProcess::NormalExit || code != 0) return;
    // An absent name compares unequal even to "", so a first empty answer is still written; an
    // unchanged name costs no write.
    if (stored(user_root) == name) return;
    if (const std::string why = store(user_root, name); !why.empty()) Log::warn("", "gl_driver: " + why);
  });
  QObject::connect(child, &QProcess::errorOccurred, child, [child](QProcess::ProcessError e) {
    // A process that failed to start never emits finished, so it is deleted here; after a crash
    // finished does come and deletes it.
    if (e == QProcess::FailedToStart) child->deleteLater();
  });
  child->start(program, {PROBE_ARG});
}

int GlDriver::probe_main() {
  std::printf("%s\n", renderer().c_str());
  std::fflush(stdout);
  return 0;
}
