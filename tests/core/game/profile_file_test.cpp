/*
 * Checks how a player profile is made, cleaned on load, saved and recovered. Most tests pass JSON
 * text through ProfileFile::read() with the fixture's card database and look at the resulting
 * ProfileState; the others go through the file itself with save() and load(). The card data
 * matters as much as the profile: ids it does not know are dropped only when it loaded cleanly.
 * Tests that change the card or starter files therefore call start_db() again before reading a
 * profile.
 */
#include "core/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/economy.h"
#include "engine/base/files.h"
#include "game_fixture.h"

namespace {
class ProfileFileTest : public GameFixture {
 protected:
  // The parsed result is dereferenced unchecked, so the text must be a valid JSON object; damaged
  // text is tested through the file instead.
  ProfileState load(const std::string& json) { return ProfileFile::read(*parse_object(json), *db); }
  std::string path() const { return user_path() + "/profile.json"; }
};

TEST_F(ProfileFileTest, NewProfileHoldsTheStarterDeckAndItsCards) {
  const ProfileState p = ProfileFile::fresh(*db);
  ASSERT_EQ(p.decks.size(), 1u);
  EXPECT_EQ(p.decks[0].deck_name, "Inicio");
  EXPECT_EQ(p.decks[0].main.size(), 5u);
  EXPECT_EQ(p.decks[0].extra, std::vector<std::string>{"10000012"});
  EXPECT_EQ(p.collection["10000001"], 3);
  EXPECT_EQ(p.collection["10000002"], 2);           // bonus
  EXPECT_FALSE(p.collection.contains("55555555"));  // unknown bonus card
  EXPECT_EQ(p.duel_points, 3000);
  // Only a new profile starts with this false. A stored profile that lacks the key reads as true,
  // as the first case of EachKeyIsClampedOnLoad shows.
  EXPECT_FALSE(p.profile_ext["starter_seen"].get<bool>());
  EXPECT_EQ(p.emoji_slots,
            (std::vector<std::string>{"grin", "joy", "cool", "love", "angry", "cry", "", ""}));
}

TEST_F(ProfileFileTest, MissingStarterFileGivesOneEmptyDeck) {
  // The file has to go before start_db(), so that the database is set up without it.
  Files::remove(res + "/data/starter_deck.json");
  start_db();
  const ProfileState p = ProfileFile::fresh(*db);
  ASSERT_EQ(p.decks.size(), 1u);
  EXPECT_TRUE(p.decks[0].main.empty());
  EXPECT_TRUE(p.collection.empty());
}

// One stored profile and the checks on what it loads as. An ASSERT that fails inside check leaves
// only that lambda, so the remaining cases still run.
struct KeyCase {
  const char* json;
  std::function<void(const ProfileState&)> check;
};

TEST_F(ProfileFileTest, EachKeyIsClampedOnLoad) {
  const KeyCase cases[] = {
      {R"({})",
       [](const ProfileState& p) {
         EXPECT_EQ(p.player_name, "DUELISTA");
         EXPECT_EQ(p.duel_points, 3000);
         EXPECT_TRUE(p.profile_ext["starter_seen"].get<bool>());
         EXPECT_EQ(p.profile_ext["avatar"], "velkar");
       }},
      {R"({"player_name": "   "})",
       [](const ProfileState& p) { EXPECT_EQ(p.player_name, "DUELISTA"); }},
      {R"({"player_name": "ABCDEFGHIJKLMNOPQRST"})",
       [](const ProfileState& p) { EXPECT_EQ(p.player_name, "ABCDEFGHIJKLMNOP"); }},
      {R"({"collection": {"old_01": 2, "10000001": 1, "99999999": 4, "10000002": -3}})",
       [](const ProfileState& p) {
         // The old id old_01 now stands for 10000001, so its 2 copies join the 1 already there.
         // The unknown card and the negative count are dropped.
         EXPECT_EQ(p.collection, (Record{{"10000001", 3}}));
       }},
      {R"({"decks": [], "deck": {"name": "Solo", "main": ["10000001", "old_01", "77777777"]}})",
       [](const ProfileState& p) {
         // With an empty deck list the single "deck" entry is used. Its old id is migrated, which
         // gives 10000001 twice, and the unknown 77777777 is dropped.
         ASSERT_EQ(p.decks.size(), 1u);
         EXPECT_EQ(p.decks[0].deck_name, "Solo");
         EXPECT_EQ(p.decks[0].main, (std::vector<std::string>{"10000001", "10000001"}));
       }},
      {R"({"decks": [{"name": "Un mazo con un nombre de setenta caracteres, mucho mas que 64 letras!",
           "main": [10000001, "10000002", "old_01", 10000003.0, true, 99999999],
           "extra": [10000012]}]})",
       [](const ProfileState& p) {
         ASSERT_EQ(p.decks.size(), 1u);
         // Unlike the player name, cut to 16 letters, this long deck name comes back whole.
         EXPECT_EQ(p.decks[0].deck_name,
                   "Un mazo con un nombre de setenta caracteres, mucho mas que 64 letras!");
         // Ids stored as numbers become text, 10000003.0 without its fraction; true and the
         // unknown 99999999 are left out. The order of the rest is kept.
         EXPECT_EQ(p.decks[0].main,
                   (std::vector<std::string>{"10000001", "10000002", "10000001", "10000003"}));
         EXPECT_EQ(p.decks[0].extra, std::vector<std::string>{"10000012"});
       }},
      {R"({"decks": [{"name": 7, "main": []}, {"main": []}]})",
       [](const ProfileState& p) {
         ASSERT_EQ(p.decks.size(), 2u);
         // A number serves as a name in text form; a missing name gets the default.
         EXPECT_EQ(p.decks[0].deck_name, "7");
         EXPECT_EQ(p.decks[1].deck_name, "Mazo");
       }},
      {R"({"decks": []})",
       [](const ProfileState& p) {
         // Even with no deck stored at all, the profile ends up with one, empty.
         ASSERT_EQ(p.decks.size(), 1u);
         EXPECT_TRUE(p.decks[0].main.empty());
       }},
      {R"({"decks": [{"name": "A"}, 5, {"name": "B"}], "active_deck_index": 7})",
       [](const ProfileState& p) {
         // The entry 5 is not a deck and is skipped, which leaves two. The stored index 7 is then
         // brought down to the last one, 1.
         ASSERT_EQ(p.decks.size(), 2u);
         EXPECT_EQ(p.active_index, 1);
       }},
      {R"({"owned_cosmetics": ["frame:gold", "frame:gold", "mat:ruby", "sleeve", "a:b:c", 7],
           "frame_id": "gold", "mat_id": "ruby", "sleeve_id": "galaxy", "emoji_id": "party"})",
       [](const ProfileState& p) {
         // The repeated frame is kept once; the other entries do not survive. An equipped item
         // must be owned, so only the frame stays and the mat, sleeve and emoji go back to
         // classic.
         EXPECT_EQ(p.owned_cosmetics, std::vector<std::string>{"frame:gold"});
         EXPECT_EQ(p.frame_id, "gold");
         EXPECT_EQ(p.mat_id, "classic");
         EXPECT_EQ(p.sleeve_id, "classic");
         EXPECT_EQ(p.emoji_id, "classic");
         EXPECT_EQ(p.emoji_slots[0], "grin");
       }},
      {R"({"stats": {"duels": 4.7, "x": "nope"}, "achievements": ["first_duel", 3]})",
       [](const ProfileState& p) {
         // Fractions are cut, not rounded: 4.7 gives 4. Text in place of a number counts as 0.
         EXPECT_EQ(p.stats["duels"], 4);
         EXPECT_EQ(p.stats["x"], 0);
         EXPECT_EQ(p.achievements, (std::vector<std::string>{"first_duel", "3"}));
       }},
      {R"({"foils": {"10000005": 2, "10000006": 0, "99999999": 3, "old_01": 1}})",
       [](const ProfileState& p) {
         // A count of 0 leaves no entry, and the foil under the old id moves to 10000001.
         EXPECT_EQ(p.foils, (Record{{"10000005", 2}, {"10000001", 1}}));
       }},
      {R"({"foils": {"10000001": 2, "old_01": 1}})",  // a migrated id adds its copies
       [](const ProfileState& p) {
         EXPECT_EQ(p.foils, (Record{{"10000001", 3}}));
       }},
      {R"({"profile_ext": {"motto": "0123456789012345678901234567890123456789XYZ", "accent": 9,
           "fav_card": "old_01", "avatar": "rival_kael", "title": "Racha", "since": 5}})",
       [](const ProfileState& p) {
         // The motto has 43 characters and loses the last three; accent 9 is lowered to 7.
         EXPECT_EQ(p.profile_ext["motto"].get<std::string>().size(), 40u);
         EXPECT_EQ(p.profile_ext["accent"], 7);
         EXPECT_EQ(p.profile_ext["fav_card"], "10000001");
         // The same avatar is kept in the next case, where the stored tally against Kael starts
         // with 30.
         EXPECT_EQ(p.profile_ext["avatar"], "velkar");  // not yet unlocked
         EXPECT_EQ(p.profile_ext["since"], 5);
         EXPECT_TRUE(p.profile_ext["starter_seen"].get<bool>());
       }},
      {R"({"rival_stats": {"Kael": [30, 0, 0]}, "profile_ext": {"avatar": "rival_kael"}})",
       [](const ProfileState& p) { EXPECT_EQ(p.profile_ext["avatar"], "rival_kael"); }},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.json);
    c.check(load(c.json));
  }
}

TEST_F(ProfileFileTest, HistoryAndTalliesAreCapped) {
  Record root = Record::object();
  root["history"] = Record::array();
  // Goes past the cap of 60 with overlong names and a result out of range; the mode is left out to
  // show its default.
  for (int i = 0; i < 80; ++i)
    root["history"].push_back({{"opp", std::string(50, 'x')}, {"res", 5}});
  root["history"].push_back("junk");
  root["rival_stats"] = Record::object();
  for (int i = 0; i < 320; ++i)
    root["rival_stats"][std::string("r").append(std::to_string(i))] = {1, 2, 3};
  root["rival_stats"]["bad"] = {1, 2};
  root["deck_stats"] = {{"D", {-4, 2.5, 1}}};
  const ProfileState p = ProfileFile::read(root, *db);
  ASSERT_EQ(p.history.size(), 60u);
  EXPECT_EQ(p.history[0]["opp"].get<std::string>().size(), 40u);
  EXPECT_EQ(p.history[0]["res"], 2);
  EXPECT_EQ(p.history[0]["mode"], "free");
  EXPECT_EQ(p.rival_stats.size(), 300u);
  // Tallies are cleaned number by number: -4 becomes 0 and 2.5 becomes 2.
  EXPECT_EQ(p.deck_stats["D"], (Record{0, 2, 1}));
}

TEST_F(ProfileFileTest, SaveAndLoadRoundTrip) {
  ProfileState p = ProfileFile::fresh(*db);
  p.player_name = "ANA";
  p.duel_points = 1234;
  p.stats["duels"] = 3;
  // The pack must be owned before it is equipped, or loading would put emoji_id back to classic
  // and the comparison of slots below would fail.
  p.owned_cosmetics = {"emoji:party"};
  p.emoji_id = "party";
  p.emoji_slots = Economy::emoji_pack_slots("party");
  ASSERT_EQ(ProfileFile::save(path(), p), "");
  std::string text;
  Files::read(path(), text);
  EXPECT_NE(text.find("\n\t\"version\": 1"), std::string::npos);  // tab indentation
  const Record root = *parse_object(text);
  // Counts the top-level keys written, so adding or removing one means changing this number.
  EXPECT_EQ(root.size(), 36u);
  const ProfileFile::Loaded back = ProfileFile::load(path(), *db);
  EXPECT_FALSE(back.fresh);
  EXPECT_EQ(back.state.player_name, "ANA");
  EXPECT_EQ(back.state.emoji_slots, p.emoji_slots);
  EXPECT_EQ(back.state.collection, p.collection);
  EXPECT_EQ(back.state.profile_ext, p.profile_ext);
  // A loaded profile saves and loads to the same state.
  ASSERT_EQ(ProfileFile::save(path(), back.state), "");
  // Comparing the written records covers every stored key at once, not only the fields checked
  // above.
  EXPECT_EQ(ProfileFile::write(ProfileFile::load(path(), *db).state),
            ProfileFile::write(back.state));
}

TEST_F(ProfileFileTest, UnreadableProfileIsMovedAsideBeforeANewOne) {
  AtomicFile::write(path(), "{not json");
  const ProfileFile::Loaded l = ProfileFile::load(path(), *db);
  EXPECT_TRUE(l.fresh);
  // The player's old text must survive byte for byte under the new name, while a readable profile
  // takes its place at the usual path.
  ASSERT_FALSE(l.moved_to.empty());
  EXPECT_NE(l.moved_to.find("profile.json.unreadable-"), std::string::npos);
  std::string kept;
  Files::read(l.moved_to, kept);
  EXPECT_EQ(kept, "{not json");
  EXPECT_TRUE(parse_object([&] {
                std::string t;
                Files::read(path(), t);
                return t;
              }())
                  .has_value());
}

TEST_F(ProfileFileTest, MissingProfileIsMadeAndSaved) {
  const ProfileFile::Loaded l = ProfileFile::load(path(), *db);
  EXPECT_TRUE(l.fresh);
  // Nothing was there to move aside, so a missing file differs from an unreadable one only in
  // this.
  EXPECT_TRUE(l.moved_to.empty());
  EXPECT_TRUE(Files::exists(path()));
}

TEST_F(ProfileFileTest, BrokenCardDataKeepsUnknownIds) {
  write_res("data/cards.json", "{broken");
  start_db();
  ASSERT_FALSE(db->has_data());
  const ProfileState p = load(R"({"collection": {"10000001": 2, "old_01": 1},
      "decks": [{"name": "A", "main": ["10000001"]}], "foils": {"10000005": 1},
      "variants": {"10000005": {"have": ["x"]}}})");
  // The change of old ids does not depend on the card data: 2 copies plus 1 from old_01 still give
  // 3.
  EXPECT_EQ(p.collection["10000001"], 3);  // still migrated, nothing dropped
  EXPECT_EQ(p.decks[0].main, std::vector<std::string>{"10000001"});
  EXPECT_EQ(p.foils["10000005"], 1);
  EXPECT_TRUE(p.variant_holdings.contains("10000005"));
}

TEST_F(ProfileFileTest, UnknownIdsAreKeptUnlessTheCardDataLoadedCleanly) {
  // The text must end in "]}": the damaged variant cuts those two characters, adds the bad entry
  // and closes the list again.
  const std::string clean = cards_json();
  // The same cards with one damaged entry (card 10000013, mangled into a text): the player
  // may own that card.
  const std::string one_damaged =
      clean.substr(0, clean.size() - 2) + R"(, "{\"id\": \"10000013\", \"kind\""]})";
  // Puts card 10000013 in each place that holds card ids: collection, deck, foils, variants and a
  // draft run.
  const char* profile = R"({"collection": {"10000001": 2, "10000013": 1},
      "decks": [{"name": "A", "main": ["10000001", "10000013"], "extra": ["10000013"]}],
      "foils": {"10000013": 1}, "variants": {"10000013": {"have": ["frost"]}},
      "draft": {"run": {"seed": 4, "main": ["10000013", "10000002"], "extra": ["10000013"]}}})";
  struct Case {
    const char* what;
    std::string cards;
    // Whether card 10000013 must survive the load; the opposite of what cards_clean() reports.
    bool kept;
  } cases[] = {
      {"clean", clean, false},
      {"one damaged entry", one_damaged, true},
      {"unparsable", "{broken", true},
      {"empty", R"({"cards": []})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_res("data/cards.json", c.cards);
    start_db();
    ASSERT_EQ(db->cards_clean(), !c.kept);
    // The card is unknown in all four cases, so only the state of the card data decides whether it
    // stays.
    ASSERT_FALSE(db->has_card("10000013"));
    const ProfileState p = load(profile);
    EXPECT_EQ(p.collection.contains("10000013"), c.kept);
    const auto has = [](const std::vector<std::string>& v) {
      // Exactly one copy is asked for, so a doubled id would fail as well.
      return std::count(v.begin(), v.end(), "10000013") == 1;
    };
    EXPECT_EQ(has(p.decks[0].main), c.kept);
    EXPECT_EQ(has(p.decks[0].extra), c.kept);
    EXPECT_EQ(p.foils.contains("10000013"), c.kept);
    EXPECT_EQ(p.variant_holdings.contains("10000013"), c.kept);
    // The run also holds 10000002, which stays in all cases, hence 2 or 1 here.
    EXPECT_EQ(p.draft["run"]["main"].size(), c.kept ? 2u : 1u);
    EXPECT_EQ(p.draft["run"]["extra"].size(), c.kept ? 1u : 0u);
    // What is kept is written back, so the next load with sound data still finds it.
    EXPECT_EQ(ProfileFile::write(p)["collection"].contains("10000013"), c.kept);
  }
}

TEST_F(ProfileFileTest, DeckListOperations) {
  ProfileState p;
  for (const char* n : {"A", "B", "C"}) {
    DeckData d;
    d.deck_name = n;
    p.add_deck(d);
  }
  p.set_active_deck(1);
  // Removing a deck before the active one shifts the index from 1 to 0, so B stays active.
  EXPECT_EQ(p.delete_deck(0), "");
  EXPECT_EQ(p.active_index, 0);
  EXPECT_EQ(p.active_deck()->deck_name, "B");
  p.set_active_deck(1);  // C
  // Here the active deck is itself the last one; the index falls back to 0, which is B.
  EXPECT_EQ(p.delete_deck(1), "");
  EXPECT_EQ(p.active_deck()->deck_name, "B");
  EXPECT_EQ(p.delete_deck(0), "Debes conservar al menos un mazo");
  DeckData two, three;
  two.deck_name = "Mazo 2";
  three.deck_name = "Mazo 3";
  p.decks = {two, three};
  // Mazo 2 and Mazo 3 are taken; the unused Mazo 1 is not offered.
  EXPECT_EQ(p.new_deck_name(), "Mazo 4");
  EXPECT_EQ(p.delete_deck(5), "Ese mazo no existe");
  for (int i = 0; i < 8; ++i) p.add_deck(DeckData());
  // Two decks and eight more make ten, and the next is refused with -1.
  EXPECT_EQ(p.add_deck(DeckData()), -1);
  ProfileState empty;
  // With no deck to replace, the given one is added.
  empty.replace_active_deck(two);
  EXPECT_EQ(empty.decks.size(), 1u);
}
}  // namespace
