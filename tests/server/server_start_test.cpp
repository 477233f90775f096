// The start of the real `servidor`: it names the resource root it reads and the number of
// cards it loaded, and started from the build tree with no ORVANDE_RESOURCES it still finds
// the packaged cards (the source tree's data) instead of serving an empty card set.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "cards/card_db.h"
#include "server_test_kit.h"

using kit::LiveServer;

namespace {

int cards_under(const std::string& root) {
  QTemporaryDir user;
  CardDB db(root, user.path().toStdString());
  db.set_custom_enabled(false);
  db.start();
  return db.count();
}

std::string start_line(const std::string& root, int cards) {
  return "Recursos en " + root + ": " + std::to_string(cards) + " cartas cargadas";
}

TEST(ServerStart, NamesItsResourceRootAndCardCount) {
  LiveServer srv;
  const int cards = cards_under(kit::fixture_root());
  ASSERT_GT(cards, 0);
  EXPECT_NE(srv.out.find(start_line(kit::fixture_root(), cards)), std::string::npos) << srv.out;
}

TEST(ServerStart, FromTheBuildTreeWithoutTheEnvironmentItReadsTheSourceTreesData) {
  LiveServer srv(kit::Env{{"ORVANDE_RESOURCES", ""}, {"CARDS_FIXTURE", ""}});
  const std::string source =
      QDir(QString::fromStdString(kit::source_dir())).canonicalPath().toStdString();
  const int cards = cards_under(source);
  ASSERT_GT(cards, 0);
  EXPECT_NE(srv.out.find(start_line(source, cards)), std::string::npos) << srv.out;
  EXPECT_EQ(srv.out.find("Sin datos de cartas"), std::string::npos) << srv.out;
}

}  // namespace
