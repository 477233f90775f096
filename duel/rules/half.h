#pragma once
// Half: one side of a duel: its piles, its slots, its life points and the per-side flags
// and turn stamps the rules keep. Piles hold card references in order; the last deck
// element is the top card, the last graveyard element the most recent.
#include <array>
#include <vector>

#include "duel/rules/duel_constants.h"

struct Half {
  std::vector<CardRef> deck;
  std::vector<CardRef> hand;
  std::vector<CardRef> grave;
  std::vector<CardRef> extra;
  std::vector<CardRef> banished;
  std::array<CardRef, SLOTS> monsters{};
  std::array<CardRef, SLOTS> spells{};
  CardRef field = NO_CARD;
  int lp = START_LP;
  bool normal_summoned = false;
  int mon_lost_turn = -1;
  int lp_paid_now = 0;
  int lp_paid_last = 0;
  int skip_turns = 0;
  int skip_standby = 0;
  int skip_draws = 0;
  int dump_hand_turn = -1;
  int no_fxdmg_turn = -1;
  int shield_turn = -1;
  int no_spell_until = -1;
  int no_faceup_turn = -1;
  int no_summon_turn = -1;
  int no_attack_until = -1;
};
