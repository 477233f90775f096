/*
 * Checks the image slots, which hold pictures a player sets for portraits, backgrounds, menu
 * cards, the logo, the sleeve and the mat. A slot's name decides its kind and its output size;
 * saving writes a PNG under a cleaned form of that name, and `texture` returns the picture or
 * remembers that there is none. One slot is filled from text instead of a file: a rival's portrait
 * arrives as base64 and has to pass limits on length, format and size. The last tests build the
 * list of slots for an editor from the names the caller hands in.
 */
#include "cards/media/custom_img.h"

#include "engine/base/base64.h"
#include "media_fixture.h"
#include "modes/rival_portraits.h"

namespace {

using media::encoded;
using media::picture;

class CustomImgTest : public media::Fixture {};

// The kind comes from the start of the name. "bgx" still counts as a background because "bg" is
// enough, while "menu" without its underscore and "title_logo2", which is not the exact logo name,
// fall back to portrait. "portrait_bg" shows that a match further in does not count.
TEST(CustomImgSlots, KindsSizesAndNames) {
  struct Case {
    const char* slot;
    const char* kind;
    QSize size;
  } cases[] = {
      {"portrait_player", "portrait", {400, 400}},
      {"bg_title", "bg", {1280, 720}},
      {"bgx", "bg", {1280, 720}},
      {"menu_shop", "menu", {436, 340}},
      {"menu", "portrait", {400, 400}},
      {"avatar_owl", "portrait", {400, 400}},
      {"title_logo", "logo", {900, 300}},
      {"title_logo2", "portrait", {400, 400}},
      {"sleeve_custom", "sleeve", {600, 872}},
      {"mat_custom", "mat", {992, 960}},
      {"rival_online", "portrait", {400, 400}},
      {"portrait_bg", "portrait", {400, 400}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CustomImg::kind_of(c.slot), c.kind) << c.slot;
    EXPECT_EQ(CustomImg::out_size(c.slot), c.size) << c.slot;
  }
  EXPECT_DOUBLE_EQ(CustomImg::aspect("title_logo"), 3.0);
  // Ten characters that mean something in paths or file systems each become one underscore, so the
  // length stays the same.
  EXPECT_EQ(CustomImg::safe_name("a:b/c\\d?e*f|g%h<i>j\"k"), "a_b_c_d_e_f_g_h_i_j_k");
}

TEST(CustomImgCrop, FitAndCover) {
  // The arguments after the size are the aspect, the zoom and the two offsets. A square from
  // 1920x1080 is 1080 wide, and half of the 840 columns left over puts it at 420.
  EXPECT_EQ(CustomImg::crop_rect({1920, 1080}, 1.0, 1, 0.5, 0.5), QRect(420, 0, 1080, 1080));
  EXPECT_EQ(CustomImg::fit("portrait_player", picture(1920, 1080)).size(), QSize(400, 400));
  EXPECT_EQ(CustomImg::fit("bg_menu", picture(100, 100)).size(), QSize(1280, 720));
  // The part of the texture that fills the target without distortion, taken from the middle. For a
  // 400x400 texture in a 200x100 target, the full width needs 200 rows, leaving 100 above and 100
  // below.
  EXPECT_EQ(CustomImg::cover_source({400, 400}, {200, 100}), QRectF(0, 100, 400, 200));
  EXPECT_EQ(CustomImg::cover_source({400, 200}, {100, 100}), QRectF(100, 0, 200, 200));
}

TEST(CustomImgCrop, DrawCoverShowsTheCentre) {
  // The green band covers rows 100 to 299, exactly the part that a 2:1 target shows. A crop
  // shifted or scaled wrongly would bring red into a corner.
  QImage tex(400, 400, QImage::Format_RGBA8888);
  tex.fill(Qt::red);
  {
    // The inner block ends the painter before the picture is read or drawn elsewhere.
    QPainter p(&tex);
    p.fillRect(0, 100, 400, 200, Qt::green);
  }
  QImage canvas(200, 100, QImage::Format_RGBA8888);
  canvas.fill(Qt::black);
  {
    QPainter p(&canvas);
    CustomImg::draw_cover(p, tex, QRectF(0, 0, 200, 100));
  }
  for (QPoint pt : {QPoint(0, 0), QPoint(199, 0), QPoint(100, 50), QPoint(0, 99), QPoint(199, 99)})
    EXPECT_EQ(canvas.pixelColor(pt), QColor(Qt::green)) << pt.x() << "," << pt.y();
  {
    QPainter p(&canvas);
    CustomImg::draw_cover(p, tex, QRectF(0, 0, 200, 100), QColor(255, 0, 0));
  }
  // The tint multiplies channel by channel: (0, 255, 0) times (255, 0, 0) leaves 0 in each. The
  // canvas was green before this draw, so the black comes from the tint and not from the first
  // fill.
  EXPECT_EQ(canvas.pixelColor(100, 50), QColor(0, 0, 0));  // green times a red tint
}

TEST_F(CustomImgTest, TextureCachesMissesUntilSaved) {
  // This first lookup stores a miss, which `save` has to clear; otherwise the new picture would
  // stay invisible.
  EXPECT_TRUE(CustomImg::texture("portrait_kael").isNull());
  EXPECT_FALSE(CustomImg::has("portrait_kael"));
  ASSERT_EQ(CustomImg::save("portrait_kael", picture(400, 400, Qt::blue)), "");
  EXPECT_TRUE(CustomImg::has("portrait_kael"));
  EXPECT_EQ(CustomImg::texture("portrait_kael").pixelColor(5, 5), QColor(Qt::blue));
  CustomImg::remove("portrait_kael");
  EXPECT_TRUE(CustomImg::texture("portrait_kael").isNull());
}

TEST_F(CustomImgTest, MissIsRememberedUntilInvalidated) {
  EXPECT_TRUE(CustomImg::texture("bg_menu").isNull());
  write_file(CustomImg::path_for("bg_menu"), encoded(picture(64, 36), "PNG"));
  // Writing the file directly goes unnoticed, unlike with card art, where the store checks its
  // folders. Code that changes a slot's file by itself must call `invalidate`. The texture then
  // keeps the file's own size, since fitting is a separate step.
  EXPECT_TRUE(CustomImg::texture("bg_menu").isNull());
  CustomImg::invalidate("bg_menu");
  EXPECT_EQ(CustomImg::texture("bg_menu").size(), QSize(64, 36));
}

TEST_F(CustomImgTest, PackagedPortraitOnly) {
  write_file(res + "/portraits/portrait_sera.png", encoded(picture(200, 200), "PNG"));
  EXPECT_EQ(CustomImg::texture("portrait_sera").size(), QSize(200, 200));
  // `has`, `pack_for_rival` and `count` look at the player's own pictures. A packaged portrait is
  // shown, but it is neither counted nor sent to a rival.
  EXPECT_FALSE(CustomImg::has("portrait_sera"));
  EXPECT_EQ(CustomImg::pack_for_rival("portrait_sera"), "");
  EXPECT_EQ(CustomImg::count(RivalPortraits::names()), 0);
}

TEST_F(CustomImgTest, UnsafeSlotCharactersBecomeUnderscores) {
  ASSERT_EQ(CustomImg::save("portrait_a/b:c", picture(40, 40)), "");
  EXPECT_TRUE(Files::exists(CustomImg::dir() + "/portrait_a_b_c.png"));
  EXPECT_TRUE(CustomImg::has("portrait_a/b:c"));
  // Slashes are replaced and dots stay, so "../../x" turns into one odd file name inside the slots
  // folder instead of a path leading out of it.
  ASSERT_EQ(CustomImg::save("../../x", picture(40, 40)), "");
  EXPECT_TRUE(Files::exists(CustomImg::dir() + "/.._.._x.png"));
}

TEST_F(CustomImgTest, RivalPortraitRoundTrip) {
  ASSERT_EQ(CustomImg::save("portrait_player", picture(400, 400, Qt::red, Qt::blue)), "");
  const std::string text = CustomImg::pack_for_rival("portrait_player");
  ASSERT_FALSE(text.empty());
  // The portrait is reduced to 128x128 before encoding, and the text has to fit the same limit
  // that `set_remote` applies on the receiving side.
  EXPECT_LE(text.size(), CustomImg::REMOTE_MAX);
  const std::string png = *Base64::decode(text);
  int w = 0, h = 0;
  ASSERT_TRUE(CustomImg::png_header_size(png, w, h));
  EXPECT_EQ(QSize(w, h), QSize(128, 128));
  EXPECT_TRUE(CustomImg::set_remote(text));
  EXPECT_TRUE(CustomImg::has_remote());
  EXPECT_EQ(CustomImg::texture(CustomImg::REMOTE_SLOT).size(), QSize(128, 128));
  // Empty text clears the portrait and returns false, as a refusal does.
  EXPECT_FALSE(CustomImg::set_remote(""));
  EXPECT_FALSE(CustomImg::has_remote());
  EXPECT_EQ(CustomImg::pack_for_rival("portrait_nobody"), "");
}

TEST_F(CustomImgTest, RemoteRefusals) {
  struct Case {
    std::string text;
    bool accepted;
  } cases[] = {
      {Base64::encode(encoded(picture(256, 256), "PNG")), true},
      {Base64::encode(encoded(picture(300, 200), "PNG")), false},
      {Base64::encode(encoded(picture(200, 257), "PNG")), false},
      {Base64::encode(encoded(picture(64, 64), "JPG")), false},
      {"***not base64***", false},
      {std::string(CustomImg::REMOTE_MAX + 4, 'A'), false},
      {Base64::encode("\x89PNG\r\n\x1a\n"), false},
  };
  // A header that claims a huge picture is refused before any decoding happens.
  std::string huge = encoded(picture(8, 8), "PNG");
  // In a PNG the width is a big-endian number at bytes 16 to 19, so 0x40 in byte 18 gives 64 * 256
  // = 16384.
  huge[16] = 0, huge[17] = 0, huge[18] = 0x40, huge[19] = 0;  // width 16384
  for (const Case& c : cases) {
    // A good portrait is set before every case. Without it, "no portrait" after a refusal would
    // also hold if the refusal had left the old one in place.
    EXPECT_TRUE(CustomImg::set_remote(Base64::encode(encoded(picture(16, 16), "PNG"))));
    EXPECT_EQ(CustomImg::set_remote(c.text), c.accepted) << c.text.substr(0, 40);
    EXPECT_EQ(CustomImg::has_remote(), c.accepted);  // a refusal leaves no portrait
  }
  int w = 0, h = 0;
  // The header is read for its size alone: the changed width no longer agrees with the chunk's
  // checksum, and the call still succeeds.
  ASSERT_TRUE(CustomImg::png_header_size(huge, w, h));
  EXPECT_EQ(w, 16384);
  EXPECT_FALSE(CustomImg::set_remote(Base64::encode(huge)));
  EXPECT_FALSE(CustomImg::png_header_size("GIF89a............................", w, h));
}

TEST_F(CustomImgTest, SlotListWithoutStory) {
  const Record groups = CustomImg::slot_list(RivalPortraits::names());
  ASSERT_EQ(groups.size(), 6u);
  EXPECT_EQ(groups[0]["title"], "RETRATOS: TÚ E HISTORIA");
  EXPECT_EQ(groups[0]["slots"], Record({{{"id", "portrait_player"}, {"label", "Tú (jugador)"}}}));
  // A reference into `groups`, which has to outlive it.
  const Record& free_duel = groups[1]["slots"];
  // Eight of these come from the caller's names and three are fixed, as the list built without
  // names shows.
  ASSERT_EQ(free_duel.size(), 11u);
  EXPECT_EQ(free_duel[0], Record({{"id", "portrait_kael"}, {"label", "Kael"}}));
  EXPECT_EQ(free_duel[10],
            Record({{"id", "portrait_surv_dragones"}, {"label", "Supervivencia: Dragones"}}));
  EXPECT_EQ(groups[2]["slots"].size(), 5u);
  EXPECT_EQ(groups[2]["slots"][0],
            Record({{"id", "portrait_boss_ignarok"}, {"label", "Jefe: Ignarok"}}));
  EXPECT_EQ(groups[3]["slots"][2]["id"], "title_logo");
  EXPECT_EQ(groups[4]["slots"].size(), 9u);
  EXPECT_EQ(groups[4]["slots"][8],
            Record({{"id", "menu_quit"}, {"label", "Carta del menú: quit"}}));
  EXPECT_EQ(groups[5]["slots"][1]["id"], "mat_custom");
}

TEST_F(CustomImgTest, SlotListWithStoryAndCount) {
  // Written before the names are requested, since the story entries come from them. The text
  // "skip" among the nodes is not an object and is passed over, leaving three story slots after
  // the player's own.
  write_file(res + "/data/story.json", R"({"chapters": [
    {"nodes": [{"id": "c1n1", "rival": {"name": "Ana"}}, {"id": "c1n2", "rival": {"name": "Beto"}}]},
    {"nodes": [{"id": "c2n1", "rival": {"name": "Cira"}}, "skip"]}]})");
  // Held by value, because the list it is taken from is a temporary that ends with this statement.
  const Record story = CustomImg::slot_list(RivalPortraits::names())[0]["slots"];
  ASSERT_EQ(story.size(), 4u);
  EXPECT_EQ(story[1], Record({{"id", "portrait_c1n1"}, {"label", "Ana"}}));
  EXPECT_EQ(story[3], Record({{"id", "portrait_c2n1"}, {"label", "Cira"}}));
  ASSERT_EQ(CustomImg::save("portrait_c1n2", picture(10, 10)), "");
  ASSERT_EQ(CustomImg::save("menu_shop", picture(10, 10)), "");
  ASSERT_EQ(CustomImg::save("portrait_unlisted", picture(10, 10)), "");
  // Three pictures were saved but "portrait_unlisted" is in no group, so two count.
  EXPECT_EQ(CustomImg::count(RivalPortraits::names()), 2);
}

TEST_F(CustomImgTest, SlotListReadsTheCallersNamesAsInput) {
  // Without names only the fixed slots are listed; damaged entries read as empty text.
  const Record bare = CustomImg::slot_list(Record::object());
  EXPECT_EQ(bare[0]["slots"].size(), 1u);
  EXPECT_EQ(bare[1]["slots"].size(), 3u);
  EXPECT_EQ(bare[2]["slots"].size(), 0u);
  // The numeric id reads as empty text and still gives a slot, "portrait_", with its label intact.
  // A group that is text instead of a list adds no slots, so the three fixed ones remain.
  const Record odd = CustomImg::slot_list(Record::parse(
      R"({"story": [{"id": 7, "name": "Ana"}], "survival": "x", "bosses": [{"id": "b", "name": "Bo"}]})"));
  EXPECT_EQ(odd[0]["slots"][1], Record({{"id", "portrait_"}, {"label", "Ana"}}));
  EXPECT_EQ(odd[1]["slots"].size(), 3u);
  EXPECT_EQ(odd[2]["slots"][0], Record({{"id", "portrait_boss_b"}, {"label", "Jefe: Bo"}}));
}

}  // namespace
