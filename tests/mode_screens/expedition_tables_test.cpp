// The expedition screen's pure pieces as tables: node positions, the looks and path links of
// a run, and the lives, relic, card, shop, info and duel lines.
#include <gtest/gtest.h>

#include "cards/card_data.h"
#include "engine/base/translation.h"
#include "modes/expedition.h"
#include "mode_screens/expedition_map.h"
#include "mode_screens/expedition_screen.h"
#include "tests/mode_screens/expedition_narrow_map.h"

namespace {

using Strings = std::vector<std::string>;
using Look = ExpeditionMap::Look;

TEST(ExpeditionTables, NodePositions) {
  struct Case {
    int floor, idx, count;
    double x, y;
  };
  // Floors 0 to 7 span 1060 px, so floor 7 gives x = 110 + 1060 = 1170. Down a floor, 400 px from
  // y 150 are cut into count equal bands and a node sits in the middle of its band: index 0 of 2
  // gives 150 + 400 * 0.5 / 2 = 250, index 1 gives 450.
  const Case cases[] = {{0, 0, 1, 110, 350},
                        {7, 0, 1, 1170, 350},
                        {3, 1, 3, 40 + 70 + 3 * 1060.0 / 7, 350},
                        {2, 0, 2, 40 + 70 + 2 * 1060.0 / 7, 250},
                        {2, 1, 2, 40 + 70 + 2 * 1060.0 / 7, 450},
                        {5, 2, 3, 40 + 70 + 5 * 1060.0 / 7, 150 + 400 * 2.5 / 3}};
  for (const Case& c : cases) {
    const QPointF p = ExpeditionMap::node_pos(c.floor, c.idx, c.count);
    EXPECT_NEAR(p.x(), c.x, 1e-9) << c.floor << "/" << c.idx;
    EXPECT_NEAR(p.y(), c.y, 1e-9) << c.floor << "/" << c.idx;
  }
}

TEST(ExpeditionTables, PathLinksAndLooks) {
  Record run = {
      {"map", narrow_map()}, {"path", Record::array()}, {"floor", 0}, {"cur", Record::object()}};
  // Reads run by reference, so the edits below to path and floor show in the next call. A link is
  // written as floor:from>to, and links not on the path are dropped.
  auto path_links = [&run] {
    Strings out;
    for (const ExpeditionMap::Link& l : ExpeditionMap::links(run))
      if (l.path) out.push_back(fmt("%d:%d>%d", l.floor, l.from, l.to));
    return out;
  };
  EXPECT_EQ(ExpeditionMap::links(run).size(), 9u) << "2 + 2 + 5 links";
  EXPECT_EQ(path_links(), Strings{}) << "no floor taken yet";
  run["path"] = {0};
  run["floor"] = 1;
  EXPECT_EQ(path_links(), (Strings{"0:0>0", "0:0>1"})) << "the choices ahead";
  // Choosing node 1 on floor 1 settles the first step: 0:0>1 stays, 0:0>0 drops out, and the link
  // out of node 1 becomes the one ahead.
  run["path"] = {0, 1};
  run["floor"] = 2;
  EXPECT_EQ(path_links(), (Strings{"0:0>1", "1:1>0"}));
  run["path"] = {0, 1, 0};
  EXPECT_EQ(path_links(), (Strings{"0:0>1", "1:1>0", "2:0>0"}));

  // Looks: open beats visited, visited beats enterable.
  run = {{"map", narrow_map()}, {"path", {0}}, {"floor", 1}, {"cur", Record::object()}};
  // Index 0 is also in the enterable list passed last, so this proves that a node on the path wins
  // over it.
  EXPECT_EQ(ExpeditionMap::look(run, 0, 0, {0, 1}), Look::Visited);
  EXPECT_EQ(ExpeditionMap::look(run, 1, 0, {0, 1}), Look::Enterable);
  EXPECT_EQ(ExpeditionMap::look(run, 1, 1, {0}), Look::Other);
  EXPECT_EQ(ExpeditionMap::look(run, 2, 0, {0}), Look::Other) << "a later floor";
  // The open node shows as Open though the enterable list is empty, and its neighbour on the same
  // floor falls back to Other.
  run["cur"] = {{"floor", 1}, {"idx", 1}};
  EXPECT_EQ(ExpeditionMap::look(run, 1, 1, {}), Look::Open);
  EXPECT_EQ(ExpeditionMap::look(run, 1, 0, {}), Look::Other);
}

TEST(ExpeditionTables, Lines) {
  EXPECT_EQ(ExpeditionScreen::hearts(3, 4), "♥♥♥♡");
  EXPECT_EQ(ExpeditionScreen::hearts(3, 3), "♥♥♥");
  // Empty hearts are the maximum minus the lives; here 3 - 4 = -1 has to count as none.
  EXPECT_EQ(ExpeditionScreen::hearts(4, 3), "♥♥♥♥") << "missing lives never below 0";
  EXPECT_EQ(ExpeditionScreen::hearts(0, 3), "♡♡♡");
  EXPECT_EQ(ExpeditionScreen::status_text(2, 3, 85), "♥♥♡    Oro 85");

  // A bonus that is zero or has no key leaves no part and no stray comma. With no part left the
  // prefix goes too, giving an empty line.
  const std::vector<std::pair<Record, std::string>> relics = {
      {{{"lp", 0}, {"atk", 0}, {"draw", 0}, {"regen", 0}}, ""},
      {{{"lp", 1500}, {"atk", 0}, {"draw", 0}, {"regen", 0}}, "Tus reliquias: +1500 LP"},
      {{{"lp", 2500}, {"atk", 200}, {"draw", 1}, {"regen", 300}},
       "Tus reliquias: +2500 LP, +200 ATK, +1 carta/turno, +300 LP/turno"},
      {{{"atk", 600}, {"regen", 300}}, "Tus reliquias: +600 ATK, +300 LP/turno"},
      {Record::object(), ""}};
  for (const auto& [mods, want] : relics)
    EXPECT_EQ(ExpeditionScreen::relic_line(mods), want) << mods;

  const std::vector<std::pair<Rarity, std::string>> marks = {
      {Rarity::COMMON, ""},    {Rarity::RARE, " ★"},   {Rarity::SUPER, " ★★"},
      {Rarity::ULTRA, " ★★★"}, {Rarity::SECRET, " ✦"}, {Rarity::GOLD, " ✦✦"},
      {Rarity::STAR, " ✦✦✦"}};
  for (const auto& [r, want] : marks) EXPECT_EQ(ExpeditionScreen::rarity_mark(r), want);

  CardData mon;
  mon.set_card_name("Lince de Ceniza");
  mon.kind = Kind::MONSTER;
  mon.rarity = Rarity::SUPER;
  mon.atk = 1800;
  mon.def = 1200;
  EXPECT_EQ(ExpeditionScreen::card_line(mon),
            "Lince de Ceniza ★★   [Monstruo   ATK 1800 / DEF 1200]");
  CardData trap;
  trap.set_card_name("Red de Espinas");
  trap.kind = Kind::TRAP;
  EXPECT_EQ(ExpeditionScreen::card_line(trap), "Red de Espinas   [Trampa]");

  const Record relic_item = {{"t", "relic"}, {"id", "filo"}, {"cost", 100}, {"sold", false}};
  // The price shown is the second argument, not the record's cost: 75 is printed though cost is
  // 100.
  EXPECT_EQ(ExpeditionScreen::stock_line(relic_item, 75),
            "Filo Afilado — Tus monstruos tienen +200 ATK.   [75 oro]");
  // A sold item gets the tick and loses its price.
  EXPECT_EQ(ExpeditionScreen::stock_line({{"t", "heal"}, {"cost", 60}, {"sold", true}}, 60),
            "✓ Curar: +1 vida");
  EXPECT_EQ(ExpeditionScreen::stock_line({{"t", "cards"}, {"cost", 70}, {"n", 3}}, 70),
            "Pack de 3 cartas para la run   [70 oro]");

  EXPECT_EQ(ExpeditionScreen::info_text(0, 0), "Tu mazo + 0 cartas de la run  ·  Piso 1");
  EXPECT_EQ(ExpeditionScreen::info_text(5, 7), "Tu mazo + 5 cartas de la run  ·  Piso 8");
  // Floors count from 0 and show from 1, but the number stops at 8, where floor 8 would otherwise
  // give 9.
  EXPECT_EQ(ExpeditionScreen::info_text(5, 8), "Tu mazo + 5 cartas de la run  ·  Piso 8");

  const Record none = {{"lp", 0}};
  EXPECT_EQ(ExpeditionScreen::duel_text({{"name", "Brasa"}, {"lp", 7000}}, "duel", none),
            "Brasa\nVida del rival: 7000 LP");
  // An empty opponent falls back to the name ? and 8000 LP.
  EXPECT_EQ(ExpeditionScreen::duel_text(Record::object(), "duel", none),
            "?\nVida del rival: 8000 LP");
  // The relic line follows on a new line when the relics give something; with none, as above, no
  // blank line trails.
  EXPECT_EQ(ExpeditionScreen::duel_text({{"name", "X"}, {"lp", 10000}}, "elite", {{"atk", 200}}),
            "X\nVida del rival: 10000 LP\nSus monstruos tienen +200 ATK. Premio: una reliquia.\n"
            "Tus reliquias: +200 ATK");
  EXPECT_EQ(ExpeditionScreen::duel_text({{"name", "Y"}, {"lp", 9600}}, "boss", none),
            "Y\nVida del rival: 9600 LP\nSe vuelve más peligroso en cada fase.");
}

}  // namespace
