// The chain window: speeds, who is asked and with which options, last-in-first-out
// resolution, negation, the result read by the attack, and one window at a time.
#include <algorithm>

#include "tests/duel/rules/chain/chain_test_env.h"

namespace {

// Places cards in a ChainDuel by hand, queues answers per side, runs an attack, activation or
// ignition, and reads back the requests, events, log, zones and life points. Answers must be
// queued before the action starts, because run() takes a task that must not suspend, and they are
// consumed in order for each side. Tests that attack first leave Main Phase 1 through
// next_phase(). Where a test swaps the fixture's fx or chooser hook, the replacement has to do the
// recording itself, or the later checks would see nothing.
bool in(const std::vector<CardRef>& v, CardRef c) { return std::find(v.begin(), v.end(), c) != v.end(); }

struct SpeedCase {
  std::string id;
  int speed;
};

TEST(ChainSpeed, FollowsTheCardType) {
  // Speed 3 is expected of the counter trap alone; the last row's WARRIOR shows that a vanilla
  // monster still reports 1 rather than 0.
  const SpeedCase cases[] = {
      {cc::of("negate_spell"), 3},        {cc::of("negate_attack"), 2},  {cc::of("curse_drain_300"), 2},
      {cc::of("gain_lp_1000_quick"), 2},  {cc::of("gain_lp_1000"), 1},   {cc::of("peek_top_card"), 1},
      {cc::of("equip_atk_500"), 1},       {cc::of("field_fire_up"), 1},  {cc::of("hand_guard"), 2},
      {cc::of("gain_lp_300"), 1},         {cc::WARRIOR, 1},
  };
  ChainDuel t;
  // The cards are read from the hand, traps included, so the speed may not depend on being set on
  // the field.
  for (const SpeedCase& c : cases) EXPECT_EQ(t.d.spell_speed(t.hand(0, c.id)), c.speed) << c.id;
}

TEST(ChainWindow, WithoutOptionsRaisesOnlyTheEnd) {
  ChainDuel t;
  const CardRef a = t.mon(0, cc::WARRIOR);
  t.run(t.d.next_phase());
  // Drops what the phase change recorded, so the counts and the order below cover the attack
  // alone.
  t.events.clear();
  EXPECT_EQ(t.run(t.d.attack(a)), "");
  EXPECT_TRUE(t.requests(0, "chain").empty());
  EXPECT_TRUE(t.requests(1, "chain").empty());
  EXPECT_EQ(t.of("chain_end").size(), 2u);  // the attack window and the battle damage window
  EXPECT_TRUE(t.of("chain_add").empty());
  EXPECT_TRUE(t.in_order({"attack", "chain_end", "damage", "lp", "chain_end"}));
  // A direct attack by WARRIOR: 8000 - 1500 = 6500.
  EXPECT_EQ(t.lp(1), 6500);
}

TEST(ChainWindow, CounterTrapNegatesTheSpellAndOnlySpeedThreeMayFollow) {
  ChainDuel t;
  const CardRef counter = t.st(1, cc::of("negate_spell"));
  t.st(0, cc::of("quick_destroy_spelltrap"));  // speed 2: cannot answer a counter trap
  const CardRef spell = t.hand(0, cc::of("gain_lp_1000"));
  t.answer(1, {counter});
  EXPECT_EQ(t.run(t.d.activate(spell)), "");
  ASSERT_EQ(t.requests(1, "chain").size(), 1u);  // the opponent is asked first
  const ChooserRequest r = t.requests(1, "chain")[0];
  EXPECT_EQ(r.options, std::vector<CardRef>{counter});
  EXPECT_EQ(r.trigger, "activate");
  EXPECT_EQ(r.prompt, "¿Responder?");
  ASSERT_EQ(r.chain.size(), 1u);
  EXPECT_EQ(r.chain[0].card, spell);
  EXPECT_TRUE(t.requests(0, "chain").empty());  // no speed-3 card: side 0 passes unasked
  auto resolved = t.of("chain_resolve");
  ASSERT_EQ(resolved.size(), 2u);
  EXPECT_EQ(resolved[0].link.card, counter);
  // Indices count from 1 in the order links were added: the spell is link 1 and the trap link 2,
  // so the first resolution carries 2.
  EXPECT_EQ(resolved[0].index, 2);
  EXPECT_EQ(resolved[1].link.card, spell);
  // A negated link still raises chain_resolve; the flag on the link tells it apart from one that
  // took effect.
  EXPECT_TRUE(resolved[1].link.negated);
  EXPECT_EQ(t.d.card(spell).grave_reason, "negated");
  EXPECT_EQ(t.lp(0), 8000);
}

TEST(ChainWindow, ResolvesLastInFirstOut) {
  ChainDuel t;
  const CardRef counter = t.st(1, cc::of("negate_spell"));
  const CardRef answer = t.st(0, cc::of("negate_trap"));
  const CardRef spell = t.hand(0, cc::of("gain_lp_1000"));
  t.answer(1, {counter});
  t.answer(0, {answer});
  EXPECT_EQ(t.run(t.d.activate(spell)), "");
  auto added = t.of("chain_add");
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(added[2].link.card, answer);
  EXPECT_EQ(added[2].link.speed, 3);
  auto resolved = t.of("chain_resolve");
  ASSERT_EQ(resolved.size(), 3u);
  std::vector<int> order;
  for (const FxEvent& e : resolved) order.push_back(e.index);
  // Link 3 (negate_trap) cancels link 2 (negate_spell), so link 2 no longer stops link 1 and the
  // spell pays its 1000 LP.
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(t.logged("Carta negate_trap anula la activación de Carta negate_spell."));
  EXPECT_TRUE(t.logged("Carta negate_spell queda anulada."));
  EXPECT_EQ(t.d.card(counter).grave_reason, "negated");
  EXPECT_EQ(t.lp(0), 9000);  // the spell resolved after all
  EXPECT_EQ(t.d.card(spell).grave_reason, "used");
}

TEST(ChainWindow, AnswersAlternateAndTheActivatorMayChainToTheAnswer) {
  ChainDuel t;
  const CardRef trap = t.st(1, cc::of("negate_attack"));
  const CardRef quick = t.hand(0, cc::of("gain_lp_1000_quick"));
  const CardRef a = t.mon(0, cc::WARRIOR);
  t.run(t.d.next_phase());
  t.answer(1, {trap});
  t.answer(0, {quick});
  EXPECT_EQ(t.run(t.d.attack(a)), "");
  // Side 0 gets its request after side 1's trap has become a link.
  ASSERT_EQ(t.requests(0, "chain").size(), 1u);
  EXPECT_EQ(t.requests(0, "chain")[0].options, std::vector<CardRef>{quick});
  auto added = t.of("chain_add");
  ASSERT_EQ(added.size(), 2u);
  // The attack opens the window without being a link, so link 1 belongs to the defender.
  EXPECT_EQ(added[0].link.player, 1);
  EXPECT_EQ(added[1].link.player, 0);
  EXPECT_TRUE(t.logged("Tú responde con Carta gain_lp_1000_quick."));
  // The quick spell is link 2 and resolves first (8000 + 1000); the trap then resolves and still
  // stops the attack.
  EXPECT_EQ(t.lp(0), 9000);
  EXPECT_TRUE(t.logged("El ataque es anulado."));  // the result reaches the attack
  EXPECT_EQ(t.lp(1), 8000);
}

TEST(ChainWindow, AttackAnswersOnlyAsTheFirstLink) {
  ChainDuel t;
  const CardRef first = t.st(1, cc::of("negate_attack"));
  const CardRef second = t.st(1, cc::of("destroy_attacker"));
  const CardRef a = t.mon(0, cc::WARRIOR);
  t.run(t.d.next_phase());
  t.answer(1, {first});
  EXPECT_EQ(t.run(t.d.attack(a)), "");
  // Both traps can answer the attack, but once the first is a link the chain no longer ends in the
  // attack, so the second brings no new request.
  ASSERT_EQ(t.requests(1, "chain").size(), 1u);
  // Options follow slot order, not the order of placement: the card set first sits in slot 2.
  EXPECT_EQ(t.requests(1, "chain")[0].options, (std::vector<CardRef>{second, first}));  // slot 1, then 2
  EXPECT_EQ(t.d.card(second).zone, Zone::SPELL);
  EXPECT_EQ(t.d.card(a).zone, Zone::MONSTER);
}

TEST(ChainWindow, NeverOffersCardsSetThisTurnOrTheFoesQuickPlayInHand) {
  ChainDuel t;
  const CardRef fresh = t.st(1, cc::of("negate_spell"));
  // The fixture places cards as if on an earlier turn; moving turn_placed to the current turn
  // makes this one freshly set.
  t.d.card(fresh).turn_placed = t.d.turn;
  t.hand(1, cc::of("gain_lp_1000_quick"));
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("gain_lp_1000")))), "");
  EXPECT_TRUE(t.requests(1, "chain").empty());
  EXPECT_EQ(t.lp(0), 9000);
}

TEST(ChainWindow, ABarredTrapTurnOffersNoTrap) {
  ChainDuel t;
  t.st(1, cc::of("negate_spell"));
  // The bar holds while this field equals the current turn number. The set counter trap would
  // otherwise be offered, as in the counter trap test above.
  t.d.no_trap_turn = t.d.turn;
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("gain_lp_1000")))), "");
  EXPECT_TRUE(t.requests(1, "chain").empty());
}

TEST(ChainWindow, ANormalSpellLinkCanBeAnsweredBySetSpeedOneSpells) {
  ChainDuel t;
  // Written directly instead of through pass_turn(), so no end or start of turn runs and the board
  // stays as built.
  t.d.turn_player = 1;  // side 1 activates; side 0 holds the set spell
  // The link being answered is this monster's ignition effect.
  const CardRef m = t.mon(1, cc::of("gain_lp_300"));
  const CardRef bolt = t.st(0, cc::of("destroy_atk_1500_or_less"));
  const CardRef target = t.mon(1, cc::WEAK);
  t.answer(0, {bolt});
  // Side 0 is asked twice: the first answer picks the responding card, the second its target.
  // Swapping the two would offer the target as a response.
  t.answer(0, {target});
  EXPECT_EQ(t.run(t.d.activate_ignition(m)), "");
  EXPECT_EQ(t.requests(0, "chain").size(), 1u);
  EXPECT_EQ(t.d.card(target).zone, Zone::GRAVE);
  // The destroyed monster is not the one whose effect is on the chain, so the ignition still pays:
  // 8000 + 300.
  EXPECT_EQ(t.lp(1), 8300);
}

TEST(ChainWindow, AResponseWhoseTargetIsRefusedPasses) {
  ChainDuel t;
  // A face-up spell on the field gives the quick spell something to target.
  t.st(0, cc::of("peace_atk_1500"), true);
  const CardRef quick = t.st(1, cc::of("quick_destroy_spelltrap"));
  t.answer(1, {quick});
  t.answer(1, {});  // refuses the target
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("gain_lp_1000")))), "");
  // The response is withdrawn before it becomes a link: the card stays set and face-down, and the
  // activated spell remains the sole link.
  EXPECT_EQ(t.d.card(quick).zone, Zone::SPELL);
  EXPECT_FALSE(t.d.card(quick).face_up);
  EXPECT_EQ(t.of("chain_add").size(), 1u);
  EXPECT_EQ(t.lp(0), 9000);
}

TEST(ChainWindow, AHandResponderLeavesTheHandAtOnce) {
  ChainDuel t;
  const CardRef g = t.hand(1, cc::of("hand_guard"));
  const CardRef a = t.mon(0, cc::WARRIOR);
  t.run(t.d.next_phase());
  bool off_board = false;
  // Takes the place of the fixture's recording hook, so it stores the event itself; the checks on
  // e come first because the push moves it away.
  t.d.fx = [&](const DuelState& s, FxEvent e) -> Task<void> {
    if (e.kind == "chain_add" && e.link.card == g) off_board = s.card(g).zone == Zone::NONE;
    t.events.push_back(std::move(e));
    return Task<void>{};
  };
  t.answer(1, {g});
  EXPECT_EQ(t.run(t.d.attack(a)), "");
  EXPECT_TRUE(off_board);
  EXPECT_EQ(t.d.card(g).zone, Zone::GRAVE);
}

TEST(ChainWindow, TheAttackEndsWhenAnAnswerDestroysTheAttacker) {
  ChainDuel t;
  const CardRef trap = t.st(1, cc::of("destroy_attackers"));
  const CardRef a = t.mon(0, cc::WARRIOR);
  const CardRef foe = t.mon(1, cc::WEAK);
  t.run(t.d.next_phase());
  t.answer(1, {trap});
  EXPECT_EQ(t.run(t.d.attack(a, foe)), "");
  EXPECT_EQ(t.d.card(a).zone, Zone::GRAVE);
  // WEAK (1000) would lose to WARRIOR (1500) and cost side 1 500 LP; its survival and the
  // untouched 8000 show that no battle took place.
  EXPECT_EQ(t.d.card(foe).zone, Zone::MONSTER);
  EXPECT_EQ(t.lp(1), 8000);
}

TEST(ChainWindow, AnUnansweredSpellResolvesAndLeaves) {
  ChainDuel t;
  const CardRef s = t.hand(0, cc::of("burn_500"));
  EXPECT_EQ(t.run(t.d.activate(s)), "");
  // A spell that nobody answers is still added as a link.
  EXPECT_EQ(t.of("chain_add").size(), 1u);
  EXPECT_EQ(t.d.card(s).grave_reason, "used");
}

TEST(ChainWindow, OneWindowAtATime) {
  ChainDuel t;
  const CardRef a = t.mon(0, cc::WARRIOR);
  const CardRef trap = t.st(1, cc::of("negate_attack"));
  t.run(t.d.next_phase());
  bool nested_asked = false;
  // A coroutine lambda reaches its captures through the closure, so the one stored in chooser[1]
  // must not be replaced while a request is running.
  t.d.chooser[1] = [&](DuelState& s, ChooserRequest r) -> Task<ChooserAnswer> {
    if (r.purpose == "chain" && s._chain_active && s.chain.empty()) {
      // A window is asking with no link yet: a second opener must not ask again.
      TriggerContext ctx;
      ctx.card = a;
      // The outer request is pushed after the inner call, so growth of this count can come from
      // the nested window alone.
      const size_t before = t.asked[1].size();
      auto inner = s._run_chain(ChainLink{}, "monlost", ctx);
      nested_asked = t.asked[1].size() != before;
    }
    t.asked[1].push_back(r);
    ChooserAnswer out;
    if (r.purpose == "chain") out.push_back(trap);
    co_return out;
  };
  EXPECT_EQ(t.run(t.d.attack(a)), "");
  EXPECT_FALSE(nested_asked);
  // One end instead of the two of an unanswered attack: the trap negates it, so no battle damage
  // window follows.
  EXPECT_EQ(t.of("chain_end").size(), 1u);
  EXPECT_EQ(t.of("chain_add").size(), 1u);
  EXPECT_FALSE(t.d._chain_active);
}

TEST(ChainWindow, ALinkOfferedWhileAWindowIsOpenResolvesAtOnce) {
  ChainDuel t;
  const CardRef m = t.mon(0, cc::of("flip_destroy_monster"));
  const CardRef foe = t.mon(1, cc::WARRIOR);
  const CardRef spell = t.hand(0, cc::of("gain_lp_1000"));
  t.d._chain_active = true;  // as inside another window
  t.run(t.d._flip_effect(m));
  // The flip effect must take effect here and now, since no link is added that could resolve it
  // later.
  EXPECT_EQ(t.d.card(foe).zone, Zone::GRAVE);
  EXPECT_EQ(t.run(t.d.activate(spell)), "");
  EXPECT_EQ(t.d.card(spell).zone, Zone::GRAVE);  // not left off the board
  EXPECT_EQ(t.lp(0), 9000);
  EXPECT_TRUE(t.of("chain_add").empty());
  // Set by hand above, so it is cleared by hand too.
  t.d._chain_active = false;
}

TEST(ChainWindow, BothSidesWalkInSeatOrderOnline) {
  ChainDuel t;
  t.d.slot_of = {1, 0};  // this client is seat 1: seat 0 (side 1) goes first
  const CardRef mine = t.hand(0, cc::SMALL);
  const CardRef theirs = t.hand(1, cc::SMALL);
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("both_discard_redraw")))), "");
  std::vector<CardRef> discarded;
  for (const FxEvent& e : t.of("to_grave"))
    if (e.reason == "discard") discarded.push_back(e.card);
  EXPECT_EQ(discarded, (std::vector<CardRef>{theirs, mine}));
  const CardRef g0 = t.grave(0, cc::WARRIOR), g1 = t.grave(1, cc::WARRIOR);
  // The same seat order holds for the pool: side 1's graveyard, then side 0's. Within each, the
  // earlier discard precedes the card placed afterwards.
  EXPECT_EQ(t.d._revive_pool(), (std::vector<CardRef>{theirs, g1, mine, g0}));
  EXPECT_TRUE(in(t.d._revive_pool(), g0));
}

}  // namespace
