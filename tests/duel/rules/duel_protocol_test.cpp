// The decision protocol's cleaning and default pick, card identity online and offline, and
// the lockstep hook.
#include <gtest/gtest.h>

#include "tests/duel/rules/duel_test_env.h"

namespace {

// Cards that were not offered are dropped and repeats count once; what remains is then judged by
// purpose. A wrong number falls back to the first options in order, so {c3, c3} for two becomes
// {a, c2}. An empty answer to an optional question stays empty. For a chain, anything but one
// valid card means a pass.
TEST(DuelProtocol, SanitizeAndDefaultPick) {
  DuelState d;
  Board b(d);
  CardRef a = b.hand(0, tc::WARRIOR), c2 = b.hand(0, tc::WALL), c3 = b.hand(0, tc::SMALL);
  CardRef other = b.hand(1, tc::WARRIOR);
  struct Case {
    const char* name;
    std::string purpose;
    int count;
    bool optional;
    int min_level;
    ChooserAnswer answer;
    std::vector<CardRef> want;
  } cases[] = {
      {"exact answer", "discard", 1, false, 0, {c2}, {c2}},
      {"count 2 optional answered with one", "tribute", 2, true, 0, {c3}, {a, c2}},
      {"optional declined", "tribute", 2, true, 0, {}, {}},
      {"not optional empty", "discard", 1, false, 0, {}, {a}},
      {"repeat counts once", "tribute", 2, false, 0, {c3, c3}, {a, c2}},
      {"foreign and unknown cards dropped", "discard", 1, false, 0, {other, 4242, c3}, {c3}},
      {"chain with two cards passes", "chain", 1, true, 0, {a, c2}, {}},
      {"chain with a foreign card passes", "chain", 1, true, 0, {other}, {}},
      {"anynum takes any non-empty answer", "anynum", 1, true, 0, {c3, a}, {c3, a}},
      {"ritual answered too low stays", "ritual", 0, true, 10, {c3}, {c3}},
  };
  for (const Case& c : cases) {
    // A new chooser for each case, so asked holds that case's question alone and at(0) throws if
    // none was put.
    ScriptedChooser ch;
    ch.answers = {c.answer};
    ch.attach(d, 0);
    ChooserRequest r;
    r.purpose = c.purpose;
    r.options = {a, c2, c3};
    r.count = c.count;
    r.optional = c.optional;
    r.min_level = c.min_level;
    EXPECT_EQ(now(d._ask_cards(0, r)), c.want) << c.name;
    EXPECT_EQ(ch.asked.at(0).player, 0) << c.name;
  }
  // The default ritual pick takes options in order until their levels reach the minimum: 4 + 3 = 7
  // covers 6, so the third stays out. For 20 the total of 9 is too low, and all of them are
  // returned.
  ChooserRequest ritual;
  ritual.purpose = "ritual";
  ritual.options = {a, c2, c3};  // levels 4, 3, 2
  ritual.min_level = 6;
  EXPECT_EQ(d._default_pick(ritual), (std::vector<CardRef>{a, c2}));
  ritual.min_level = 20;
  EXPECT_EQ(d._default_pick(ritual), (std::vector<CardRef>{a, c2, c3}));
}

// With nobody attached to answer, the request goes straight to the default: the first option, one
// card.
TEST(DuelProtocol, NoChooserTakesTheDefaultPick) {
  DuelState d;
  Board b(d);
  CardRef a = b.hand(0, tc::WARRIOR);
  b.hand(0, tc::WALL);
  ChooserRequest r;
  r.purpose = "discard";
  r.options = d.sides[0].hand;
  EXPECT_EQ(now(d._ask_cards(0, r)), std::vector<CardRef>{a});
}

// copy_idx numbers the copies of one card id within one side, in order of creation. The ten
// warriors of side 0 get 0 to 9, and side 1 starts again at 0.
TEST(DuelIdentity, CopyIndexesCountPerSideAndTokensStayAtZero) {
  DuelState d;
  DeckData deck = vanilla_deck();
  d.setup(deck, deck, 3, 0);
  std::vector<int> idx;
  for (CardRef c = 1; c <= 40; ++c)
    if (d.card(c).data->id == tc::WARRIOR) idx.push_back(d.card(c).copy_idx);
  EXPECT_EQ(idx, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(d.card(41).copy_idx, 0);  // side 1 counts on its own
  CardRef t = d.make_token(0, "Token", 3, 2, 1, 100, 100);
  EXPECT_EQ(d.card(t).copy_idx, 0);
  // The two decks use uids 1 to 80, so the token gets the next one.
  EXPECT_EQ(d.card(t).uid, 81);
  EXPECT_EQ(d.card(t).zone, Zone::NONE);
  EXPECT_EQ(d.card(t).data->text, "Ficha");
}

// Each machine calls its own player side 0, so uids differ between the two. The net ids and the
// shuffles go by seat, which slot_of gives for each side, so both machines hold the same cards in
// the same order.
TEST(DuelIdentity, OnlineNetIdsAndSeatShuffles) {
  DeckData a = vanilla_deck();
  DeckData b = vanilla_deck();
  // Makes the two lists different; with equal decks, some mix-ups of the seats could go unnoticed.
  std::reverse(b.main.begin(), b.main.end());
  DuelState here, there;  // the same match seen from seat 0 and from seat 1
  here.slot_of = {0, 1};
  there.slot_of = {1, 0};
  here.setup(a, b, 77, 0);
  // Decks and first player are both turned round, so the same seat goes first in both views.
  there.setup(b, a, 77, 1);
  uint64_t rng_before = Rng(77).state();
  EXPECT_EQ(here.rng.state(), rng_before);  // online set-up draws nothing from the duel generator
  // Lists the deck and then the hand in their stored order, so the comparison covers the order as
  // well as the cards.
  auto ids = [](const DuelState& d, int side) {
    std::vector<int> out;
    for (CardRef c : d.sides[static_cast<size_t>(side)].deck) out.push_back(d.card(c).net_id);
    for (CardRef c : d.sides[static_cast<size_t>(side)].hand) out.push_back(d.card(c).net_id);
    return out;
  };
  EXPECT_EQ(ids(here, 0), ids(there, 1));
  EXPECT_EQ(ids(here, 1), ids(there, 0));
  // Uid 45 is the fifth card of side 1. Seat 1 counts from 100000, so its net id is 100004.
  EXPECT_EQ(here.card(41 + 4).net_id, 100000 + 4);  // the fifth card created for seat 1
  EXPECT_EQ(here.by_net_id.at(100004), 45);
  CardRef tok = here.make_token(1, "Token", 1, 1, 1, 0, 0);
  // The 40 deck cards used 0 to 39, and tokens carry on the same count for their seat.
  EXPECT_EQ(here.card(tok).net_id, 100000 + 40);
  EXPECT_EQ(here.side_order(), (std::array<int, 2>{0, 1}));
  EXPECT_EQ(there.side_order(), (std::array<int, 2>{1, 0}));
}

// Online, side 1 may sit in the lower seat, and then its monsters come first. A fixed side order
// would give the two machines different lists.
TEST(DuelIdentity, SeatOrderWalksTheLowerSeatFirst) {
  DuelState d;
  d.slot_of = {1, 0};
  Board b(d);
  CardRef mine = b.monster(0, tc::WARRIOR);
  CardRef theirs = b.monster(1, tc::WALL);
  EXPECT_EQ(d.all_monsters(), (std::vector<CardRef>{theirs, mine}));
  DuelState off;
  Board ob(off);
  CardRef m0 = ob.monster(0, tc::WARRIOR);
  CardRef m1 = ob.monster(1, tc::WALL);
  EXPECT_EQ(off.all_monsters(), (std::vector<CardRef>{m0, m1}));
}

// The hook must tell the other machine what side 0 did, once for each action. A refused summon is
// reported too, and a jump over several phases is sent as one go_to_phase without its inner steps.
TEST(DuelActions, LockstepHookReportsTopLevelActionsOfSideZero) {
  DuelState d;
  Board b(d);
  b.decks(10);
  b.at(3, 0, Phase::MAIN1);
  std::vector<std::pair<std::string, std::vector<NetArg>>> sent;
  d.net_hook = [&sent](const std::string& a, const std::vector<NetArg>& args) { sent.push_back({a, args}); };
  CardRef c = b.hand(0, tc::GIANT);
  EXPECT_EQ(now(d.normal_summon(c)), "Necesitas 1 tributo(s)");  // reported before its check
  EXPECT_EQ(now(d.go_to_phase(Phase::END)), "");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].first, "normal_summon");
  EXPECT_EQ(sent[0].second[0].kind, NetArg::CARD);
  EXPECT_EQ(sent[0].second[0].value, c);
  EXPECT_EQ(sent[0].second[1].kind, NetArg::BOOL);
  EXPECT_EQ(sent[1].first, "go_to_phase");
  EXPECT_EQ(sent[1].second[0].value, Phase::END);
  // The depth has to return to 0 even after a refusal, or the next action would look like an inner
  // one.
  EXPECT_EQ(d._net_depth, 0);
  b.at(4, 1, Phase::MAIN1);
  // Side 1's actions come from the other machine, so reporting them would send them back.
  now(d.normal_summon(b.hand(1, tc::WARRIOR)));  // a replayed action of side 1
  EXPECT_EQ(sent.size(), 2u);
}

}  // namespace

namespace {

// The comparison is on the dumped text, so key order counts. The kind is not part of the record, a
// missing target is written as null, and how appears once it is set. An event with no data gives
// an empty object.
TEST(DuelProtocol, EventDictionaryForms) {
  FxEvent direct;
  direct.kind = "attack";
  direct.card = 7;
  EXPECT_EQ(dump_record(direct.to_record()), R"({"attacker":7,"target":null})");
  FxEvent normal;
  normal.kind = "summon";
  normal.card = 3;
  normal.tributes = 1;
  EXPECT_EQ(dump_record(normal.to_record()), R"({"card":3,"special":false,"tributes":1})");
  normal.special = true;
  normal.tributes = 0;
  normal.how = "revive";
  EXPECT_EQ(dump_record(normal.to_record()), R"({"card":3,"special":true,"tributes":0,"how":"revive"})");
  FxEvent end;
  end.kind = "chain_end";
  EXPECT_EQ(dump_record(end.to_record()), "{}");
  TriggerContext t;
  t.trig = "summon";
  t.monster = 4;
  EXPECT_EQ(dump_record(t.to_record()), R"({"_trig":"summon","monster":4})");
}

}  // namespace
