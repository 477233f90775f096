// Mailbox: cleaning, ids, the cap that never drops a pending gift, reads and deletes.
#include "server/mailbox.h"

#include <fstream>

#include "store_fixture.h"

namespace {

const std::string PID = "00112233aabbccdd";

class MailboxTest : public ::testing::Test {
 protected:
  void SetUp() override { box.set_dir(tmp.sub("cuentas")); }
  Record item(const std::string& title, int64_t dp = 0) {
    return Mailbox::clean_item(title, "texto", Record::object(), dp, cards);
  }
  TempDir tmp;
  StoreCards cards = test_cards();
  Mailbox box;
};

TEST(MailboxClean, TitleBodyDpAndCards) {
  StoreCards cards = test_cards();
  std::string title = "  Hola" + std::string(37, ' ') + "cola";  // 45 characters
  Record it = Mailbox::clean_item(title, "a\nb\x01[c]", Record::object(), 250000, cards);
  EXPECT_EQ(it["title"], "Hola");
  EXPECT_EQ(it["body"], "a\nbc");
  EXPECT_EQ(it["dp"], 100000);
  EXPECT_TRUE(Mailbox::clean_item("\x01[]\x02", "", Record::object(), 0, cards).empty());
  EXPECT_EQ(Mailbox::clean_item("t", "", Record::object(), -5, cards)["dp"], 0);
  Record gift{{"old-1", 20}, {"10000002", 0}, {"99999999", 3}, {"10000003", 2}, {"10000001", 4}};
  Record c = Mailbox::clean_item("t", "", gift, 0, cards)["cards"];
  EXPECT_EQ(c, (Record{{"10000001", 4}, {"10000003", 2}}));
}

TEST(MailboxClean, AtMostTwelveKinds) {
  std::map<std::string, std::pair<std::string, std::string>> many;
  Record gift = Record::object();
  for (int i = 0; i < 15; ++i) {
    many[std::to_string(30000000 + i)] = {"C", ""};
    gift[std::to_string(30000000 + i)] = 1;
  }
  Record c = Mailbox::clean_item("t", "", gift, 0, StoreCards::table(many))["cards"];
  ASSERT_EQ(c.size(), 12u);
  EXPECT_TRUE(c.contains("30000011"));
  EXPECT_FALSE(c.contains("30000012"));
}

TEST_F(MailboxTest, IdsAreNeverReused) {
  EXPECT_EQ(box.add(PID, item("uno"), 10)["id"], 1);
  EXPECT_EQ(box.add(PID, item("dos"), 11)["id"], 2);
  EXPECT_TRUE(box.remove(PID, 2));
  EXPECT_EQ(box.add(PID, item("tres"), 12)["id"], 3);
  Record l = box.list(PID);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0]["title"], "tres");
  EXPECT_EQ(l[0]["ts"], 12);
  EXPECT_FALSE(l[0]["read"].get<bool>());
}

TEST_F(MailboxTest, AboutIsCleanedKeptOnDiskAndOnlyWhereItNamesACard) {
  struct Case {
    Record about;
    Record want;
  } cases[] = {
      {Record{{"card", "10000002"}}, Record{{"card", "10000002"}}},
      {Record{{"card", "10000002"},
              {"buyer", std::string(30, 'b')},
              {"price", -3},
              {"fee", 400},
              {"net", 7},
              {"extra", 1}},
       Record{{"card", "10000002"},
              {"buyer", std::string(20, 'b')},
              {"price", 0},
              {"fee", 100},
              {"net", 7}}},
      {Record{{"buyer", "b"}}, Record()},  // names no card: no "about"
      {Record::array({1}), Record()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.about.dump());
    Record it = Mailbox::clean_item("t", "", Record::object(), 0, cards, c.about);
    EXPECT_EQ(it.contains("about"), !c.want.is_null());
    if (c.want.is_null()) continue;
    EXPECT_EQ(it["about"], c.want);
    box.add(PID, it, 1);
    EXPECT_EQ(box.list(PID)[0]["about"], c.want) << "read back from the file";
  }
}

TEST_F(MailboxTest, OldArrayFileStillReads) {
  Files::make_dirs(tmp.sub("cuentas/buzon"));
  std::ofstream(tmp.sub("cuentas/buzon/" + PID + ".json"))
      << R"([{"id":4,"ts":1,"read":false,"claimed":false,"title":"viejo","body":"","dp":5,"cards":{}}])";
  EXPECT_EQ(box.list(PID).size(), 1u);
  EXPECT_EQ(box.unread(PID), 1);
  EXPECT_EQ(box.add(PID, item("nuevo"), 2)["id"], 5);
}

TEST_F(MailboxTest, CapNeverDropsAPendingGift) {
  box.add(PID, item("regalo viejo", 100), 1);
  for (int i = 0; i < 49; ++i) box.add(PID, item("aviso"), 2 + i);
  box.mark_read(PID, 10);
  box.add(PID, item("otro"), 100);  // 51 items: the read one without gift goes first
  Record l = box.list(PID);
  ASSERT_EQ(l.size(), 50u);
  for (const auto& it : l) EXPECT_NE(it["id"], 10);
  box.add(PID, item("mas"), 101);  // none read: the oldest item without a pending gift
  l = box.list(PID);
  EXPECT_EQ(l.back()["title"], "regalo viejo");
  EXPECT_EQ(l.size(), 50u);
  Mailbox::clean_item("g", "", Record::object(), 1, cards);
  Mailbox gifts;
  gifts.set_dir(tmp.sub("g"));
  for (int i = 0; i < 55; ++i) gifts.add(PID, item("dp", 5), i);
  EXPECT_EQ(gifts.list(PID).size(), 55u);  // every unclaimed gift is kept
  EXPECT_EQ(gifts.unread(PID), 55);
  // Nor is the item being added dropped: a plain message joins a box of pending gifts.
  const Record added = gifts.add(PID, item("aviso"), 60);
  EXPECT_EQ(added["ok"], true);
  l = gifts.list(PID);
  ASSERT_EQ(l.size(), 56u);
  EXPECT_EQ(l[0]["id"], added["id"]);
  EXPECT_EQ(l[0]["title"], "aviso");
}

TEST_F(MailboxTest, ReadClaimDeleteAndSenderKeys) {
  box.add(PID, item("regalo", 7), 1);
  box.add(PID, item("nota"), 2);
  EXPECT_EQ(box.unread(PID), 2);
  box.mark_read(PID, 1);
  EXPECT_EQ(box.unread(PID), 2);  // a pending gift still counts
  EXPECT_FALSE(box.remove(PID, 1));
  EXPECT_FALSE(box.pending_gift(PID, 1).empty());
  EXPECT_TRUE(box.pending_gift(PID, 2).empty());
  EXPECT_EQ(box.set_claimed(PID, 1), "");
  EXPECT_TRUE(box.pending_gift(PID, 1).empty());
  EXPECT_TRUE(box.remove(PID, 1));
  EXPECT_FALSE(box.remove(PID, 42));
  EXPECT_TRUE(box.add(PID, item("venta", 9), 3, "s1.0")["ok"].get<bool>());
  EXPECT_TRUE(box.add(PID, item("venta", 9), 3, "s1.0")["again"].get<bool>());
  EXPECT_TRUE(box.delivered(PID, "s1.0"));
  EXPECT_EQ(box.list(PID).size(), 2u);
}

TEST_F(MailboxTest, FailedWriteIsReportedAndMemoryMode) {
  Files::make_dirs(tmp.sub("cuentas"));
  std::ofstream(tmp.sub("cuentas/buzon")) << "x";
  EXPECT_EQ(box.add(PID, item("x"), 1)["err"], "disk");
  Mailbox mem;
  EXPECT_EQ(mem.add(PID, item("x"), 1)["id"], 1);
  EXPECT_EQ(mem.list(PID).size(), 1u);
  EXPECT_TRUE(mem.list("not-a-pid").empty());
}

}  // namespace
