// Gallery of the market and the mailbox without a server, with no text asserts, so the same
// pictures come out of the Spanish pass and the English one: signed out, a page of offers
// with one chosen, the sell tab and the player's own offers.
#include <gtest/gtest.h>

#include "trade_test_kit.h"

namespace {
const std::string X = "10000001", Y = "10000002", Z = "10000003";
constexpr int64_t NOW = 1'800'000'000;

class TradeGallery : public TradeTest {
 protected:
  void signed_in_offline() {
    game->settings.values["acct_user"] = "ana_01";
    game->settings.values["acct_rt"] = "00ff";
    new_account();
    ASSERT_TRUE(account->logged_in());
  }
  static Record offer(int64_t id, const std::string& card, int64_t price, bool mine, int64_t left) {
    return Record{{"id", id},          {"card", card},
                  {"price", price},    {"seller", mine ? "ana_01" : "bruno"},
                  {"exp", NOW + left}, {"mine", mine}};
  }
  static Record page(Record list) {
    const Record cfg{{"fee", 5}, {"min", 50}, {"max", 100000}, {"per", 10}, {"days", 7}};
    const int64_t n = static_cast<int64_t>(list.size());
    return Record{{"list", list}, {"total", n}, {"page", 0}, {"pages", 1},
                  {"cfg", cfg},   {"used", 1},  {"now", NOW}};
  }
};

TEST_F(TradeGallery, MarketTabsAndMailboxSignedOutAndIn) {
  MarketScreen* m = open<MarketScreen>(MarketScreen::SCENE);
  ASSERT_NE(m, nullptr);
  grab("gallery_market_signed_out.png");
  MailboxScreen* box = open<MailboxScreen>(MailboxScreen::SCENE);
  ASSERT_NE(box, nullptr);
  grab("gallery_mailbox_signed_out.png");

  own(Record{{X, 3}, {Y, 2}, {Z, 1}}, {deck_of({{X, 1}})});
  signed_in_offline();
  game->duel_points = 500;
  m = open<MarketScreen>(MarketScreen::SCENE);
  ASSERT_NE(m, nullptr);
  m->hold_answer(
      page(Record::array({offer(7, X, 300, true, 86400 + 7200), offer(8, Y, 900, false, 59 * 60),
                          offer(9, Z, 500, false, 3 * 86400)})));
  settle();
  ASSERT_EQ(m->rows().size(), 3u);
  press(m->rows()[1]);  // too dear: the warning line shows
  settle(2);
  grab("gallery_market_buy.png");
  ASSERT_GE(m->tab_buttons().size(), 3u);
  press(m->tab_buttons()[1]);
  settle();
  grab("gallery_market_sell.png");
  press(m->tab_buttons()[2]);
  m->hold_answer(page(Record::array({offer(7, X, 300, true, 86400 + 7200)})));
  settle();
  grab("gallery_market_mine.png");
}

}  // namespace
