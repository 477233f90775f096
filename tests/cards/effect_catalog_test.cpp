/*
 * Pins the effect catalogue table and the calls that read it: texts with their parameter filled
 * in, the check of a card's effect, the choices offered for a card, and lookup by id or name. The
 * `card` helper builds the card that most cases judge, and the expected messages and texts are the
 * exact Spanish strings, so rewording one means changing it here as well. The rules for a kept
 * effect run through both `check` and `options`, which take the card's earlier effect id and a
 * flag telling whether its class is unchanged. Translation tables and the locale are global, so
 * the test that sets them resets them before it ends.
 */
#include "cards/effect_catalog.h"

#include <gtest/gtest.h>

#include <set>

#include "cards/card_data.h"
#include "engine/base/translation.h"

namespace {

// The frame defaults to EFFECT because `check` refuses an effect on a Normal monster before
// looking at anything else about it. A case that wants that refusal passes Frame::NORMAL itself.
CardData card(Kind kind, SpellTrapType type = SpellTrapType::NORMAL, const std::string& effect = "",
              Frame frame = Frame::EFFECT) {
  CardData c;
  c.kind = kind;
  c.spell_trap_type = type;
  c.frame = frame;
  c.effect_id = effect;
  return c;
}

TEST(EffectCatalogTable, ShapeOfTheCatalogue) {
  // Sets collapse duplicates, so two entries sharing an id or a name would count once. Names have
  // to differ too, since `find` also accepts a name.
  std::set<std::string_view> ids, names;
  int adjustable = 0;
  for (const EffectInfo& e : EffectCatalog::INFO) {
    ids.insert(e.id);
    names.insert(e.name);
    if (e.has_value) {
      ++adjustable;
      // An adjustable effect needs the {n} mark for its number to appear in the text, and a fixed
      // effect must not have one, or the raw mark would reach the player.
      EXPECT_NE(e.text.find("{n}"), std::string_view::npos) << e.id;
      EXPECT_GT(e.step, 0);
      // The default has to lie on the step grid. `check` refuses values off the grid, so typing
      // the default by hand would otherwise be an error.
      EXPECT_EQ(e.def % e.step, 0) << e.id;
    } else {
      EXPECT_EQ(e.text.find("{n}"), std::string_view::npos) << e.id;
    }
  }
  EXPECT_EQ(ids.size(), 72u);
  EXPECT_EQ(names.size(), 72u);
  EXPECT_EQ(adjustable, 20);
  EXPECT_EQ(EffectCatalog::INFO[0].id, "");
  EXPECT_EQ(EffectCatalog::INFO[1].id, "script");
  EXPECT_EQ(EffectCatalog::MONSTER_GROUP[0], "");
}

TEST(EffectCatalogTable, EveryBuiltInIdIsInExactlyOneGroup) {
  // Counts in how many groups each id is listed. Monsters have one group, while spells and traps
  // are asked for type numbers 0 to 6; a pair that makes no sense, such as an equip trap, adds
  // nothing.
  std::map<std::string_view, int> seen;
  for (std::string_view id : EffectCatalog::MONSTER_GROUP) ++seen[id];
  for (Kind k : {Kind::SPELL, Kind::TRAP})
    for (int t = 0; t <= 6; ++t)
      for (std::string_view id : EffectCatalog::group(k, static_cast<SpellTrapType>(t))) ++seen[id];
  for (const EffectInfo& e : EffectCatalog::INFO) {
    if (e.id == "script") {
      // `count` looks without inserting. "script" belongs to no group: a card can keep it, but it
      // is not offered as a new choice.
      EXPECT_EQ(seen.count("script"), 0u);
      continue;
    }
    EXPECT_EQ(seen[e.id], e.id == "destroy_atk_1500_or_less" ? 2 : 1) << e.id;
  }
}

TEST(EffectCatalogText, FillsTheParameter) {
  // The number in an id is just the default. "draw_2" with value 1 gives "Roba 1 carta." in the
  // singular, and value 0 stands for the default, 2.
  EXPECT_EQ(EffectCatalog::text_for("draw_2", 1), "Roba 1 carta.");
  EXPECT_EQ(EffectCatalog::text_for("draw_2", 0), "Roba 2 cartas.");
  EXPECT_EQ(EffectCatalog::text_for("equip_atk_def_300", 0),
            "Equipa a 1 monstruo: gana 300 ATK y 300 DEF.");
  // A negative value also falls back to the default, here 300, and `value_of` follows the same
  // rule for a card's stored value.
  EXPECT_EQ(EffectCatalog::text_for("gain_lp_300", -50), "Una vez por turno: puedes ganar 300 LP.");
  EXPECT_EQ(EffectCatalog::text_for("nothing_here", 5), "");
  CardData c = card(Kind::MONSTER, SpellTrapType::NORMAL, "gain_lp_300");
  c.effect_value = -50;
  EXPECT_EQ(EffectCatalog::value_of(c), 300);
}

TEST(EffectCatalogText, DisplayTranslatesBeforeFilling) {
  // The tables hold templates, not finished sentences. Were the number filled in first, "Ganas
  // 1000 LP." would find no entry, and each value would need its own. The %s takes the plural
  // ending, so 3 gives "cards".
  Translation::add_table(
      "en", {{"Ganas {n} LP.", "You gain {n} LP."}, {"Roba %d carta%s.", "Draw %d card%s."}});
  Translation::set_locale("en");
  EXPECT_EQ(EffectCatalog::text_for_display("gain_lp_1000", 0), "You gain 1000 LP.");
  EXPECT_EQ(EffectCatalog::text_for_display("draw_2", 3), "Draw 3 cards.");
  Translation::reset();
}

TEST(EffectCatalogInfo, UnknownIds) {
  // An unknown id serves as its own name, which is how `check` can quote 'unknown_fx' in its
  // message.
  EXPECT_EQ(EffectCatalog::info("zzz").name, "zzz");
  EXPECT_EQ(EffectCatalog::info("zzz").text, "");
  EXPECT_FALSE(EffectCatalog::has_value("zzz"));
  EXPECT_EQ(EffectCatalog::default_value("zzz"), 0);
  EXPECT_EQ(EffectCatalog::default_value("level_attack_lock"), 4);
}

TEST(EffectCatalogCheck, Table) {
  struct Case {
    CardData c;
    // `base` is the effect the card had before the edit, and `same` tells whether its class is
    // unchanged. Together they let a card keep an effect its group does not list: a spell without
    // effect passes while `same` is true and is refused once it is false.
    std::string base;
    bool same;
    int value;
    std::string expected;
  };
  // Value 0 means "use the default" and passes. For gain_lp_300 the upper end 5000 is allowed,
  // 5050 is past it, and 275 fails because it is not a multiple of 50. -50 is refused here even
  // though the text functions read it as the default.
  const std::vector<Case> cases = {
      {card(Kind::MONSTER, SpellTrapType::NORMAL, "gain_lp_300", Frame::NORMAL), "", true, 0,
       "Un monstruo Normal no puede tener efecto (usa el marco De Efecto)"},
      {card(Kind::SPELL, SpellTrapType::NORMAL, "draw_2"), "", true, 0,
       "Esa carta no puede tener el efecto 'Robar cartas'"},
      {card(Kind::SPELL, SpellTrapType::NORMAL, ""), "", true, 0, ""},
      {card(Kind::SPELL, SpellTrapType::QUICK_PLAY, "destroy_atk_1500_or_less"),
       "gain_lp_1000_quick", true, 0, ""},
      {card(Kind::TRAP, SpellTrapType::NORMAL, "destroy_atk_1500_or_less"), "negate_attack", true,
       0, "Esa carta no puede tener el efecto 'Destruir monstruo débil'"},
      {card(Kind::MONSTER, SpellTrapType::NORMAL, "gain_lp_300"), "", true, 5000, ""},
      {card(Kind::MONSTER, SpellTrapType::NORMAL, "gain_lp_300"), "", true, 5050,
       "El valor debe estar entre 50 y 5000 (de 50 en 50)"},
      {card(Kind::MONSTER, SpellTrapType::NORMAL, "gain_lp_300"), "", true, 275,
       "El valor debe estar entre 50 y 5000 (de 50 en 50)"},
      {card(Kind::MONSTER, SpellTrapType::NORMAL, "gain_lp_300"), "", true, -50,
       "El valor debe estar entre 50 y 5000 (de 50 en 50)"},
      {card(Kind::MONSTER, SpellTrapType::NORMAL, "piercing"), "", true, 300,
       "Ese efecto no tiene valor ajustable"},
      {card(Kind::SPELL, SpellTrapType::EQUIP, ""), "", false, 0,
       "Esa carta no puede tener el efecto 'Sin efecto'"},
      {card(Kind::MONSTER, SpellTrapType::NORMAL, "unknown_fx"), "", true, 0,
       "Esa carta no puede tener el efecto 'unknown_fx'"},
      {card(Kind::MONSTER, SpellTrapType::NORMAL, "script"), "script", true, 0, ""},
  };
  for (const Case& k : cases) {
    CardData c = k.c;
    c.effect_value = k.value;
    EXPECT_EQ(EffectCatalog::check(c, k.base, k.same), k.expected) << c.effect_id << " " << k.value;
  }
}

TEST(EffectCatalogOptions, ClassChangesAndKeptEffects) {
  using V = std::vector<std::string>;
  // After a class change the old effect is not carried over: negate_attack is missing from the
  // counter trap's choices.
  EXPECT_EQ(
      EffectCatalog::options(card(Kind::TRAP, SpellTrapType::COUNTER), "negate_attack", false),
      (V{"negate_spell", "negate_trap", "negate_any", "negate_monster_effect"}));
  EXPECT_EQ(EffectCatalog::options(card(Kind::SPELL, SpellTrapType::EQUIP), "", false),
            (V{"equip_atk_500", "equip_atk_def_300"}));
  // For this spell the kept script is the whole list, while a monster gets its group with "script"
  // added at the end.
  EXPECT_EQ(EffectCatalog::options(card(Kind::SPELL, SpellTrapType::NORMAL), "script", true),
            (V{"script"}));
  V monster = EffectCatalog::options(card(Kind::MONSTER), "script", true);
  EXPECT_EQ(monster.size(), 24u);
  EXPECT_EQ(monster.back(), "script");
  EXPECT_TRUE(EffectCatalog::options(card(Kind::TRAP, SpellTrapType::EQUIP), "", false).empty());
}

TEST(EffectCatalogOptions, DefaultsLockAndFind) {
  EXPECT_EQ(EffectCatalog::default_for(card(Kind::MONSTER)), "");
  // The default depends on kind and type. A combination with no group, the equip trap, yields the
  // empty id instead of failing.
  EXPECT_EQ(EffectCatalog::default_for(card(Kind::SPELL)), "gain_lp_1000");
  EXPECT_EQ(EffectCatalog::default_for(card(Kind::TRAP)), "negate_attack");
  EXPECT_EQ(EffectCatalog::default_for(card(Kind::TRAP, SpellTrapType::EQUIP)), "");
  CardData base;
  EXPECT_TRUE(EffectCatalog::locked(nullptr));
  EXPECT_FALSE(EffectCatalog::locked(&base));
  // `find` returns an id and a found flag. The flag is needed because "Sin efecto" is a real entry
  // whose id is empty, so an empty id alone cannot mean "not found". Blanks around a name do not
  // matter.
  EXPECT_EQ(EffectCatalog::find("piercing").first, "piercing");
  EXPECT_EQ(EffectCatalog::find("  Daño Perforante ").first, "piercing");
  EXPECT_EQ(EffectCatalog::find("VOLTEO: destruir 1 monstruo").first, "flip_destroy_monster");
  EXPECT_FALSE(EffectCatalog::find("no such effect").second);
  EXPECT_TRUE(EffectCatalog::find("Sin efecto").second);
}

}  // namespace
