/*
 * Checks how GlDriver tells software renderers by name, how it chooses between the GL and the
 * raster viewport, and how it keeps the renderer name in a file. The storage tests share a fixture
 * with a fresh temporary directory; a name gets there through store or through a child process
 * started by refresh_later, and is read back with stored. An empty string there is an answer,
 * while nullopt means that no usable one is on file.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "engine/base/files.h"
#include "engine/ui/gl_driver.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

// The Radeon row mentions LLVM but is hardware, so the match cannot rest on that word alone. An
// empty name does not count as software, so wants_gl has to turn it down separately.
TEST(GlDriver, SoftwareRenderersAreKnownByTheirNamesInAnyCase) {
  const struct {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"LLVMPIPE (LLVM 17.0.1, 128 bits)", true},
      {"softpipe", true},
      {"Mesa DRI swrast", true},
      {"Software Rasterizer", true},
      {"Google SwiftShader", true},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(GlDriver::is_software(c.renderer), c.software) << c.renderer;
}

// Headless wins even over an explicit "gl". After that "gl" and "raster" settle the choice without
// the probe, so "gl" holds even on llvmpipe. An empty request or an unknown one such as "vulkan"
// calls the probe once, and a software name then gives raster.
TEST(GlDriver, TheViewportChoiceAsksTheDriverOnlyWhenNothingElseDecides) {
  const struct {
    bool headless;
    const char* asked;
    const char* renderer;
    bool gl;
    bool probes;
  } cases[] = {
      {true, "", "AMD Radeon RX 6600", false, false},
      {true, "gl", "AMD Radeon RX 6600", false, false},
      {false, "gl", "llvmpipe (LLVM 15.0.6, 256 bits)", true, false},
      {false, "raster", "AMD Radeon RX 6600", false, false},
      {false, "", "AMD Radeon RX 6600", true, true},
      {false, "", "llvmpipe (LLVM 15.0.6, 256 bits)", false, true},
      {false, "", "", false, true},
      {false, "vulkan", "NVIDIA GeForce GTX 1060/PCIe/SSE2", true, true},
      {false, "vulkan", "softpipe", false, true},
  };
  for (const auto& c : cases) {
    int probes = 0;
    const bool gl = GlDriver::wants_gl(c.headless, c.asked, [&] {
      ++probes;
      return std::string(c.renderer);
    });
    EXPECT_EQ(gl, c.gl) << c.headless << " '" << c.asked << "' " << c.renderer;
    EXPECT_EQ(probes, c.probes ? 1 : 0) << c.headless << " '" << c.asked << "' " << c.renderer;
  }
}

class GlDriverStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ui_test_app();
    ASSERT_TRUE(_dir.isValid());
  }
  std::string root() const { return _dir.path().toStdString(); }
  std::string path() const { return Files::join(root(), GlDriver::FILE_NAME); }
  void write(const std::string& text) const {
    QFile f(QString::fromStdString(path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  int files() const { return static_cast<int>(Files::list(root()).size()); }

 private:
  QTemporaryDir _dir;
};

TEST_F(GlDriverStore, AStoredNameReadsBackCutToItsCap) {
  EXPECT_EQ(GlDriver::stored(root()), std::nullopt);
  ASSERT_EQ(GlDriver::store(root(), "Mesa Intel(R) UHD Graphics 620"), "");
  EXPECT_EQ(GlDriver::stored(root()), "Mesa Intel(R) UHD Graphics 620");
  // "No GL context" is an answer too, kept as such.
  ASSERT_EQ(GlDriver::store(root(), ""), "");
  // An empty optional does not equal "", so this also proves that a value was stored.
  EXPECT_EQ(GlDriver::stored(root()), "");
  ASSERT_EQ(GlDriver::store(root(), std::string(5000, 'x')), "");
  EXPECT_EQ(GlDriver::stored(root()), std::string(GlDriver::MAX_NAME, 'x'));
  EXPECT_EQ(files(), 1);
}

TEST_F(GlDriverStore, AnUnreadableFileIsMovedAsideAndCountsAsNone) {
  const char* bad[] = {"not json", "[\"llvmpipe\"]", "{\"renderer\": 3}", "{}", ""};
  int aside = 0;
  for (const char* text : bad) {
    write(text);
    EXPECT_EQ(GlDriver::stored(root()), std::nullopt) << text;
    EXPECT_FALSE(Files::exists(path())) << text;
    ++aside;
    // The directory is kept between rounds, so the count grows by one only if each file moved
    // aside gets a name of its own.
    EXPECT_EQ(files(), aside) << "each damaged file is kept beside: " << text;
  }
}

TEST_F(GlDriverStore, WithoutADisplayTheProgramTakesTheRasterViewportAndStoresNothing) {
  ASSERT_TRUE(Stage::is_headless());
  // Starts as true so that the check below shows the call has cleared it.
  bool kept = true;
  EXPECT_FALSE(GlDriver::program_wants_gl(root(), &kept));
  EXPECT_FALSE(kept);
  EXPECT_EQ(files(), 0);
}

// A stand-in for the program's probe: a script that prints a name and ends with a code.
std::string probe_script(const std::string& dir, const std::string& body) {
  const std::string path = Files::join(dir, "probe.sh");
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::WriteOnly)) return "";
  // Without the probe argument the script ends with code 9, a failed ending that keeps the old
  // name, so the cases that expect a new name also prove that the argument is passed.
  const std::string text = "#!/bin/sh\n[ \"$1\" = \"" + std::string(GlDriver::PROBE_ARG) + "\" ] || exit 9\n" + body;
  f.write(text.data(), static_cast<qint64>(text.size()));
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// The child is done when it has deleted itself, which it does on every ending.
void wait_child(QObject& owner) {
  QElapsedTimer t;
  t.start();
  while (!owner.children().isEmpty() && t.elapsed() < 30000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // processEvents does not deliver deferred deletions, so without this call a child that used
    // deleteLater would stay in the list until the time runs out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Each case starts from "kept". A clean exit stores what was printed without its line end, and
// printing nothing stores an empty name. With exit code 3 the printed name is dropped, and a
// killed child likewise changes nothing.
TEST_F(GlDriverStore, TheChildsAnswerReplacesTheStoredNameOnlyWhenItEndsWell) {
  QTemporaryDir bin;
  const struct {
    const char* body;
    const char* stored_after;
  } cases[] = {
      {"echo 'AMD Radeon RX 6600'\n", "AMD Radeon RX 6600"},
      {"echo 'llvmpipe (LLVM 15.0.6, 256 bits)'\nexit 0\n", "llvmpipe (LLVM 15.0.6, 256 bits)"},
      {"exit 0\n", ""},
      {"echo 'AMD Radeon RX 6600'\nexit 3\n", "kept"},
      {"kill -9 $$\n", "kept"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(GlDriver::store(root(), "kept"), "");
    QObject owner;
    GlDriver::refresh_later(root(), QString::fromStdString(probe_script(bin.path().toStdString(), c.body)), &owner);
    wait_child(owner);
    ASSERT_TRUE(owner.children().isEmpty()) << "the child did not end: " << c.body;
    EXPECT_EQ(GlDriver::stored(root()), c.stored_after) << c.body;
  }
}

TEST_F(GlDriverStore, AProgramThatCannotStartLeavesTheStoredName) {
  ASSERT_EQ(GlDriver::store(root(), "kept"), "");
  QObject owner;
  // QProcess reports a failed start as an error and sends no finished signal, so the cleanup must
  // not depend on that signal alone.
  GlDriver::refresh_later(root(), QString::fromStdString(Files::join(root(), "missing-program")), &owner);
  wait_child(owner);
  EXPECT_TRUE(owner.children().isEmpty());
  EXPECT_EQ(GlDriver::stored(root()), "kept");
}

}  // namespace
