// The opponent record's reader, the board layout's places and fans, and the deck choice.
#include "duel/screen/duel_deck_choice.h"
#include "duel/screen/duel_layout.h"
#include "duel/screen/opponent_record.h"
#include "tests/duel/screen/screen_test_kit.h"

// Checks how loose input becomes values the duel can use: records are read into clamped fields,
// modes and decks are chosen by precedence, and board places are computed from side and index. The
// record and deck tests use the screen fixture for its card database and resource folder. The
// layout test needs neither, since it calls plain functions of numbers.
class RecordTest : public ScreenTest {};

TEST_F(RecordTest, EmptyRecordTakesEveryDefault) {
  const OpponentRecord o = OpponentRecord::read(Record::object(), db.get());
  EXPECT_EQ(o.name, "Rival");
  // With no short name in the record, it matches the full name's default.
  EXPECT_EQ(o.short_name, "Rival");
  EXPECT_EQ(o.color, "#c0392b");
  EXPECT_EQ(o.style, "equilibrado");
  EXPECT_DOUBLE_EQ(o.skill, 0.7);
  EXPECT_EQ(o.music, "duel");
  EXPECT_EQ(o.sleeve, "classic");
  EXPECT_EQ(o.lp, 8000);
  EXPECT_EQ(o.lp_player, 8000);
  EXPECT_TRUE(o.main.empty());
  EXPECT_TRUE(o.mods.empty());
  EXPECT_TRUE(o.badge.is_null());
  EXPECT_EQ(o.mode, "free");
}

TEST_F(RecordTest, NumbersClampedListsCappedAndUnknownCardsDropped) {
  // Twenty phases, more than the cap allows, with "at" falling from 1.5 in steps of 0.1. The first
  // lies above the range and must be read as 1.0.
  Record phases = Record::array();
  for (int i = 0; i < 20; ++i) phases.push_back(Record{{"at", 1.5 - i * 0.1}, {"name", "F"}});
  // Each field breaks a different rule: an empty name, numbers outside their range, a style,
  // colour and music the reader does not accept, an unknown card id and a negative copy count. Of
  // the main deck only the two copies of M1500 survive.
  const Record r{{"name", ""},
                 {"lp", 0},
                 {"lp_player", 5000000},
                 {"skill", 3.0},
                 {"style", "loco"},
                 {"color", "red"},
                 {"music", "../x"},
                 {"boss_phases", phases},
                 {"main", Record{{M1500, 2}, {"99999999", 3}, {M1800, -4}}},
                 {"run_cards", Record{"nope", M2600}},
                 {"exp", true},
                 {"badge", Record{{"b", std::string(60, 'x')}, {"bc", "zz"}}}};
  const OpponentRecord o = OpponentRecord::read(r, db.get());
  EXPECT_EQ(o.name, "Rival");
  EXPECT_EQ(o.lp, 1);  // a rival never starts without LP
  EXPECT_EQ(o.lp_player, OpponentRecord::LP_MAX);
  EXPECT_DOUBLE_EQ(o.skill, 1.0);
  EXPECT_EQ(o.style, "equilibrado");
  EXPECT_EQ(o.color, "#c0392b");
  EXPECT_EQ(o.music, "duel");
  EXPECT_EQ(o.boss_phases.size(), OpponentRecord::PHASES_MAX);
  EXPECT_DOUBLE_EQ(o.boss_phases[0].at, 1.0);
  EXPECT_EQ(dump_record(o.main), dump_record(Record{{M1500, 2}}));
  EXPECT_EQ(o.run_cards, std::vector<std::string>{M2600});
  ASSERT_TRUE(o.badge.is_object());
  EXPECT_LE(get_str(o.badge, "b", "", 1000).size(), 18u * 4);
  // The source record is left as it was.
  EXPECT_EQ(get_int(r, "lp", -1, -10, 10), 0);
}

// Each record sets two neighbouring keys of the order, so the cases together chain the whole
// precedence from story down to expedition. In the last one a survival of 0 counts as unset and
// "boss" is not the key that selects a boss duel, which leaves "free".
TEST_F(RecordTest, ModeFollowsThePrecedence) {
  const std::vector<std::pair<Record, std::string>> cases = {
      {Record{{"story_id", "c1"}, {"survival", 3}}, "story"},
      {Record{{"survival", 3}, {"league", 2}}, "survival"},
      {Record{{"league", 2}, {"tournament", "copa"}}, "league"},
      {Record{{"tournament", "copa"}, {"draft", true}}, "tournament"},
      {Record{{"draft", true}, {"boss_id", "b"}}, "draft"},
      {Record{{"boss_id", "b"}, {"daily", 4}}, "boss"},
      {Record{{"daily", 4}, {"exp", true}}, "daily"},
      {Record{{"exp", true}}, "expedition"},
      {Record{{"survival", 0}, {"boss", true}}, "free"},
  };
  for (const auto& [r, mode] : cases) EXPECT_EQ(OpponentRecord::mode_of(r), mode) << dump_record(r);
}

TEST_F(RecordTest, FirstPackagedRivalElseTheBareOne) {
  EXPECT_EQ(dump_record(OpponentRecord::first_or_bare(res_path())),
            dump_record(OpponentRecord::bare()));
  // The leading 7 is not a record and is skipped, so "first" means the first usable entry, Ana.
  AtomicFile::write(res_path() + "/data/opponents.json",
                    R"({"opponents": [7, {"id": "a", "name": "Ana"}]})");
  EXPECT_EQ(get_str(OpponentRecord::first_or_bare(res_path()), "name"), "Ana");
  // A file that does not parse falls back to the bare rival instead of failing.
  AtomicFile::write(res_path() + "/data/opponents.json", "{broken");
  EXPECT_EQ(get_str(OpponentRecord::first_or_bare(res_path()), "name"), "Rival");
}

TEST(DuelLayoutTest, HandFansAndPlaces) {
  // A single card, 96 wide, starts at 640 - 48 = 592, centred on the board.
  EXPECT_DOUBLE_EQ(DuelLayout::hand_pos(0, 0, 1).x(), 592);
  // Six cards are squeezed into a fan 560 wide: 5 * 92.8 + 96. Five keep the full spacing of 104
  // and take 4 * 104 + 96 = 512.
  EXPECT_NEAR(DuelLayout::hand_spacing(0, 6), 92.8, 1e-9);
  EXPECT_DOUBLE_EQ(DuelLayout::hand_spacing(0, 5), 104);
  EXPECT_DOUBLE_EQ(DuelLayout::hand_pos(0, 4, 5).x() + 96 - DuelLayout::hand_pos(0, 0, 5).x(), 512);
  EXPECT_DOUBLE_EQ(DuelLayout::hand_spacing(1, 10), 40);
  for (int n = 1; n <= 12; ++n) {
    // Every fan is centred on the board and stays inside the mats.
    const double l = DuelLayout::hand_pos(0, 0, n).x(),
                 r = DuelLayout::hand_pos(0, n - 1, n).x() + 96;
    EXPECT_NEAR((l + r) / 2, 640, 1e-9) << n;
    EXPECT_GE(l, 268) << n;
    EXPECT_LE(r, 1012) << n;
  }
  EXPECT_EQ(DuelLayout::pile_pos(0, "banished"), QPointF(973.5, 322));
  EXPECT_EQ(DuelLayout::pile_pos(1, "banished"), QPointF(270.5, 206));
  EXPECT_EQ(DuelLayout::pile_pos(1, "grave"), QPointF(309, 178));
  // Column 0 is the human's leftmost monster slot but the rival's rightmost, as if seen from the
  // other side of the table.
  EXPECT_EQ(DuelLayout::slot_pos(0, true, 0), QPointF(407, 294));
  EXPECT_EQ(DuelLayout::slot_pos(1, true, 0), QPointF(799, 178));  // mirrored
  EXPECT_EQ(DuelLayout::field_pos(1), QPointF(897, 66));
}

TEST_F(RecordTest, DeckChoice) {
  // No legacy test card in this set: "Prueba" takes the first monster of the file.
  const DeckData test = DuelDeckChoice::test_deck(*db);
  // The database here is small, so the deck is one that can be built from any card set: 40 cards,
  // starting with the file's first monster.
  EXPECT_EQ(test.deck_name, "Prueba");
  ASSERT_EQ(test.main.size(), 40u);
  EXPECT_EQ(test.main.front(), M1500);
  DeckData bad;
  bad.deck_name = "Roto";
  // One card is not a playable deck, so the human gets the test deck instead.
  bad.main = {M1500};
  OpponentRecord o =
      OpponentRecord::read(Record{{"exp", true}, {"run_cards", Record{M2600, "nope"}}}, db.get());
  const DeckData h = DuelDeckChoice::human(o, &bad, Record::object(), *db);
  EXPECT_EQ(h.deck_name, "Prueba");
  // The 40 test cards plus the one known run card, added at the end; "nope" was dropped when the
  // record was read.
  EXPECT_EQ(h.main.size(), 41u);
  EXPECT_EQ(h.main.back(), M2600);
  o.mirror = true;
  // The mirror copies the human's final list, run card included, so both sides hold 41 cards.
  const DeckData m = DuelDeckChoice::rival(o, h);
  EXPECT_EQ(m.deck_name, "Espejo");
  EXPECT_EQ(m.main, h.main);
  // A draft duel plays the deck the draft hands over.
  DeckData draft;
  draft.deck_name = "Draft";
  draft.main.assign(40, M1800);
  // The hook is shared state that outlives this test, so it is cleared at the end; left in place,
  // it would hand this deck to later draft duels in the same process.
  DuelDeckChoice::sources().draft_deck = [draft] { return std::optional<DeckData>(draft); };
  o = OpponentRecord::read(Record{{"draft", true}}, db.get());
  // The draft deck is used although no deck of the human's own is passed in.
  EXPECT_EQ(DuelDeckChoice::human(o, nullptr, Record::object(), *db).deck_name, "Draft");
  DuelDeckChoice::sources().draft_deck = nullptr;
}
