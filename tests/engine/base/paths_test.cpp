/*
 * Checks how the folder holding the program's data is chosen. The first test calls
 * pick_resource_root with made-up environment, program, build and source paths inside a scratch
 * tree, so the outcome depends on where data folders exist there. The second calls resource_root
 * as the running test program and compares the answer with the real source tree.
 */
#include "engine/base/paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/base/files.h"

namespace {

// A scratch folder with a source tree (data/ inside), a build tree, an installed copy with
// its data beside it, and a folder elsewhere without data.
class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so this has to be a modifiable array.
    char tmpl[] = "/tmp/orvande_paths_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = tmpl;
    // Only src and opt/orvande get a data folder. src/buildx shares its leading letters with
    // src/build, which catches a plain prefix comparison.
    for (const char* d : {"src/data", "src/build/app", "src/build-rel/tools/duelsim",
                          "opt/orvande/data", "elsewhere/bin", "src/buildx/app"})
      ASSERT_EQ(Files::make_dirs(at(d)), "");
  }
  void TearDown() override { Files::remove_tree(root); }
  std::string at(const std::string& p) const { return Files::join(root, p); }
  std::string root;
};

TEST_F(PathsTest, ResourceRootFollowsTheEnvironmentTheDataBesideAndTheSourceTree) {
  // Fields after the label follow the argument order of pick_resource_root, with the expected
  // folder last. In the first case "/res/" comes back as "/res", although this test never creates
  // that folder.
  struct Case {
    const char* what;
    std::string env, program, build, source, want;
  };
  const std::string src = at("src"), build = at("src/build");
  const Case cases[] = {
      {"environment wins", "/res/", at("src/build/app"), build, src, "/res"},
      {"build program falls back to its source tree", "", at("src/build/app"), build, src, src},
      {"build tree given with a trailing slash", "", at("src/build/app"), build + "/", src, src},
      {"a program in the build tree itself", "", build, build, src, src},
      {"installed copy keeps its own data", "", at("opt/orvande"), build, src, at("opt/orvande")},
      {"a program outside the build tree keeps its folder", "", at("elsewhere/bin"), build, src,
       at("elsewhere/bin")},
      {"a sibling folder with the same prefix is not the build tree", "", at("src/buildx/app"),
       build, src, at("src/buildx/app")},
      {"built without the trees", "", at("src/build/app"), "", "", at("src/build/app")},
      {"a source tree without data", "", at("src/build-rel/tools/duelsim"), at("src/build-rel"),
       at("elsewhere"), at("src/build-rel/tools/duelsim")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Paths::pick_resource_root(c.env, c.program, c.build, c.source), c.want) << c.what;
}

TEST_F(PathsTest, ThisTestProgramFindsThePackagedDataWithoutTheEnvironment) {
  // The test program lives in the build tree, where no data/ folder sits beside it.
  const std::string saved = Files::env("ORVANDE_RESOURCES");
  // With the variable unset, the answer has to come from the program's location or the source
  // tree.
  unsetenv("ORVANDE_RESOURCES");
  const std::string found = Paths::resource_root();
  // Restored before the checks so that later tests in this process see the environment they
  // started with.
  if (!saved.empty()) setenv("ORVANDE_RESOURCES", saved.c_str(), 1);
  std::error_code ec;
  // equivalent compares the folders themselves, so a different spelling or a symbolic link does
  // not matter. With the error code argument, a missing path gives false instead of an exception.
  EXPECT_TRUE(std::filesystem::equivalent(found, ORVANDE_TEST_SOURCE_DIR, ec)) << found;
  EXPECT_TRUE(Files::exists(Files::join(found, "data/cards.json")));
}

}  // namespace
