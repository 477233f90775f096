// The environment every test program starts with. Values already set (by a test runner or
// a developer) win, so a run can still point at other resources.
#include <cstdlib>

namespace {

struct TestEnv {
  TestEnv() {
    setenv("ORVANDE_RESOURCES", ORVANDE_TEST_SOURCE_DIR, 0);
    setenv("ORVANDE_SOURCE_DIR", ORVANDE_TEST_SOURCE_DIR, 0);
    setenv("ORVANDE_BUILD_DIR", ORVANDE_TEST_BUILD_DIR, 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
  }
};

const TestEnv env;

}  // namespace
