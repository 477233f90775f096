// The expedition map, run, nodes and rewards over a fixture pool and an in-memory profile.
#include "modes/expedition.h"

#include <set>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "engine/base/rng.h"
#include "modes/bosses.h"
#include "modes/survival.h"
#include "tests/modes/modes_test_kit.h"

namespace {

std::vector<int64_t> links(const Record& node) {
  return node["l"].get<std::vector<int64_t>>();
}

bool has(const std::vector<int64_t>& v, int64_t x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

// Lets a test stand on any floor without playing up to it: place writes a hand-made run into the
// host's section, and the tests then change single fields through run().
class ExpeditionMode : public ModesEnv {
 protected:
  // A run on seed 11's map, standing on a floor, with a node open when pending is given.
  void place(int64_t floor, const Record& pending = Record::object(), int64_t idx = 0) {
    Record run = {{"seed", 11},
                  {"floor", floor},
                  {"at", -1},
                  {"lives", 3},
                  {"max_lives", 3},
                  {"gold", 100},
                  {"relics", Record::array()},
                  {"cards", Record::array()},
                  {"map", Expedition::make_map(11)},
                  {"path", Record::array()},
                  {"cur", Record::object()},
                  {"pending", Record::object()},
                  {"state", "map"},
                  {"boss", "volthar"}};
    // An open node needs all three fields together: cur says which node of the floor it is,
    // pending what it asks for, and state that the map is closed meanwhile.
    if (!pending.empty()) {
      run["cur"] = {{"floor", floor}, {"idx", idx}};
      run["pending"] = pending;
      run["state"] = "node";
    }
    // The whole section is replaced, so best, done and an older run are gone after place. The
    // host's points and stats are outside it and carry on adding up through a test.
    host.section(ModeSection::EXPEDITION) = Expedition::empty_section();
    host.section(ModeSection::EXPEDITION)["run"] = run;
  }
  // Looks the run up in the host on each call, so writes go straight to the live run. Do not keep
  // the reference across a place(), which replaces the section it points into.
  Record& run() { return host.section(ModeSection::EXPEDITION)["run"]; }
  // Sets the type of a node of the placed run's map.
  void set_type(int64_t floor, int64_t idx, const char* t) { run()["map"][floor][idx]["t"] = t; }
};

TEST_F(ExpeditionMode, MapShapeAndLinksOverManySeeds) {
  use();
  // Count how often the two uneven floor sizes occur, to prove at the end that their checks really
  // ran.
  int three_two = 0, two_three = 0;
  for (int64_t seed = 0; seed < 3000; ++seed) {
    const Record map = Expedition::make_map(seed);
    // The map must depend on the seed alone, since tests and runs rebuild it from the same number.
    ASSERT_EQ(map, Expedition::make_map(seed));
    ASSERT_EQ(map.size(), 8u);
    ASSERT_EQ(map[0].size(), 3u);
    ASSERT_EQ(map[7].size(), 1u);
    EXPECT_EQ(map[7][0]["t"], "boss");
    int treasures = 0;
    for (int f = 0; f < 8; ++f) {
      if (f >= 1 && f <= 6) {
        // The outer floors have fixed sizes, three nodes at the start and one boss at the end;
        // those between vary.
        ASSERT_TRUE(map[f].size() == 2 || map[f].size() == 3);
      }
      for (const Record& n : map[f]) {
        const std::string t = n["t"];
        if (t == "treasure") {
          EXPECT_EQ(f, 3);
          ++treasures;
        }
        if (f == 0) {
          EXPECT_EQ(t, "duel");
        }
        if (f <= 1) {
          EXPECT_NE(t, "elite");
        }
        if (f == 6) {
          EXPECT_TRUE(t == "rest" || t == "shop");
        }
        if (f == 7) {
          EXPECT_TRUE(n["l"].empty());
        }
      }
    }
    // Together with the check above, this means one treasure per map and always on floor 3.
    EXPECT_EQ(treasures, 1);
    for (int f = 0; f < 7; ++f) {
      const size_t c = map[f].size(), n = map[f + 1].size();
      std::set<int64_t> reached;
      for (const Record& nd : map[f]) {
        const std::vector<int64_t> l = links(nd);
        // A node without links would leave a player standing on it with no way forward on a new
        // map.
        ASSERT_FALSE(l.empty());
        EXPECT_TRUE(std::is_sorted(l.begin(), l.end()));
        for (int64_t j : l) {
          EXPECT_TRUE(j >= 0 && j < static_cast<int64_t>(n));
          reached.insert(j);
        }
      }
      // Each node of the next floor has some node leading to it, so none is drawn that cannot be
      // entered.
      EXPECT_EQ(reached.size(), n) << seed << " " << f;
      // Happens before the boss floor, where all paths join in node 0.
      if (n == 1) {
        for (const Record& nd : map[f]) EXPECT_EQ(links(nd), std::vector<int64_t>{0});
      }
      // Node i is linked to its place on the next floor, scaled to that floor's size: for three
      // nodes onto two, 0, 0.5 and 1 become 0, 1 and 1.
      if (c == 3 && n == 2) {
        ++three_two;
        EXPECT_TRUE(has(links(map[f][0]), 0));
        EXPECT_TRUE(has(links(map[f][1]), 1));  // 0.5 rounds up
        EXPECT_TRUE(has(links(map[f][2]), 1));
      }
      if (c == 2 && n == 3) {
        // Scaled the other way, two nodes onto three give 0 and 2. Node 1 is hit by neither and
        // needs an extra link, which the next checks look for.
        ++two_three;
        const std::vector<int64_t> a = links(map[f][0]), b = links(map[f][1]);
        EXPECT_TRUE(has(a, 0));
        EXPECT_TRUE(has(b, 2));
        // Node 1 of the next floor: node 1's random neighbour, else node 0 (a tie, lowest
        // index wins).
        if (!has(b, 1)) {
          EXPECT_TRUE(has(a, 1));
        }
      }
    }
  }
  // 3000 maps must hold plenty of both shapes, or the checks above would prove little.
  EXPECT_GT(three_two, 100);
  EXPECT_GT(two_three, 100);
}

TEST_F(ExpeditionMode, StartEnterAndTheEntryDraw) {
  use();
  next_seed(1000123);
  Expedition::start();
  const Record r = Expedition::run();
  EXPECT_EQ(r["seed"], 123);
  // 123 % 3 = 0, so the seed picks the first boss of the list.
  EXPECT_EQ(r["boss"], Expedition::BOSS_IDS()[123 % 3]);
  EXPECT_EQ(r["gold"], 40);
  EXPECT_EQ(r["map"], Expedition::make_map(123));
  EXPECT_EQ(host.section(ModeSection::EXPEDITION)["runs"], 1);
  EXPECT_EQ(Expedition::available(), (std::vector<int64_t>{0, 1, 2}));
  // The first floor has nodes 0 to 2, so 3 is refused and the run stays on the map for the next
  // call.
  EXPECT_FALSE(Expedition::enter(3));
  EXPECT_TRUE(Expedition::enter(2));
  EXPECT_EQ(Expedition::state(), "node");
  // While a node is open no other can be chosen.
  EXPECT_TRUE(Expedition::available().empty());
  EXPECT_EQ(Expedition::run()["pending"], Record({{"kind", "duel"}, {"type", "duel"}}));
  // An event node's event comes from the run generator of salt 101 × index.
  place(2);
  set_type(2, 1, "event");
  // at is the index of the node last stood on, here node 0 of floor 1. Its links are set by hand
  // so that node 1 of floor 2 can be entered.
  run()["at"] = 0;
  run()["map"][1][0]["l"] = {0, 1};
  ASSERT_TRUE(Expedition::enter(1));
  // The test builds the same generator as the run: 341 + 1954 + 101 = 2396 from seed 11, floor 2
  // and node 1. The first draw modulo 5 picks the event, so extra draws before it would change
  // which event a run meets.
  Rng rng(static_cast<uint64_t>(11 * 31 + 2 * 977 + 101 * 1 + 0));
  EXPECT_EQ(run()["pending"]["id"], Expedition::EVENTS()[rng.next_u32() % 5]["id"]);
}

TEST_F(ExpeditionMode, StalledSavedRunsOfferTheWholeFloor) {
  use();
  place(3);
  const size_t size = run()["map"][3].size();
  run()["at"] = 2;
  run()["map"][2] = {{{"t", "duel"}, {"l", {0}}}};  // "at" names no node of floor 2
  // The predicate accepts every id, so what sanitize drops here is dropped because of the map and
  // not because of an unknown id.
  const Record saved = Expedition::sanitize(host.section(ModeSection::EXPEDITION),
                                            [](const std::string&) { return true; });
  host.section(ModeSection::EXPEDITION) = saved;
  // With no node to follow links from, the whole floor is offered; otherwise the loaded run could
  // not go on.
  EXPECT_EQ(Expedition::available().size(), size);
  // A node whose links were all dropped (out of range on load).
  place(3);
  run()["at"] = 0;
  run()["map"][2][0]["l"] = {7, 9};
  host.section(ModeSection::EXPEDITION) = Expedition::sanitize(
      host.section(ModeSection::EXPEDITION), [](const std::string&) { return true; });
  // Floor 3 has at most three nodes, so links 7 and 9 lead nowhere and are removed on load. The
  // empty list then opens the whole floor, and enter accepts what available offers.
  EXPECT_TRUE(run()["map"][2][0]["l"].empty());
  EXPECT_EQ(Expedition::available().size(), size);
  EXPECT_TRUE(Expedition::enter(0));
}

TEST_F(ExpeditionMode, GoldPricesAndShop) {
  use();
  place(5);
  EXPECT_EQ(Expedition::gold_for("duel", 0), 30);
  // The amounts fit 30 + 6 × floor, doubled for an elite: floor 5 gives 60 and 120.
  EXPECT_EQ(Expedition::gold_for("duel", 5), 60);
  EXPECT_EQ(Expedition::gold_for("elite", 5), 120);
  run()["relics"] = {"bolsa"};
  // bolsa adds 40 % and the fraction is cut off: 36 on floor 1 becomes 50.4, paid as 50.
  EXPECT_EQ(Expedition::gold_for("duel", 1), 50);
  run()["relics"] = {"bolsa", "brujula"};
  // brujula leaves the gold won alone, 120 × 1.4 = 168; it works on the prices below.
  EXPECT_EQ(Expedition::gold_for("elite", 5), 168);
  // A quarter off with halves rounded up: 70 becomes 52.5 and costs 53, 110 becomes 82.5 and costs
  // 83.
  const std::pair<int, int> prices[] = {{60, 45},  {70, 53},   {90, 68},
                                        {110, 83}, {150, 113}, {170, 128}};
  for (auto [cost, paid] : prices) EXPECT_EQ(Expedition::price({{"cost", cost}}), paid);

  EXPECT_EQ(Expedition::buy(0), "no_shop");
  // place starts a fresh run without relics, so the shop's full prices apply again.
  place(5, {{"kind", "shop"},
            {"stock",
             {{{"t", "relic"}, {"id", "medallon"}, {"cost", 110}, {"sold", false}},
              {{"t", "heal"}, {"cost", 60}, {"sold", false}},
              {{"t", "cards"}, {"cost", 70}, {"sold", false}, {"n", 3}}}}});
  // Healing at full lives is refused and costs nothing.
  EXPECT_EQ(Expedition::buy(1), "full");
  EXPECT_EQ(Expedition::gold(), 100);
  // An index outside the stock gives the same answer as an item already sold.
  EXPECT_EQ(Expedition::buy(9), "sold");
  EXPECT_EQ(Expedition::buy(0), "gold");
  // Exactly the price is enough and leaves 0 gold.
  run()["gold"] = 110;
  EXPECT_EQ(Expedition::buy(0), "");
  // medallon raises the lives as well as their maximum, from 3 to 4.
  EXPECT_EQ(Expedition::lives(), 4);
  EXPECT_EQ(Expedition::max_lives(), 4);
  EXPECT_EQ(Expedition::gold(), 0);
  EXPECT_EQ(Expedition::buy(0), "sold");
  EXPECT_EQ(Expedition::buy(2), "gold");
  run()["gold"] = 70;
  // trebol widens the choices of a reward, but the pack still gives the 3 cards its n names.
  run()["relics"].push_back("trebol");  // packs keep their own count
  EXPECT_EQ(Expedition::buy(2), "");
  EXPECT_EQ(run()["cards"].size(), 3u);
  EXPECT_EQ(Expedition::state(), "node");  // the shop stays open
  Expedition::leave_shop();
  EXPECT_EQ(Expedition::state(), "map");
  // Leaving is what ends the node: the floor moves from 5 to 6 only now, however much was bought.
  EXPECT_EQ(run()["floor"], 6);
}

TEST_F(ExpeditionMode, EventTable) {
  use();
  // Opens one event on floor 2 with the given lives and gold. These are set after place, which
  // would otherwise put them back to 3 and 100.
  auto event = [&](const char* id, int64_t lives, int64_t gold) {
    place(2, {{"kind", "event"}, {"id", id}});
    run()["lives"] = lives;
    run()["gold"] = gold;
  };
  event("altar", 1, 0);
  // A refused choice returns its reason as text and keeps the node open, so the player can still
  // choose something else.
  EXPECT_EQ(Expedition::event_choose(0), "No puedes permitirte perder tu última vida.");
  EXPECT_EQ(Expedition::state(), "node");
  // An unknown choice returns an empty text.
  EXPECT_EQ(Expedition::event_choose(5), "");
  event("altar", 2, 0);
  const std::string got = Expedition::event_choose(0);
  // The relic is drawn, so only the start of the text is fixed; rfind from position 0 tests for a
  // prefix.
  EXPECT_EQ(got.rfind("Vida -1. Reliquia: ", 0), 0u) << got;
  EXPECT_EQ(Expedition::lives(), 1);
  EXPECT_EQ(run()["relics"].size(), 1u);
  EXPECT_EQ(Expedition::state(), "map");
  event("altar", 2, 0);
  // With all relics owned there is none left to give, and the altar pays 60 gold for the life
  // instead.
  for (const Record& r : Expedition::RELICS()) run()["relics"].push_back(r["id"]);
  EXPECT_EQ(Expedition::event_choose(0), "Vida -1. Oro +60.");
  EXPECT_EQ(Expedition::gold(), 60);
  event("mercader", 3, 49);
  EXPECT_EQ(Expedition::event_choose(0), "No tienes suficiente oro.");
  event("mercader", 3, 50);
  EXPECT_EQ(Expedition::event_choose(0).rfind("Oro -50. Carta: ", 0), 0u);
  EXPECT_EQ(Expedition::gold(), 0);
  // The text names one card, but two entries are added to the run.
  EXPECT_EQ(run()["cards"].size(), 2u);
  event("fuente", 3, 0);
  // The text promises a life, but the count stops at the maximum of 3.
  EXPECT_EQ(Expedition::event_choose(0), "Vida +1.");
  EXPECT_EQ(Expedition::lives(), 3);
  event("duelista", 3, 0);
  EXPECT_EQ(Expedition::event_choose(1), "Sigues tu camino.");
  // A trapped chest never takes the last life.
  bool trapped = false;
  // Whether the chest is trapped follows from the run's seed and the floor, so several floors are
  // tried until one trap turns up. If the draw changes, the last check of this test may need
  // another seed.
  for (int64_t floor = 0; floor < 7 && !trapped; ++floor) {
    place(floor, {{"kind", "event"}, {"id", "cofre"}});
    run()["lives"] = 1;
    const std::string text = Expedition::event_choose(0);
    if (text == "¡Era una trampa! Vida -1.") {
      trapped = true;
      // The text still says that a life was lost, but the last one is kept.
      EXPECT_EQ(Expedition::lives(), 1);
    } else {
      EXPECT_EQ(text, "¡Tesoro! Oro +70.");
    }
  }
  EXPECT_TRUE(trapped);
}

TEST_F(ExpeditionMode, RewardsRestAndForge) {
  use();
  place(1, {{"kind", "cards"}, {"choices", {"10000001", "10000002"}}});
  // Only a card from the choices can be taken; the refusal leaves the reward open, so it can still
  // be skipped.
  EXPECT_FALSE(Expedition::pick_card("10000003"));
  Expedition::skip_reward();
  // Skipping cards pays 15 gold, 100 + 15 = 115, while skipping the relic below pays nothing.
  EXPECT_EQ(Expedition::gold(), 115);
  place(1, {{"kind", "relic"}, {"choices", {"filo"}}});
  Expedition::skip_reward();
  EXPECT_EQ(Expedition::gold(), 100);
  place(1, {{"kind", "relic"}, {"choices", {"filo"}}});
  EXPECT_TRUE(Expedition::pick_relic("filo"));
  EXPECT_EQ(Expedition::player_mods()["atk"], 200);
  place(6, {{"kind", "rest"}});
  run()["lives"] = 1;
  EXPECT_TRUE(Expedition::rest_heal());
  EXPECT_EQ(Expedition::lives(), 2);
  // The first heal used up the rest, so a second one is refused although a life is still missing.
  EXPECT_FALSE(Expedition::rest_heal());
  place(6, {{"kind", "rest"}});
  run()["relics"] = {"trebol"};
  EXPECT_TRUE(Expedition::rest_forge());
  const Record choices = run()["pending"]["choices"];
  // Forging opens a choice of cards in the same node, and trebol brings it to four.
  EXPECT_EQ(choices.size(), 4u);
  for (const Record& id : choices)
    EXPECT_NE(CardDB::get().get_card(id.get<std::string>())->rarity, Rarity::COMMON);
  EXPECT_TRUE(Expedition::pick_card(choices[0]));
  // The forged card is added once, unlike the merchant's card, which comes twice.
  EXPECT_EQ(run()["cards"], Record({choices[0]}));
  // Over many draws the forge never offers a common card nor an extra-deck card.
  for (uint64_t s = 0; s < 200; ++s) {
    Rng rng(s);
    for (const Record& id : Expedition::card_choices(rng, 6, 5, true)) {
      const CardData* c = CardDB::get().get_card(id.get<std::string>());
      ASSERT_NE(c->rarity, Rarity::COMMON);
      ASSERT_FALSE(c->is_extra_deck());
    }
  }
}

TEST_F(ExpeditionMode, DuelResults) {
  use();
  place(4, {{"kind", "duel"}, {"type", "duel"}});
  run()["lives"] = 1;
  host.points = 0;
  Record r = Expedition::record_duel(false);
  // Losing the last life ends the run. On floor 4 it pays 120 DP and sets best to 4.
  EXPECT_TRUE(r["over"]);
  EXPECT_EQ(r["dp"], 120);
  EXPECT_EQ(host.points, 120);
  EXPECT_FALSE(Expedition::active());
  EXPECT_EQ(Expedition::best(), 4);
  EXPECT_EQ(Expedition::record_duel(true)["type"], "duel");  // no run: defaults
  place(7, {{"kind", "duel"}, {"type", "boss"}});
  r = Expedition::record_duel(false);
  EXPECT_FALSE(r["over"]);
  // A lost boss duel with lives left keeps the floor and the pending duel, so the boss can be
  // fought again. On other floors a loss moves on, as floor 2 to 3 further down shows.
  EXPECT_EQ(run()["floor"], 7);
  EXPECT_EQ(run()["pending"], Record({{"kind", "duel"}, {"type", "boss"}}));
  r = Expedition::record_duel(true);
  EXPECT_TRUE(r["complete"]);
  EXPECT_TRUE(r["first"]);
  EXPECT_EQ(r["dp"], 600);
  EXPECT_EQ(host.section(ModeSection::EXPEDITION)["done"], Record({"volthar"}));
  // Best counts floors cleared: beating the boss on floor 7 makes 8.
  EXPECT_EQ(Expedition::best(), 8);
  EXPECT_EQ(host.stat("exp_wins"), 1);
  // A won duel opens its reward; a second report of the same duel pays nothing.
  place(5, {{"kind", "duel"}, {"type", "elite"}});
  // The node on the map must match the pending duel, since place takes the map as the seed made
  // it.
  set_type(5, 0, "elite");
  r = Expedition::record_duel(true);
  EXPECT_EQ(r["gold"], 120);
  EXPECT_EQ(run()["pending"]["kind"], "relic");
  // The first report replaced the pending duel with a relic choice, so the second finds no duel to
  // pay for. The gold stays at 100 + 120 = 220.
  EXPECT_EQ(Expedition::record_duel(true)["gold"], 0);
  EXPECT_EQ(Expedition::gold(), 220);
  place(2, {{"kind", "duel"}, {"type", "duel"}});
  Expedition::record_duel(false);
  EXPECT_EQ(run()["floor"], 3);
  EXPECT_EQ(Expedition::lives(), 2);
  place(0);
  Expedition::abandon();
  // 120 from the lost run and 600 from the boss. place does not reset the host's points.
  EXPECT_EQ(host.points, 720);  // abandoning on floor 0 pays nothing
}

TEST_F(ExpeditionMode, RivalsOfDuelNodes) {
  use();
  place(2, {{"kind", "duel"}, {"type", "duel"}});
  set_type(2, 0, "duel");
  Record r = Expedition::rival();
  // The rival is a survival one, here round 5 with 13 = seed 11 + floor 2; the elite below is
  // round 10 with 11 + 3 = 14.
  const Record surv = Survival::rival(5, 13);
  EXPECT_EQ(r["name"], surv["name"]);
  EXPECT_EQ(r["lp"], 10000);  // round 5 is a survival boss round
  // The survival marker must be gone, or after_duel would report the duel to survival as well. exp
  // marks it for the expedition instead.
  EXPECT_FALSE(r.contains("survival"));
  EXPECT_EQ(r["boss"], false);
  EXPECT_EQ(r["exp"], true);
  // The duel itself pays no points; record_duel gives gold to the run.
  EXPECT_EQ(r["reward_win"], 0);
  place(3, {{"kind", "duel"}, {"type", "elite"}});
  set_type(3, 0, "elite");
  // Relics and run cards travel inside the rival record: lp_player, pmods and run_cards are for
  // the player's side, mods for the rival's.
  run()["relics"] = {"amuleto", "filo"};
  run()["cards"] = {"10000001"};
  r = Expedition::rival();
  EXPECT_EQ(r["name"], Survival::rival(10, 14)["name"].get<std::string>() + " (Élite)");
  EXPECT_EQ(r["lp"], 10000);
  EXPECT_EQ(r["music"], "duel_nefer");
  EXPECT_EQ(r["mods"]["atk"], 200);
  EXPECT_EQ(r["lp_player"], 9500);
  EXPECT_EQ(r["pmods"]["atk"], 200);
  EXPECT_EQ(r["run_cards"], Record({"10000001"}));
  place(7, {{"kind", "duel"}, {"type", "boss"}});
  r = Expedition::rival();
  // 80 % of the boss's 17000 makes 13600.
  EXPECT_EQ(r["lp"], 17000 * 80 / 100);
  // Without boss_id the win is not credited to the boss mode, although the phases are taken from
  // its boss.
  EXPECT_FALSE(r.contains("boss_id"));
  EXPECT_EQ(r["boss_phases"], Bosses::get_boss("volthar")["phases"]);
  // On the map no duel is pending, so there is no rival.
  place(3);
  EXPECT_TRUE(Expedition::rival().empty());
}

// Plays whole runs over the in-memory profile: always winning reaches the boss and completes;
// always losing ends the run.
TEST_F(ExpeditionMode, ScriptedRuns) {
  use();
  for (bool win : {true, false}) {
    host.clear();
    next_seed(win ? 777 : 778);
    Expedition::start();
    // 200 steps are a bound against a run that stops advancing; the check for an inactive run
    // after the loop then fails.
    for (int step = 0; step < 200 && Expedition::active(); ++step) {
      // A copy, because the calls below replace the pending record while its choices are being
      // read.
      const Record pending = Expedition::run()["pending"];
      const std::string kind = get_str(pending, "kind");
      if (Expedition::state() == "map") {
        // Takes the last node offered, so the path follows the map's links.
        ASSERT_TRUE(Expedition::enter(Expedition::available().back()));
      } else if (kind == "duel") {
        ASSERT_FALSE(Expedition::rival().empty());
        Expedition::record_duel(win);
      } else if (kind == "cards" && !pending["choices"].empty()) {
        ASSERT_TRUE(Expedition::pick_card(pending["choices"][0]));
      } else if (kind == "relic" && !pending["choices"].empty()) {
        ASSERT_TRUE(Expedition::pick_relic(pending["choices"][0]));
      } else if (kind == "event") {
        ASSERT_NE(Expedition::event_choose(1), "");
      } else if (kind == "shop") {
        // The purchase may be refused for lack of gold or full lives, and either is fine: only
        // leaving moves the run on.
        Expedition::buy(1);
        Expedition::leave_shop();
      } else if (kind == "rest") {
        // Forging does not finish the node; it leaves a card choice that the next step picks from.
        ASSERT_TRUE(Expedition::rest_forge());
      } else {
        // Reached for a reward with nothing to choose from, which has to be skipped for the run to
        // go on.
        Expedition::skip_reward();
      }
    }
    EXPECT_FALSE(Expedition::active());
    EXPECT_EQ(get_int(host.section(ModeSection::EXPEDITION), "wins", 0, 0, 9), win ? 1 : 0);
    if (win) {
      EXPECT_EQ(Expedition::best(), 8);
    }
  }
}
