// The tutorial's pieces off the board: the Instructor's record and its monsters-only deck,
// the stacked opening hand over packaged cards, the act steps' tests and the reward paid
// only the first time.
#include <set>

#include "cards/deck_data.h"
#include "duel/rules/duel_state.h"
#include "duel/screen/tutorial_hand.h"
#include "duel/screen/tutorial_steps.h"
#include "tests/duel/screen/tutorial_test_kit.h"

namespace {

// Checks the tutorial's parts without playing a duel: the records and decks that TutorialCoach
// builds, the opening hand that TutorialHand::stack arranges after DuelState::setup, the step
// conditions of TutorialSteps and the reward. Decks in records map a card id to its number of
// copies, which this helper adds up. The hand and step tests work on a local DuelState, so they
// depend only on the decks and seed given to setup and on the fields written afterwards. The
// reward test uses the real game and also reads back what was saved to disk.
int total(const Record& counts) {
  int n = 0;
  for (const auto& [id, c] : counts.items()) n += static_cast<int>(c.get<int64_t>());
  return n;
}

}  // namespace

TEST_F(TutorialTest, TheInstructorCopiesTheFirstRivalWithOnlyItsMonsters) {
  std::string text;
  ASSERT_EQ(Files::read(res_path() + "/data/opponents.json", text), "");
  // The expectations come from the packaged file itself, so they follow a change of the first
  // rival's data.
  const Record first = get_arr(*parse_record(text), "opponents", 100)[0];
  const Record o = TutorialCoach::opponent();
  EXPECT_EQ(get_str(o, "name"), "Instructor");
  EXPECT_DOUBLE_EQ(get_num(o, "skill", 0, 0, 1), 0.12);
  EXPECT_EQ(get_int(o, "lp", 0, 0, 99999), 8000);
  EXPECT_TRUE(get_bool(o, "tutorial", false));
  // The fallback -1 differs from the expected 0, so a missing key fails instead of passing as "no
  // reward".
  EXPECT_EQ(get_int(o, "reward_win", -1, -1, 9999), 0);
  EXPECT_EQ(get_int(o, "reward_lose", -1, -1, 9999), 0);
  EXPECT_FALSE(o.contains("mirror"));
  // Every other key of the first rival stays.
  for (const char* key : {"id", "color", "style", "music", "extra"}) {
    if (first.contains(key)) {
      EXPECT_EQ(o[key], first[key]) << key;
    }
  }
  // Cards that are not monsters are replaced, not dropped, so the deck keeps its size.
  EXPECT_EQ(total(o["main"]), total(first["main"]));
  for (const auto& [id, n] : o["main"].items()) {
    ASSERT_NE(db->get_card(id), nullptr) << id;
    EXPECT_TRUE(db->get_card(id)->is_monster()) << id;
    // A monster can only gain copies, those that take the places of removed cards.
    EXPECT_GE(n.get<int64_t>(), first["main"].value(id, 0)) << id;
  }
  // The reader of the duel takes it as the tutorial: level-1 computer, no search, no rewards.
  const OpponentRecord r = OpponentRecord::read(o, db.get());
  EXPECT_TRUE(r.tutorial);
  EXPECT_EQ(r.mode, "free");
}

class TutorialSmallSetTest : public TutorialTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp, since that call builds the world and its cards.
    packaged = false;
    TutorialTest::SetUp();
  }
};

TEST_F(TutorialSmallSetTest, MonstersOnlyKeepsTheSizeAndTakesTheMonstersInTurn) {
  struct Case {
    const char* what;
    Record main, want;
  };
  // In the first case three spells and one unknown id leave four places. The two monsters take
  // them in turn, two each, so 2 and 1 copies become 4 and 3 and the total stays 7. With no
  // monster to take the places, the deck stays as it was.
  const std::vector<Case> cases = {
      {"others shared in turn",
       {{M1500, 2}, {SPELL, 3}, {M1800, 1}, {"99999999", 1}},
       {{M1500, 4}, {M1800, 3}}},
      {"monsters alone stay", {{M1800, 3}, {M2600, 1}}, {{M1800, 3}, {M2600, 1}}},
      {"no monster: unchanged", {{SPELL, 3}}, {{SPELL, 3}}},
      {"empty", Record::object(), Record::object()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TutorialCoach::monsters_only(c.main, *db), c.want) << c.what;
  }
}

TEST_F(TutorialSmallSetTest, WithoutAnOpponentsFileTheInstructorHasEmptyDecks) {
  // The small set writes no rivals file, so the record has to be built without a first rival to
  // copy.
  const Record o = TutorialCoach::opponent();
  EXPECT_EQ(get_str(o, "name"), "Instructor");
  // The decks are present as empty objects, not left out, so a reader can go through them without
  // a check.
  EXPECT_EQ(o["main"], Record::object());
  EXPECT_EQ(o["extra"], Record::object());
  EXPECT_TRUE(get_bool(o, "tutorial", false));
  // Without a starter deck the tutorial keeps the deck the duel chose, under its own name.
  DeckData fallback;
  fallback.deck_name = "Prueba";
  fallback.main.assign(40, M1500);
  const DeckData d = TutorialCoach::deck(*db, fallback);
  EXPECT_EQ(d.deck_name, "Tutorial");
  EXPECT_EQ(d.main, fallback.main);
}

TEST_F(TutorialTest, TheTutorialDeckIsTheStarterDeck) {
  // The fallback is empty, so the 40 cards can only come from the starter deck.
  const DeckData d = TutorialCoach::deck(*db, DeckData());
  EXPECT_EQ(d.deck_name, "Tutorial");
  EXPECT_EQ(d.main.size(), 40u);
  EXPECT_EQ(d.extra.size(), 1u);
}

// ---- the stacked hand ----

namespace {

// One deck and the exact hand it must give. The order of want matters, because the hand is
// compared as a list.
struct HandCase {
  const char* what;
  std::vector<std::pair<std::string, int>> deck;  // id, copies
  std::vector<std::string> want;                  // the hand's ids, in order
};

}  // namespace

TEST_F(TutorialTest, StackedHandFollowsItsRules) {
  // Small monsters: 10000007 (1600), 10000021 (1500), 10000041 (900), 10000001 (100); a big
  // one is looked up. Spells: 20000005 simple, 20000044 equip, 20000030 fusion. Traps:
  // 30000006 and 30000012 not calm, 30000001 on the calm list, 30000005 calm by its effect.
  std::string big;
  // Looked up by level instead of a fixed id; extra deck monsters are skipped because the id goes
  // into a main deck.
  for (const CardData* c : db->all())
    if (big.empty() && c->is_monster() && !c->is_extra_deck() && c->level >= 7) big = c->id;
  ASSERT_FALSE(big.empty());
  // The hand is built as up to three different small monsters by falling ATK, a simple spell, a
  // trap, then more monster copies up to five cards. In the first case 1600, 1500 and 900 win over
  // 100, the equip spell is passed over and the calm trap is preferred. In the third, one monster
  // and the trap leave three places, filled with copies. In the last, only two small monsters
  // exist and neither the equip spells nor the big monster may fill in, so the hand stays at two.
  const std::vector<HandCase> cases = {
      {"three distinct by ATK, simple spell, calm trap",
       {{"10000021", 3},
        {"10000007", 3},
        {"10000041", 3},
        {"10000001", 3},
        {"20000044", 3},
        {"20000005", 2},
        {"30000006", 2},
        {"30000001", 2},
        {big, 19}},
       {"10000007", "10000021", "10000041", "20000005", "30000001"}},
      {"one monster id fills the hand with copies",
       {{"10000021", 30}, {"20000030", 10}},
       {"10000021", "10000021", "10000021", "10000021", "10000021"}},
      {"a non-calm trap stays when no calm one follows",
       {{"10000041", 30}, {"30000012", 10}},
       {"10000041", "30000012", "10000041", "10000041", "10000041"}},
      {"an attack trap is calm by its effect",
       {{"10000001", 30}, {"30000012", 5}, {"30000005", 5}},
       {"10000001", "30000005", "10000001", "10000001", "10000001"}},
      {"too few small monsters: a shorter hand",
       {{"10000021", 1}, {"10000041", 1}, {"20000044", 8}, {big, 30}},
       {"10000021", "10000041"}},
  };
  for (const HandCase& c : cases) {
    DeckData mine, theirs;
    for (const auto& [id, n] : c.deck) mine.main.insert(mine.main.end(), n, id);
    theirs.main.assign(40, "10000021");
    DuelState d;
    ASSERT_EQ(d.setup(mine, theirs, 5, 0), "") << c.what;
    // Counted before stacking, as the number of cards that hand and deck must still hold together
    // afterwards.
    const size_t cards = d.sides[0].hand.size() + d.sides[0].deck.size();
    TutorialHand::stack(d);
    std::vector<std::string> got;
    for (CardRef r : d.sides[0].hand) {
      got.push_back(d.card(r).data->id);
      // A card's own zone must agree with the list that holds it, so moving a card between hand
      // and deck has to update both.
      EXPECT_EQ(d.card(r).zone, Zone::HAND) << c.what;
    }
    EXPECT_EQ(got, c.want) << c.what;
    for (CardRef r : d.sides[0].deck) EXPECT_EQ(d.card(r).zone, Zone::DECK) << c.what;
    // The set drops repeated refs, so its size falls short if a card was lost or sits in both hand
    // and deck.
    std::set<CardRef> all(d.sides[0].hand.begin(), d.sides[0].hand.end());
    all.insert(d.sides[0].deck.begin(), d.sides[0].deck.end());
    EXPECT_EQ(all.size(), cards) << c.what;
  }
}

TEST_F(TutorialTest, StackedDeckIsShuffledByTheDuelsSeed) {
  auto deck_after = [&](int64_t seed) {
    DuelState d;
    const DeckData starter = TutorialCoach::deck(*db, DeckData());
    EXPECT_EQ(d.setup(starter, starter, seed, 0), "");
    TutorialHand::stack(d);
    std::vector<std::string> ids;
    for (CardRef r : d.sides[0].deck) ids.push_back(d.card(r).data->id);
    std::vector<std::string> hand;
    for (CardRef r : d.sides[0].hand) hand.push_back(d.card(r).data->id);
    return std::make_pair(hand, ids);
  };
  const auto a = deck_after(3), b = deck_after(3), c = deck_after(4);
  EXPECT_EQ(a, b);
  // Only the decks are compared across seeds: the hand is chosen by rule and may well be the same.
  EXPECT_NE(a.second, c.second);
  // The starter deck's hand: three different monsters, a simple spell, a calm trap.
  ASSERT_EQ(a.first.size(), 5u);
  // The hand's order is fixed, so places 0 to 2 are the monsters, 3 the spell and 4 the trap.
  EXPECT_EQ(std::set<std::string>(a.first.begin(), a.first.begin() + 3).size(), 3u);
  EXPECT_TRUE(TutorialHand::is_simple_spell(*db->get_card(a.first[3])));
  EXPECT_TRUE(TutorialHand::is_calm_trap(*db->get_card(a.first[4])));
}

// ---- the act steps' tests ----

TEST_F(TutorialSmallSetTest, ActStepTestsOverTheDuel) {
  using T = TutorialSteps::Test;
  // A row gives the turn, side and phase, whether a monster or spell lies on the human's field,
  // whether an attack was made, and the expected answer.
  struct Case {
    T test;
    int turn, turn_player, phase;
    bool monster, spell, attack;
    bool want;
  };
  // An act step also holds once its chance has gone by, so a player who skips the action is not
  // stuck: MonsterSet is true on turn 2 with an empty field, and Attacked on turn 4 without an
  // attack. MyNextTurn needs the human's own turn and at least Main Phase 1: false in the Standby
  // Phase of turn 3, true in its Main Phase 1, false on turn 4, true again on turn 5. None stays
  // false even with everything set.
  const std::vector<Case> cases = {
      {T::MonsterSet, 1, 0, Phase::MAIN1, false, false, false, false},
      {T::MonsterSet, 1, 0, Phase::MAIN1, true, false, false, true},
      {T::MonsterSet, 2, 1, Phase::DRAW, false, false, false, true},
      {T::SpellTrapSet, 1, 0, Phase::MAIN1, true, false, false, false},
      {T::SpellTrapSet, 1, 0, Phase::MAIN1, false, true, false, true},
      {T::SpellTrapSet, 2, 1, Phase::MAIN1, false, false, false, true},
      {T::TurnPassed, 1, 0, Phase::END, true, true, true, false},
      {T::TurnPassed, 2, 1, Phase::DRAW, false, false, false, true},
      {T::MyNextTurn, 2, 1, Phase::MAIN1, false, false, false, false},
      {T::MyNextTurn, 3, 0, Phase::STANDBY, false, false, false, false},
      {T::MyNextTurn, 3, 0, Phase::MAIN1, false, false, false, true},
      {T::MyNextTurn, 4, 1, Phase::MAIN1, false, false, false, false},
      {T::MyNextTurn, 5, 0, Phase::BATTLE, false, false, false, true},
      {T::Battle, 3, 0, Phase::MAIN1, false, false, false, false},
      {T::Battle, 3, 0, Phase::BATTLE, false, false, false, true},
      {T::Battle, 3, 0, Phase::MAIN1, false, false, true, true},
      {T::Battle, 4, 1, Phase::DRAW, false, false, false, true},
      {T::Attacked, 3, 0, Phase::BATTLE, false, false, false, false},
      {T::Attacked, 3, 0, Phase::MAIN1, false, false, true, true},
      {T::Attacked, 4, 1, Phase::DRAW, false, false, false, true},
      {T::None, 9, 0, Phase::BATTLE, true, true, true, false},
  };
  DuelState d;
  DeckData deck;
  deck.main.assign(40, M1500);
  DeckData spells;
  spells.main.assign(40, SPELL);
  ASSERT_EQ(d.setup(deck, spells, 1, 0), "");
  const CardRef mon = d.sides[0].hand[0];
  // Borrowed from side 1 because side 0's deck holds only monsters; the step test just needs a
  // spell in the slot.
  const CardRef sp = d.sides[1].hand[0];
  int i = 0;
  for (const Case& c : cases) {
    d.turn = c.turn;
    d.turn_player = c.turn_player;
    d.phase = c.phase;
    // Both slots are written for each row, so nothing is left from the row before. They are not
    // the first slots, so a look at slot 0 alone would miss the card.
    d.sides[0].monsters[2] = c.monster ? mon : NO_CARD;
    d.sides[0].spells[1] = c.spell ? sp : NO_CARD;
    EXPECT_EQ(TutorialSteps::holds(c.test, d, c.attack), c.want) << "case " << i;
    ++i;
  }
}

TEST_F(TutorialSmallSetTest, TheTenStepsInOrder) {
  const auto& steps = TutorialSteps::all();
  ASSERT_EQ(steps.size(), 10u);
  std::vector<std::string> titles;
  std::string kinds;
  for (const auto& s : steps) {
    titles.push_back(s.title);
    // One letter a step, 'a' for an act step and 'i' for the rest, so the whole order is compared
    // as one string.
    kinds += s.act ? 'a' : 'i';
    // Compares addresses, which works only because the loop takes the steps by reference.
    EXPECT_EQ(s.last, &s == &steps.back());
    EXPECT_EQ(s.act, s.test != TutorialSteps::Test::None) << s.title;
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"¡Bienvenido!", "El campo", "Tu mano",
                                              "Invoca un monstruo", "Coloca una carta",
                                              "Termina el turno", "Turno del Instructor",
                                              "A la Fase de Batalla", "¡Ataca!", "¡Lo lograste!"}));
  EXPECT_EQ(kinds, "iiiaaaaaai");
  // Indexes start at 0, so 5, 7 and 9 are the sixth, eighth and tenth titles above.
  EXPECT_NE(std::string(steps[5].body).find("«FIN DEL TURNO»"), std::string::npos);
  EXPECT_NE(std::string(steps[7].body).find("«A LA BATALLA»"), std::string::npos);
  EXPECT_NE(std::string(steps[9].body).find("«CÓMO JUGAR»"), std::string::npos);
}

// ---- the reward ----

TEST_F(TutorialSmallSetTest, RewardOnlyTheFirstTimeAndSeenEitherWay) {
  const int64_t dp = game->dp();
  struct Case {
    bool done;
    int paid;
    int64_t dp_after, done_after;
  };
  // The rows build on each other and must keep their order. Leaving early pays nothing, the first
  // finish pays 300, the second finish pays 0 but still raises the count to 2, and leaving after
  // that changes neither.
  const std::vector<Case> cases = {
      {false, 0, dp, 0}, {true, 300, dp + 300, 1}, {true, 0, dp + 300, 2}, {false, 0, dp + 300, 2}};
  int i = 0;
  for (const Case& c : cases) {
    // Cleared before each row, so each grant has to set it again, whether or not the tutorial was
    // finished.
    game->settings.values["tutorial_seen"] = false;
    EXPECT_EQ(TutorialCoach::grant(c.done), c.paid) << i;
    EXPECT_EQ(game->dp(), c.dp_after) << i;
    EXPECT_EQ(game->stat("tutorial_done"), c.done_after) << i;
    EXPECT_TRUE(get_bool(game->settings.values, "tutorial_seen", false)) << i;
    // Saved: the profile on disk and the settings file.
    const Record p = profile_on_disk();
    EXPECT_EQ(get_int(p, "duel_points", -1, -1, 1 << 30), c.dp_after) << i;
    std::string cfg;
    EXPECT_EQ(Files::read(user_path() + "/settings.cfg", cfg), "");
    EXPECT_NE(cfg.find("tutorial_seen=true"), std::string::npos) << i;
    ++i;
  }
  const auto& got = game->achievements;
  EXPECT_NE(std::find(got.begin(), got.end(), "tutorial"), got.end());
}
