#pragma once
// GlDriver: what the OpenGL driver of this display is, and which viewport the program's stage
// takes from it. A software renderer draws every path, gradient, text and picture of the GL
// viewport on the CPU, several times slower than the raster engine draws the same scene, so
// the program shows the raster viewport there (the raster viewport's look: still drawings
// where a fragment program would run, as with animated shine off); a hardware driver keeps
// the GL viewport. ORVANDE_VIEWPORT ("gl" or "raster") overrides the choice.
//
// Loading the GL driver to ask its name costs more than the whole first frame on the raster
// viewport (and its memory stays), so the name is kept in the user root ("gl_driver.json",
// {"renderer": name}): the first start asks in the process and stores it; a later start takes
// the stored name and asks again in a child process (the program started with PROBE_ARG)
// after the first frame, storing the answer for the start after it.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GlDriver {
 public:
  /// Lower-case parts of the renderer names of software rasterisers.
  static const std::vector<std::string_view>& SOFTWARE_RENDERERS();
  /// The values ORVANDE_VIEWPORT takes; anything else (or nothing) chooses by the driver.
  static constexpr std::string_view ASK_GL = "gl";
  static constexpr std::string_view ASK_RASTER = "raster";
  /// The stored name's file in the user root, and the longest name kept.
  static constexpr const char* FILE_NAME = "gl_driver.json";
  static constexpr size_t MAX_NAME = 256;
  /// The program's argument that makes it print renderer() and end (see probe_main).
  static constexpr const char* PROBE_ARG = "--gl-renderer";

  /// True when a renderer name (GL_RENDERER) is a software rasteriser's.
  static bool is_software(std::string_view renderer);
  /// The choice: no GL on a platform without a display; else what was asked; else GL when
  /// the renderer (asked for only then; "" = no GL context could be made) is a hardware one.
  static bool wants_gl(bool headless, std::string_view asked, const std::function<std::string()>& renderer);
  /// The GL_RENDERER of a context made with the default surface format on the display, then
  /// dropped ("" when none could be made). Probed once per process; leaves no context current.
  static std::string renderer();

  /// The name stored in a user root; nullopt when there is none or it cannot be read (an
  /// unreadable file is moved aside).
  static std::optional<std::string> stored(const std::string& user_root);
  /// Stores a name (cut to MAX_NAME bytes) atomically; "" or the reason.
  static std::string store(const std::string& user_root, const std::string& renderer);

  /// The program's choice: wants_gl over the platform, ORVANDE_VIEWPORT and the renderer, the
  /// stored one when there is one (then `from_store` is set), else probed now and stored.
  static bool program_wants_gl(const std::string& user_root, bool* from_store = nullptr);
  /// Starts `program PROBE_ARG` and stores the name it prints in the user root when it ends
  /// (nothing when it does not start, crashes or ends with another code). The child is
  /// parented to `owner`.
  static void refresh_later(const std::string& user_root, const QString& program, QObject* owner);
  /// The child's side: prints renderer() and a line break on standard output; returns 0.
  static int probe_main();
};
