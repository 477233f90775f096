/*
 * Exercises DeckData against a started card database: adding and removing single cards, validating
 * a whole deck, and converting to and from records, counts and files. add_card() returns one
 * reason for a refusal, while validate() collects a list of problems. Both accept a record of
 * owned cards, and without it ownership is not checked. Several tests fill main and extra directly
 * to reach states that add_card() would refuse.
 */
#include "cards/deck_data.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "tests/cards/card_test_env.h"

namespace {

class DeckDataTest : public ::testing::Test {
 protected:
  // There are enough plain and Fusion monsters to overfill both decks with distinct ids, so a size
  // limit can be met without hitting the copy limit first.
  void SetUp() override {
    Record list = Record::array();
    for (int i = 1; i <= 70; ++i)
      list.push_back(monster_rec(std::to_string(i), std::string("M").append(std::to_string(i))));
    for (int i = 1; i <= 17; ++i) {
      Record f = monster_rec(std::string("f").append(std::to_string(i)),
                             std::string("Fusion ").append(std::to_string(i)), 7, 2500);
      f["frame"] = "fusion";
      f["materials"] = Record::array({"1", "2"});
      list.push_back(f);
    }
    Record rit = monster_rec("r1", "Ritual", 6, 2000);
    rit["frame"] = "ritual";
    list.push_back(rit);
    env.cards(list);
    env.put("data/id_migracion.json", R"({"old_1": "1"})");
    env.start();
  }
  CardTestEnv env;
};

TEST_F(DeckDataTest, NewAndEmptyDecksAreNamed) {
  EXPECT_EQ(DeckData().deck_name, "Mazo nuevo");
  EXPECT_EQ(DeckData::from_dict(Record::object()).deck_name, "Mazo");
}

TEST_F(DeckDataTest, AddCardRefusals) {
  DeckData d;
  EXPECT_EQ(d.add_card("zz"), "La carta 'zz' no existe.");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d.add_card("1"), "");
  EXPECT_EQ(d.add_card("1"), "Solo puedes tener 3 copia(s) de 'M1'.");
  // The owned record lists card 3 alone, so card 2 counts as zero copies; card 3 is accepted once
  // and refused the second time.
  EXPECT_EQ(d.add_card("2", Record{{"3", 1}}), "No tienes más copias de 'M2'.");
  EXPECT_EQ(d.add_card("3", Record{{"3", 1}}), "");
  EXPECT_EQ(d.add_card("3", Record{{"3", 1}}), "No tienes más copias de 'M3'.");
  DeckData forbidden;
  // Reading a record gives limit 3 whatever it says, so zero has to be set on the loaded object.
  const_cast<CardData*>(env.db->get_card("4"))->limit = 0;  // as a duel token or a banned card
  EXPECT_EQ(forbidden.add_card("4"), "'M4' está prohibida.");
}

TEST_F(DeckDataTest, ExtraAndMainGoWhereTheyBelong) {
  DeckData d;
  EXPECT_EQ(d.add_card("f1"), "");
  EXPECT_EQ(d.add_card("r1"), "");
  EXPECT_EQ(d.extra, std::vector<std::string>{"f1"});
  EXPECT_EQ(d.main, std::vector<std::string>{"r1"});
  DeckData full;
  for (int i = 1; i <= 15; ++i) full.extra.push_back(std::string("f").append(std::to_string(i)));
  EXPECT_EQ(full.add_card("f16"), "El Extra Deck está lleno (15).");
  for (int i = 1; i <= 60; ++i) full.main.push_back(std::to_string(i));
  EXPECT_EQ(full.add_card("61"), "El Deck principal está lleno (60).");
  // The deck is full and also over the copy limit; the copy limit is the reason returned, so it is
  // checked first.
  full.main.assign(60, "1");
  EXPECT_EQ(full.add_card("1"), "Solo puedes tener 3 copia(s) de 'M1'.");
}

// From 1, 2, 1 the last 1 goes first, leaving 1, 2. The second call takes the other copy in main,
// the third the one in extra, and the fourth finds none and returns false.
TEST_F(DeckDataTest, RemoveTakesTheLastCopyFromMainFirst) {
  DeckData d;
  d.main = {"1", "2", "1"};
  d.extra = {"1"};
  EXPECT_TRUE(d.remove_card("1"));
  EXPECT_EQ(d.main, (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(d.remove_card("1"));
  EXPECT_TRUE(d.remove_card("1"));
  EXPECT_TRUE(d.extra.empty());
  EXPECT_FALSE(d.remove_card("1"));
}

TEST_F(DeckDataTest, ValidateSizesAndPlaces) {
  DeckData d;
  for (int i = 1; i <= 39; ++i) d.main.push_back(std::to_string(i));
  EXPECT_EQ(d.validate().front(), "El Deck principal necesita al menos 40 cartas (tiene 39).");
  d.main.push_back("40");
  EXPECT_TRUE(d.is_valid());
  for (int i = 41; i <= 61; ++i) d.main.push_back(std::to_string(i));
  EXPECT_EQ(d.validate().front(), "El Deck principal no puede pasar de 60 cartas (tiene 61).");
  // Back to cards 1 to 40, with f1 then replacing the first. Copies are counted over both decks:
  // one in main plus three in extra makes four.
  d.main.resize(40);
  d.main[0] = "f1";
  d.extra = {"2", "f1", "f1", "f1"};
  EXPECT_EQ(d.validate(),
            (std::vector<std::string>{"'Fusion 1': máximo 3 copia(s), el mazo tiene 4.",
                                      "'Fusion 1' es de Fusión: va en el Extra Deck.",
                                      "'M2' no es de Fusión: va en el Deck principal."}));
}

TEST_F(DeckDataTest, ValidateOwnershipAndUnknownIds) {
  DeckData d;
  for (int i = 1; i <= 40; ++i) d.main.push_back(std::to_string(i));
  d.main[39] = "ghost";
  d.extra.assign(16, "f1");
  Record owned = Record::object();
  for (int i = 2; i <= 40; ++i) owned[std::to_string(i)] = 1;
  // Size problems come first, then cards in the order they appear in the deck. ghost is reported
  // as unknown without an ownership line, while f1 breaks both the copy limit and ownership.
  EXPECT_EQ(
      d.validate(owned),
      (std::vector<std::string>{"El Extra Deck no puede pasar de 15 cartas (tiene 16).",
                                "'M1': usas 1 pero solo tienes 0.", "La carta 'ghost' no existe.",
                                "'Fusion 1': máximo 3 copia(s), el mazo tiene 16.",
                                "'Fusion 1': usas 16 pero solo tienes 0."}));
}

TEST_F(DeckDataTest, RecordsCountsAndFiles) {
  // Ids are normalised on reading: old_1 becomes 1 through the migration table, and the number 2
  // becomes text.
  DeckData d =
      DeckData::from_dict(Record{{"name", "Mío"}, {"main", {"old_1", 2, "2"}}, {"extra", {"f1"}}});
  EXPECT_EQ(d.main, (std::vector<std::string>{"1", "2", "2"}));
  EXPECT_EQ(d.counts(), (Record{{"1", 1}, {"2", 2}, {"f1", 1}}));
  EXPECT_EQ(d.to_dict(), (Record{{"name", "Mío"}, {"main", {"1", "2", "2"}}, {"extra", {"f1"}}}));
  DeckData c = DeckData::from_counts("R", Record{{"5", 2}, {"3", 0}, {"4", -1}, {"6", 1}},
                                     Record{{"f2", 1}});
  EXPECT_EQ(c.main, (std::vector<std::string>{"5", "5", "6"}));
  EXPECT_EQ(c.extra, std::vector<std::string>{"f2"});
  const std::string path = Files::join(env.user, "decks/a.json");
  // The decks folder does not exist yet, so a successful save also shows that it gets created.
  EXPECT_EQ(d.save(path), "");
  std::optional<DeckData> back = DeckData::load_from(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->to_dict(), d.to_dict());
  EXPECT_FALSE(DeckData::load_from(Files::join(env.user, "none.json")).has_value());
  env.put("user/bad.json", "[]");
  EXPECT_FALSE(DeckData::load_from(Files::join(env.user, "bad.json")).has_value());
}

}  // namespace
