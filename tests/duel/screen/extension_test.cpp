// The duel screen's extension point: with no extension (no maker, or a maker that declines)
// the duel is the offline one against the computer, settled by the screen; an installed
// extension gives the rival's look, sets the duel up, plays side 1 and settles the end.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "duel/screen/duel_end_state.h"
#include "duel/screen/duel_extension.h"
#include "tests/duel/screen/screen_test_kit.h"

namespace {

// Records what the screen asks of it; the duel it sets up is 40 copies of one monster each.
class FakeExtension : public DuelExtension {
 public:
  FakeExtension(std::vector<std::string>& calls, std::string card, Node* parent)
      : DuelExtension(parent), _calls(calls), _card(std::move(card)) {}
  std::string rival_look(const std::string& kind) const override {
    return kind == "sleeve" || kind == "aura" ? "ext_" + kind : "";
  }
  std::string set_up(DuelScreen& s) override {
    _calls.push_back("set_up");
    DeckData deck;
    deck.main.assign(40, _card);
    return s.state->setup(deck, deck, 5, 0);
  }
  void started(DuelScreen&) override { _calls.push_back("started"); }
  void run_over(DuelScreen&) override { _calls.push_back("run_over"); }
  Task<void> surrender(DuelScreen&) override {
    _calls.push_back("surrender");
    co_return;
  }
  Task<void> over(DuelScreen&, int winner) override {
    _calls.push_back("over " + std::to_string(winner));
    co_return;
  }

 private:
  std::vector<std::string>& _calls;
  std::string _card;
};

class ExtensionTest : public ScreenTest {};

}  // namespace

TEST_F(ExtensionTest, WithoutAnExtensionTheScreenPlaysAndSettlesTheOfflineDuel) {
  struct Case {
    const char* name;
    bool maker;
  };
  for (const Case& k : {Case{"no maker", false}, Case{"maker declines", true}}) {
    const int64_t duels = game->stat("duels");
    int asked = 0;
    enter(rival(), [&](DuelScreen& s) {
      if (k.maker)
        s.extension_maker = [&asked](DuelScreen&) -> DuelExtension* {
          ++asked;
          return nullptr;
        };
      s.turn_limit = 0;  // undecided at once: a draw the screen settles
    });
    ASSERT_TRUE(until([&] { return scr->stage_reached == "over"; })) << k.name;
    EXPECT_EQ(asked, k.maker ? 1 : 0) << k.name;
    EXPECT_EQ(scr->extension, nullptr) << k.name;
    EXPECT_EQ(scr->used_deck_name, "Prueba") << k.name;  // the screen chose the decks
    EXPECT_EQ(scr->ai_keep.size(), 1u) << k.name;         // the computer plays side 1
    EXPECT_EQ(scr->_sleeve_of(1), "classic") << k.name;
    EXPECT_EQ(scr->find("RivalAura"), nullptr) << k.name;
    ASSERT_TRUE(until([&] { return DuelEndState::of(*scr).panel.data() != nullptr; })) << k.name;
    EXPECT_EQ(game->stat("duels"), duels + 1) << k.name;
  }
}

TEST_F(ExtensionTest, AnInstalledExtensionSetsUpPlaysTheRivalAndSettlesTheEnd) {
  std::vector<std::string> calls;
  const int64_t duels = game->stat("duels");
  enter(rival(), [&](DuelScreen& s) {
    s.extension_maker = [&calls](DuelScreen& screen) -> DuelExtension* {
      return new FakeExtension(calls, M1500, &screen);
    };
    s.turn_limit = 0;
  });
  ASSERT_TRUE(until([&] { return scr->stage_reached == "over"; }));
  frames(120);
  ASSERT_NE(scr->extension, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"set_up", "started", "run_over", "over 2"}));
  EXPECT_TRUE(scr->ai_keep.empty());  // side 1 is the extension's
  EXPECT_EQ(scr->state->sides[0].deck.size() + scr->state->sides[0].hand.size(), 40u);
  EXPECT_EQ(scr->_sleeve_of(1), "ext_sleeve");
  EXPECT_NE(scr->find("RivalAura"), nullptr);
  EXPECT_EQ(DuelEndState::of(*scr).panel.data(), nullptr);  // the extension settled it
  EXPECT_EQ(game->stat("duels"), duels);
}
