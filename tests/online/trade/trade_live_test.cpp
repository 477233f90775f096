// The mailbox and market screens against the real servidor with two accounts: a sale
// published by one, bought by the other, whose proceeds the seller claims in the mailbox;
// administrator gifts claimed, shown as claimed, deleted with the index kept.
#include <gtest/gtest.h>

#include "engine/base/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/spin_box.h"
#include "online/trade/trade_kit.h"
#include "online/trade/price_edit.h"
#include "trade_test_kit.h"

namespace {
const std::string X = "10000001", Y = "10000002";

class TradeLive : public TradeTest {};

TEST_F(TradeLive, SaleBoughtByAnotherAccountAndProceedsClaimed) {
  start_server();
  own(Record{{X, 3}, {Y, 2}}, {deck_of({{X, 2}})});
  game->duel_points = 3000;
  game->save_profile();
  sign_up("vende_01");

  MarketScreen* m = open<MarketScreen>(MarketScreen::SCENE);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(market_idle());
  settle();
  EXPECT_EQ(m->list_note()->text(), "No hay ofertas.");
  grab("market_buy_empty.png");

  // The sell tab lists the free copies, by display name.
  press(m->tab_buttons()[1]);
  ASSERT_TRUE(market_idle(2));
  settle();
  EXPECT_EQ(m->tab(), "sell");
  ASSERT_EQ(m->rows().size(), 2u);
  std::vector<std::string> texts;
  for (Button* b : m->rows()) texts.push_back(b->text());
  std::vector<std::string> want = {TradeKit::card_name(X) + "   ×1",
                                   TradeKit::card_name(Y) + "   ×2"};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(texts, want);
  for (Button* b : m->rows())
    if (b->text().rfind(TradeKit::card_name(X), 0) == 0) press(b);
  settle();
  ASSERT_EQ(m->sel_id(), X);
  ASSERT_NE(m->price_box(), nullptr);
  EXPECT_EQ(m->price(), 100);
  m->price_box()->set_value(150);
  EXPECT_EQ(m->price(), 150);
  EXPECT_EQ(m->proceeds_label()->text(), "Recibirás 143 DP (comisión 5%)");
  grab("market_sell_dialog.png");
  press(m->publish_button());
  EXPECT_TRUE(m->busy());
  EXPECT_EQ(toast_text(m->toast()), "Un momento…");
  ASSERT_TRUE(market_idle(3));
  settle();
  EXPECT_EQ(toast_text(m->toast()), "¡Oferta publicada!");
  EXPECT_EQ(game->owned_copies(X), 2);
  EXPECT_TRUE(m->sel_id().empty());
  EXPECT_EQ(get_int(m->data(), "used", 0, 0, 99), 1);

  // The mine tab shows it; the buy tab too, with COMPRAR disabled for one's own offer.
  press(m->tab_buttons()[2]);
  ASSERT_TRUE(market_idle(4));
  settle();
  ASSERT_EQ(m->rows().size(), 1u);
  press(m->rows()[0]);
  ASSERT_NE(m->cancel_button(), nullptr);
  grab("market_mine.png");
  press(m->tab_buttons()[0]);
  ASSERT_TRUE(market_idle(5));
  settle();
  ASSERT_EQ(m->rows().size(), 1u);
  press(m->rows()[0]);
  ASSERT_NE(m->buy_button(), nullptr);
  EXPECT_TRUE(m->buy_button()->is_disabled());
  EXPECT_EQ(m->warn_label(), nullptr);

  // The second account buys it.
  game->start(game->goto_scene(Game::MAIN_MENU));
  frames(60);
  switch_to("vende_01");  // the seller's stored state first, then the other account
  run(account->logout());
  new_account();
  game->duel_points = 3000;
  game->save_profile();
  Record reg = run(account->register_account("compra_02", "secreto1"));
  ASSERT_TRUE(get_bool(reg, "ok", false)) << reg.dump();
  const int64_t copies = game->owned_copies(X);
  m = open<MarketScreen>(MarketScreen::SCENE);
  ASSERT_TRUE(market_idle());
  settle();
  ASSERT_EQ(m->rows().size(), 1u);
  EXPECT_NE(m->rows()[0]->text().find("150 DP   ·   "), std::string::npos) << m->rows()[0]->text();
  press(m->rows()[0]);
  ASSERT_NE(m->buy_button(), nullptr);
  EXPECT_FALSE(m->buy_button()->is_disabled());
  grab("market_buy_offer.png");
  press(m->buy_button());
  ASSERT_TRUE(market_idle(2));
  settle();
  EXPECT_EQ(toast_text(m->toast()), "¡Compra hecha!");
  EXPECT_EQ(game->duel_points, 3000 - 150);
  EXPECT_EQ(game->owned_copies(X), copies + 1);
  EXPECT_EQ(m->list_note()->text(), "No hay ofertas.");

  // The seller signs in again; the proceeds wait in the mailbox.
  game->start(game->goto_scene(Game::MAIN_MENU));
  frames(60);
  switch_to("vende_01");
  const int64_t dp = game->duel_points;
  MailboxScreen* box = open<MailboxScreen>(MailboxScreen::SCENE);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(live_until([&] { return !box->rows().empty() && box->claim_button(); }));
  settle();
  ASSERT_NE(box->gift_label(), nullptr);
  EXPECT_NE(box->gift_label()->text().find("143 DP"), std::string::npos)
      << box->gift_label()->text();
  EXPECT_EQ(box->delete_button(), nullptr);  // a pending gift offers no delete
  press(box->claim_button());
  EXPECT_TRUE(box->busy());
  ASSERT_TRUE(live_until([&] { return !box->busy(); }));
  settle();
  EXPECT_EQ(toast_text(box->toast()), "¡Regalo recibido!");
  EXPECT_EQ(game->duel_points, dp + 143);
  ASSERT_NE(box->claimed_label(), nullptr);
  EXPECT_EQ(box->claimed_label()->text(), "Ya reclamado");
  EXPECT_NE(box->delete_button(), nullptr);
}

TEST_F(TradeLive, AdminGiftsClaimedAndDeletedKeepingTheIndex) {
  start_server();
  own(Record{{X, 1}});
  sign_up("gifts_03");
  MailboxScreen* box = open<MailboxScreen>(MailboxScreen::SCENE);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(live_until([&] { return box->empty_label() != nullptr; }));
  settle();
  EXPECT_EQ(box->empty_label()->text(), "No tienes mensajes.");
  EXPECT_EQ(box->detail_title(), nullptr);
  grab("mailbox_empty.png");

  // Newest first: the list arrives on entering again.
  gift("gifts_03", "Solo aviso", 0);
  gift("gifts_03", "Dos cartas", 0, Record{{X, 1}, {Y, 2}});
  gift("gifts_03", "Puntos", 75);
  ASSERT_TRUE(live_until([&] { return account->mail_unread() == 3; }, 10));
  game->start(game->goto_scene(Game::MAIN_MENU));
  frames(60);
  box = open<MailboxScreen>(MailboxScreen::SCENE);
  ASSERT_TRUE(live_until([&] { return box->rows().size() == 3; }));
  settle();
  EXPECT_EQ(box->detail_title()->text(), "Puntos");
  EXPECT_EQ(box->gift_label()->text(), "Regalo: 75 DP");
  EXPECT_EQ(box->date_label()->text(),
            MailboxScreen::date_text(get_int(account->mail()[0], "ts", 0, 0, INT64_MAX)));
  // Shown is read: the newest message is marked, its pending gift keeps the row mark.
  EXPECT_TRUE(get_bool(account->mail()[0], "read", false));
  EXPECT_EQ(box->rows()[0]->text(), "● Puntos");
  EXPECT_EQ(account->mail_unread(), 3);
  grab("mailbox_gifts.png");

  // Keys: down to the second row, accept selects it.
  key(Qt::Key_Down);
  key(Qt::Key_Return);
  settle();
  EXPECT_EQ(box->sel(), 1);
  // Read, with its cards still to claim: it keeps counting on the hub's button.
  EXPECT_TRUE(get_bool(account->mail()[1], "read", false));
  EXPECT_EQ(account->mail_unread(), 3);
  EXPECT_EQ(box->gift_label()->text(),
            "Regalo: 1× " + TradeKit::card_name(X) + ", 2× " + TradeKit::card_name(Y));
  // Right reaches RECLAMAR, left comes back to the row.
  key(Qt::Key_Right);
  EXPECT_EQ(stage->focused(), box->claim_button());
  key(Qt::Key_Left);
  EXPECT_EQ(stage->focused(), box->rows()[1]);
  const int64_t copies_x = game->owned_copies(X);
  box->claim(as_int(account->mail()[1]["id"], 0, 0, INT64_MAX));
  box->claim(
      as_int(account->mail()[0]["id"], 0, 0, INT64_MAX));  // a second claim waits its turn: ignored
  ASSERT_TRUE(live_until([&] { return !box->busy(); }));
  settle();
  EXPECT_EQ(toast_text(box->toast()), "¡Regalo recibido!");
  EXPECT_EQ(game->owned_copies(X), copies_x + 1);
  EXPECT_EQ(game->owned_copies(Y), 2);
  EXPECT_FALSE(get_bool(account->mail()[0], "claimed", false));  // the ignored one
  ASSERT_NE(box->claimed_label(), nullptr);
  grab("mailbox_claimed.png");
  // The toast holds 2.4 s and fades over 0.6 s.
  const double age = box->toast()->age();
  ASSERT_LT(age, 1.5);
  frames(static_cast<int>((2.3 - age) * 60));
  EXPECT_FLOAT_EQ(box->toast()->alpha(), 1.f);
  frames(static_cast<int>(0.4 * 60));
  EXPECT_LT(box->toast()->alpha(), 1.f);
  EXPECT_GT(box->toast()->alpha(), 0.f);
  frames(20);
  EXPECT_EQ(box->toast()->alpha(), 0.f);

  // Deleting the selected message keeps the index: the next one moves up and is read.
  sounds();
  press(box->delete_button());
  EXPECT_EQ(sounds(), std::vector<std::string>({"back"}));
  ASSERT_TRUE(live_until([&] { return box->rows().size() == 2; }));
  settle();
  EXPECT_EQ(box->sel(), 1);
  EXPECT_EQ(box->detail_title()->text(), "Solo aviso");
  EXPECT_TRUE(get_bool(account->mail()[1], "read", false));
  EXPECT_EQ(box->rows()[1]->text(), "   Solo aviso");
  EXPECT_EQ(box->claimed_label(), nullptr);  // no gift: only BORRAR
  // Deleting the last message selects the new last one.
  press(box->delete_button());
  ASSERT_TRUE(live_until([&] { return box->rows().size() == 1; }));
  settle();
  EXPECT_EQ(box->sel(), 0);
  EXPECT_EQ(box->detail_title()->text(), "Puntos");

  // A pushed notice only recounts; the list waits for the next fetch.
  gift("gifts_03", "Nuevo", 5);
  ASSERT_TRUE(live_until([&] { return account->mail_unread() == 2; }, 10));
  settle();
  EXPECT_EQ(box->rows().size(), 1u);

  // Esc goes back to the main menu.
  key(Qt::Key_Escape);
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
}

TEST_F(TradeLive, RefusalsBusyAndThePagerFollowingTheServedPage) {
  start_server();
  own(Record{{X, 3}, {Y, 3}});
  sign_up("pager_04");
  MarketScreen* m = open<MarketScreen>(MarketScreen::SCENE);
  ASSERT_TRUE(market_idle());
  press(m->tab_buttons()[1]);
  ASSERT_TRUE(market_idle(2));
  settle();
  m->select_card(X);
  settle(2);
  m->sell();
  // While the operation runs, tabs and a second operation are refused.
  ASSERT_TRUE(m->busy());
  EXPECT_TRUE(m->publish_button()->is_disabled());
  m->set_tab("mine");
  m->sell();
  EXPECT_EQ(m->tab(), "sell");
  ASSERT_TRUE(market_idle(3));
  EXPECT_EQ(toast_text(m->toast()), "¡Oferta publicada!");
  EXPECT_EQ(game->owned_copies(X), 2);

  // The server's bounds moved since the last answer: its refusal text, the selection kept.
  Record r = admin(Record{{"cmd", "set_market"}, {"min", 500}});
  ASSERT_TRUE(get_bool(r, "ok", false)) << r.dump();
  m->select_card(Y);
  settle(2);
  EXPECT_EQ(m->price(), 100);
  const int fetches = m->fetches();
  kit::WsClient::wait([] { return false; }, 250);  // past the server's pace between trades
  m->sell();
  ASSERT_TRUE(live_until([&] { return !m->busy(); }));
  settle(2);
  EXPECT_EQ(toast_text(m->toast()), "Precio fuera de los límites del mercado.");
  EXPECT_EQ(m->sel_id(), Y);
  EXPECT_EQ(m->fetches(), fetches);  // no new fetch after a refusal
  EXPECT_EQ(game->owned_copies(Y), 3);
  grab("market_error.png");

  // A page past the end is answered with the last one, and the pager follows it.
  press(m->tab_buttons()[2]);
  ASSERT_TRUE(market_idle(fetches + 1));
  m->next_page();
  ASSERT_TRUE(market_idle(fetches + 2));
  settle(2);
  EXPECT_EQ(m->page(), 0);
  EXPECT_EQ(m->pager_label()->text(), "1 / 1   (1)");
  ASSERT_EQ(m->rows().size(), 1u);

  // The server matches the search against part of its names, any case.
  const struct {
    std::string q;
    size_t rows;
  } searches[] = {{"qqqq", 0}, {Utf8::lower(Utf8::cut(TradeKit::card_name(X), 5)), 1}, {"", 1}};
  for (const auto& c : searches) {
    const int before = m->fetches();
    m->search(c.q);
    ASSERT_TRUE(market_idle(before + 1));
    settle(2);
    EXPECT_EQ(m->rows().size(), c.rows) << c.q;
  }
  press(m->rows()[0]);
  kit::WsClient::wait([] { return false; }, 250);
  press(m->cancel_button());
  ASSERT_TRUE(market_idle(fetches + 6));
  settle(2);
  EXPECT_EQ(toast_text(m->toast()), "Oferta cancelada: la carta volvió a tu colección.");
  EXPECT_EQ(game->owned_copies(X), 3);
  EXPECT_EQ(m->list_note()->text(), "No tienes ofertas activas.");
}

}  // namespace
