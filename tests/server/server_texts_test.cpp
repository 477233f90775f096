// The server sends its texts as written: a server running inside a game whose language is
// English still suspends a player in Spanish.
#include <gtest/gtest.h>

#include "engine/base/translation.h"
#include "tests/server/server_test_kit.h"

namespace {

Record admin(const std::string& cmd, Record extra = Record::object()) {
  Record r{{"t", "admin"}, {"key", "clave"}, {"cmd", cmd}};
  r.update(extra);
  return r;
}

}  // namespace

TEST(ServerTexts, BanTextStaysSpanishWhileEnglishIsActive) {
  Translation::reset();
  Translation::add_table("en", {{"para siempre", "forever"},
                                {"durante %d min más", "for %d more min"},
                                {"Tu cuenta está suspendida %s. Motivo: %s",
                                 "Your account is suspended %s. Reason: %s"}});
  Translation::set_locale("en");
  struct Case {
    int mins;
    std::string want;
  } cases[] = {
      {0, "Tu cuenta está suspendida para siempre. Motivo: trampas"},
      {5, "Tu cuenta está suspendida durante 5 min más. Motivo: trampas"},
  };
  for (const Case& c : cases) {
    kit::MemServer m;
    int a = m.join();
    auto [x, y] = m.ranked_pair(1, 2);
    m.send(a, admin("ban", {{"who", kit::hex_id(1)}, {"mins", c.mins}, {"why", "trampas"}}));
    Record err = m.last(x, "error");
    EXPECT_EQ(get_str(err, "code"), "banned");
    EXPECT_EQ(get_str(err, "text"), c.want);
    (void)y;
  }
  EXPECT_EQ(tr("para siempre"), "forever");  // the lookup itself is English meanwhile
  Translation::reset();
}
