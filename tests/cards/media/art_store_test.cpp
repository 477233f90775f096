/*
 * Checks how card pictures are cropped, loaded, looked up, saved and imported, using real files in
 * the folders that the shared fixture provides. A lookup turns a card id into a file, from the
 * user's art folder, the published folder, a zip pack or the card's own packaged art, then loads
 * it and fits it to the card's shape. Each card has two picture modes, the art window and the
 * whole card, told apart by the `_full` ending of the file name. The store keeps textures and
 * folder listings between lookups, so the last tests change files behind its back and move a fake
 * clock to see when it looks again. Any test that sets that clock must restore it, because the
 * clock is shared by the whole process.
 */
#include "cards/media/art_store.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>

#include "cards/card_db.h"
#include "cards/media/art_folders.h"
#include "engine/base/clock.h"
#include "engine/base/zip_archive.h"
#include "media_fixture.h"

namespace {

using media::encoded;
using media::picture;

// `base` is the fixture's root folder and `res` the resource folder. Files written there stand in
// for what a player or an installation would supply, and `reload` is called after changing the
// card data or the lock flag.
class ArtStoreTest : public media::Fixture {
 protected:
  std::string art() { return ArtStore::dir(); }
  // Looks the card up afresh on each call, so no test carries a card pointer across `reload`.
  const CardData* card(const char* id) { return CardDB::get().get_card(id); }
  void make_pack(const std::string& name, const std::vector<ZipArchive::Entry>& entries) {
    std::string err;
    const std::string bytes = ZipArchive::write(entries, err);
    // An ASSERT in a helper leaves only the helper. The test itself goes on, without the archive,
    // and fails again at its own checks.
    ASSERT_EQ(err, "");
    write_file(res + "/art_zips/" + name, bytes);
  }
};

// The crop is the largest rectangle of the output's shape that fits the source, divided by the
// zoom; ox and oy from 0 to 1 then share out the space left over. For 1000x500 in the 480x392 art
// window the width is 500 * 480 / 392 = 612, leaving 388 columns: ox 0.5 starts at 194, ox 1 at
// 388. With zoom 2 on 1000x1000 the crop is 500x408, and oy 1 puts its top at 592, against the
// bottom edge.
TEST(ArtStoreCrop, Rectangles) {
  struct Case {
    QSize source;
    double zoom, ox, oy;
    bool full;
    QRect expected;
  } cases[] = {
      {{1000, 1000}, 1, 0.5, 0.5, false, {0, 92, 1000, 817}},
      {{1000, 1000}, 1, 0.5, 0.5, true, {156, 0, 688, 1000}},
      {{1000, 500}, 1, 0.5, 0.5, false, {194, 0, 612, 500}},
      {{1000, 500}, 0.5, 0.5, 0.5, false, {194, 0, 612, 500}},  // zoom below 1 counts as 1
      {{1000, 500}, 1, 2.0, 0.5, false, {388, 0, 612, 500}},    // ox limited to 1
      {{1000, 500}, 1, -3, 0.5, false, {0, 0, 612, 500}},
      {{1000, 1000}, 2, 0, 1, false, {0, 592, 500, 408}},
      {{1, 1}, 10, 0.5, 0.5, true, {0, 0, 1, 1}},  // never below one pixel
  };
  for (const Case& c : cases)
    EXPECT_EQ(ArtStore::crop_rect(c.source, c.zoom, c.ox, c.oy, c.full), c.expected)
        << c.source.width() << "x" << c.source.height();
}

TEST(ArtStoreCrop, FitGivesTheOutputSizes) {
  // The source is red on its left half and blue on its right.
  const QImage src = picture(1000, 500, Qt::red, Qt::blue);
  EXPECT_EQ(ArtStore::fit(src).size(), QSize(480, 392));
  EXPECT_EQ(ArtStore::fit(src, 1, 0.5, 0.5, true).size(), QSize(600, 872));
  EXPECT_EQ(ArtStore::fit(src).format(), QImage::Format_RGBA8888);
  // Cropped at the left edge, the art-window crop of 612 px holds red and blue; at the
  // right edge of a whole-card crop only blue.
  const QImage right = ArtStore::fit(src, 1, 1.0, 0.5, true);
  // The whole-card crop is 500 * 600 / 872 = 344 columns wide, so at ox 1 it starts at 656, well
  // past the colour border at 500. Even a pixel near its left edge has to be blue.
  EXPECT_EQ(right.pixelColor(10, 400), QColor(Qt::blue));
  // A null picture comes back null, so a failed load can be passed straight to `fit`.
  EXPECT_TRUE(ArtStore::fit(QImage()).isNull());
}

TEST_F(ArtStoreTest, LoadSourceFormatsAndReduction) {
  struct Case {
    const char* name;
    const char* format;
    // The longer side is limited to 4096 and the other follows in proportion. 4200x2100 becomes
    // 4096x2048; for 10x9000 the width would be 4.55 and is cut down to 4, not rounded up. Smaller
    // pictures keep their size.
    QSize size, expected;
  } cases[] = {
      {"a.png", "PNG", {300, 200}, {300, 200}}, {"b.jpg", "JPG", {320, 240}, {320, 240}},
      {"c.webp", "WEBP", {64, 32}, {64, 32}},   {"d.png", "PNG", {4200, 2100}, {4096, 2048}},
      {"e.png", "PNG", {10, 9000}, {4, 4096}},
  };
  for (const Case& c : cases) {
    write_file(base + "/" + c.name, encoded(picture(c.size.width(), c.size.height()), c.format));
    const QImage img = ArtStore::load_source(base + "/" + c.name);
    EXPECT_EQ(img.size(), c.expected) << c.name;
    // One pixel format for every source, JPG without alpha included, so later steps need not care
    // which format the file had.
    EXPECT_EQ(img.format(), QImage::Format_RGBA8888) << c.name;
  }
  write_file(base + "/junk.png", "not a picture");
  // Contents that cannot be decoded and a missing file give the same null picture; the caller gets
  // no reason.
  EXPECT_TRUE(ArtStore::load_source(base + "/junk.png").isNull());
  EXPECT_TRUE(ArtStore::load_source(base + "/none.png").isNull());
}

// A source too large to decode whole (10000x5000 RGB passes Qt's allocation limit) loads
// reduced, is imported in both modes and shows reduced, as the image slots do.
TEST_F(ArtStoreTest, SourcesTooLargeToDecodeWholeLoadReduced) {
  const std::string png = media::big_png(10000, 5000, Qt::red, Qt::blue);
  // The file itself stays under 1 MiB, because flat colours compress well. What makes it large is
  // the decoded picture: 50 million pixels, or 150 million bytes at three bytes each.
  ASSERT_LT(png.size(), 1u << 20);
  write_file(base + "/in/10000001.png", png);
  EXPECT_EQ(ArtStore::import_many({base + "/in/10000001.png"}),
            std::vector<std::string>{"10000001"});
  const QImage art = ArtStore::texture_for(card("10000001"));
  ASSERT_EQ(art.size(), QSize(ArtStore::OUT_W, ArtStore::OUT_H));
  // The centred crop spans the red and blue border, which lands near column 240 of 480. Samples at
  // 20 and 460 therefore show that both halves survived the reduction in their places.
  EXPECT_EQ(art.pixelColor(20, 200), QColor(Qt::red));
  EXPECT_EQ(art.pixelColor(460, 200), QColor(Qt::blue));

  // The file has to exist before the first lookup of this slot, since CustomImg remembers a miss
  // until the slot is saved or invalidated.
  write_file(CustomImg::path_for("bg_menu"), png);
  const QImage slot = CustomImg::texture("bg_menu");
  ASSERT_EQ(slot.size(), QSize(4096, 2048));
  EXPECT_EQ(slot.format(), QImage::Format_RGBA8888);
  EXPECT_EQ(slot.pixelColor(100, 1000), QColor(Qt::red));
  EXPECT_EQ(slot.pixelColor(4000, 1000), QColor(Qt::blue));
  EXPECT_EQ(CustomImg::fit("bg_menu", slot).size(), QSize(1280, 720));
  // For a person to look at: the imported art window as the card face shows it.
  if (const char* out = getenv("ORVANDE_BUILD_DIR"))
    art.save(QString::fromStdString(std::string(out) + "/art_store_large_source.png"));
}

// A picture that already has the art window's proportions is kept as it is, even at double size:
// 960x784 is 480x392 times two. 1000x500 has another shape and is cropped and scaled to 480x392.
TEST_F(ArtStoreTest, TexturesFitOrKeepTheirSize) {
  write_file(art() + "/10000001.png", encoded(picture(1000, 500), "PNG"));
  write_file(art() + "/10000002.png", encoded(picture(960, 784), "PNG"));
  EXPECT_EQ(ArtStore::texture_for(card("10000001")).size(), QSize(480, 392));
  EXPECT_EQ(ArtStore::texture_for(card("10000002")).size(), QSize(960, 784));
  const QImage first = ArtStore::texture_for(card("10000001"));
  // An equal cacheKey means both QImages share the same pixel data, so the second lookup did not
  // decode the file again. Equal pixels alone would not show that.
  EXPECT_EQ(ArtStore::texture_for(card("10000001")).cacheKey(), first.cacheKey());  // reused
  EXPECT_TRUE(ArtStore::texture_for(card("10000003")).isNull());
  EXPECT_TRUE(ArtStore::texture_for(nullptr).isNull());
  EXPECT_EQ(ArtStore::mode_of("10000001"), "art");
  EXPECT_EQ(ArtStore::mode_of("10000003"), "");
}

TEST_F(ArtStoreTest, WholeCardPictureWinsAndSavingOneModeDropsTheOther) {
  // Both modes are present at first, in different formats. The whole-card picture decides the
  // mode, and its 300x436 stays unscaled because it has the shape of 600x872.
  write_file(art() + "/00000123.jpg", encoded(picture(480, 392), "JPG"));
  write_file(art() + "/00000123_full.webp", encoded(picture(300, 436), "WEBP"));
  EXPECT_EQ(ArtStore::mode_of("00000123"), "full");
  EXPECT_EQ(ArtStore::full_texture_for(card("00000123")).size(), QSize(300, 436));
  EXPECT_EQ(ArtStore::save("00000123", picture(600, 872), true), "");
  // Saving writes a PNG and clears the card's other files, whatever their mode or extension. A
  // leftover .webp could otherwise compete with the new .png for the same card.
  EXPECT_FALSE(Files::exists(art() + "/00000123.jpg"));
  EXPECT_FALSE(Files::exists(art() + "/00000123_full.webp"));
  EXPECT_TRUE(Files::exists(art() + "/00000123_full.png"));
  EXPECT_EQ(ArtStore::mode_of("00000123"), "full");
  EXPECT_EQ(ArtStore::full_texture_for(card("00000123")).size(), QSize(600, 872));
  ArtStore::remove("00000123");
  EXPECT_EQ(ArtStore::mode_of("00000123"), "");
}

TEST_F(ArtStoreTest, LockIgnoresTheUserFolder) {
  write_file(art() + "/10000001.png", encoded(picture(480, 392), "PNG"));
  write_file(res + "/art_pub/10000002.png", encoded(picture(480, 392), "PNG"));
  write_file(res + "/data/locked.flag", "locked");
  // The flag and the pictures are on disk before the reload, so the lock holds from the first
  // lookup on.
  reload();
  // Under the lock the user's picture is passed over though it exists, while the published folder
  // still serves its own.
  EXPECT_EQ(ArtStore::file_for("10000001"), "");
  EXPECT_EQ(ArtStore::file_for("10000002"), res + "/art_pub/10000002.png");
  EXPECT_EQ(ArtStore::save("10000001", picture(480, 392)),
            "Esta copia está bloqueada: no se pueden editar las cartas");
  // `remove` returns nothing and `save` an error text, so the file still being there is the sign
  // that the lock held. Importing reports no ids for the same reason.
  ArtStore::remove("10000001");
  EXPECT_TRUE(Files::exists(art() + "/10000001.png"));
  EXPECT_TRUE(ArtStore::import_many({art() + "/10000001.png"}).empty());
}

TEST_F(ArtStoreTest, ArtPacks) {
  // Entry names are matched strictly: the upper-case .JPG and the entry inside a folder are not
  // found. The archive's own extension may be upper case, as b.ZIP shows.
  make_pack("a.zip", {{"10000001_full.jpg", encoded(picture(300, 436, Qt::green), "JPG")},
                      {"10000002_full.JPG", encoded(picture(300, 436), "JPG")},
                      {"sub/10000003_full.jpg", encoded(picture(300, 436), "JPG")},
                      {"10000004_full.jpg", encoded(picture(300, 436), "JPG")}});
  // Both archives hold card 10000001, and a.zip supplies it. This entry is not even a picture, so
  // choosing it would give a null texture.
  make_pack("b.ZIP", {{"10000001_full.jpg", "second archive loses"},
                      {"10000005_full.jpg", encoded(picture(600, 400), "JPG")}});
  // An unreadable archive must not stop the others from being used.
  write_file(res + "/art_zips/broken.zip", "not a zip");
  write_file(res + "/art_pub/10000004_full.png", encoded(picture(300, 436), "PNG"));
  const std::string ref = ArtStore::full_file_for("10000001");
  // A picture in a pack is named by "pack:", the archive's path, "|" and the entry's name.
  // `load_source` takes this form as well as plain paths.
  EXPECT_EQ(ref, "pack:" + res + "/art_zips/a.zip|10000001_full.jpg");
  EXPECT_EQ(ArtStore::full_texture_for(card("10000001")).size(), QSize(300, 436));
  EXPECT_EQ(ArtStore::full_file_for("10000002"), "");
  EXPECT_EQ(ArtStore::full_file_for("10000003"), "");
  // A loose file in the published folder comes before a pack entry for the same card.
  EXPECT_EQ(ArtStore::full_file_for("10000004"), res + "/art_pub/10000004_full.png");
  EXPECT_EQ(ArtStore::full_texture_for(card("10000005")).size(), QSize(600, 872));  // fitted
  // References with no separator, with two of them, or with an entry the archive lacks load as
  // null.
  EXPECT_TRUE(ArtStore::load_source("pack:" + res + "/art_zips/a.zip").isNull());
  EXPECT_TRUE(ArtStore::load_source("pack:a|b|c").isNull());
  EXPECT_TRUE(ArtStore::load_source("pack:" + res + "/art_zips/a.zip|missing.jpg").isNull());
}

TEST_F(ArtStoreTest, IdsFromFileNames) {
  // The folder, the extension and a `_full` ending in any case are dropped first. Digits are then
  // padded to eight, so "123" gives 00000123; "99" pads the same way but yields no id. Other names
  // are compared with card names by their slug, so "BUHO-SABIO" and "Búho Sabio" meet.
  struct Case {
    const char* name;
    const char* id;
  } cases[] = {
      {"/x/y/10000001.png", "10000001"},
      {"123.png", "00000123"},
      {" 123 .jpg", "00000123"},
      {"Búho Sabio_full.webp", "00000123"},
      {"BUHO-SABIO.PNG", "00000123"},
      {"dragon rojo_FULL.jpg", "10000001"},
      {"nadie.png", ""},
      {"___.png", ""},
      {"99.png", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ArtStore::id_for_filename(c.name), c.id) << c.name;
  // The slug lowers the case, strips accents and drops spaces and punctuation but keeps digits. A
  // name such as "___" has nothing left and must not match a card.
  EXPECT_EQ(ArtStore::slug("Ñandú Über-Rápido 2"), "nanduuberrapido2");
}

TEST_F(ArtStoreTest, ImportMany) {
  const std::string in = base + "/in";
  write_file(in + "/123.png", encoded(picture(1000, 1000), "PNG"));
  write_file(in + "/123_full.jpg", encoded(picture(800, 800), "JPG"));
  write_file(in + "/Dragón Rojo.webp", encoded(picture(50, 50), "WEBP"));
  write_file(in + "/nadie.png", encoded(picture(50, 50), "PNG"));
  write_file(in + "/rota.png", "broken");
  write_file(in + "/notas.txt", "x");
  // A folder whose name ends in .png is not a picture. With the text file also left out, five of
  // the seven entries remain, the unreadable rota.png among them, since listing goes by name and
  // does not open the files.
  Files::make_dirs(in + "/sub.png");
  const std::vector<std::string> paths = ArtStore::images_in(in);
  EXPECT_EQ(paths.size(), 5u);
  const std::vector<std::string> ids = ArtStore::import_many(paths);
  // One id comes back per imported file, so 00000123 appears twice. The file with no matching card
  // and the broken one are skipped without ending the import.
  EXPECT_EQ(ids, std::vector<std::string>({"00000123", "00000123", "10000001"}));
  EXPECT_EQ(ArtStore::mode_of("00000123"), "full");
  // 123_full.jpg is imported after 123.png, and saving the whole-card mode dropped the art file
  // written a moment before. The order of the paths thus decides which mode remains.
  EXPECT_FALSE(Files::exists(art() + "/00000123.png"));
  EXPECT_EQ(ArtStore::load_source(art() + "/10000001.png").size(), QSize(480, 392));
  EXPECT_TRUE(ArtStore::images_in(base + "/missing").empty());
}

TEST_F(ArtStoreTest, UnsafeIdsNeverReachTheFileSystem) {
  // A real picture outside the art folder, so a lookup that followed "../evil" would have
  // something to find and `remove` something to delete.
  write_file(base + "/evil.png", encoded(picture(480, 392), "PNG"));
  for (const char* id : {"../evil", "a/b", "", "x.y", "..", "a\\b"}) {
    EXPECT_FALSE(ArtStore::is_safe_id(id)) << id;
    EXPECT_EQ(ArtStore::file_for(id), "") << id;
    EXPECT_EQ(ArtStore::full_file_for(id), "") << id;
    // Saving has to report an error for such an id; an empty string would mean success.
    EXPECT_NE(ArtStore::save(id, picture(480, 392)), "") << id;
  }
  ArtStore::remove("../evil");
  EXPECT_TRUE(Files::exists(base + "/evil.png"));
  // Letters, digits, underscore and hyphen are accepted. A dot is not, even inside a name as in
  // "x.y".
  EXPECT_TRUE(ArtStore::is_safe_id("Card_01-b"));
}

TEST_F(ArtStoreTest, PackagedArtIsTheFallback) {
  write_file(res + "/data/cards.json",
             R"({"cards": [{"id": "10000001", "name": "A", "kind": "monster",
    "level": 4, "atk": 1, "def": 1, "text": "t", "art": "res://art/a.png"},
    {"id": "10000002", "name": "B", "kind": "monster", "level": 4, "atk": 1, "def": 1, "text": "t",
     "art": "../outside.png"}]})");
  write_file(res + "/art/a.png", encoded(picture(240, 196, Qt::green), "PNG"));
  write_file(base + "/outside.png", encoded(picture(240, 196), "PNG"));
  reload();
  EXPECT_EQ(ArtStore::texture_for(card("10000001")).pixelColor(3, 3), QColor(Qt::green));
  EXPECT_TRUE(ArtStore::texture_for(card("10000002")).isNull());
  write_file(art() + "/10000001.png", encoded(picture(240, 196, Qt::blue), "PNG"));
  // The packaged picture was already looked up and shown, yet the user's file wins as soon as it
  // exists, without a call to invalidate.
  EXPECT_EQ(ArtStore::texture_for(card("10000001")).pixelColor(3, 3), QColor(Qt::blue));
}

TEST_F(ArtStoreTest, InvalidateDropsCachedTextures) {
  write_file(art() + "/10000001.png", encoded(picture(480, 392, Qt::red), "PNG"));
  // This lookup puts the red picture in the cache. Without it the blue result below would prove
  // nothing about dropping an old texture.
  EXPECT_EQ(ArtStore::texture_for(card("10000001")).pixelColor(1, 1), QColor(Qt::red));
  ASSERT_EQ(ArtStore::save("10000001", picture(480, 392, Qt::blue)), "");
  EXPECT_EQ(ArtStore::texture_for(card("10000001")).pixelColor(1, 1), QColor(Qt::blue));
}

// Sets a file's or folder's modification time (ns since 1970); its status-change time becomes
// now, as the system sets it.
void set_mtime(const std::string& path, int64_t ns) {
  // utimensat takes the access time first and the modification time second; both get the same
  // value here.
  const timespec t[2] = {{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)},
                         {static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), t, 0), 0) << path;
}
int64_t mtime_of(const std::string& path) {
  struct stat st;
  // A missing path reads as time 0.
  if (::stat(path.c_str(), &st) != 0) return 0;
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// The listings and stamps the store keeps: a picture added, replaced or removed behind the
// store's back between two lookups is seen at the second, also when the change keeps the
// timestamps it had (two changes inside one timestamp tick), whether the folder had been still
// for long (its listing trusted) or had just changed.
TEST_F(ArtStoreTest, PicturesAddedReplacedOrRemovedBetweenLookupsAreSeen) {
  const std::string file = art() + "/10000001.png";
  auto colour = [&] {
    const QImage t = ArtStore::texture_for(card("10000001"));
    // An invalid QColor stands for "no picture", which is how the removed case states what it
    // expects.
    return t.isNull() ? QColor() : t.pixelColor(1, 1);
  };
  struct Case {
    const char* what;
    std::function<void()> before, change;
    QColor seen;
  };
  const Case cases[] = {
      {"added", [] {}, [&] { write_file(file, encoded(picture(480, 392, Qt::blue), "PNG")); },
       QColor(Qt::blue)},
      {"replaced, same size, same times",
       [&] { write_file(file, encoded(picture(480, 392, Qt::red), "PNG")); },
       [&] {
         // Both times are read before the write and put back after it, the file first and then the
         // folder. Modification times and pixel size then say nothing has changed.
         const int64_t m = mtime_of(file), folder = mtime_of(art());
         write_file(file, encoded(picture(480, 392, Qt::green), "PNG"));
         set_mtime(file, m);
         set_mtime(art(), folder);
       },
       QColor(Qt::green)},
      {"removed, folder time kept",
       [&] { write_file(file, encoded(picture(480, 392, Qt::red), "PNG")); },
       [&] {
         const int64_t folder = mtime_of(art());
         // Deleting a file updates its folder's modification time, so the old one is put back to
         // hide the removal.
         Files::remove(file);
         set_mtime(art(), folder);
       },
       QColor()},
      {"another extension", [&] { write_file(file, encoded(picture(480, 392, Qt::red), "PNG")); },
       [&] {
         Files::remove(file);
         write_file(art() + "/10000001.webp", encoded(picture(480, 392, Qt::yellow), "WEBP"));
       },
       QColor(Qt::yellow)},
  };
  // Taken before any fake clock is set; the files get their stamps from the system's real time.
  const int64_t real_now = Clock::unix_msec();
  for (bool still_for_long : {false, true}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.what) + (still_for_long ? ", folder still for long" : ""));
      for (const char* ext : {"png", "webp"}) Files::remove(art() + "/10000001." + ext);
      // Clears what the previous case left in the store, after its files are gone and before this
      // case's are written.
      ArtStore::reset();
      Files::make_dirs(art());
      k.before();
      // Seen from far enough after the last change, the listing and the stamp are trusted.
      if (still_for_long) Clock::set_fake_fixed(real_now + 60000);
      // The first call fills the cache. The second must answer from it: with the clock 60 seconds
      // past the last change, the count of listings may not grow.
      colour();
      const int listed = ArtFolders::listings();
      colour();
      if (still_for_long) {
        EXPECT_EQ(ArtFolders::listings(), listed) << "a trusted listing is kept";
      }
      k.change();
      // Another minute on, so the new state also looks settled and the store cannot rely on the
      // change being recent.
      if (still_for_long) Clock::set_fake_fixed(real_now + 120000);
      const QColor seen = colour();
      EXPECT_EQ(seen.isValid(), k.seen.isValid());
      if (k.seen.isValid()) {
        // The three channel differences may add up to 6, since the WEBP case is lossy and its
        // yellow can come back slightly off.
        EXPECT_LE(std::abs(seen.red() - k.seen.red()) + std::abs(seen.green() - k.seen.green()) +
                      std::abs(seen.blue() - k.seen.blue()),
                  6);
      }
      Clock::set_fake(nullptr);
    }
  }
}

// A settled folder is listed once for any number of lookups, and the store's own write is
// seen at once.
TEST_F(ArtStoreTest, ASettledFolderIsListedOnceAndTheStoresWritesAreSeen) {
  write_file(art() + "/10000001.png", encoded(picture(480, 392, Qt::red), "PNG"));
  // The file was written at real time, so a clock 60 seconds ahead makes its folder count as
  // settled. The reset follows, so that the listings are taken under the moved clock.
  Clock::set_fake_fixed(Clock::unix_msec() + 60000);
  ArtStore::reset();
  const int before = ArtFolders::listings();
  for (int i = 0; i < 20; ++i) {
    ArtStore::texture_for(card("10000001"));
    ArtStore::full_texture_for(card("10000001"));
    // This card has no picture, so misses must be answered from the kept listing too. The loop
    // makes 60 lookups in all and may cost two listings at most.
    ArtStore::texture_for(card("10000002"));
  }
  EXPECT_LE(ArtFolders::listings() - before, 2) << "one listing per folder";
  // The clock stands still and the listing is trusted, so the new picture could be missed. It is
  // seen because the store's own save makes it look again.
  ASSERT_EQ(ArtStore::save("10000002", picture(480, 392, Qt::blue)), "");
  EXPECT_EQ(ArtStore::texture_for(card("10000002")).pixelColor(1, 1), QColor(Qt::blue));
  Clock::set_fake(nullptr);
}

}  // namespace
