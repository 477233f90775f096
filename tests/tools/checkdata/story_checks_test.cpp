// The story check over a temporary resource root: the packaged story with the packaged
// cards is clean, and each kind of damage to a copy of it is reported.
#include "tools/checkdata/story_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "cards/card_db.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "modes/story.h"
#include "tests/duel/kit/test_card_root.h"

namespace {

// The packaged story is parsed once, and each case writes its own text to Story::PATH in a
// temporary root before StoryChecks::story runs on the shared CardDB. The whole story must give no
// problems and still be readable through Story afterwards. Files of the wrong shape and damaged
// copies must each give a message with the expected part in it. The suite installs the cards once
// and resets Story when it is done.
Record read_source(const std::string& rel) {
  std::string text;
  EXPECT_EQ(Files::read(Files::join(ORVANDE_TEST_SOURCE_DIR, rel), text), "") << rel;
  std::optional<Record> r = parse_record(text);
  EXPECT_TRUE(r) << rel;
  return r ? *r : Record::object();
}

class StoryChecksTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    _story = new Record(read_source(Story::PATH));
    _root = new std::string(TestCardRoot::install(
        "storychk", get_arr(read_source(CardDB::DATA_PATH), "cards", 100000)));
    // The root gets a pack file without packs, so a clean result here does not rest on the
    // packaged ones.
    write("data/packs.json", "{\"packs\": []}");
    Files::make_dirs(Files::join(*_root, "audio"));
    // Track names come from the source tree, so a new track needs no change here. The files are
    // empty, as the check has to accept a track by its name.
    for (const std::string& name : Files::list(Files::join(ORVANDE_TEST_SOURCE_DIR, "audio")))
      if (name.starts_with("music_")) write("audio/" + name, "");
  }
  static void TearDownTestSuite() {
    TestCardRoot::remove(*_root);
    // Story is used through static calls and so outlives this fixture. It is reset because the
    // root it was read from has just been removed.
    Story::reset();
    delete _root;
    delete _story;
  }
  static void write(const std::string& rel, const std::string& text) {
    ASSERT_EQ(AtomicFile::write(Files::join(*_root, rel), text), "");
  }
  // The check is handed the database and not the text, so the file has to be in place before the
  // call.
  static std::vector<std::string> check_text(const std::string& text) {
    write(Story::PATH, text);
    return StoryChecks::story(CardDB::get());
  }
  // Like boss_node, returns a reference into the story passed in, so a damage made through it
  // lands in the copy of the case. The chapter must have at least one node.
  static Record& first_node(Record& story) { return story["chapters"][0]["nodes"][0]; }
  // The boss is by rule the last node of a chapter. The rows "boss too early" and "last not boss"
  // break that rule from either side.
  static Record& boss_node(Record& story) { return story["chapters"][0]["nodes"].back(); }

  static Record* _story;
  static std::string* _root;
};

Record* StoryChecksTest::_story = nullptr;
std::string* StoryChecksTest::_root = nullptr;

std::string joined(const std::vector<std::string>& problems) {
  std::string out;
  for (const std::string& p : problems) out += p + "\n";
  return out;
}

TEST_F(StoryChecksTest, PackagedStoryIsClean) {
  const std::vector<std::string> problems = check_text(dump_record(*_story));
  EXPECT_TRUE(problems.empty()) << joined(problems);
  // Asked after check_text, since it is the state left behind by the check that counts here.
  EXPECT_GT(Story::nodes().size(), 0u) << "the check leaves the story readable";
}

TEST_F(StoryChecksTest, BrokenFileShapes) {
  // A missing chapter list, an object in its place and an empty list must all lead to the same
  // complaint. Further in, the messages give the position of the bad chapter or node, counted from
  // 0.
  struct Case {
    const char* text;
    const char* problem;
  } cases[] = {
      {"{\"chapters\": [", "no es JSON"},
      {"[1, 2]", "no es un objeto"},
      {"{\"prologue\": []}", "\"chapters\""},
      {"{\"chapters\": {}}", "\"chapters\""},
      {"{\"chapters\": []}", "\"chapters\""},
      {"{\"chapters\": [7]}", "capítulo 0: no es un objeto"},
      {"{\"chapters\": [{\"nodes\": []}]}", "\"nodes\""},
      {"{\"chapters\": [{\"nodes\": [\"x\"]}]}", "nodo 0: no es un objeto"},
  };
  for (const Case& c : cases) {
    const std::string all = joined(check_text(c.text));
    EXPECT_NE(all.find(c.problem), std::string::npos) << c.text << " gave:\n" << all;
  }
}

// The rows for falling skill and LP damage the first node of the second chapter. What comes before
// it is the end of the first chapter, so 0.0 and 100 are reported only if the comparison runs
// across the chapter border and does not start afresh.
TEST_F(StoryChecksTest, DamagedNodesAreReported) {
  struct Case {
    const char* name;
    // Gets the whole story and not just a node, because some rows reach into the prologue, another
    // chapter or the chapter list itself.
    std::function<void(Record&)> damage;
    const char* problem;
  } cases[] = {
      {"repeated id", [](Record& s) { s["chapters"][0]["nodes"][1]["id"] = first_node(s)["id"]; },
       "id repetido"},
      {"no id", [](Record& s) { first_node(s).erase("id"); }, "sin \"id\""},
      {"wrong chapter", [](Record& s) { first_node(s)["chapter"] = 2; }, "\"chapter\" no es 0"},
      {"wrong index", [](Record& s) { first_node(s)["index"] = 5; }, "\"index\" no es 0"},
      {"boss too early", [](Record& s) { first_node(s)["boss"] = true; }, "solo el último"},
      {"last not boss", [](Record& s) { boss_node(s)["boss"] = false; }, "no es jefe"},
      {"no rival", [](Record& s) { first_node(s).erase("rival"); }, "\"rival\""},
      {"empty name", [](Record& s) { first_node(s)["rival"]["name"] = ""; }, "no tiene nombre"},
      {"skill above 1", [](Record& s) { first_node(s)["rival"]["skill"] = 1.5; }, "\"skill\""},
      {"skill as text", [](Record& s) { first_node(s)["rival"]["skill"] = "0.5"; }, "\"skill\""},
      {"zero LP", [](Record& s) { first_node(s)["rival"]["lp"] = 0; }, "\"lp\""},
      {"unknown sleeve", [](Record& s) { first_node(s)["rival"]["sleeve"] = "nope"; },
       "funda desconocida 'nope'"},
      {"missing music", [](Record& s) { first_node(s)["rival"]["music"] = "silence"; },
       "música 'silence'"},
      {"music outside audio", [](Record& s) { first_node(s)["rival"]["music"] = "../data/x"; },
       "música"},
      {"short deck", [](Record& s) { first_node(s)["main"] = Record::object(); }, "mazo: "},
      {"unknown card", [](Record& s) { first_node(s)["main"]["99999999"] = 1; }, "mazo: "},
      {"extra not counts", [](Record& s) { first_node(s)["extra"] = Record::array(); },
       "\"extra\""},
      {"unknown reward", [](Record& s) { boss_node(s)["reward_card"] = "99999999"; },
       "\"reward_card\" desconocida"},
      {"unknown cosmetic",
       [](Record& s) { boss_node(s)["cosmetics"] = Record::array({"sleeve:nope"}); },
       "cosmético desconocido"},
      {"cosmetic without kind",
       [](Record& s) { boss_node(s)["cosmetics"] = Record::array({"ember"}); },
       "cosmético desconocido"},
      {"empty pre", [](Record& s) { first_node(s)["pre"] = Record::array(); },
       "\"pre\" está vacío"},
      {"no pre", [](Record& s) { first_node(s).erase("pre"); }, "falta el diálogo \"pre\""},
      {"line without es", [](Record& s) { first_node(s)["win"][0].erase("es"); },
       "\"win\" línea 0 sin texto \"es\""},
      {"prologue without es", [](Record& s) { s["prologue"][0]["es"] = ""; }, "prólogo"},
      {"line without en", [](Record& s) { first_node(s)["win"][0].erase("en"); },
       "\"win\" línea 0 sin texto \"en\""},
      {"intro without en", [](Record& s) { s["chapters"][1]["intro"][0]["en"] = ""; },
       "\"intro\" línea 0 sin texto \"en\""},
      {"no win", [](Record& s) { first_node(s).erase("win"); }, "falta el diálogo \"win\""},
      {"empty lose", [](Record& s) { first_node(s)["lose"] = Record::array(); },
       "\"lose\" está vacío"},
      {"chapter title without en", [](Record& s) { s["chapters"][0]["title"].erase("en"); },
       "\"title\" sin texto \"en\""},
      {"plain place", [](Record& s) { s["chapters"][0]["place"] = "Muelles"; },
       "\"place\" no es un texto"},
      {"rival title without en", [](Record& s) { first_node(s)["rival"]["title"].erase("en"); },
       "\"title\" sin texto \"en\""},
      {"bad rival colour", [](Record& s) { first_node(s)["rival"]["color"] = "naranja"; },
       "\"color\" del rival"},
      {"skill falls", [](Record& s) { s["chapters"][1]["nodes"][0]["rival"]["skill"] = 0.0; },
       "\"skill\" del rival baja"},
      {"LP falls", [](Record& s) { s["chapters"][1]["nodes"][0]["rival"]["lp"] = 100; },
       "\"lp\" del rival baja"},
      {"no mirror",
       [](Record& s) {
         // The complaint is about a story without any mirror rival, so the flag is cleared in
         // every node of every chapter.
         for (Record& c : s["chapters"])
           for (Record& n : c["nodes"]) n["rival"]["mirror"] = false;
       },
       "\"mirror\""},
      {"boss without card", [](Record& s) { boss_node(s).erase("reward_card"); },
       "no da \"reward_card\""},
      {"boss without cosmetic", [](Record& s) { boss_node(s)["cosmetics"] = Record::array(); },
       "no da \"cosmetics\""},
      {"first chapter short",
       [](Record& s) {
         // A reference, so that the erase and the new numbers below change the story itself.
         Record& nodes = s["chapters"][0]["nodes"];
         nodes.erase(0);
         // The remaining nodes have moved down one place, so each index is written again to match
         // its position. Without this they would be wrong as well, and the case would no longer be
         // about the chapter's length alone, which now misses the 4 that "story_1" asks for.
         for (size_t i = 0; i < nodes.size(); ++i) nodes[i]["index"] = i;
       },
       "\"story_1\" pide 4"},
      {"last chapter gone", [](Record& s) { s["chapters"].erase(s["chapters"].size() - 1); },
       "\"story_5\" pide 20"},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so damages do not add up from one row to the next.
    Record story = *_story;
    c.damage(story);
    const std::string all = joined(check_text(dump_record(story)));
    // The whole joined list is searched, because one damage can bring several messages and their
    // order does not matter here.
    EXPECT_NE(all.find(c.problem), std::string::npos) << c.name << " gave:\n" << all;
  }
}

}  // namespace
