#pragma once
// ScriptBoard: a duel built by hand from small generated card definitions (no card
// database): each case writes the few cards it needs as JSON, places them (through
// BoardBuilder) and runs one step synchronously. A scripted chooser answers from a queue per
// side (then the default pick). Monsters fill the row left to right, so that slot order is
// placing order in the cases.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "tests/duel/kit/board_builder.h"
#include "tests/duel/kit/task_now.h"

class ScriptBoard {
 public:
  DuelState d;
  std::vector<ChooserRequest> asked;
  std::array<std::deque<ChooserAnswer>, 2> answers;

  ScriptBoard();
  /// A monster definition; `script` is JSON text ("" = no script, else the effect is "script").
  const CardData* mon(const std::string& name, int level, int atk, int def,
                      const std::string& script = "", const std::string& attr = "earth",
                      const std::string& race = "warrior", const std::string& frame = "");
  /// A spell or trap definition.
  const CardData* st(const std::string& name, const std::string& kind, const std::string& type,
                     const std::string& script = "");
  CardRef hand(int p, const CardData* c);
  CardRef deck(int p, const CardData* c);
  CardRef grave(int p, const CardData* c);
  CardRef monster(int p, const CardData* c, bool face_up = true, bool defense = false);
  CardRef spell(int p, const CardData* c, bool face_up = true);
  /// Turn t of side p in the given phase.
  void at(int t, int p, int phase);
  /// Fills both decks with n plain monsters.
  void decks(int n);
  /// Queues an answer for side p.
  void answer(int p, ChooserAnswer a) { answers[static_cast<size_t>(p)].push_back(std::move(a)); }
  /// Gathers and resolves the card's effect at once (outside the chain), for the trigger.
  void run(CardRef c, const std::string& trig = "");
  /// The log lines joined by newlines.
  std::string log() const;
  /// Names of the cards in order.
  std::vector<std::string> names(const std::vector<CardRef>& cs) const;
  int lp(int p) const { return d.sides[static_cast<size_t>(p)].lp; }

 private:
  std::vector<std::shared_ptr<CardData>> _defs;
  BoardBuilder _board{d};
};
