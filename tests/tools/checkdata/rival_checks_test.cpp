// The opponents and rival pool checks over a temporary resource root: the packaged files
// with the packaged cards are clean, and each kind of damage to a copy is reported.
#include <gtest/gtest.h>

#include <functional>

#include "cards/card_db.h"
#include "cards/rivals_file.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "modes/survival.h"
#include "tests/duel/kit/test_card_root.h"
#include "tools/checkdata/opponent_checks.h"
#include "tools/checkdata/pool_checks.h"

namespace {

// The packaged opponents and pool files are parsed once, and their text, whole or damaged, is then
// written into a temporary root that holds the packaged cards. opponents() and pool() replace the
// file before they run the check on the shared CardDB, so each call is about the text it was
// given. The whole files must give no problems by that same route, which leaves the damage as the
// cause of what the other tests find. Damage is done to copies, so the parsed originals serve all
// the tests.
Record read_source(const std::string& rel) {
  std::string text;
  EXPECT_EQ(Files::read(Files::join(ORVANDE_TEST_SOURCE_DIR, rel), text), "") << rel;
  std::optional<Record> r = parse_record(text);
  EXPECT_TRUE(r) << rel;
  return r ? *r : Record::object();
}

std::string joined(const std::vector<std::string>& problems) {
  std::string out;
  for (const std::string& p : problems) out += p + "\n";
  return out;
}

// One row of a damage table. damage edits the record it is handed, and problem is a part of a
// message that must turn up among those reported, so a damage that breaks several rules at once
// still passes.
struct Case {
  const char* name;
  std::function<void(Record&)> damage;
  const char* problem;
};

class RivalChecksTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the cards are installed a single time. The
  // three objects made here belong to the suite and are deleted in TearDownTestSuite.
  static void SetUpTestSuite() {
    _opponents = new Record(read_source(RivalsFile::PATH));
    _pool = new Record(read_source(Survival::PATH));
    _root = new std::string(TestCardRoot::install(
        "rivalchk", get_arr(read_source(CardDB::DATA_PATH), "cards", 100000)));
    Files::make_dirs(Files::join(*_root, "audio"));
    // Only the names of the tracks are taken over, each as an empty file. That is enough for the
    // music checks, which the packaged files must pass in this root.
    for (const std::string& name : Files::list(Files::join(ORVANDE_TEST_SOURCE_DIR, "audio")))
      if (name.starts_with("music_")) write("audio/" + name, "");
  }
  static void TearDownTestSuite() {
    // Needs the path, so it comes before _root is deleted.
    TestCardRoot::remove(*_root);
    delete _root;
    delete _pool;
    delete _opponents;
  }
  // A fatal assertion returns from its function without a value, so it cannot stand directly in
  // opponents() or pool(), which return a list.
  static void write(const std::string& rel, const std::string& text) {
    ASSERT_EQ(AtomicFile::write(Files::join(*_root, rel), text), "");
  }
  static std::vector<std::string> opponents(const std::string& text) {
    write(RivalsFile::PATH, text);
    return OpponentChecks::opponents(CardDB::get());
  }
  static std::vector<std::string> pool(const std::string& text) {
    write(Survival::PATH, text);
    return PoolChecks::pool(CardDB::get());
  }
  // Runs each damage on a fresh copy and expects its problem among the reported ones.
  static void expect_reported(const Record& original, const std::vector<Case>& cases,
                              std::vector<std::string> (*check)(const std::string&)) {
    for (const Case& c : cases) {
      Record copy = original;
      c.damage(copy);
      // The copy goes through text and disk again, so the check has to parse it just as it would
      // the packaged file.
      const std::string all = joined(check(dump_record(copy)));
      EXPECT_NE(all.find(c.problem), std::string::npos) << c.name << " gave:\n" << all;
    }
  }

  static Record* _opponents;
  static Record* _pool;
  static std::string* _root;
};

Record* RivalChecksTest::_opponents = nullptr;
Record* RivalChecksTest::_pool = nullptr;
std::string* RivalChecksTest::_root = nullptr;

// Returns a reference into the record, so an assignment through it changes the caller's copy.
// Indexes start at 0, and the first rival has to be Kael.
Record& rival(Record& file, size_t i) {
  return file["opponents"][i];
}
// The pool lies theme by theme with nine tiers each, so the index is theme * 9 + tier: deck 4 is
// tier 4 of the first theme, and deck 61 is 6 * 9 + 7, tier 7 of the seventh.
Record& deck(Record& file, size_t i) {
  return file["decks"][i];
}
// Index of the first pool entry or opponent whose deck fuses.
size_t first_fusing(const Record& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (!list[i]["extra"].empty()) return i;
  // Also the answer when no deck fuses, so a caller that must tell the two apart has to rule out
  // 0, as the opponents test does.
  return 0;
}

TEST_F(RivalChecksTest, PackagedFilesAreClean) {
  // The parsed record is dumped again instead of passing on the raw text, so the clean run takes
  // the same way as the damaged copies.
  const std::vector<std::string> o = opponents(dump_record(*_opponents));
  EXPECT_TRUE(o.empty()) << joined(o);
  const std::vector<std::string> p = pool(dump_record(*_pool));
  EXPECT_TRUE(p.empty()) << joined(p);
}

TEST_F(RivalChecksTest, BrokenFileShapes) {
  // The shapes go from the outside in: text cut off, a list at the top, the wrong type under the
  // key, an entry that is no object, and a well-formed list with too few rivals.
  const struct {
    const char* text;
    const char* problem;
  } shapes[] = {
      {"{\"opponents\": [", "no es JSON"},
      {"[1]", "\"opponents\""},
      {"{\"opponents\": {}}", "\"opponents\""},
      {"{\"opponents\": [7]}", "rival 0: no es un objeto"},
      {"{\"opponents\": []}", "al menos 12"},
  };
  for (const auto& s : shapes) {
    const std::string all = joined(opponents(s.text));
    EXPECT_NE(all.find(s.problem), std::string::npos) << s.text << " gave:\n" << all;
  }
  // The last shape holds one deck without any fields. The check must get past it and still report
  // the count against 72, which is eight themes of nine tiers.
  const struct {
    const char* text;
    const char* problem;
  } pools[] = {
      {"{\"decks\": ", "no es JSON"},
      {"{\"decks\": 3}", "\"decks\""},
      {"{\"decks\": [{}]}", "se esperan 72"},
  };
  for (const auto& s : pools) {
    const std::string all = joined(pool(s.text));
    EXPECT_NE(all.find(s.problem), std::string::npos) << s.text << " gave:\n" << all;
  }
}

// The index matters where a rule looks at the place in the list. The first rival must be gentle
// and have enough monsters, so those rows damage index 0. Skill and win reward must not fall along
// the list, so the low values go to index 6 and 11, where there are earlier rivals to compare
// with.
TEST_F(RivalChecksTest, DamagedOpponentsAreReported) {
  // Looked up instead of written in, so the fusion rows follow the packaged decks when these
  // change.
  const size_t fusing = first_fusing((*_opponents)["opponents"]);
  ASSERT_GT(fusing, 0u) << "some rival's deck fuses";
  expect_reported(
      *_opponents,
      {
          {"repeated id", [](Record& f) { rival(f, 2)["id"] = rival(f, 1)["id"]; }, "id repetido"},
          {"id with a path", [](Record& f) { rival(f, 1)["id"] = "../x"; }, "\"id\" vacío"},
          {"no name", [](Record& f) { rival(f, 1).erase("name"); }, "sin \"name\""},
          {"title without en", [](Record& f) { rival(f, 1)["title"].erase("en"); },
           "\"title\" sin texto \"en\""},
          {"plain desc", [](Record& f) { rival(f, 1)["desc"] = "x"; }, "\"desc\" no es un texto"},
          {"bad colour", [](Record& f) { rival(f, 1)["color"] = "#12345g"; }, "\"color\""},
          {"unknown style", [](Record& f) { rival(f, 1)["style"] = "loco"; }, "estilo desconocido"},
          {"style unused",
           [](Record& f) {
             // The rule is broken only when no rival is left with the style, so it is taken from
             // each one that has it.
             for (Record& r : f["opponents"])
               if (r["style"] == "defensivo") r["style"] = "equilibrado";
           },
           "estilo 'defensivo'"},
          {"first not gentle", [](Record& f) { rival(f, 0)["skill"] = 0.3; }, "no es suave"},
          {"skill falls", [](Record& f) { rival(f, 6)["skill"] = 0.01; }, "más baja"},
          {"skill above 1", [](Record& f) { rival(f, 11)["skill"] = 1.5; }, "\"skill\" fuera"},
          {"zero LP", [](Record& f) { rival(f, 1)["lp"] = 0; }, "\"lp\""},
          {"unknown sleeve", [](Record& f) { rival(f, 1)["sleeve"] = "nope"; }, "funda"},
          {"missing music", [](Record& f) { rival(f, 1)["music"] = "silence"; }, "música"},
          {"music outside audio", [](Record& f) { rival(f, 1)["music"] = "../../x"; }, "música"},
          {"negative reward", [](Record& f) { rival(f, 1)["reward_lose"] = -5; }, "reward_lose"},
          {"reward falls", [](Record& f) { rival(f, 11)["reward_win"] = 1; }, "reward_win"},
          {"disabled", [](Record& f) { rival(f, 1)["disabled"] = true; }, "desactivado"},
          {"kael renamed", [](Record& f) { rival(f, 0)["name"] = "Kaelo"; }, "no se llama Kael"},
          {"sera's music",
           [](Record& f) {
             // Found by id, so the row holds wherever this rival stands in the list.
             for (Record& r : f["opponents"])
               if (r["id"] == "sera") r["music"] = "duel";
           },
           "duel_sera"},
          {"nefer missing",
           [](Record& f) {
             // The rival stays in the list under another id, so the number of rivals is unchanged
             // and only the required id is missing.
             for (Record& r : f["opponents"])
               if (r["id"] == "nefer") r["id"] = "nefertiti";
           },
           "falta el rival 'nefer'"},
          {"short deck", [](Record& f) { rival(f, 1)["main"] = Record::object(); }, "mazo: "},
          {"unknown card", [](Record& f) { rival(f, 1)["main"]["99999999"] = 1; }, "mazo: "},
          {"zero copies", [](Record& f) { rival(f, 1)["main"]["10000001"] = 0; },
           "entero positivo"},
          {"fusion without extra",
           [fusing](Record& f) { rival(f, fusing)["extra"] = Record::object(); }, "no Extra Deck"},
          {"extra without material",
           [fusing](Record& f) {
             // The main deck is left alone and, being clean before, has its fusion spell. What is
             // lacking is therefore a material and not the spell, which is a separate message.
             rival(f, fusing)["extra"] = Record::object({{"40000008", 1}});  // no dinosaurs
           },
           "falta el material"},
          {"extra without fusion spell", [](Record& f) { rival(f, 0)["extra"]["40000001"] = 1; },
           "sin magia de Fusión"},
          {"first deck of spells", [](Record& f) { rival(f, 0)["main"] = rival(f, 11)["main"]; },
           "pocos monstruos"},
          {"tutorial copy over the limit",
           [](Record& f) {
             // Two monsters at three copies: the spells turn into copies past the limit.
             Record main = Record::object({{"10000001", 3}, {"10000157", 3}});
             for (const char* id : {"20000005", "20000031", "20000043", "20000008", "20000032",
                                    "20000046", "30000010", "20000041", "20000006", "20000050",
                                    "30000001", "20000027", "20000007", "20000009"})
               main[id] = 2;
             // The deck comes to 42 cards: 2 * 3 monsters, 14 * 2 from the loop, and 3 + 3 + 2
             // here.
             main["20000015"] = 3;
             main["20000044"] = 3;
             main["30000011"] = 2;
             rival(f, 0)["main"] = main;
           },
           "copia del tutorial"},
      },
      &RivalChecksTest::opponents);
}

// Decks 0, 3 and 4 are damaged where a rule depends on the tier, since each of these has its own
// demand on the prize card. Swapping decks 0 and 9 exchanges the lowest tiers of the first two
// themes, so both end up under the wrong theme.
TEST_F(RivalChecksTest, DamagedPoolIsReported) {
  // The boss slots: ignarok fuego 6 (index 6), volthar maquinas 7 (61).
  expect_reported(
      *_pool,
      {
          {"one deck short", [](Record& f) { f["decks"].erase(f["decks"].size() - 1); },
           "71 mazo(s)"},
          {"themes swapped", [](Record& f) { std::swap(f["decks"][0], f["decks"][9]); },
           "\"theme\" no es 'fuego'"},
          {"repeated name", [](Record& f) { deck(f, 5)["name"] = deck(f, 4)["name"]; },
           "nombre repetido"},
          {"no name", [](Record& f) { deck(f, 5)["name"] = ""; }, "sin \"name\""},
          {"title without en",
           [](Record& f) {
             deck(f, 5)["title"] = {{"es", "x"}};
           },
           "\"title\" sin texto \"en\""},
          {"bad colour", [](Record& f) { deck(f, 5)["color"] = "red"; }, "\"color\""},
          {"unknown sleeve", [](Record& f) { deck(f, 5)["sleeve"] = "nope"; }, "funda"},
          {"too many copies", [](Record& f) { deck(f, 5)["main"]["10000001"] = 4; }, "máximo 3"},
          {"fusion in main", [](Record& f) { deck(f, 5)["main"]["40000001"] = 1; }, "Extra Deck"},
          {"no monsters",
           [](Record& f) {
             // Filled as a separate record and assigned at the end, because the loop below walks
             // the very record that it replaces.
             Record main = Record::object();
             // Keeps the cards whose id starts with 2 or 3, at three copies each, and so drops the
             // monsters.
             for (const auto& [id, n] : deck(f, 5)["main"].items())
               if (id.starts_with("2") || id.starts_with("3")) main[id] = 3;
             // Ten more ids at three copies bring at least 30 cards whatever the loop kept. The
             // count is set and not added to, so an id that is already there stays at three and
             // does not become six.
             for (const char* id : {"20000005", "20000031", "20000043", "20000008", "20000032",
                                    "20000046", "30000010", "20000041", "20000006", "20000050"})
               main[id] = 3;
             deck(f, 5)["main"] = main;
           },
           "menos de 12 monstruos"},
          {"tier 0 all common",
           [](Record& f) {
             // Thirteen cards at three copies and a single one make 40. All are common, so nothing
             // in the deck is rare enough for the tier 0 prize.
             deck(f, 0)["main"] = Record::object({{"10000001", 3},
                                                  {"10000157", 3},
                                                  {"10000106", 3},
                                                  {"10000194", 3},
                                                  {"10000110", 3},
                                                  {"10000196", 3},
                                                  {"10000081", 3},
                                                  {"10000010", 3},
                                                  {"10000043", 3},
                                                  {"10000077", 3},
                                                  {"10000103", 3},
                                                  {"10000161", 3},
                                                  {"10000163", 3},
                                                  {"10000117", 1}});
           },
           "rareza rare o más para el premio del nivel 0"},
          {"tier 4 without ultra",
           [](Record& f) {
             // The loop head has no step, because erase makes the current iterator invalid and
             // returns the next one. Each pass therefore either erases or advances, never both.
             for (auto it = deck(f, 4)["main"].begin(); it != deck(f, 4)["main"].end();) {
               const CardData* c = CardDB::get().get_card(it.key());
               // Rarities above ULTRA have to go too, since the prize may be of that rarity or
               // higher. An id without card data gives null and is left in place.
               if (c && c->rarity >= Rarity::ULTRA) {
                 it = deck(f, 4)["main"].erase(it);
               } else {
                 ++it;
               }
             }
           },
           "rareza ultra o más para el premio del nivel 4"},
          {"tier 3 without a super monster",
           [](Record& f) {
             for (auto it = deck(f, 3)["main"].begin(); it != deck(f, 3)["main"].end();) {
               const CardData* c = CardDB::get().get_card(it.key());
               // Other cards of SUPER rarity stay in the deck on purpose of the rule: the tier 3
               // prize must be a monster, so they must not satisfy it.
               if (c && c->is_monster() && c->rarity >= Rarity::SUPER) {
                 it = deck(f, 3)["main"].erase(it);
               } else {
                 ++it;
               }
             }
           },
           "carta de monstruo de rareza super o más para el premio del nivel 3"},
          {"boss prize tied",
           [](Record& f) { deck(f, 61)["main"]["10000128"] = 1; },  // a second star machine
           "no destaca"},
      },
      &RivalChecksTest::pool);
}

}  // namespace
