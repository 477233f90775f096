// The shop's tables: odds as the player reads them, the dialog's quantities, question and title,
// the missing-DP toast, reveal sizes and columns, the buy-again offer, the new-cards line, the
// ceremony's values and the peel, and the suspense by rarity.
#include "shop/shop_format.h"

#include <gtest/gtest.h>

#include "shop/card_reveal.h"
#include "shop/pack_ceremony.h"

TEST(ShopFormat, OddsReadWholeFromTenOneDecimalThenTwo) {
  // The number of decimals is chosen before rounding: 9.96 is under ten, so it reads "10.0%" and
  // not "10%". Halves round up, 62.5 to 63 and 10.5 to 11, where rounding to even would give 62
  // and 10. Below 0.005 the text becomes "<0.01%", except for an exact zero, which reads "0.00%".
  const std::pair<double, const char*> cases[] = {
      {62.5, "63%"},   {10.0, "10%"},     {9.96, "10.0%"},  {2.5, "2.5%"},      {0.1, "0.1%"},
      {0.05, "0.05%"}, {0.0999, "0.10%"}, {0.005, "0.01%"}, {0.0049, "<0.01%"}, {0.00001, "<0.01%"},
      {0.0, "0.00%"},  {100.0, "100%"},   {10.5, "11%"}};
  for (const auto& [v, want] : cases) EXPECT_EQ(ShopFormat::odds_text(v), want) << v;
}

// An amount from 1, 2, 3, 5 and 10 is offered when its total fits the DP. With 450 DP at 100 each,
// 3 packs cost 300 and fit, but 5 cost 500 and do not. One DP short of a total removes that
// amount, and a price of 0 leaves all five even with no DP.
TEST(ShopFormat, QuantitiesTheDpPaysFor) {
  struct Case {
    int64_t dp;
    int price;
    std::vector<int> want;
  } cases[] = {{450, 100, {1, 2, 3}},         {100, 100, {1}},          {99, 100, {}},
               {1000, 100, {1, 2, 3, 5, 10}}, {999, 100, {1, 2, 3, 5}}, {0, 0, {1, 2, 3, 5, 10}}};
  for (const Case& c : cases) EXPECT_EQ(ShopFormat::qty_options(c.dp, c.price), c.want) << c.dp;
  EXPECT_EQ(ShopFormat::dialog_title(1), "COMPRAR SOBRE");
  EXPECT_EQ(ShopFormat::dialog_title(3), "COMPRAR SOBRES");
}

TEST(ShopFormat, QuestionsAndTheMissingDp) {
  // The price passed in is for one pack, while the text shows the total and what remains: 3 × 100
  // = 300, and 450 − 300 = 150. A single pack is asked for without a number.
  EXPECT_EQ(ShopFormat::question(1, "Sobre Básico", 100, 450),
            "¿Comprar «Sobre Básico» por 100 DP?\nTus DP: 450  →  350");
  EXPECT_EQ(ShopFormat::question(3, "Sobre Básico", 100, 450),
            "¿Comprar 3 sobres «Sobre Básico» por 300 DP?\nTus DP: 450  →  150");
  EXPECT_EQ(ShopFormat::missing_text(60, 150), "Te faltan 90 DP para este sobre.");
}

TEST(ShopFormat, RevealRowsAndGridsOnBothSidesOfTenAndForty) {
  EXPECT_DOUBLE_EQ(ShopFormat::reveal_width(1), 210);
  EXPECT_DOUBLE_EQ(ShopFormat::reveal_width(5), 210);
  // Ten cards leave 1120 − 9 × 16 = 976 to share, or 97.6 each. By the same sum five cards would
  // get 211.2, so the cap of 210 decides their width.
  EXPECT_NEAR(ShopFormat::reveal_width(10), 97.6, 1e-9);
  EXPECT_NEAR(ShopFormat::reveal_width(7), (1120.0 - 96) / 7, 1e-9);
  // Zero columns means one row rather than a grid. The pairs 10 and 11, and 40 and 41, sit on
  // either side of each change.
  const std::pair<int, int> columns[] = {{1, 0},  {10, 0},  {11, 8}, {15, 8},
                                         {40, 8}, {41, 10}, {50, 10}};
  for (const auto& [n, want] : columns) EXPECT_EQ(ShopFormat::reveal_columns(n), want) << n;
}

// The count is the DP divided by the price, rounded down, and no more than the packs just bought.
// 700 DP after ten packs gives 7, and 250 DP after one gives 1. It never drops below 1 in these
// rows: 50 DP pays for none, yet the label still needs a pack to name. The row with price 0 guards
// the division.
TEST(ShopFormat, BuyAgainCountsAndLabels) {
  struct Case {
    int64_t dp;
    int price, bought, want;
  } cases[] = {{300, 100, 10, 3}, {1000, 100, 3, 3}, {50, 100, 2, 1},
               {700, 100, 10, 7}, {100, 0, 1, 1},    {250, 100, 1, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(ShopFormat::buy_again_count(c.dp, c.price, c.bought), c.want) << c.dp;
  EXPECT_EQ(ShopFormat::buy_again_label(1, 150), "COMPRAR OTRO  (150 DP)");
  EXPECT_EQ(ShopFormat::buy_again_label(3, 100), "COMPRAR 3 MÁS  (300 DP)");
}

// The first number counts new cards and the second variants. They are independent, so a pull with
// no new card can still announce a variant after the "already had" sentence.
TEST(ShopFormat, NewCardsLine) {
  EXPECT_EQ(ShopFormat::new_cards_line(0, 0), "Todas estas cartas ya las tenías.");
  EXPECT_EQ(ShopFormat::new_cards_line(3, 0), "¡3 carta(s) nueva(s) en tu colección!");
  EXPECT_EQ(ShopFormat::new_cards_line(1, 2),
            "¡1 carta(s) nueva(s) en tu colección!   ✦ ¡2 variante(s)!");
  EXPECT_EQ(ShopFormat::new_cards_line(0, 1),
            "Todas estas cartas ya las tenías.   ✦ ¡1 variante(s)!");
}

// The ceremony's numbers climb by a fixed step per rarity: power by 0.12, sparks by 12, speed by
// 60. STAR, six steps up, has 0.5 + 6 × 0.12 = 1.22. Shakes start later, at SUPER, and add 4 each
// time. The last column follows no single step, so its values must be kept one by one.
TEST(ShopFormat, CeremonyAndSuspenseByRarity) {
  struct Row {
    Rarity r;
    double power, intensity, flash;
    int sparks;
    double speed, column;
    std::string sound;
    int shakes;
    double ring;
    int after_sparks;
  } rows[] = {
      {Rarity::COMMON, 0.5, 0.4, 0.35, 26, 380, 50, "accept", 0, 150, 8},
      {Rarity::RARE, 0.62, 0.6, 0.45, 38, 440, 62, "accept", 0, 180, 18},
      {Rarity::SUPER, 0.74, 0.8, 0.55, 50, 500, 74, "rare", 4, 210, 30},
      {Rarity::ULTRA, 0.86, 1.0, 0.65, 62, 560, 86, "rare", 8, 240, 46},
      {Rarity::SECRET, 0.98, 1.2, 0.75, 74, 620, 98, "rare", 12, 270, 60},
      {Rarity::GOLD, 1.1, 1.4, 0.85, 86, 680, 110, "rare", 16, 300, 74},
      {Rarity::STAR, 1.22, 1.6, 0.95, 98, 740, 122, "rare", 20, 330, 88},
  };
  for (const Row& w : rows) {
    const PackCeremony::Tier t = PackCeremony::tier(w.r);
    EXPECT_NEAR(t.power, w.power, 1e-9);
    EXPECT_NEAR(t.intensity, w.intensity, 1e-9);
    EXPECT_NEAR(t.flash, w.flash, 1e-9);
    EXPECT_EQ(t.sparks, w.sparks);
    EXPECT_DOUBLE_EQ(t.speed, w.speed);
    EXPECT_DOUBLE_EQ(t.column, w.column);
    EXPECT_EQ(t.sound, w.sound);
    EXPECT_EQ(CardReveal::shakes_for(w.r), w.shakes);
    EXPECT_DOUBLE_EQ(CardReveal::suspense_ring(w.r), w.ring);
    EXPECT_EQ(CardReveal::sparks_for(w.r), w.after_sparks);
  }
  EXPECT_EQ(PackCeremony::glow_color(Rarity::COMMON), Color::hex(0xf3da85));
  EXPECT_EQ(PackCeremony::glow_color(Rarity::STAR), ShopFormat::rarity_color(Rarity::STAR));
}

// The peel is the drag divided by 230 and held between 0 and 1, so 115 gives 0.5. Dragging
// backwards gives 0 and going past 230 stays at 1.
TEST(ShopFormat, PeelAtEachDrag) {
  const std::pair<double, double> cases[] = {{-50, 0},           {0, 0},     {8, 8 / 230.0},
                                             {100, 100 / 230.0}, {115, 0.5}, {229.77, 0.999},
                                             {230, 1},           {400, 1}};
  for (const auto& [dx, want] : cases) EXPECT_NEAR(PackCeremony::peel_for(dx), want, 1e-9) << dx;
}
