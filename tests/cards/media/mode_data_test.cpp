// The story data the image slots read.
#include <filesystem>
#include <set>

#include "cards/deck_data.h"
#include "engine/base/translation.h"
#include "media_fixture.h"
#include "modes/story.h"

namespace {

// The base fixture empties the Story cache before and after the test body, so a story file written
// inside a test is not hidden by data an earlier test loaded.
class StoryTest : public media::Fixture {};

TEST_F(StoryTest, MissingOrDamagedFileHasNoNodes) {
  EXPECT_TRUE(Story::nodes().empty());
  EXPECT_TRUE(Story::chapters().empty());
  EXPECT_TRUE(Story::data()["prologue"].empty());
  // The reads above ran with no file present. Dropping their result makes the next lookup read the
  // file written below; otherwise the last check could pass on what was kept from the missing
  // file.
  Story::reset();
  // This is valid JSON with the wrong shape: an array at the top where an object is expected. It
  // must count as damaged and give no nodes.
  write_file(res + "/data/story.json", "[1, 2]");
  EXPECT_TRUE(Story::nodes().empty());
}

TEST_F(StoryTest, NodesInChapterOrder) {
  write_file(res + "/data/story.json", R"({"prologue": [{"w": "N", "es": "Hola"}], "chapters": [
    {"title": {"es": "Uno", "en": "One"}, "nodes": [{"id": "a"}, {"id": "b"}]},
    {"title": "Dos", "nodes": [{"id": "c", "rival": {"name": "Cira"}}]}]})");
  // Nodes are flattened across chapters in file order: a and b from the first, c from the second,
  // so index 2 is c.
  ASSERT_EQ(Story::nodes().size(), 3u);
  EXPECT_EQ(Story::nodes()[2]["id"], "c");
  EXPECT_EQ(Story::node("c")["rival"]["name"], "Cira");
  EXPECT_TRUE(Story::node("zz").empty());
  const Record chapters = Story::chapters();
  EXPECT_EQ(Story::txt(chapters[0]["title"]), "Uno");
  EXPECT_EQ(Story::txt(chapters[1]["title"]), "Dos");
  Translation::set_locale("en");
  EXPECT_EQ(Story::txt(chapters[0]["title"]), "One");
  EXPECT_EQ(Story::line_text(Story::data()["prologue"][0]), "Hola");  // "es" is the fallback
  Translation::set_locale("es");
  // The fallback works one way. Spanish stands in for a missing English text, but with the locale
  // on "es" a record holding only "en" gives an empty string.
  EXPECT_EQ(Story::txt(Record{{"en", "only"}}), "");
  EXPECT_EQ(Story::line_text(Record{{"w", "T"}}), "");
}

}  // namespace

namespace {

// The packaged story file: unique node ids, chapter and index fields that match their place,
// legal rival decks and reward cards that exist.
TEST(PackagedStory, NodesAndDecksAreSound) {
  const std::string src = ORVANDE_TEST_SOURCE_DIR;
  auto db = std::make_shared<CardDB>(src, std::filesystem::temp_directory_path().string());
  db->set_custom_enabled(false);
  db->start();
  CardDB::install(db);
  Story::reset();
  std::set<std::string> ids;
  const Record chapters = Story::chapters();
  ASSERT_GE(chapters.size(), 3u);
  int number = 0;
  for (size_t c = 0; c < chapters.size(); ++c) {
    const Record nodes = get_arr(chapters[c], "nodes", 100);
    ASSERT_FALSE(nodes.empty());
    for (size_t i = 0; i < nodes.size(); ++i, ++number) {
      const Record& n = nodes[i];
      const std::string id = get_str(n, "id");
      EXPECT_TRUE(ids.insert(id).second) << id;
      // The -1 given for a missing field can equal no position, so a node without "chapter" or
      // "index" fails here instead of passing as the first one.
      EXPECT_EQ(get_int(n, "chapter", -1, -1, 99), static_cast<int64_t>(c)) << id;
      EXPECT_EQ(get_int(n, "index", -1, -1, 99), static_cast<int64_t>(i)) << id;
      // The boss flag must be set on the last node of a chapter and on no other: with five nodes,
      // only i = 4 may carry it.
      EXPECT_EQ(get_bool(n, "boss", false), i + 1 == nodes.size()) << id;
      EXPECT_FALSE(get_str(get_obj(n, "rival"), "name").empty()) << id;
      EXPECT_FALSE(get_arr(n, "pre", 100).empty()) << id;
      const DeckData deck = DeckData::from_counts(id, get_obj(n, "main"), get_obj(n, "extra"));
      EXPECT_TRUE(deck.validate_with(*db).empty())
          << id << ": " << Record(deck.validate_with(*db)).dump();
      if (const std::string card = get_str(n, "reward_card"); !card.empty()) {
        EXPECT_TRUE(db->has_card(card)) << id;
      }
    }
  }
  EXPECT_EQ(Story::nodes().size(), static_cast<size_t>(number));
  // This test uses no fixture, so it drops the story data and the installed database itself; later
  // tests in the same process would otherwise start with the packaged ones.
  Story::reset();
  CardDB::install(nullptr);
}

}  // namespace
