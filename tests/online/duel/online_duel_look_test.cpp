// The rival's look on the board and in the versus intro, from what the rival sent: known
// ids take effect, anything else is "classic"; the sent picture becomes the portrait; the
// card cosmetics carry the look's frame.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "cards/media/custom_img.h"
#include "duel/presentation/duel_card_node.h"
#include "duel/screen/duel_vs.h"
#include "render/aura_layer.h"
#include "catalog/cosmetics.h"
#include "fx/duel_fx.h"
#include "render/portrait.h"
#include "protocol/online_rank.h"
#include "tests/online/duel/online_duel_kit.h"

namespace {

// Gives the rival's connection a look before pairing, then reads back what the duel screen made of
// it for player 1: mat, sleeve, aura, effects, portrait and card frames. The look has to be set
// before start(), which queues the rival. The helpers pick ids from the catalogue, build a picture
// in memory and find nodes in the screen's tree.
class OnlineLook : public OnlineDuelTest {
 protected:
  // Takes the id from the end of the catalogue, so the test names no entry of its own; an empty
  // list gives "classic".
  static std::string last_id(const char* kind) {
    const Record& l = Cosmetics::list(kind);
    return l.empty() ? "classic" : get_str(l.back(), "id", "classic");
  }
  // A square PNG in base64 with a band down its middle third: for a side of 96, columns 32 to 63.
  static std::string picture(int side) {
    QImage img(side, side, QImage::Format_RGBA8888);
    img.fill(QColor(40, 160, 200));
    for (int y = 0; y < side; ++y)
      for (int x = side / 3; x < side * 2 / 3; ++x) img.setPixelColor(x, y, QColor(240, 200, 60));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes.toBase64().toStdString();
  }
  // Depth-first search for the first node of type T; an empty name accepts any node of that type,
  // and null means none was found.
  template <class T>
  static T* find(Node* n, const std::string& name = "") {
    if (auto* t = dynamic_cast<T*>(n); t && (name.empty() || n->name() == name)) return t;
    for (Node* c : n->children())
      if (T* t = find<T>(c, name)) return t;
    return nullptr;
  }
};

TEST_F(OnlineLook, KnownLookTakesTheBoardAndThePictureThePortrait) {
  const std::string mat = last_id("mat"), sleeve = last_id("sleeve"), frame = last_id("frame"),
                    aura = last_id("aura"), fx = last_id("fx");
  rival->net.look = NetClient::look_of(mat, sleeve, frame, aura, "", fx, picture(96));
  start(false, human_fast);
  ASSERT_TRUE(pump([&] { return scr->stage_reached == "running"; }, 20000)) << where();
  DuelOnline* o = online();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->look_of("mat", "mat"), mat);
  EXPECT_EQ(scr->_sleeve_of(1), sleeve);
  // Looked up by name, since the type alone would also match any other aura layer on the screen.
  AuraLayer* theirs = find<AuraLayer>(scr, "RivalAura");
  ASSERT_NE(theirs, nullptr);
  EXPECT_EQ(theirs->kind(), aura);
  EXPECT_EQ(scr->fxl->opp_style, Cosmetics::fx_style(fx));
  EXPECT_EQ(o->rival_slot(), CustomImg::REMOTE_SLOT);
  EXPECT_EQ(scr->portraits[1]->slot, CustomImg::REMOTE_SLOT);
  // Cards without data are passed over, as there is nothing to check a frame on.
  for (const DuelCard& c : scr->state->cards)
    if (c.owner == 1 && c.data) {
      ASSERT_TRUE(c.cos);
      EXPECT_EQ(get_str(*c.cos, "frame", ""), frame);
      EXPECT_EQ(c.frame_name(), frame);
    }
  frames(20);
  grab("online_board_look");
}

TEST_F(OnlineLook, UnknownOrHostileLookIsClassicAndABadPictureIsDropped) {
  // Each entry fails in its own way: a path, markup, a number where text belongs, 500 characters,
  // and a plausible id that is not in the catalogue.
  rival->net.look = Record{{"mat", "../../etc/passwd"},
                           {"sleeve", "<b>x</b>"},
                           {"frame", 42},
                           {"aura", std::string(500, 'a')},
                           {"fx", "nada"},
                           {"avatar", "/tmp/x.png"},
                           {"img", picture(400)}};  // larger than a portrait may be
  // These values are not read back; the duel has to reach "running" with them present.
  rival->net.cos = Record{{"11000001", Record{{"f", 5000}, {"v", "../v"}, {"vn", -3}}}};
  start(false, human_fast);
  ASSERT_TRUE(pump([&] { return scr->stage_reached == "running"; }, 20000)) << where();
  DuelOnline* o = online();
  for (const auto& [key, kind] :
       std::vector<std::pair<std::string, std::string>>{{"mat", "mat"},
                                                        {"sleeve", "sleeve"},
                                                        {"frame", "frame"},
                                                        {"aura", "aura"},
                                                        {"fx", "fx"}})
    EXPECT_EQ(o->look_of(key, kind), "classic") << key;
  EXPECT_EQ(scr->_sleeve_of(1), "classic");
  EXPECT_EQ(o->rival_slot(), "");
  // The default "x" tells a missing key from a blanked one: only a key that is present and empty
  // passes.
  EXPECT_EQ(get_str(o->look, "img", "x"), "");
  EXPECT_EQ(scr->portraits[1]->slot, "portrait_");
}

TEST_F(OnlineLook, IntroShowsTiersRatingsAndNoStars) {
  rival->net.look = NetClient::look_of("", "", "", "", "", "", picture(64));
  start(false, human_fast);
  DuelVS* vs = nullptr;
  // Steps of 1/60 s instead of the usual 0.1, so the short-lived intro is not jumped over. The
  // condition also stores the node it finds.
  ASSERT_TRUE(pump([&] { return (vs = find<DuelVS>(scr)) != nullptr; }, 20000, 1.0 / 60))
      << where();
  frames(40, 1.0 / 60);
  // A rating missing from the record reads as 0, which the ASSERT_GT below catches before the
  // texts are compared.
  const int mine_rating = static_cast<int>(get_int(match, "rating", 0, 0, 100000));
  const int theirs = static_cast<int>(get_int(match, "opp_rating", 0, 0, 100000));
  ASSERT_GT(mine_rating, 0);
  EXPECT_EQ(vs->topline, "DUELO ONLINE");
  EXPECT_EQ(vs->right.tag, "LP 8000");
  EXPECT_EQ(vs->right.style, "");
  EXPECT_EQ(vs->left.sub, fmt("%s  ·  %d", OnlineRank::tier_name(mine_rating), mine_rating));
  EXPECT_EQ(vs->right.sub, fmt("%s  ·  %d", OnlineRank::tier_name(theirs), theirs));
  EXPECT_EQ(vs->right.slot, CustomImg::REMOTE_SLOT);
  grab("online_intro");
}

}  // namespace
