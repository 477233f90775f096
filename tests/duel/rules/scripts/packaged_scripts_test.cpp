// The packaged scripted cards in play: every card's effect resolves on a busy board for each
// of its triggers, and whole duels between decks of scripted cards run to the end.

#include <gtest/gtest.h>

#include "cards/card_db.h"
#include "duel/rules/duel_sim.h"
#include "duel/rules/script_program.h"
#include "duel/rules/simple_player.h"
#include "tests/duel/kit/test_card_root.h"
#include "engine/base/rng.h"
#include "duel/rules/one_place_check.h"
#include "tests/duel/kit/script_board.h"

namespace {

class PackagedScripts : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the packaged cards are installed a single time. The root is
  // kept in a static member because the teardown is static as well.
  static void SetUpTestSuite() {
    _user = TestCardRoot::install_packaged("scripts", ORVANDE_TEST_SOURCE_DIR);
  }
  static void TearDownTestSuite() { TestCardRoot::remove(_user); }
  // Reads the card database at the time of the call, so it needs the suite set-up to have run. The
  // pointers are to the database's own cards.
  static std::vector<const CardData*> scripted() {
    std::vector<const CardData*> out;
    for (const CardData* c : CardDB::get().all())
      if (c->effect_id == "script") out.push_back(c);
    return out;
  }
  static inline std::string _user;
};

// A board with something in every zone of both sides, so that every selector finds cards.
void fill(ScriptBoard& b, const std::vector<const CardData*>& pool, size_t at) {
  const CardData* plain = b.mon("Busy Stone", 4, 1400, 1200);
  const CardData* tall = b.mon("Busy Tower", 6, 2400, 2000, "", "dark", "dragon");
  for (int p = 0; p < 2; ++p) {
    b.monster(p, plain);
    b.monster(p, tall, true, true);
    b.monster(p, plain, false);
    // Picks a sliding window from the pool: with at = 0, side 0 gets cards 0 to 2 and side 1 gets
    // 7 to 9. The modulo wraps the window at the end, so the pool must not be empty.
    for (int i = 0; i < 3; ++i) b.hand(p, pool[(at + static_cast<size_t>(i + p * 7)) % pool.size()]);
    b.grave(p, tall);
    b.grave(p, pool[(at + 3) % pool.size()]);
    for (int i = 0; i < 8; ++i) b.deck(p, i % 2 ? plain : tall);
  }
}

TEST_F(PackagedScripts, EveryEffectResolvesOnABusyBoard) {
  auto pool = scripted();
  ASSERT_GE(pool.size(), 150u);
  int resolved = 0;
  for (size_t i = 0; i < pool.size(); ++i) {
    const CardData* c = pool[i];
    std::vector<std::string> trigs = ScriptProgram::of(c).trig;
    // The empty trigger put in front makes each card also run once without a named trigger, even
    // if it lists none.
    trigs.insert(trigs.begin(), "");
    for (const std::string& t : trigs) {
      ScriptBoard b;
      fill(b, pool, i);
      CardRef me = c->kind == Kind::MONSTER ? b.monster(0, c) : b.spell(0, c, true);
      TriggerContext ctx;
      ctx.trig = t;
      ctx.card = me;
      // front() relies on fill() having placed three monsters on side 1.
      ctx.monster = b.d.monsters_of(1).front();
      ctx.attacker = b.d.monsters_of(1).front();
      // A non-empty result is the reason why the effect cannot be used here. Such a pairing is
      // skipped, not failed.
      if (!DuelScript::can_do(b.d, me, ctx).empty()) continue;
      ActivationContext got = now(DuelScript::gather(b.d, me, ctx));
      if (got.cancel) continue;
      now(DuelScript::resolve(b.d, me, std::move(got), nullptr));
      ++resolved;
    }
  }
  // Since refusals and cancelled gathers are skipped silently, this count stops the test from
  // passing with hardly anything resolved.
  EXPECT_GT(resolved, 150);
}

TEST_F(PackagedScripts, WholeDuelsBetweenScriptedDecksEnd) {
  auto pool = scripted();
  std::vector<std::string> monsters, others;
  for (const CardData* c : pool) {
    // Monsters above level 4 match neither branch and stay out of the decks.
    if (c->kind == Kind::MONSTER && c->level <= 4) monsters.push_back(c->id);
    else if (c->kind != Kind::MONSTER) others.push_back(c->id);
  }
  Rng rng;
  // A fixed seed, so each run builds the same decks.
  rng.seed(2026);
  for (int duel = 0; duel < 24; ++duel) {
    DeckData decks[2];
    for (DeckData& d : decks) {
      // 28 monsters and 12 other cards make 40, drawn with repetition, so a card may appear many
      // times.
      for (int i = 0; i < 28; ++i) d.main.push_back(monsters[rng.below(static_cast<uint32_t>(monsters.size()))]);
      for (int i = 0; i < 12; ++i) d.main.push_back(others[rng.below(static_cast<uint32_t>(others.size()))]);
    }
    std::string err;
    OnePlaceCheck check;
    DuelSimResult r = DuelSim::run_with(decks[0], decks[1], duel + 1, 80, &err, [&check](DuelState& d) {
      SimplePlayer::install(d);
      check.install(d);
    });
    EXPECT_EQ(err, "");
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(check.first(), "") << "duel " << duel;
    // Shows that the check was really attached: without events, an empty first() would prove
    // nothing.
    EXPECT_GT(check.events(), 0);
  }
}

}  // namespace
