/*
 * Checks what CardPublisher::publish leaves on disk and what it reports back. Tests place files in
 * the resource and user folders, publish into a scratch folder, then compare the returned record
 * with the entries read back from the archives. The small archive holds card data, a lock flag and
 * art; the project archive holds the source tree as well. Later cases break one input or output at
 * a time and check how the failure is reported.
 */
#include "cards/card_publisher.h"

#include <filesystem>

#include "periphery_fixture.h"

namespace {

class CardPublisherTest : public periphery::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    out = base + "/out";
    art = user + "/art";
    // The art folder is set through a static call, so a value set in one test would carry over
    // into the next unless it is set again here.
    CardPublisher::set_art_dir("");
  }
  void put(const std::string& rel, const std::string& bytes) {
    AtomicFile::write(res + "/" + rel, bytes);
  }
  // The EXPECT checks do not stop a test, so a missing or damaged archive gives a short list.
  // Callers compare the names with ASSERT_EQ before they index into it.
  std::vector<ZipArchive::Entry> entries(const std::string& zip) {
    std::string bytes;
    EXPECT_EQ(Files::read(out + "/" + zip, bytes), "");
    std::vector<ZipArchive::Entry> list;
    EXPECT_EQ(ZipArchive::read(bytes, list), "");
    return list;
  }
  static std::vector<std::string> names(const std::vector<ZipArchive::Entry>& list) {
    std::vector<std::string> n;
    for (const auto& e : list) n.push_back(e.name);
    return n;
  }
  std::string out, art;
};

TEST_F(CardPublisherTest, LockedCopyWritesNothing) {
  put("data/locked.flag", "locked");
  // SetUp has already started a database without the flag, so a new one must be started for the
  // lock to be noticed.
  reload();
  const Record r = CardPublisher::publish(out);
  EXPECT_FALSE(r["ok"].get<bool>());
  EXPECT_EQ(r["error"], "Esta copia está bloqueada: no se pueden editar las cartas");
  EXPECT_FALSE(Files::exists(out));
}

TEST_F(CardPublisherTest, SmallArchiveWithoutEdits) {
  const Record r = CardPublisher::publish(out, false);
  EXPECT_TRUE(r["ok"].get<bool>()) << r.dump();
  // "cards" counts edited cards, not the nine in the database.
  EXPECT_EQ(r["cards"], 0);
  EXPECT_EQ(r["art"], 0);
  EXPECT_EQ(r["dir"], out);
  EXPECT_FALSE(r["full_zip"].get<bool>());
  const auto list = entries(CardPublisher::SMALL_ZIP);
  // The flag is in the archive even though the resource folder has none, so it is written by the
  // publisher and not copied.
  ASSERT_EQ(names(list), std::vector<std::string>({"data/cards.json", "data/locked.flag"}));
  EXPECT_EQ(list[0].bytes, CardDB::get().baked_json());
  EXPECT_EQ(list[1].bytes, "locked");
}

TEST_F(CardPublisherTest, ArtFilesAndEditedCards) {
  ASSERT_EQ(CardDB::get().set_custom("10000001", {{"atk", 2500}}), "");
  // The upper-case extension must be accepted and the name kept as it is. The text file and the
  // folder named like an image are both passed over, which leaves an art count of 1.
  AtomicFile::write(art + "/x.PNG", "png-bytes");
  AtomicFile::write(art + "/notes.txt", "no");
  Files::make_dirs(art + "/sub.png");
  const Record r = CardPublisher::publish(out, false);
  EXPECT_TRUE(r["ok"].get<bool>());
  EXPECT_EQ(r["cards"], 1);
  EXPECT_EQ(r["art"], 1);
  const auto list = entries(CardPublisher::SMALL_ZIP);
  ASSERT_EQ(names(list),
            std::vector<std::string>({"data/cards.json", "data/locked.flag", "art_pub/x.PNG"}));
  EXPECT_EQ(list[2].bytes, "png-bytes");
  // No fixture card contains 2500, so finding it proves that the edit reached the published data.
  EXPECT_NE(list[0].bytes.find("2500"), std::string::npos);
}

TEST_F(CardPublisherTest, ExportedBuildWritesOnlyTheSmallArchive) {
  // The full archive is asked for but not made, because the resource folder has no CMakeLists.txt.
  // The next test adds that file and gets one.
  const Record r = CardPublisher::publish(out, true);
  EXPECT_TRUE(r["ok"].get<bool>());
  EXPECT_FALSE(r["full_zip"].get<bool>());
  EXPECT_FALSE(Files::exists(out + "/" + CardPublisher::FULL_ZIP));
}

TEST_F(CardPublisherTest, ProjectArchiveOrderAndSkips) {
  put("CMakeLists.txt", "project");
  put("a/z.txt", "z");
  // Only a top-level tests folder is left out, so this nested one stays. The same goes for the
  // nested cards.json below, while a locked.flag is dropped even here.
  put("a/b/tests/t.txt", "t");
  put("a/b/cards.json", "other cards");
  put("a/b/locked.flag", "x");
  put("a/b/pack.zip", "zip");
  put("a/b/pack.ZIP", "zip");
  put("a/.secret", "hidden");
  put("a/.cache/c.txt", "hidden folder");
  put("tests/t.txt", "top tests");
  put("tools/x.txt", "tools");
  put("art_pub/old.png", "old art");
  put("build/o.txt", "build");
  put("build-mine/o.txt", "build");
  put(".git/HEAD", "git");
  put("data/plantilla_cartas.csv", "template");
  put("data/extra.json", "{}");
  AtomicFile::write(art + "/y.png", "art");
  const Record r = CardPublisher::publish(out, true);
  ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
  EXPECT_TRUE(r["full_zip"].get<bool>());
  const std::vector<std::string> expected = {
      "proyecto/a/b/tests/t.txt", "proyecto/a/b/cards.json",         "proyecto/a/z.txt",
      "proyecto/data/extra.json", "proyecto/data/id_migracion.json", "proyecto/data/packs.json",
      "proyecto/CMakeLists.txt",  "proyecto/data/cards.json",        "proyecto/data/locked.flag",
      "proyecto/art_pub/y.png",
  };
  EXPECT_EQ(names(entries(CardPublisher::FULL_ZIP)), expected);
}

TEST_F(CardPublisherTest, UnreadableArtIsReportedNotOk) {
  Files::make_dirs(art);
  // A link to a missing target is listed under an image name but cannot be read. The readable
  // picture is still counted and the archive still written.
  std::filesystem::create_symlink(art + "/missing-target.png", art + "/gone.png");
  AtomicFile::write(art + "/fine.png", "ok");
  const Record r = CardPublisher::publish(out, false);
  EXPECT_FALSE(r["ok"].get<bool>());
  EXPECT_EQ(r["failed"], Record({art + "/gone.png"}));
  EXPECT_EQ(r["error"], "No se pudieron publicar estos archivos: " + art + "/gone.png");
  EXPECT_EQ(r["art"], 1);
  EXPECT_TRUE(Files::exists(out + "/" + CardPublisher::SMALL_ZIP));
}

TEST_F(CardPublisherTest, UnwritableProjectArchiveIsReported) {
  put("CMakeLists.txt", "project");
  // A folder with something in it now sits at the archive's path, so no file can be written there
  // or renamed over it.
  Files::make_dirs(out + "/" + CardPublisher::FULL_ZIP + "/blocker");
  const Record r = CardPublisher::publish(out, true);
  EXPECT_FALSE(r["ok"].get<bool>());
  EXPECT_FALSE(r["full_zip"].get<bool>());
  EXPECT_EQ(r["failed"], Record({out + "/" + CardPublisher::FULL_ZIP}));
}

TEST_F(CardPublisherTest, OutputFolderThatCannotBeMade) {
  AtomicFile::write(base + "/plain-file", "x");
  // The parent is a regular file, so no folder can be created beneath it.
  const Record r = CardPublisher::publish(base + "/plain-file/out", false);
  EXPECT_FALSE(r["ok"].get<bool>());
  EXPECT_EQ(r["error"], "No se pudo crear el archivo de publicación");
}

}  // namespace
