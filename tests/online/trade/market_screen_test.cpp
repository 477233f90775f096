// The market and mailbox screens without a server: signed out, and signed in with no
// connection and answers held by hand, for the buttons' rules, the price bounds, free
// copies, the pager, the shared search and order, and Esc with and without the search focus.
#include <gtest/gtest.h>

#include "engine/base/utf8.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/option_button.h"
#include "engine/ui/input_event.h"
#include "online/trade/price_edit.h"
#include "online/trade/trade_kit.h"
#include "trade_test_kit.h"

namespace {
const std::string X = "10000001", Y = "10000002", Z = "10000003";
constexpr int64_t NOW = 1'800'000'000;

class MarketOffline : public TradeTest {
 protected:
  /// A stored sign-in with no server to reach.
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
  static Record answer(Record list, int64_t page, int64_t pages, int64_t total,
                       Record cfg = Record::object(), int64_t used = 0) {
    Record c{{"fee", 5}, {"min", 50}, {"max", 100000}, {"per", 10}, {"days", 7}};
    c.update(cfg);
    return Record{{"list", list}, {"total", total}, {"page", page}, {"pages", pages},
                  {"cfg", c},     {"used", used},   {"now", NOW}};
  }
};

TEST_F(MarketOffline, SignedOutScreensSaySoAndTheFirstFetchFails) {
  MarketScreen* m = open<MarketScreen>(MarketScreen::SCENE);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(toast_text(m->toast()), "No se pudo conectar con el servidor.");
  EXPECT_EQ(m->rows().size(), 0u);
  EXPECT_EQ(m->search_field(), nullptr);
  EXPECT_EQ(m->bottom_line()->text(),
            "Comisión del mercado: 5%.  Ofertas activas: 0 de 10.  Duran 7 días.");
  grab("market_signed_out.png");
  // The market's toast holds 2.6 s, then fades over 0.6 s.
  const double age = m->toast()->age();
  ASSERT_GE(age, 0);
  ASSERT_LT(age, 2.0);
  frames(static_cast<int>((2.5 - age) * 60));
  EXPECT_FLOAT_EQ(m->toast()->alpha(), 1.f);
  frames(18);  // 2.8 s
  EXPECT_GT(m->toast()->alpha(), 0.f);
  EXPECT_LT(m->toast()->alpha(), 1.f);
  frames(30);  // 3.3 s
  EXPECT_EQ(m->toast()->alpha(), 0.f);
  MailboxScreen* box = open<MailboxScreen>(MailboxScreen::SCENE);
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->empty_label(), nullptr);
  EXPECT_EQ(box->empty_label()->text(), "Inicia sesión para usar el buzón.");
  EXPECT_EQ(box->detail_title(), nullptr);
}

TEST_F(MarketOffline, BuyButtonRulesAndTheOrangeLine) {
  signed_in_offline();
  game->duel_points = 500;
  MarketScreen* m = open<MarketScreen>(MarketScreen::SCENE);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(toast_text(m->toast()), "No se pudo conectar con el servidor.");
  m->hold_answer(
      answer(Record::array({offer(7, X, 300, true, 86400 + 7200), offer(8, Y, 900, false, 59 * 60),
                            offer(9, Z, 500, false, -30)}),
             0, 3, 45));
  settle();
  ASSERT_EQ(m->rows().size(), 3u);
  EXPECT_EQ(m->rows()[0]->text(),
            TradeKit::card_name(X) + "   ·   300 DP   ·   ana_01   ·   1d 2h");
  EXPECT_EQ(m->rows()[1]->text(),
            TradeKit::card_name(Y) + "   ·   900 DP   ·   bruno   ·   0h 59m");
  EXPECT_EQ(m->rows()[2]->text(),
            TradeKit::card_name(Z) + "   ·   500 DP   ·   bruno   ·   0h 00m");
  EXPECT_EQ(m->pager_label()->text(), "1 / 3   (45)");
  EXPECT_TRUE(m->prev_button()->is_disabled());
  EXPECT_FALSE(m->next_button()->is_disabled());

  const struct {
    int row;
    bool disabled, warned;
  } cases[] = {{0, true, false}, {1, true, true}, {2, false, false}};  // own, too dear, affordable
  for (const auto& c : cases) {
    press(m->rows()[static_cast<size_t>(c.row)]);
    settle(2);
    ASSERT_NE(m->buy_button(), nullptr) << c.row;
    EXPECT_EQ(m->buy_button()->is_disabled(), c.disabled) << c.row;
    EXPECT_EQ(m->warn_label() != nullptr, c.warned) << c.row;
    if (c.warned) {
      EXPECT_EQ(m->warn_label()->text(), "No tienes DP suficientes.");
      grab("market_no_funds.png");
      // Refused before any request: nothing runs.
      m->buy();
      EXPECT_FALSE(m->busy());
      EXPECT_NE(toast_text(m->toast()), "Un momento…");
    }
  }
  // The last page disables "›"; a page past the end follows what the answer says.
  m->hold_answer(answer(Record::array({offer(9, Z, 500, false, 100)}), 2, 3, 45));
  settle(2);
  EXPECT_EQ(m->page(), 2);
  EXPECT_EQ(m->pager_label()->text(), "3 / 3   (45)");
  EXPECT_TRUE(m->next_button()->is_disabled());
  EXPECT_FALSE(m->prev_button()->is_disabled());
  EXPECT_EQ(m->sel_offer(), 9);
}

TEST_F(MarketOffline, SellTabFreeCopiesPriceBoundsAndTheLimit) {
  own(Record{{X, 3}, {Y, 2}, {Z, 1}}, {deck_of({{X, 2}, {Z, 1}}), deck_of({{X, 1}})});
  signed_in_offline();
  MarketScreen* m = open<MarketScreen>(MarketScreen::SCENE);
  press(m->tab_buttons()[1]);
  settle();
  EXPECT_EQ(m->tab(), "sell");
  // Z sits whole in a deck; X has three copies, two in one deck and one in another.
  EXPECT_EQ(MarketScreen::free_copies(X), 1);
  EXPECT_EQ(MarketScreen::free_copies(Z), 0);
  std::vector<std::string> want = {X, Y};
  std::sort(want.begin(), want.end(),
            [](auto& a, auto& b) { return TradeKit::card_name(a) < TradeKit::card_name(b); });
  EXPECT_EQ(MarketScreen::sellable(""), want);
  ASSERT_EQ(m->rows().size(), 2u);

  // The search matches part of the display name, any case.
  const std::string part = Utf8::upper(Utf8::cut(TradeKit::card_name(Y), 4));
  m->search_field()->set_text("  " + part + " ");
  press(m->search_button());
  settle();
  EXPECT_EQ(m->query(), part);
  ASSERT_EQ(m->rows().size(), 1u);
  EXPECT_EQ(m->rows()[0]->text(), TradeKit::card_name(Y) + "   ×2");

  // A minimum above 100 starts the entry at the minimum; the entry never leaves the bounds.
  m->hold_answer(
      answer(Record::array(), 0, 1, 0, Record{{"min", 120}, {"max", 300}, {"fee", 10}}, 3));
  press(m->rows()[0]);
  settle(2);
  ASSERT_NE(m->price_box(), nullptr);
  EXPECT_EQ(m->price(), 120);
  EXPECT_EQ(m->price_box()->value(), 120);
  EXPECT_EQ(m->proceeds_label()->text(), "Recibirás 108 DP (comisión 10%)");
  m->price_box()->set_value(1000);
  EXPECT_EQ(m->price(), 300);
  EXPECT_EQ(m->proceeds_label()->text(), "Recibirás 270 DP (comisión 10%)");
  m->price_box()->set_value(157);
  EXPECT_EQ(m->price(), 157);
  EXPECT_FALSE(m->publish_button()->is_disabled());

  // Typed: digits only, the value follows while it is inside the bounds, a price outside
  // them is brought inside on Enter; the arrows and the wheel step by 10 from the minimum.
  PriceEdit* f = m->price_box();
  click(centre(f));
  ASSERT_TRUE(f->has_focus());
  f->select_all();
  auto type = [&](const std::string& text) {
    for (char ch : text) {
      stage->feed(InputEvent::key_event(Qt::Key_0 + (ch >= '0' && ch <= '9' ? ch - '0' : 0), true,
                                        std::string(1, ch)));
      stage->feed(InputEvent::key_event(Qt::Key_0, false));
    }
    frames();
  };
  type("2x5a0");
  EXPECT_EQ(f->text(), "250");
  EXPECT_EQ(m->price(), 250);
  EXPECT_EQ(m->proceeds_label()->text(), "Recibirás 225 DP (comisión 10%)");
  key(Qt::Key_Up);
  EXPECT_EQ(m->price(), 260);
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  EXPECT_EQ(m->price(), 240);
  stage->feed(InputEvent::wheel(centre(f), QPointF(0, 1)));
  frames();
  EXPECT_EQ(m->price(), 250);
  EXPECT_TRUE(f->has_focus());
  f->select_all();
  type("99");  // under the minimum: the value waits for the entry to be left
  EXPECT_EQ(m->price(), 250);
  key(Qt::Key_Return);
  EXPECT_EQ(f->text(), "120");
  EXPECT_EQ(m->price(), 120);
  f->select_all();
  type("299");
  EXPECT_EQ(m->price(), 299);
  key(Qt::Key_Up);  // the last step stops at the maximum
  EXPECT_EQ(m->price(), 300);
  press(m->price_step_button(-1));
  EXPECT_EQ(m->price(), 290);
  press(m->price_step_button(1));
  press(m->price_step_button(1));
  EXPECT_EQ(m->price(), 300);
  // Typing an answer interrupts carries on after the rebuild; publishing takes what was
  // typed, brought within the bounds.
  f->select_all();
  type("9");
  m->hold_answer(
      answer(Record::array(), 0, 1, 0, Record{{"min", 120}, {"max", 300}, {"fee", 10}}, 3));
  settle(2);
  f = m->price_box();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->has_focus());
  EXPECT_EQ(f->text(), "9");
  type("0");
  EXPECT_EQ(m->price(), 300);  // 90 is under the minimum: the last value stays
  m->sell();
  EXPECT_EQ(m->price(), 120);
  EXPECT_EQ(m->price_box()->text(), "120");
  settle(2);
  grab("market_sell_typed.png");

  // Active offers at the limit: PUBLICAR off and the bottom line says so.
  m->hold_answer(answer(Record::array(), 0, 1, 0, Record{{"per", 3}}, 3));
  settle(2);
  EXPECT_TRUE(m->publish_button()->is_disabled());
  EXPECT_EQ(m->bottom_line()->text(),
            "Comisión del mercado: 5%.  Ofertas activas: 3 de 3.  Duran 7 días.");
  m->sell();
  EXPECT_FALSE(m->busy());
  grab("market_sell_limit.png");
  // One day of life reads in the singular.
  m->hold_answer(answer(Record::array(), 0, 1, 0, Record{{"days", 1}}, 0));
  EXPECT_EQ(m->bottom_line()->text(),
            "Comisión del mercado: 5%.  Ofertas activas: 0 de 10.  Duran 1 día.");

  // A card no copy of which is free is not offered.
  m->search_field()->set_text(TradeKit::card_name(Z));
  press(m->search_button());
  settle();
  EXPECT_EQ(m->rows().size(), 0u);
  EXPECT_EQ(m->list_note()->text(), "No tienes cartas libres para vender.");
}

TEST_F(MarketOffline, SearchAndOrderAreSharedByTheTabs) {
  signed_in_offline();
  MarketScreen* m = open<MarketScreen>(MarketScreen::SCENE);
  ASSERT_NE(m->sort_choice(), nullptr);
  m->sort_choice()->select(1);
  emit m->sort_choice()->item_selected(1);
  m->search("  drag ");
  settle();
  EXPECT_EQ(m->sort(), "cheap");
  EXPECT_EQ(m->query(), "drag");
  const int fetches = m->fetches();
  m->set_tab("mine");
  settle();
  EXPECT_EQ(m->fetches(), fetches + 1);
  EXPECT_EQ(m->tab(), "mine");
  EXPECT_EQ(m->sort_choice(), nullptr);  // the order choice belongs to the buy tab
  EXPECT_EQ(m->sort(), "cheap");
  EXPECT_EQ(m->search_field()->text(), "drag");
  EXPECT_EQ(m->page(), 0);
  m->set_tab("mine");  // already open: nothing
  EXPECT_EQ(m->fetches(), fetches + 1);
  EXPECT_EQ(toast_text(m->toast()), "No se pudo conectar con el servidor.");
  EXPECT_EQ(m->list_note()->text(), "No tienes ofertas activas.");
}

TEST_F(MarketOffline, EscapeLeavesUnlessTheSearchHasFocus) {
  signed_in_offline();
  MarketScreen* m = open<MarketScreen>(MarketScreen::SCENE);
  m->search_field()->grab_focus();
  frames(2);
  ASSERT_TRUE(m->search_field()->has_focus());
  key(Qt::Key_Escape);
  frames(60);
  EXPECT_EQ(scene(), MarketScreen::SCENE);
  m = market();
  ASSERT_NE(m, nullptr);
  m->tab_buttons()[0]->grab_focus();
  frames(2);
  sounds();
  key(Qt::Key_Escape);
  EXPECT_EQ(sounds(), std::vector<std::string>({"back"}));
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
}

}  // namespace
