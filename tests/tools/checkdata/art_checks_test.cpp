// checkdata's picture check: a card without a packaged picture, or with an empty one, is
// reported by id; any extension the art store reads counts; the packaged set is complete.
#include "tools/checkdata/art_checks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "cards/card_db.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"

namespace {

// Each test loads cards through a CardDB of its own and looks at the problem list that
// ArtChecks::pictures returns. For the made-up cases the pictures are written first and run()
// comes last, because it writes the card file, loads it and checks in one go. The final test
// points the same check at the source tree, so there the packaged data itself is under test.
std::string monster(const std::string& id, const std::string& name) {
  return R"({"id": ")" + id + R"(", "name": ")" + name +
         R"(", "kind": "monster", "text": "Sin efecto.", "text_en": "No effect.",
             "rarity": "common", "frame": "normal", "attribute": "fire", "race": "dragon",
             "level": 4, "atk": 1000, "def": 1000})";
}

class ArtChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/orvande_artcheck_XXXXXX";
    // mkdtemp replaces the six X in the array itself, so tmpl has to be a writable array and not a
    // pointer to a literal.
    root = mkdtemp(tmpl);
    Files::make_dirs(Files::join(root, "data"));
    Files::make_dirs(Files::join(root, "art_pub"));
  }
  void TearDown() override { Files::remove_tree(root); }
  std::vector<std::string> run(const std::string& cards) {
    EXPECT_EQ(AtomicFile::write(Files::join(root, "data/cards.json"),
                                R"({"version": 1, "cards": [)" + cards + "]}"),
              "");
    auto db = std::make_shared<CardDB>(root, "/nonexistent-user-root");
    // Set before load_all, so that the load already runs with the switch off.
    db->set_custom_enabled(false);
    db->load_all();
    return ArtChecks::pictures(*db);
  }
  void picture(const std::string& name, const std::string& bytes) {
    ASSERT_EQ(AtomicFile::write(Files::join(root, "art_pub/" + name), bytes), "");
  }
  std::string root;
};

TEST_F(ArtChecksTest, ACardWithoutAPictureOrWithAnEmptyOneIsReported) {
  // Neither these bytes nor the PNG ones below can be decoded, yet both cards must pass: a
  // non-empty file with a right extension is enough.
  picture("10000001.webp", "RIFF....WEBP");
  picture("10000002.png", "\x89PNG....");
  picture("10000003.jpg", "");
  // A file of another extension, or a folder of the card's name, is no picture.
  picture("10000004.gif", "GIF89a");
  Files::make_dirs(Files::join(root, "art_pub/10000005.png"));
  const std::vector<std::string> p =
      run(monster("10000001", "Uno") + "," + monster("10000002", "Dos") + "," +
          monster("10000003", "Tres") + "," + monster("10000004", "Cuatro") + "," +
          monster("10000005", "Cinco") + "," + monster("10000006", "Seis"));
  // Six cards less the two with good pictures leave four problems, in the order of the cards, so
  // p[0] belongs to the third card.
  ASSERT_EQ(p.size(), 4u);
  EXPECT_NE(p[0].find("10000003 (Tres)"), std::string::npos);
  EXPECT_NE(p[0].find("vacía"), std::string::npos);
  EXPECT_NE(p[1].find("10000004 (Cuatro)"), std::string::npos);
  EXPECT_NE(p[1].find("no tiene imagen"), std::string::npos);
  EXPECT_NE(p[2].find("10000005"), std::string::npos);
  EXPECT_NE(p[3].find("10000006"), std::string::npos);
}

TEST_F(ArtChecksTest, ThePackagedCardsAllHaveTheirPictures) {
  auto db = std::make_shared<CardDB>(ORVANDE_TEST_SOURCE_DIR, "/nonexistent-user-root");
  db->set_custom_enabled(false);
  db->load_all();
  // An empty database would have no problems to report, so without this the next line could pass
  // for nothing.
  ASSERT_GT(db->count(), 500);
  EXPECT_EQ(ArtChecks::pictures(*db), std::vector<std::string>());
}

}  // namespace
