// Trades across stores: claims, sell, cancel, buy, expiry, removal, and the recovery of
// every pending step as a crash would leave it.
#include "server/trade_desk.h"

#include <fstream>

#include "store_fixture.h"

namespace {

// Runs a TradeDesk over real account, mailbox and market stores in a temporary folder, then checks
// profiles, mail and the offer book after each operation. Every test starts with a seller who owns
// a few cards and a buyer with 5000 DP. A trade touches several stores in turn, so an offer
// carries a step while it is pending, and a key written with each profile edit or mail tells
// recovery whether that part was already done. Crash tests set up this half-done state by hand,
// save the book, reload it and let recovery finish or undo the trade.
class TradeDeskTest : public ::testing::Test {
 protected:
  // The stores need their folder and card table before the first account is registered. The seller
  // starts with 100 DP, three copies of 10000001 and one of 10000002; the buyer starts with 5000
  // DP and no cards. Amounts expected in the tests build on these figures.
  void SetUp() override {
    acc.set_cards(&cards);
    acc.set_dir(dir());
    box.set_dir(dir());
    market.set_cards(&cards);
    market.set_path(Files::join(dir(), "mercado.json"));
    seller = acc.register_user("sela", "secreto1", 1.0)["pid"];
    buyer = acc.register_user("bruno", "secreto1", 1.0)["pid"];
    upload(seller, profile_of(100, Record{{"10000001", 3}, {"10000002", 1}}));
    upload(buyer, profile_of(5000));
  }
  std::string dir() const { return tmp.sub("cuentas"); }
  // Sends back the revision the store currently reports, so the upload counts as based on the
  // latest copy. A failed ASSERT here leaves only this helper, and the calling test goes on.
  void upload(const std::string& pid, const Record& p) {
    ASSERT_TRUE(acc.set_profile(pid, blob_of(p), acc.get_profile(pid)["rev"], 1.0)["ok"].get<bool>());
  }
  // Decodes the stored copy anew on each call, so tests see what the desk wrote and not a record
  // they kept.
  Record prof(const std::string& pid) { return ProfileCheck::decode(acc.get_profile(pid)["data"]); }
  int64_t copies(const std::string& pid, const std::string& card) {
    return get_int(prof(pid)["collection"], card, 0, 0, 1000);
  }
  int64_t dp(const std::string& pid) { return prof(pid)["duel_points"]; }
  // A fresh desk over what is on disk, as after a restart.
  Record restart_and_recover() {
    Market fresh;
    fresh.set_cards(&cards);
    fresh.set_path(Files::join(dir(), "mercado.json"));
    EXPECT_EQ(fresh.load_file(), "");
    // The desk was built on this market object, so the reloaded book is assigned into it instead
    // of replacing it. Changes that were not saved are lost here, as in a crash, so a test must
    // call save_file first. The accounts and the mailbox keep their objects.
    market = fresh;
    return desk.recover(100);
  }
  // Declared first, so the folder and the environment variable exist before the stores are built,
  // and the folder is removed only after they are destroyed.
  TempDir tmp;
  StoreCards cards = test_cards();
  Accounts acc;
  Mailbox box;
  Market market;
  // Must stay below the four members it is built from, because members are initialized in the
  // order of declaration.
  TradeDesk desk{acc, box, market, cards};
  std::string seller, buyer;
};

TEST_F(TradeDeskTest, ClaimPaysOnceAndStaysClaimableAtTheCap) {
  Record sent = desk.mail_to(buyer, "Regalo", "", Record{{"10000003", 2}}, 300, 5);
  ASSERT_TRUE(sent["ok"].get<bool>());
  int64_t id = sent["id"];
  Record c = desk.claim(buyer, id);
  ASSERT_TRUE(c["ok"].get<bool>());
  EXPECT_EQ(dp(buyer), 5300);
  EXPECT_EQ(copies(buyer, "10000003"), 2);
  // A claimed gift is no longer pending, so a second claim finds nothing and the balance stays at
  // 5000 + 300.
  EXPECT_EQ(desk.claim(buyer, id)["err"], "none");
  EXPECT_EQ(dp(buyer), 5300);
  EXPECT_EQ(desk.mail_to(buyer, "[]", "", Record::object(), 1, 5)["err"], "title");
  // A gift that would pass 99 copies waits in the mailbox.
  acc.edit_profile(buyer, [](Record& p) {
    // 98 copies plus the 2 in the gift make 100, one above the limit. The claim fails and the gift
    // stays whole in the mailbox.
    p["collection"]["10000004"] = 98;
    return std::string();
  });
  int64_t big = desk.mail_to(buyer, "Dos", "", Record{{"10000004", 2}}, 0, 6)["id"];
  EXPECT_EQ(desk.claim(buyer, big)["err"], "nocap");
  EXPECT_FALSE(box.pending_gift(buyer, big).empty());
}

TEST_F(TradeDeskTest, ClaimWhoseMailboxWriteWasLostIsNotPaidTwice) {
  int64_t id = desk.mail_to(buyer, "Regalo", "", Record::object(), 300, 5)["id"];
  // Read before the simulated crash, because the claim key is derived from the item.
  Record item = box.pending_gift(buyer, id);
  // The crash came after the profile write: the key is there, the item is not marked.
  acc.apply_gift(buyer, Record::object(), 300, Mailbox::claim_key(item));
  EXPECT_EQ(dp(buyer), 5300);
  // The key is already in the profile, so the claim reports success without paying again and only
  // marks the item as taken.
  EXPECT_TRUE(desk.claim(buyer, id)["ok"].get<bool>());
  EXPECT_EQ(dp(buyer), 5300);
  EXPECT_TRUE(box.pending_gift(buyer, id).empty());
  EXPECT_EQ(desk.claim(buyer, 77)["err"], "none");
  // Mail can be sent to a player who has no profile; it is the claim that fails.
  Record no = desk.mail_to("ffffffffffffffff", "Sin perfil", "", Record::object(), 5, 1);
  EXPECT_EQ(desk.claim("ffffffffffffffff", no["id"])["err"], "no_profile");
}

TEST_F(TradeDeskTest, SellChecksAndTakesOneCopy) {
  // Once old-1 is migrated, the deck uses all three copies of 10000001, so none is free to sell.
  Record deck{{"name", "d"}, {"main", Record::array({"10000001", "old-1", "10000001"})}, {"extra", Record::array()}};
  upload(seller, profile_of(100, Record{{"10000001", 3}, {"10000002", 1}}, 0, 0, Record::array({deck})));
  EXPECT_EQ(desk.sell(seller, "Sela", "55555555", 100, 10)["err"], "bad_card");
  EXPECT_EQ(desk.sell(seller, "Sela", "10000002", 49, 10)["err"], "price");
  EXPECT_EQ(desk.sell(seller, "Sela", "10000002", 100001, 10)["err"], "price");
  EXPECT_EQ(desk.sell(seller, "Sela", "10000003", 100, 10)["err"], "nocard");
  EXPECT_EQ(desk.sell(seller, "Sela", "old-1", 100, 10)["err"], "indeck");
  EXPECT_EQ(desk.sell("ffffffffffffffff", "X", "10000002", 100, 10)["err"], "no_profile");
  Record ok = desk.sell(seller, "Sela", "10000002", 100, 10);
  ASSERT_TRUE(ok["ok"].get<bool>());
  // Third write of this profile: the upload in SetUp, the upload above and the sale.
  EXPECT_EQ(ok["rev"], 3);
  // Selling the last copy removes the key instead of leaving a count of zero.
  EXPECT_FALSE(prof(seller)["collection"].contains("10000002"));
  EXPECT_EQ(market.live_count(), 1);
  EXPECT_EQ(ok["offer"]["exp"], 10 + 7 * 86400);
}

// Decks may share copies, so the number kept back is the most used by a single deck, not the sum.
// Two decks with 2 each reserve 2 of the 3 copies, and one can be sold; a sum of 4 would block
// even the first sale. The deck entry that is not a record is ignored.
TEST_F(TradeDeskTest, TwoDecksOfTwoLeaveOneToSell) {
  Record d{{"name", "d"}, {"main", Record::array({"10000001", "10000001"})}, {"extra", Record::array()}};
  upload(seller, profile_of(100, Record{{"10000001", 3}}, 0, 0, Record::array({d, d, "junk"})));
  EXPECT_TRUE(desk.sell(seller, "Sela", "10000001", 100, 10)["ok"].get<bool>());
  EXPECT_EQ(desk.sell(seller, "Sela", "10000001", 100, 10)["err"], "indeck");
}

TEST_F(TradeDeskTest, LimitAndFull) {
  upload(seller, profile_of(100, Record{{"10000001", 20}}));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(desk.sell(seller, "S", "10000001", 100, 10)["ok"].get<bool>());
  EXPECT_EQ(desk.sell(seller, "S", "10000001", 100, 10)["err"], "limit");
  // A cancelled offer no longer counts towards the seller's limit of ten, so the next sale is
  // accepted.
  ASSERT_TRUE(desk.cancel(seller, market.listings()[0]["id"], 11)["ok"].get<bool>());
  EXPECT_TRUE(desk.sell(seller, "S", "10000001", 100, 10)["ok"].get<bool>());
  // Raising the limit per seller to 20 leaves the total of 10 as the one that is reached, so the
  // error changes from limit to full.
  market.set_cfg(Record{{"total", 10}, {"per", 20}});
  EXPECT_EQ(desk.sell(seller, "S", "10000001", 100, 10)["err"], "full");
}

// The fee of 5% on 1000 is 50, so the seller gets 950. The buyer pays at once and drops to 4000,
// but the seller's balance stays at 100 until the mail is claimed, and then becomes 1050.
TEST_F(TradeDeskTest, BuyMovesDpCardAndProceeds) {
  int64_t id = desk.sell(seller, "Sela", "10000002", 1000, 10)["offer"]["id"];
  EXPECT_EQ(desk.buy(seller, "Sela", id, 11)["err"], "own");
  Record ok = desk.buy(buyer, "Bruno", id, 11);
  ASSERT_TRUE(ok["ok"].get<bool>()) << ok.dump();
  EXPECT_EQ(dp(buyer), 4000);
  EXPECT_EQ(copies(buyer, "10000002"), 1);
  EXPECT_EQ(ok["mailed"], Record::array({seller}));
  Record mail = box.list(seller)[0];
  EXPECT_EQ(mail["title"], "Vendiste: Gólem de Marea");
  EXPECT_EQ(mail["dp"], 950);
  EXPECT_EQ(mail["body"],
            "Bruno compró tu carta «Gólem de Marea» por 1000 DP. Comisión del mercado: 5%. Te llegan 950 DP: reclámalos aquí.");
  // The card and the figures beside the texts, so a game shows them in its own language.
  EXPECT_EQ(mail["about"], (Record{{"card", "10000002"}, {"buyer", "Bruno"}, {"price", 1000},
                                   {"fee", 5}, {"net", 950}}));
  EXPECT_EQ(desk.buy(buyer, "Bruno", id, 12)["err"], "gone");
  EXPECT_EQ(market.sales().size(), 1u);
  EXPECT_TRUE(desk.claim(seller, mail["id"])["ok"].get<bool>());
  EXPECT_EQ(dp(seller), 1050);
}

TEST_F(TradeDeskTest, BuyRefusalsKeepTheOffer) {
  market.set_cfg(Record{{"max", 1000000}});
  int64_t id = desk.sell(seller, "Sela", "10000002", 5001, 10)["offer"]["id"];
  // The buyer has 5000 DP, one short of the price.
  EXPECT_EQ(desk.buy(buyer, "Bruno", id, 11)["err"], "nofunds");
  acc.edit_profile(buyer, [](Record& p) {
    p["duel_points"] = 5001;
    // The balance now suffices, so the refusal can only come from the 99 copies already owned.
    p["collection"]["10000002"] = 99;
    return std::string();
  });
  EXPECT_EQ(desk.buy(buyer, "Bruno", id, 11)["err"], "nocap");
  acc.edit_profile(buyer, [](Record& p) {
    p["collection"]["10000002"] = 98;
    return std::string();
  });
  // The same id can still be bought after two refusals. Both limits are inclusive: 5001 DP pay a
  // price of 5001, and 98 copies become 99.
  Record ok = desk.buy(buyer, "Bruno", id, 11);
  ASSERT_TRUE(ok["ok"].get<bool>());
  EXPECT_EQ(dp(buyer), 0);
  EXPECT_EQ(market.find(id), -1);
}

TEST_F(TradeDeskTest, ProceedsAboveTheMailboxCapComeInParts) {
  // The price of 250000 is above the usual maximum, and with no fee the mails must add up to the
  // price exactly.
  market.set_cfg(Record{{"max", 1000000}, {"fee", 0}});
  acc.edit_profile(buyer, [](Record& p) {
    p["duel_points"] = 250000;
    return std::string();
  });
  int64_t id = desk.sell(seller, "Sela", "10000002", 250000, 10)["offer"]["id"];
  ASSERT_TRUE(desk.buy(buyer, "Bruno", id, 11)["ok"].get<bool>());
  int64_t total = 0;
  for (const auto& it : box.list(seller)) total += it["dp"].get<int64_t>();
  EXPECT_EQ(total, 250000);
  EXPECT_EQ(box.list(seller).size(), 3u);
}

TEST_F(TradeDeskTest, CancelReturnsTheCopyOrMailsItAtTheCap) {
  int64_t id = desk.sell(seller, "Sela", "10000001", 100, 10)["offer"]["id"];
  EXPECT_EQ(desk.cancel(buyer, id, 11)["err"], "notyours");
  EXPECT_EQ(desk.cancel(seller, 999, 11)["err"], "gone");
  ASSERT_TRUE(desk.cancel(seller, id, 11)["ok"].get<bool>());
  EXPECT_EQ(copies(seller, "10000001"), 3);
  // Selling takes a copy again; the profile is then set to 99, so the returned copy would be the
  // hundredth. It goes to the mailbox and the offer leaves the book all the same.
  id = desk.sell(seller, "Sela", "10000001", 100, 10)["offer"]["id"];
  acc.edit_profile(seller, [](Record& p) {
    p["collection"]["10000001"] = 99;
    return std::string();
  });
  Record r = desk.cancel(seller, id, 12);
  ASSERT_TRUE(r["ok"].get<bool>());
  EXPECT_EQ(copies(seller, "10000001"), 99);
  Record mail = box.list(seller)[0];
  EXPECT_EQ(mail["cards"], (Record{{"10000001", 1}}));
  EXPECT_EQ(market.find(id), -1);
}

TEST_F(TradeDeskTest, ExpiryAndRemovalMailTheCardBack) {
  desk.sell(seller, "Sela", "10000001", 100, 0);
  int64_t keep = desk.sell(seller, "Sela", "10000002", 100, 86400 * 3)["offer"]["id"];
  // The first offer was listed at 0 and expires at exactly this moment, so the limit is inclusive.
  // The second was listed on day 3 and lasts until day 10.
  Record e = desk.expire(7 * 86400);
  EXPECT_EQ(e["removed"], 1);
  Record mail = box.list(seller)[0];
  EXPECT_EQ(mail["title"], "Oferta caducada: Lobo de Ascuas");
  EXPECT_EQ(mail["body"], "Nadie compró tu carta a tiempo. Reclámala de vuelta.");
  EXPECT_EQ(mail["about"], (Record{{"card", "10000001"}}));
  EXPECT_EQ(desk.expire(7 * 86400)["removed"], 0);
  ASSERT_TRUE(desk.admin_remove(keep, 10)["ok"].get<bool>());
  // The mail added last is listed first, even though its time of 10 is lower than that of the
  // expiry mail.
  EXPECT_EQ(box.list(seller)[0]["title"], "Oferta retirada: Gólem de Marea");
  EXPECT_EQ(desk.admin_remove(keep, 10)["err"], "gone");
  EXPECT_EQ(market.listings().size(), 0u);
}

// An offer is booked with the step sell before the copy is taken. Whether the seller's profile
// holds the key 'o' of that offer tells recovery which side of the crash it is on: no key removes
// the offer, a key makes it live.
TEST_F(TradeDeskTest, RecoveryOfAPendingSell) {
  // Booked but the copy never left the profile: the offer goes, the copy stays.
  Record o = market.add(seller, "Sela", "10000001", 100, 10);
  market.at(0)["step"] = "sell";
  market.save_file();
  restart_and_recover();
  EXPECT_EQ(market.listings().size(), 0u);
  EXPECT_EQ(copies(seller, "10000001"), 3);
  // The copy left the profile: the offer goes live.
  o = market.add(seller, "Sela", "10000001", 100, 10);
  market.at(0)["step"] = "sell";
  market.save_file();
  acc.edit_profile(seller, [](Record& p) {
    // Does by hand what a sale does, 3 copies down to 2, and stores the key in the same edit so
    // that the two cannot be separated.
    p["collection"]["10000001"] = 2;
    return std::string();
  }, Market::op_key('o', o));
  restart_and_recover();
  EXPECT_EQ(market.live_count(), 1);
  EXPECT_EQ(copies(seller, "10000001"), 2);
}

TEST_F(TradeDeskTest, RecoveryOfAPendingBuyAtEachPoint) {
  int64_t id = desk.sell(seller, "Sela", "10000002", 1000, 10)["offer"]["id"];
  // Puts the current offer into the state of a buy in progress and saves it. It captures id by
  // reference, so it follows the second offer later on, and it returns a copy that stays usable
  // after the market is reloaded.
  auto hold = [&]() {
    int pos = market.find(id);
    market.at(pos)["step"] = "buy";
    market.at(pos)["buyer"] = buyer;
    market.at(pos)["bname"] = "Bruno";
    market.save_file();
    return market.at(pos);
  };
  // Crash before the buyer paid: the offer is live again and nobody paid.
  hold();
  restart_and_recover();
  EXPECT_EQ(market.live_count(), 1);
  EXPECT_EQ(dp(buyer), 5000);
  EXPECT_TRUE(box.list(seller).empty());
  // Crash after the buyer paid: the seller is paid once, the offer leaves the book.
  Record offer = hold();
  acc.edit_profile(buyer, [](Record& p) {
    // The buyer's side of the purchase, 5000 - 1000 and one card, is written together with the key
    // 'b' that proves the payment.
    p["duel_points"] = 4000;
    p["collection"]["10000002"] = 1;
    return std::string();
  }, Market::op_key('b', offer));
  restart_and_recover();
  EXPECT_EQ(market.find(id), -1);
  ASSERT_EQ(box.list(seller).size(), 1u);
  EXPECT_EQ(box.list(seller)[0]["dp"], 950);
  EXPECT_EQ(market.sales().size(), 1u);
  // Crash after the proceeds were mailed but before the book was written: no second mail.
  id = desk.sell(seller, "Sela", "10000001", 1000, 10)["offer"]["id"];
  offer = hold();
  acc.edit_profile(buyer, [](Record& p) {
    p["duel_points"] = 3000;
    return std::string();
  }, Market::op_key('b', offer));
  // The mail carries the key 's', by which recovery can tell that the proceeds were already sent.
  desk.mail_to(seller, "Vendiste: Lobo de Ascuas", "", Record::object(), 950, 50, Market::op_key('s', offer));
  restart_and_recover();
  EXPECT_EQ(market.find(id), -1);
  // One mail comes from the first purchase and one was sent above; a third would mean the seller
  // was paid twice.
  EXPECT_EQ(box.list(seller).size(), 2u);
  EXPECT_EQ(dp(buyer), 3000);
}

TEST_F(TradeDeskTest, RecoveryOfPendingCancelAndReturn) {
  int64_t id = desk.sell(seller, "Sela", "10000001", 100, 10)["offer"]["id"];
  int pos = market.find(id);
  market.at(pos)["step"] = "cancel";
  // Copied before the restart replaces the book, since the key 'c' is derived from the offer.
  Record offer = market.at(pos);
  market.save_file();
  // The copy already went back before the crash: recovery only removes the offer.
  acc.apply_gift(seller, Record{{"10000001", 1}}, 0, Market::op_key('c', offer));
  restart_and_recover();
  EXPECT_EQ(market.listings().size(), 0u);
  // Selling left 2 copies and the gift restored the third; 4 would mean the copy was returned
  // twice.
  EXPECT_EQ(copies(seller, "10000001"), 3);
  // A return whose mail went out before the crash is not mailed twice.
  id = desk.sell(seller, "Sela", "10000001", 100, 10)["offer"]["id"];
  pos = market.find(id);
  market.at(pos)["step"] = "return";
  market.at(pos)["why"] = "Oferta caducada";
  market.save_file();
  restart_and_recover();
  // The first recovery mails the card and drops the offer from the saved book, so the second finds
  // nothing left to return.
  restart_and_recover();
  EXPECT_EQ(box.list(seller).size(), 1u);
  EXPECT_EQ(market.listings().size(), 0u);
}

TEST_F(TradeDeskTest, ProceedsThatCannotBeMailedWaitInTheBookAndArriveLater) {
  int64_t id = desk.sell(seller, "Sela", "10000002", 1000, 10)["offer"]["id"];
  Files::remove_tree(Files::join(dir(), "buzon"));
  // The temporary stream is closed at the end of the statement, leaving a plain file where the
  // mailbox needs a folder, so its writes fail.
  std::ofstream(Files::join(dir(), "buzon")) << "x";  // the mailbox folder cannot be used
  Record ok = desk.buy(buyer, "Bruno", id, 11);
  ASSERT_TRUE(ok["ok"].get<bool>());  // the buyer has the card: the buy is done
  EXPECT_EQ(copies(buyer, "10000002"), 1);
  int pos = market.find(id);
  ASSERT_GE(pos, 0);
  // The step stays in the book as the record that the seller is still owed the proceeds. Such an
  // offer is gone for buyers although it can still be found.
  EXPECT_EQ(market.at(pos)["step"], "buy");
  EXPECT_EQ(desk.buy(buyer, "Bruno", id, 12)["err"], "gone");
  Files::remove(Files::join(dir(), "buzon"));
  // Called without a restart: recovery also works on the book in memory. It sends the 950 DP and
  // removes the offer without charging the buyer again or adding a second card.
  Record rec = desk.recover(20);
  EXPECT_EQ(rec["mailed"], Record::array({seller}));
  EXPECT_EQ(market.find(id), -1);
  ASSERT_EQ(box.list(seller).size(), 1u);
  EXPECT_EQ(box.list(seller)[0]["dp"], 950);
  EXPECT_EQ(copies(buyer, "10000002"), 1);
  EXPECT_EQ(dp(buyer), 4000);
}

TEST_F(TradeDeskTest, FailedBookWriteRefusesBeforeAnythingMoves) {
  std::ofstream(tmp.sub("blocker")) << "x";
  // A path below a plain file cannot be created, so saving the book fails.
  market.set_path(tmp.sub("blocker/mercado.json"));
  EXPECT_EQ(desk.sell(seller, "Sela", "10000001", 100, 10)["err"], "disk");
  // The book is written before the copy leaves the profile, so a failed write costs the seller
  // nothing, and the new entry is taken out of memory again.
  EXPECT_EQ(copies(seller, "10000001"), 3);
  EXPECT_EQ(market.listings().size(), 0u);
}

}  // namespace
