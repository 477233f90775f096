// The story data the image slots read.
#include "modes/story.h"

#include "engine/base/translation.h"
#include "media_fixture.h"

namespace {

class StoryTest : public media::Fixture {};

TEST_F(StoryTest, MissingOrDamagedFileHasNoNodes) {
  EXPECT_TRUE(Story::nodes().empty());
  EXPECT_TRUE(Story::chapters().empty());
  EXPECT_TRUE(Story::data()["prologue"].empty());
  Story::reset();
  write_file(res + "/data/story.json", "[1, 2]");
  EXPECT_TRUE(Story::nodes().empty());
}

TEST_F(StoryTest, NodesInChapterOrder) {
  write_file(res + "/data/story.json", R"({"prologue": [{"w": "N", "es": "Hola"}], "chapters": [
    {"title": {"es": "Uno", "en": "One"}, "nodes": [{"id": "a"}, {"id": "b"}]},
    {"title": "Dos", "nodes": [{"id": "c", "rival": {"name": "Cira"}}]}]})");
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
  EXPECT_EQ(Story::txt(Record{{"en", "only"}}), "");
  EXPECT_EQ(Story::line_text(Record{{"w", "T"}}), "");
}

}  // namespace
