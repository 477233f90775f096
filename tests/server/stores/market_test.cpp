// The market book: settings, fees, pages, sorting, search, expiry and the file.
#include "server/market.h"

#include <fstream>

#include "store_fixture.h"

namespace {

class MarketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m.set_cards(&cards);
    m.set_path(tmp.sub("mercado.json"));
  }
  TempDir tmp;
  StoreCards cards = test_cards();
  Market m;
};

TEST_F(MarketTest, SettingsClampInOrder) {
  m.set_cfg(Record{{"min", 500}});
  EXPECT_EQ(m.cfg()["min"], 500);
  m.set_cfg(Record{{"max", 300}});
  EXPECT_EQ(m.cfg()["max"], 500);
  m.set_cfg(Record{{"fee", 80}, {"per", 0}, {"total", 5}, {"days", 99}});
  EXPECT_EQ(m.cfg(), (Record{{"fee", 50}, {"min", 500}, {"max", 500}, {"per", 1}, {"total", 10}, {"days", 60}}));
}

TEST_F(MarketTest, FeeRoundsForTheSeller) {
  EXPECT_EQ(m.net(50), 48);
  EXPECT_EQ(m.net(99), 95);
  EXPECT_EQ(m.net(1000), 950);
  m.set_cfg(Record{{"fee", 0}});
  EXPECT_EQ(m.net(99), 99);
}

TEST_F(MarketTest, PagesSortAndSearch) {
  for (int i = 0; i < 25; ++i) m.add("aaaaaaaaaaaaaaaa", "ana", i % 2 ? "10000001" : "10000002", 100 + i, 1000);
  Record p = m.query("", "new", 99, "aaaaaaaaaaaaaaaa", false);
  EXPECT_EQ(p["page"], 1);
  EXPECT_EQ(p["pages"], 2);
  EXPECT_EQ(p["list"].size(), 5u);
  EXPECT_EQ(p["total"], 25);
  EXPECT_TRUE(p["list"][0]["mine"].get<bool>());
  Record cheap = m.query("", "cheap", 0, "x", false);
  EXPECT_EQ(cheap["list"][0]["price"], 100);
  Record dear = m.query("", "dear", 0, "x", false);
  EXPECT_EQ(dear["list"][0]["price"], 124);
  Record found = m.query("  LOBO de", "new", 0, "x", false);
  EXPECT_EQ(found["total"], 12);
  EXPECT_EQ(m.query("", "new", 0, "x", true)["total"], 0);
  Market empty;
  Record e = empty.query("", "new", 3, "x", false);
  EXPECT_EQ(e["pages"], 1);
  EXPECT_EQ(e["page"], 0);
}

TEST_F(MarketTest, EqualPricesListNewestFirst) {
  m.add("a", "a", "10000001", 100, 1);
  m.add("a", "a", "10000001", 100, 2);
  Record p = m.query("", "cheap", 0, "a", false);
  EXPECT_EQ(p["list"][0]["id"], 2);
}

TEST_F(MarketTest, ExpiryKeepsItsLifetimeAndPositionsGoBackwards) {
  m.add("a", "a", "10000001", 100, 0);
  m.set_cfg(Record{{"days", 1}});
  m.add("a", "a", "10000001", 100, 0);
  EXPECT_EQ(m.expired(86399).size(), 0u);
  EXPECT_EQ(m.expired(86400), std::vector<int>{0});
  EXPECT_EQ(m.expired(7 * 86400), (std::vector<int>{1, 0}));
}

TEST_F(MarketTest, FileRoundTripAndNextId) {
  m.add("a", "ana", "10000001", 100, 5);
  m.log_sale(m.listings()[0], "beto", 6);
  ASSERT_EQ(m.save_file(), "");
  Market n;
  n.set_path(tmp.sub("mercado.json"));
  ASSERT_EQ(n.load_file(), "");
  EXPECT_EQ(n.listings().size(), 1u);
  EXPECT_EQ(n.sales()[0]["buyer"], "beto");
  std::ofstream(tmp.sub("mercado.json"))
      << R"({"next":2,"listings":[{"id":9,"seller":"a","card":"10000001","price":70,"ts":1,"exp":2},{"id":3}],"cfg":{"fee":99}})";
  ASSERT_EQ(n.load_file(), "");
  EXPECT_EQ(n.listings().size(), 1u);  // the offer without seller and card is dropped
  EXPECT_EQ(n.cfg()["fee"], 50);
  EXPECT_EQ(n.add("b", "b", "10000002", 60, 1)["id"], 10);
  std::ofstream(tmp.sub("mercado.json")) << "garbage";
  EXPECT_EQ(n.load_file(), "unreadable");
  EXPECT_FALSE(Files::exists(tmp.sub("mercado.json")));
}

}  // namespace
