// The card reveal on virtual time: suspense shakes by rarity, none on a fast turn, reduced
// motion keeping only the ULTRA screen shake, tags by face width, the grid's quiet commons,
// buying again beyond the dialog's quantities, and closing back to the shop.
#include "engine/base/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "fx/duel_fx.h"
#include "shop/shop_format.h"
#include "tests/shop/shop_test_kit.h"

namespace {
// Matches whole entries, not parts of them, so "suspense_shake" and "screen_shake" are counted
// apart. The cast gives an int that compares directly with the expected counts.
int entries(const std::vector<std::string>& log, const std::string& what) {
  return static_cast<int>(std::count(log.begin(), log.end(), what));
}
}  // namespace

TEST_F(ShopTest, SuspenseShakesGrowWithTheRarity) {
  ASSERT_NE(open(), nullptr);
  const Rarity all[] = {Rarity::COMMON, Rarity::RARE, Rarity::SUPER, Rarity::ULTRA,
                        Rarity::SECRET, Rarity::GOLD, Rarity::STAR};
  std::vector<Rarity> rs;
  // A rarity with no card is left out, so slot i must be matched with rs[i] and not with all[i].
  for (Rarity r : all)
    if (!card_of(r).empty()) rs.push_back(r);
  CardReveal* r = dealt_reveal(pulls_of(rs));
  for (size_t i = 0; i < rs.size(); ++i) {
    // The effects log keeps growing from slot to slot. Its length is taken before the turn, so the
    // counts below see only what this slot added.
    const size_t before = r->fx_log().size();
    r->reveal_slot(static_cast<int>(i), false);
    seconds(2.0);
    const std::vector<std::string> log(r->fx_log().begin() + before, r->fx_log().end());
    EXPECT_EQ(entries(log, "suspense_shake"), CardReveal::shakes_for(rs[i]))
        << static_cast<int>(rs[i]);
    // The thresholds compare enum values, so they depend on Rarity being declared from COMMON up
    // to STAR. SUPER gets the ring alone, while ULTRA and above add the flash and the screen
    // shake.
    EXPECT_EQ(entries(log, "suspense_ring"), rs[i] >= Rarity::SUPER ? 1 : 0);
    EXPECT_EQ(entries(log, "suspense_flash"), rs[i] >= Rarity::ULTRA ? 1 : 0);
    EXPECT_EQ(entries(log, "screen_shake"), rs[i] >= Rarity::ULTRA ? 1 : 0);
    // One call takes the sounds played since the last one. Without that, the second slot would
    // already count two flips. Each suspense shake plays one "move", so both counts come from
    // shakes_for.
    const auto played = sounds();
    EXPECT_EQ(count(played, "flip"), 1);
    EXPECT_EQ(count(played, "move"), CardReveal::shakes_for(rs[i]));
    EXPECT_EQ(count(played, "rare"), rs[i] >= Rarity::SUPER ? 1 : 0);
    EXPECT_TRUE(r->cards()[i].done);
  }
}

// Two cards of the same rarity separate the two causes: slot 0 turns fast with full motion, slot 1
// turns at normal speed with reduced motion. Neither may log a suspense shake.
TEST_F(ShopTest, FastTurnsAndReducedMotionSkipTheSuspense) {
  ASSERT_NE(open(), nullptr);
  CardReveal* r = dealt_reveal(pulls_of({Rarity::ULTRA, Rarity::ULTRA}));
  r->reveal_slot(0, true);
  seconds(1.0);
  EXPECT_EQ(entries(r->fx_log(), "suspense_shake"), 0);
  EXPECT_EQ(entries(r->fx_log(), "screen_shake"), 1);
  Access::set_state(1.0, true);
  r->reveal_slot(1, false);
  seconds(1.0);
  EXPECT_EQ(entries(r->fx_log(), "suspense_shake"), 0);
  // The log is not cut here, so 2 is the total: one screen shake from each ULTRA card.
  EXPECT_EQ(entries(r->fx_log(), "screen_shake"), 2);  // the shake stays; DuelFX drops the flash
  EXPECT_FALSE(r->fx()->flash_active());
}

TEST_F(ShopTest, TagsFollowTheFaceWidth) {
  ASSERT_NE(open(), nullptr);
  // A single card gets the full width of 210, where the new-card tag has room for both the news
  // and the variant's name.
  CardReveal* wide = dealt_reveal(pulls_of({Rarity::RARE}, true, "crimson"));
  EXPECT_DOUBLE_EQ(wide->card_width(), 210);
  wide->reveal_slot(0, true);
  seconds(1);
  EXPECT_EQ(wide->cards()[0].new_tag->text(), "¡NUEVA!  ✦ CARMESÍ");
  EXPECT_EQ(wide->cards()[0].tag->text(), "RARA");
  wide->close();
  frames(2);
  CardReveal* narrow =
      dealt_reveal(pulls_of(std::vector<Rarity>(7, Rarity::COMMON), true, "crimson"));
  EXPECT_LT(narrow->card_width(), CardReveal::NARROW_FACE);
  narrow->reveal_slot(0, true);
  seconds(1);
  EXPECT_EQ(narrow->cards()[0].new_tag->text(), "✦ CARMESÍ ✦");
  narrow->close();
  frames(2);
  // On the narrowest faces (ten a row) the longest rarity names still take one line.
  std::vector<Rarity> rs;
  // Even slots are SECRET and odd ones STAR, so turning slots 0 and 1 covers both names.
  for (int i = 0; i < 50; ++i) rs.push_back(i % 2 ? Rarity::STAR : Rarity::SECRET);
  CardReveal* dense = dealt_reveal(pulls_of(rs, true), 10);
  dense->reveal_slot(0, true);
  dense->reveal_slot(1, true);
  seconds(2);
  for (int i : {0, 1}) {
    const Label* tag = dense->cards()[i].tag;
    EXPECT_EQ(tag->text(), Utf8::upper(ShopFormat::rarity_name(rs[i])));
    EXPECT_EQ(tag->line_count(), 1) << tag->text() << " at " << tag->font_size() << " px";
    // Half a pixel of slack allows for rounding in the laid-out rectangle.
    EXPECT_LE(tag->stage_rect().width(), dense->card_width() + 0.5);
  }
}

TEST_F(ShopTest, GridsOfMoreThanTenKeepCommonsQuiet) {
  ASSERT_NE(open(), nullptr);
  // Both turned cards are new commons, and they differ only in the variant set on slot 1. A single
  // burst in the log therefore shows that the plain one stayed quiet.
  Record pulls = pulls_of(std::vector<Rarity>(15, Rarity::COMMON), true);
  pulls[1]["variant"] = "crimson";
  CardReveal* r = dealt_reveal(pulls, 3);
  EXPECT_EQ(r->columns(), 8);
  r->reveal_slot(0, true);
  r->reveal_slot(1, true);
  seconds(1);
  EXPECT_EQ(entries(r->fx_log(), "new_burst"), 1);  // only the variant card gets effects
  EXPECT_EQ(entries(r->fx_log(), "variant"), 1);
}

TEST_F(ShopTest, BuyAgainAfterTenPacksWithDpForThree) {
  game->duel_points = 1000;
  ShopScreen* s = open();
  EXPECT_EQ(s->purchase(0, 10), 10);
  // The DP is set after the purchase, which spent all 1000. The offer is then the smaller of the
  // 10 packs bought and the 300 / 100 = 3 that can be paid for.
  game->duel_points = 300;
  CardReveal* r = s->reveal();
  r->skip_ceremony();
  seconds(1.5);
  key(Qt::Key_Escape);  // turn all
  seconds(4);
  ASSERT_TRUE(r->actions_shown());
  EXPECT_EQ(r->buy_again_button()->text(), "COMPRAR 3 MÁS  (300 DP)");
  EXPECT_EQ(stage->focused(), r->buy_again_button());
  // Read after the first ten packs, so the check at the end counts only the three bought again.
  const int64_t packs = game->stat("packs");
  r->buy_again();
  frames(2);
  // Buying again puts up a new reveal, so it is fetched from the shop and r is no longer used.
  // Three packs of five give its 15 cards.
  ASSERT_NE(s->reveal(), nullptr);
  EXPECT_EQ(s->reveal()->cards().size(), 15u);
  EXPECT_EQ(game->duel_points, 0);
  EXPECT_EQ(game->stat("packs"), packs + 3);
}

// The one pack takes the DP to 0. The offer still names one pack and its price, but the button is
// disabled and the focus goes to the accept button instead.
TEST_F(ShopTest, BuyAgainIsDisabledBelowOnePrice) {
  game->duel_points = 100;
  ShopScreen* s = open();
  ASSERT_EQ(s->purchase(0, 1), 1);
  CardReveal* r = s->reveal();
  r->skip_ceremony();
  seconds(1.5);
  r->reveal_all();
  seconds(3);
  ASSERT_TRUE(r->actions_shown());
  EXPECT_TRUE(r->buy_again_button()->is_disabled());
  EXPECT_EQ(r->buy_again_button()->text(), "COMPRAR OTRO  (100 DP)");
  EXPECT_EQ(stage->focused(), r->accept_button());
}

TEST_F(ShopTest, CancelTurnsAllThenClosesAndTheOwnedCountFollows) {
  ShopScreen* s = open();
  // Kept as a copy of the text, since the label itself changes once the cards are owned.
  const std::string owned_before = s->owned_label()->text();
  ASSERT_EQ(s->purchase(0, 1), 1);
  CardReveal* r = s->reveal();
  key(Qt::Key_Escape);  // skips the ceremony
  seconds(1.5);
  key(Qt::Key_Escape);  // turns all
  seconds(3);
  EXPECT_EQ(r->next_hidden(), -1);
  // This wording appears only when at least one pulled card is new, so the test relies on the pack
  // bringing one. The changed owned count at the end relies on it too.
  EXPECT_NE(r->hint()->text().find("nueva(s)"), std::string::npos);
  // Drops the sounds of the purchase and the turns, so the "back" counted below belongs to the
  // closing.
  sounds();
  key(Qt::Key_Escape);  // closes
  frames(2);
  EXPECT_EQ(s->reveal(), nullptr);
  EXPECT_EQ(count(sounds(), "back"), 1);
  EXPECT_NE(s->owned_label()->text(), owned_before);
  EXPECT_EQ(scene(), ShopScreen::SCENE);
}
