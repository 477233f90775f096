// The card picture generator: the same card gives the same bytes, every race and every
// spell and trap sub-type is drawn and told apart, and every packaged card has its picture
// in art_pub, current with the generator and unlike every other.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <memory>
#include <set>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/media/art_store.h"
#include "engine/base/files.h"
#include "engine/base/sha256.h"
#include "tools/artgen/body_plan.h"
#include "tools/artgen/card_picture.h"
#include "tools/artgen/spell_motif.h"
#include "tools/checkdata/art_checks.h"

namespace {

QGuiApplication* app() {
  static int argc = 1;
  static char name[] = "artgen_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* a =
      QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
  return a;
}

CardData monster(const std::string& id, Race race, Attribute a, int level,
                 Frame frame = Frame::NORMAL) {
  CardData c;
  c.id = id;
  c.name_raw = "Probe " + id;
  c.kind = Kind::MONSTER;
  c.race = race;
  c.attribute = a;
  c.level = level;
  c.frame = frame;
  return c;
}

CardData spell(const std::string& id, Kind kind, SpellTrapType t, const std::string& text) {
  CardData c;
  c.id = id;
  c.name_raw = "Probe " + id;
  c.kind = kind;
  c.spell_trap_type = t;
  c.text_en = text;
  return c;
}

// Mean absolute difference per channel of two pictures of one size (255 when they differ
// in size).
double difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 255;
  const QImage x = a.convertToFormat(QImage::Format_RGB32),
               y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col)
      sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
             std::abs(qBlue(p[col]) - qBlue(q[col]));
  }
  return sum / (3.0 * x.width() * x.height());
}

class ArtGenTest : public ::testing::Test {
 protected:
  void SetUp() override { app(); }
};

TEST_F(ArtGenTest, SameCardGivesTheSameBytesAndAnotherCardAnotherPicture) {
  const CardData a = monster("10000001", Race::DRAGON, Attribute::FIRE, 4);
  const CardData same = a;
  const std::string first = CardPicture::encode(CardPicture::picture(a));
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(CardPicture::encode(CardPicture::picture(same)), first);
  EXPECT_EQ(CardPicture::encode(CardPicture::picture(a)), first);
  // One field changed: a new picture.
  CardData other = a;
  other.id = "10000002";
  EXPECT_NE(CardPicture::encode(CardPicture::picture(other)), first);
  CardData higher = a;
  higher.level = 8;
  EXPECT_GT(difference(CardPicture::picture(higher), CardPicture::picture(a)), 4.0);
  const QImage img = CardPicture::picture(a);
  EXPECT_EQ(img.size(), QSize(ArtStore::OUT_W, ArtStore::OUT_H));
  // The encoded form is one the art store reads back at the art window's size.
  const QImage back = QImage::fromData(reinterpret_cast<const uchar*>(first.data()),
                                       static_cast<int>(first.size()));
  EXPECT_EQ(back.size(), img.size());
  EXPECT_LT(difference(back, img), 6.0);
}

TEST_F(ArtGenTest, EveryRaceHasItsOwnBodyAndEverySubTypeItsOwnEmblem) {
  // Each race's plan is its own drawing, and on one backdrop the races differ clearly.
  std::set<BodyPlan::Draw> plans;
  std::vector<QImage> races;
  for (const auto& [key, race] : CardData::RACE_KEYS) {
    if (race == Race::NONE) continue;
    plans.insert(BodyPlan::of(race));
    EXPECT_NE(BodyPlan::of(race), &BodyPlan::wisp) << key;
    races.push_back(CardPicture::picture(monster("10000001", race, Attribute::EARTH, 4)));
  }
  EXPECT_EQ(plans.size(), 20u);
  for (size_t i = 0; i < races.size(); ++i)
    for (size_t j = i + 1; j < races.size(); ++j)
      EXPECT_GT(difference(races[i], races[j]), 3.0) << i << " " << j;
  // Every sub-type of spells and traps, with one text, gives a picture of its own.
  std::vector<QImage> types;
  for (Kind kind : {Kind::SPELL, Kind::TRAP})
    for (const auto& [key, t] : CardData::TYPE_KEYS)
      types.push_back(CardPicture::picture(spell("20000001", kind, t, "Draw 2 cards.")));
  for (size_t i = 0; i < types.size(); ++i)
    for (size_t j = i + 1; j < types.size(); ++j)
      EXPECT_GT(difference(types[i], types[j]), 2.0) << i << " " << j;
}

TEST_F(ArtGenTest, TextsGiveTheirMotif) {
  struct Case {
    const char* text;
    const char* effect;
    Motif motif;
  } cases[] = {
      {"negate the activation of your opponent's spell and destroy it.", "", Motif::NEGATE},
      {"destroy 1 monster your opponent controls.", "", Motif::DESTROY},
      {"inflict 500 damage to your opponent.", "", Motif::DAMAGE},
      {"you gain 1000 lp.", "", Motif::HEAL},
      {"draw 2 cards.", "", Motif::DRAW},
      {"add 1 level 4 or lower monster from your deck to your hand.", "", Motif::SEARCH},
      {"special summon 1 monster from your graveyard.", "", Motif::REVIVE},
      {"toss a coin: on heads destroy all monsters.", "", Motif::CHANCE},
      {"your opponent's monsters cannot attack.", "", Motif::BIND},
      {"the equipped monster gains 500 atk.", "", Motif::POWER},
      {"banish 2 cards from your opponent's graveyard.", "", Motif::VOID},
      {"", "ritual_summon", Motif::RITUAL},
      {"a text that does nothing named here.", "", Motif::ARCANE},
  };
  for (const Case& c : cases) EXPECT_EQ(SpellMotif::of_text(c.text, c.effect), c.motif) << c.text;
}

TEST_F(ArtGenTest, EveryPackagedCardHasItsOwnCurrentPicture) {
  // The check's extension table is the art store's.
  ASSERT_EQ(ArtChecks::EXTS.size(), ArtStore::EXTS.size());
  for (size_t i = 0; i < ArtStore::EXTS.size(); ++i)
    EXPECT_EQ(ArtChecks::EXTS[i], ArtStore::EXTS[i]);
  auto db = std::make_shared<CardDB>(ORVANDE_TEST_SOURCE_DIR, "/nonexistent-user-root");
  db->set_custom_enabled(false);
  db->start();
  CardDB::install(db);
  const std::vector<const CardData*> cards = db->all();
  ASSERT_GT(cards.size(), 500u);
  const std::string dir = Files::join(ORVANDE_TEST_SOURCE_DIR, "art_pub");
  std::set<std::string> digests;
  int64_t total = 0;
  for (const CardData* c : cards) {
    std::string bytes;
    const std::string path = Files::join(dir, c->id + "." + CardPicture::EXT);
    ASSERT_EQ(Files::read(path, bytes), "") << c->id;
    total += static_cast<int64_t>(bytes.size());
    EXPECT_TRUE(digests.insert(Sha256::hex(bytes)).second) << c->id << " shares its picture";
  }
  EXPECT_LE(total, 25 * 1000 * 1000);
  // A sample, one in 25 (every kind and many races), decodes at the window's size and is what
  // the generator draws now; a card changed without its picture redrawn differs far more.
  for (size_t i = 0; i < cards.size(); i += 25) {
    const QImage stored(
        QString::fromStdString(Files::join(dir, cards[i]->id + "." + CardPicture::EXT)));
    ASSERT_EQ(stored.size(), QSize(ArtStore::OUT_W, ArtStore::OUT_H)) << cards[i]->id;
    EXPECT_LT(difference(stored, CardPicture::picture(*cards[i])), 6.0) << cards[i]->id;
  }
  CardDB::install(nullptr);
}

}  // namespace
