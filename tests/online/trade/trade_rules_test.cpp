// The mailbox and market screens' pure rules as tables: time left, price bounds and steps,
// proceeds, free copies, refusal texts, and the mailbox's row marks, dates and gift texts.
#include <gtest/gtest.h>

#include "cards/card_db.h"
#include "online/trade/mailbox_screen.h"
#include "online/trade/market_rules.h"
#include "online/trade/price_edit.h"
#include "online/trade/trade_kit.h"
#include "tests/core/game_kit/game_test_root.h"

namespace {

// Only the difference between expiry and now counts. From 86400 seconds up the text gives days and
// hours, below that hours and minutes, so 86399 still reads 23h 59m. Leftover seconds are dropped:
// 3959 is 1h 05m. An offer already past its end reads as zero, never as a negative time.
TEST(MarketRules, TimeLeftFromTheAnswersNow) {
  const int64_t now = 1'800'000'000;
  const struct {
    int64_t left;
    const char* text;
  } cases[] = {
      {86400 + 2 * 3600, "1d 2h"},    {59 * 60, "0h 59m"},  {-5, "0h 00m"},     {0, "0h 00m"},
      {3600 + 5 * 60 + 59, "1h 05m"}, {7 * 86400, "7d 0h"}, {86399, "23h 59m"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MarketRules::time_left(now + c.left, now), c.text) << c.left;
}

// Fitting only clamps to the bounds and does not round to a step: 154 stays 154, and 100 stays 100
// with a minimum of 55, although the steps from 55 pass through 95 and 105.
TEST(MarketRules, PriceStaysWithinTheSettings) {
  MarketRules::Config plain;  // 50..100000
  MarketRules::Config high;
  high.min = 120;
  high.max = 300;
  // Neither bound is a multiple of 10, and the maximum can't be reached from the minimum in whole
  // steps.
  MarketRules::Config odd;
  odd.min = 55;
  odd.max = 1000;
  const struct {
    MarketRules::Config cfg;
    int64_t in, out;
  } cases[] = {
      {plain, 100, 100}, {plain, 10, 50},   {plain, 154, 154}, {plain, 999999, 100000},
      {high, 100, 120},  {high, 301, 300},  {high, 125, 125},  {odd, 100, 100},
      {odd, 1000, 1000}, {odd, 2000, 1000}, {odd, 0, 55},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MarketRules::fit_price(c.in, c.cfg), c.out)
        << c.in << " in " << c.cfg.min << ".." << c.cfg.max;
}

// A typed price steps to the next multiple of 10 from the minimum above or below it; a
// price on a step moves by a whole step; the bounds hold.
TEST(MarketRules, PriceStepsToTheNextStepFromTheMinimum) {
  // Steps are counted from the minimum, not from zero. With 50, a price of 157 lies 107 above it,
  // so up gives 50 + 110 = 160 and down 50 + 100 = 150. With 55, 1000 lies 945 above it, so down
  // gives 55 + 940 = 995, and up from 995 would be 1005 but stops at 1000. A price under the
  // minimum counts as the minimum first: 3 goes up to 60, not to 50.
  const struct {
    int64_t price;
    int dir;
    int64_t min, max, out;
  } cases[] = {{100, 1, 50, 100000, 110},  {100, -1, 50, 100000, 90},  {157, 1, 50, 100000, 160},
               {157, -1, 50, 100000, 150}, {50, -1, 50, 100000, 50},   {99995, 1, 50, 100000, 100000},
               {100000, 1, 50, 100000, 100000}, {100, 1, 55, 1000, 105}, {105, -1, 55, 1000, 95},
               {995, 1, 55, 1000, 1000},   {1000, -1, 55, 1000, 995},  {3, 1, 50, 300, 60}};
  for (const auto& c : cases)
    EXPECT_EQ(PriceEdit::stepped(c.price, c.dir, c.min, c.max, MarketRules::PRICE_STEP), c.out)
        << c.price << (c.dir > 0 ? " up" : " down") << " in " << c.min << ".." << c.max;
  // Reading keeps the digits and skips the rest, spaces between them included. Without a digit it
  // gives -1, which can't be mistaken for a typed price of 0.
  EXPECT_EQ(PriceEdit::read("3 000 DP"), 3000);
  EXPECT_EQ(PriceEdit::read(""), -1);
  EXPECT_EQ(PriceEdit::read("abc"), -1);
}

// The fee is rounded down to whole DP before it is taken off, so the fraction goes to the seller:
// 5% of 150 is 7.5, the fee is 7 and 143 remain; 5% of 59 is 2.95, the fee is 2 and 57 remain.
TEST(MarketRules, ProceedsRoundTheFeeDown) {
  const struct {
    int64_t price, fee, out;
  } cases[] = {{150, 5, 143}, {100, 5, 95},    {59, 5, 57},
               {50, 0, 50},   {1000, 50, 500}, {99, 10, 90}};
  for (const auto& c : cases) EXPECT_EQ(MarketRules::proceeds(c.price, c.fee), c.out) << c.price;
}

TEST(MarketRules, ConfigDefaultsAndClamps) {
  // An answer without "cfg" gives the full set of defaults.
  const MarketRules::Config d = MarketRules::config(Record::object());
  EXPECT_EQ(std::vector<int64_t>({d.fee, d.min, d.max, d.per, d.days}),
            std::vector<int64_t>({5, 50, 100000, 10, 7}));
  // Each setting falls back by itself: the text in "days" gives the default 7 while the other
  // values are still taken from the answer.
  const MarketRules::Config c = MarketRules::config(
      Record{{"cfg", {{"fee", 8}, {"min", 500}, {"max", 20}, {"per", 3}, {"days", "x"}}}});
  EXPECT_EQ(c.fee, 8);
  EXPECT_EQ(c.min, 500);
  EXPECT_EQ(c.max, 500);  // a maximum under the minimum is the minimum
  EXPECT_EQ(c.per, 3);
  EXPECT_EQ(c.days, 7);
}

// Decks share the same copies, so the deck that uses most of the card decides, not the sum over
// the decks: 3 owned with decks using 2 and 1 leave 3 - 2 = 1 free. Within one deck, main and
// extra add up: 4 - (1 + 2) = 1.
TEST(MarketRules, FreeCopiesLeaveTheLargestDeckUse) {
  // Builds a deck from id and count pairs, each id repeated in the main deck; the second argument
  // puts that many "x" into the extra deck.
  auto deck = [](std::initializer_list<std::pair<const char*, int>> cards, int extra_of_x = 0) {
    DeckData d;
    for (auto& [id, n] : cards)
      for (int i = 0; i < n; ++i) d.main.push_back(id);
    for (int i = 0; i < extra_of_x; ++i) d.extra.push_back("x");
    return d;
  };
  const struct {
    int64_t owned;
    std::vector<DeckData> decks;
    int64_t free;
  } cases[] = {
      {3, {}, 3},
      {3, {deck({{"x", 2}}), deck({{"x", 1}})}, 1},  // two in one deck, one in another
      {2, {deck({{"x", 2}})}, 0},                    // every copy in one deck
      {1, {deck({{"x", 3}})}, 0},                    // never below zero
      {4, {deck({{"x", 1}}, 2)}, 1},                 // main and extra deck together
      {2, {deck({{"y", 3}})}, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(MarketRules::free_copies(c.owned, c.decks, "x"), c.free);
}

// Connection and sign-in failures share one text. A code without a text of its own, like
// "notyours" or the empty one, gets the general sentence.
TEST(MarketRules, RefusalTexts) {
  const struct {
    const char* code;
    const char* text;
  } cases[] = {
      {"price", "Precio fuera de los límites del mercado."},
      {"limit", "Ya tienes el máximo de ofertas activas."},
      {"full", "El mercado está lleno. Inténtalo más tarde."},
      {"nocard", "No tienes esa carta."},
      {"indeck", "Esa copia la usa uno de tus mazos. Quítala del mazo primero."},
      {"nofunds", "No tienes DP suficientes."},
      {"nocap", "Ya tienes el máximo de copias de esa carta."},
      {"own", "Es tu propia oferta."},
      {"gone", "Esa oferta ya no está disponible."},
      {"slow", "Más despacio, inténtalo otra vez."},
      {"offline", "No se pudo conectar con el servidor."},
      {"login", "No se pudo conectar con el servidor."},
      {"disk", "El servidor no pudo guardar el cambio. Inténtalo más tarde."},
      {"no_profile",
       "El servidor aún no tiene tu perfil. Espera unos segundos y vuelve a intentarlo."},
      {"notyours", "No se pudo completar."},
      {"", "No se pudo completar."},
  };
  for (const auto& c : cases) EXPECT_EQ(MarketRules::err_text(c.code), c.text) << c.code;
}

// The mailbox words some codes differently from the market: "nocap" also covers the DP limit here,
// and "offline" falls to the general claim text instead of naming the connection.
TEST(MailboxRules, ClaimRefusalTexts) {
  const struct {
    const char* code;
    const char* text;
  } cases[] = {
      {"nocap", "No cabe: superarías el máximo de copias o de DP. Haz sitio y reclámalo después."},
      {"disk", "El servidor no pudo guardar el cambio. Inténtalo más tarde."},
      {"no_profile",
       "El servidor aún no tiene tu perfil. Espera unos segundos y vuelve a intentarlo."},
      {"none", "No se pudo reclamar. Inténtalo otra vez."},
      {"offline", "No se pudo reclamar. Inténtalo otra vez."},
  };
  for (const auto& c : cases) EXPECT_EQ(MailboxScreen::claim_err_text(c.code), c.text) << c.code;
}

// The mark shows while a message is unread or its gift is unclaimed. A pending gift decides the
// colour first, so it is green whether read or not. A missing "claimed" counts as unclaimed, and
// an empty card list with 0 DP is no gift.
TEST(MailboxRules, RowMarksAndColours) {
  const Color dim = Color::hex(0x9d96c0), light = Color::hex(0xf3da85),
              green = MailboxScreen::PENDING;
  const struct {
    Record item;
    const char* text;
    Color color;
  } cases[] = {
      {{{"title", "Hola"}, {"read", false}}, "● Hola", light},
      {{{"title", "Hola"}, {"read", true}}, "   Hola", dim},
      {{{"title", "DP"}, {"read", true}, {"dp", 5}}, "● DP", green},  // read, gift pending
      {{{"title", "DP"}, {"read", false}, {"dp", 5}}, "● DP", green},
      {{{"title", "DP"}, {"read", true}, {"dp", 5}, {"claimed", true}}, "   DP", dim},
      {{{"title", "C"}, {"read", true}, {"cards", {{"10000001", 1}}}}, "● C", green},
      {{{"title", "C"}, {"read", true}, {"cards", Record::object()}, {"dp", 0}}, "   C", dim},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MailboxScreen::row_text(c.item), c.text) << c.item.dump();
    EXPECT_EQ(MailboxScreen::row_color(c.item), c.color) << c.item.dump();
  }
}

// The two timestamps one second apart lie on either side of midnight UTC at the new year, so
// formatting in local time would show the wrong day on a machine in another zone. The last one is
// the leap day of a century year.
TEST(MailboxRules, DatesAreUtc) {
  const struct {
    int64_t ts;
    const char* text;
  } cases[] = {{0, "01/01/1970"},
               {1767225599, "31/12/2025"},
               {1767225600, "01/01/2026"},
               {951782400, "29/02/2000"}};
  for (const auto& c : cases) EXPECT_EQ(MailboxScreen::date_text(c.ts), c.text) << c.ts;
}

class MailGiftText : public GameTestRoot {
 protected:
  // The names in the expected texts come from the card database, so it has to be loaded before
  // each test.
  void SetUp() override { use_packaged_cards(); }
};

TEST_F(MailGiftText, CardsThenDpJoinedWithCommas) {
  const std::string a = TradeKit::card_name("10000001"), b = TradeKit::card_name("10000002");
  // Stops the test if the database gives no name: the id would then stand on both sides of the
  // comparisons and they would pass without checking names.
  ASSERT_NE(a, "10000001");
  const struct {
    Record item;
    std::string text;
  } cases[] = {
      {{{"dp", 250}}, "250 DP"},
      {{{"cards", {{"10000001", 2}, {"10000002", 1}}}}, "2× " + a + ", 1× " + b},
      {{{"cards", {{"10000001", 1}}}, {"dp", 40}}, "1× " + a + ", 40 DP"},
      {{{"cards", {{"99999998", 3}}}}, "3× 99999998"},  // unknown to the database: the id
      {{{"dp", 0}}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MailboxScreen::gift_text(c.item), c.text) << c.item.dump();
    // The two methods must agree: the gift text is empty exactly when there is no gift, as with 0
    // DP.
    EXPECT_EQ(MailboxScreen::has_gift(c.item), !c.text.empty()) << c.item.dump();
  }
}

}  // namespace
