/*
 * Fails when the test process was started without the environment that the other tests run under.
 */
#include <gtest/gtest.h>
#include <cstdlib>
TEST(Env, AllVariablesArrive) {
  for (const char* k : {"ORVANDE_RESOURCES", "ORVANDE_SOURCE_DIR", "ORVANDE_BUILD_DIR", "QT_QPA_PLATFORM", "ALSOFT_DRIVERS"})
    EXPECT_NE(std::getenv(k), nullptr) << k;
  EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "offscreen");
}
