// The lasting entries of scripted cards that activation and the graveyard consult: the
// spellstopper, spell counters, the spell quota, LP on every spell, the continuous and
// quick-play locks, graveyard damage and the ATK a spell gives.
#include "tests/duel/rules/chain/chain_test_env.h"

namespace {

// Of two spellstoppers only the one in the higher slot acts, and it does so without opening a
// chain. Monsters placed one after the other get slots 2 and 1 here, so the first one placed must
// win.
TEST(ActivationReactions, TheHigherSlotSpellstopperNegatesWithoutAWindow) {
  ChainDuel t;
  const CardRef a = t.mon(1, cc::STOPPER_A);  // slot 2
  const CardRef b = t.mon(1, cc::STOPPER_B);  // slot 1
  // The test rests on this order of slots. If the board filled them otherwise, the expected names
  // below would be swapped.
  ASSERT_GT(t.d.card(a).slot, t.d.card(b).slot);
  const CardRef counter = t.mon(0, cc::COUNTER);
  const CardRef s = t.hand(0, cc::of("gain_lp_1000"));
  // An empty string means that the activation was accepted. A spell that is negated afterwards was
  // still activated, so this is not a refusal.
  EXPECT_EQ(t.run(t.d.activate(s)), "");
  EXPECT_TRUE(t.logged("Guardián Antimagia anula Carta gain_lp_1000 y la destruye."));
  EXPECT_FALSE(t.logged("Centinela Antimagia anula"));
  EXPECT_EQ(t.d.card(s).grave_reason, "negated");
  EXPECT_TRUE(t.of("chain_add").empty());
  // The spell would have given 1000 LP; the unchanged 8000 shows that its effect never ran.
  EXPECT_EQ(t.lp(0), 8000);
  EXPECT_EQ(t.d.card(counter).counters, 1);  // the reactions still run
}

TEST(ActivationReactions, SpellCountersGrowWithEverySpell) {
  ChainDuel t;
  const CardRef m = t.mon(1, cc::COUNTER);
  // Each round needs a new card in hand, because the first one has been used up. The counter
  // stands on side 1 and the spells come from side 0, so the rival's spells count too.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("gain_lp_1000")))), "");
  EXPECT_EQ(t.d.card(m).counters, 2);
  EXPECT_TRUE(t.logged("Acumulador Arcano: 2 Contadores Mágicos."));
  EXPECT_EQ(t.of("stats").size(), 2u);
}

TEST(ActivationReactions, TheSpellQuotaCountsSpellsButNotTraps) {
  ChainDuel t;
  // The quota's script sets the limit to 2. The trap must leave the counter at 0, the first spell
  // brings it to 1, and the second fills it.
  const CardRef q = t.st(1, cc::QUOTA, true);
  EXPECT_EQ(t.run(t.d.activate(t.st(0, cc::of("curse_drain_300")))), "");
  EXPECT_EQ(t.d.card(q).counters, 0);
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("gain_lp_1000")))), "");
  EXPECT_TRUE(t.logged("Cuota Mágica: 1/2 Contadores Mágicos."));
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("gain_lp_1000")))), "");
  EXPECT_EQ(t.d.card(q).grave_reason, "spellquota");
  EXPECT_TRUE(t.logged("Cuota Mágica: Tú recibe 3000 de daño."));
  // Both spells still give their 1000 LP and the full quota then takes 3000, which leaves 7000.
  EXPECT_EQ(t.lp(0), 8000 + 2000 - 3000);
}

TEST(ActivationReactions, OnSpellGivesLifeToTheCarriersController) {
  ChainDuel t;
  // The script says "me", which means the side that holds this card, not the one that plays the
  // spell. Side 0 burns side 1 for 500, and side 1 gets 300 back: 7800.
  t.st(1, cc::ECHO, true);
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("burn_500")))), "");
  EXPECT_TRUE(t.logged("Eco Curativo: Rival gana 300 LP."));
  EXPECT_EQ(t.lp(1), 8000 - 500 + 300);
}

TEST(ActivationReactions, AContinuousTrapBanLocksActivationAndAnswers) {
  ChainDuel t;
  t.st(1, cc::NOTRAPS, true);
  EXPECT_EQ(t.run(t.d.activate(t.st(0, cc::of("curse_drain_300")))), "Un efecto continuo anula esta carta");
  // The second half tests answers: the lock sits on side 1 and also binds side 1's own trap. No
  // chain request is made, so the spell resolves and side 0 reaches 9000.
  t.st(1, cc::of("negate_spell"));
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("gain_lp_1000")))), "");
  EXPECT_TRUE(t.requests(1, "chain").empty());
  EXPECT_EQ(t.lp(0), 9000);
}

TEST(ActivationReactions, TheQuickPlayLockNamesItsCardAndBarsAnswers) {
  ChainDuel t;
  t.st(1, cc::NOQUICK, true);
  // The card stays in hand for the whole test, first to read the reason for the refusal and then
  // as a possible answer in a chain.
  const CardRef q = t.hand(0, cc::of("gain_lp_1000_quick"));
  EXPECT_EQ(t.d.can_activate(q), "Sello Veloz impide activar Mágicas de Juego Rápido");
  const CardRef trap = t.st(1, cc::of("negate_attack"));
  const CardRef a = t.mon(0, cc::WARRIOR);
  t.run(t.d.next_phase());
  // Side 1 answers the attack with its trap, which is the moment at which side 0 would be asked
  // whether to play the quick-play spell.
  t.answer(1, {trap});
  EXPECT_EQ(t.run(t.d.attack(a)), "");
  EXPECT_TRUE(t.requests(0, "chain").empty());  // the quick-play spell is not offered
  EXPECT_EQ(t.d.card(q).zone, Zone::HAND);
}

// The damage is 200 for each card that arrives, charged to the side that owns it. One spell that
// clears the field is enough to test both sides.
TEST(ActivationReactions, OnGraveHurtsTheOwnerOfEachCardThatArrives) {
  ChainDuel t;
  t.st(1, cc::TOMB, true);
  t.mon(0, cc::WARRIOR);
  t.mon(1, cc::WEAK);
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("destroy_all_monsters")))), "");
  EXPECT_TRUE(t.logged("Tumba Hambrienta: Rival recibe 200 de daño."));
  EXPECT_TRUE(t.logged("Tumba Hambrienta: Tú recibe 200 de daño."));
  // Side 0 also lost the spell itself to the graveyard.
  EXPECT_EQ(t.lp(0), 8000 - 400);
  EXPECT_EQ(t.lp(1), 8000 - 200);
}

// Both monsters fall to the same spell, but only the FIRE one triggers the 300 damage. If WATER
// counted as well, side 1 would end at 7400 instead of 7700.
TEST(ActivationReactions, BackfireHitsTheOpponentWhenAFireMonsterFalls) {
  ChainDuel t;
  t.st(0, cc::EMBER, true);
  t.mon(0, cc::BIG);  // FIRE
  t.mon(0, cc::WEAK);  // WATER: no damage
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("destroy_all_monsters")))), "");
  EXPECT_TRUE(t.logged("Brasa Vengativa: Rival recibe 300 de daño."));
  EXPECT_EQ(t.lp(1), 7700);
}

TEST(ActivationReactions, SpellAtkRaisesScriptedMonstersUntilTheEnd) {
  ChainDuel t;
  const CardRef m = t.mon(0, cc::RUNE);
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("gain_lp_1000")))), "");
  // The monster has 1000 ATK in its record and its script adds 400 for a spell. A second raise
  // would show as 1800 below.
  EXPECT_EQ(t.d.atk_of(m), 1400);
  EXPECT_TRUE(t.logged("Espadachín Rúnico gana 400 ATK."));
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("field_fire_up")))), "");  // a field spell gives none
  EXPECT_EQ(t.d.atk_of(m), 1400);
}

}  // namespace

namespace {

// Side 0 has a monster of its own on the field, so the single option offered proves that the
// script's side "foe" filters the targets.
TEST(ScriptedEquip, TakesControlOfTheFoesMonsterWhileAttached) {
  ChainDuel t;
  t.mon(0, cc::WARRIOR);
  const CardRef foe = t.mon(1, cc::WEAK);
  const CardRef yoke = t.hand(0, cc::YOKE);
  EXPECT_EQ(t.run(t.d.activate(yoke)), "");
  ASSERT_EQ(t.requests(0, "equip_target_foe").size(), 1u);
  EXPECT_EQ(t.requests(0, "equip_target_foe")[0].options, std::vector<CardRef>{foe});
  EXPECT_EQ(t.d.card(yoke).host, foe);
  EXPECT_EQ(t.d.card(yoke).zone, Zone::SPELL);
  // Taking control is stored as a change of owner, while host and zone show that the equip card
  // itself stays on the field as a spell.
  EXPECT_EQ(t.d.card(foe).owner, 0);
  EXPECT_TRUE(t.logged("Yugo de Mando toma el control de Grumete de Prueba mientras siga equipado."));
  EXPECT_TRUE(t.in_order({"chain_resolve", "equip", "position", "chain_end"}));
}

// The only monster belongs to the side that plays the card, and this equip accepts only the foe's,
// so it's refused before anything is paid or asked.
TEST(ScriptedEquip, IsRefusedWithoutAMonsterItAccepts) {
  ChainDuel t;
  t.mon(0, cc::WARRIOR);
  EXPECT_EQ(t.d.can_activate(t.hand(0, cc::YOKE)), "No hay monstruos válidos para equipar");
}

// The answers are queued per side and used up in the order of the requests. Side 1 needs two, one
// to play the bolt and one to aim it; the target's 1000 ATK lies within the bolt's limit of 1500.
TEST(ScriptedEquip, FizzlesWhenItsTargetIsGone) {
  ChainDuel t;
  const CardRef m = t.mon(1, cc::WEAK);
  const CardRef bolt = t.st(1, cc::of("destroy_atk_1500_or_less"));
  const CardRef plate = t.hand(0, cc::PLATE);
  t.answer(0, {m});        // the plate's target
  t.answer(1, {bolt});     // side 1 answers the equip spell ...
  t.answer(1, {m});        // ... and destroys the target first
  EXPECT_EQ(t.run(t.d.activate(plate)), "");
  EXPECT_EQ(t.d.card(m).zone, Zone::GRAVE);
  EXPECT_EQ(t.d.card(plate).grave_reason, "fizzle");
}

TEST(ScriptedEquip, AHostThatSpurnsEquipsDestroysIt) {
  ChainDuel t;
  const CardRef host = t.mon(0, cc::SPURNER);
  const CardRef plate = t.hand(0, cc::PLATE);
  EXPECT_EQ(t.run(t.d.activate(plate)), "");
  EXPECT_TRUE(t.logged("Bestia Esquiva destruye a Coraza Simple."));
  EXPECT_EQ(t.d.card(plate).zone, Zone::GRAVE);
  // The host must forget the card as well, or it would keep a link to an equip that already lies
  // in the graveyard.
  EXPECT_TRUE(t.d.card(host).equips.empty());
}

}  // namespace
