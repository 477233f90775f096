/*
 * Picks a beginner-friendly opening hand for side 0 by classifying cards and then rebuilding both
 * of its piles. The predicates judge a card by its data alone, mostly by searching for words in
 * its effect id; stack() does the moving. It first decides the whole hand from one sorted pool,
 * then empties both lists and refills them from that pool, so no card is lost or doubled.
 */
#include "duel/screen/tutorial_hand.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cards/card_data.h"
#include "duel/rules/duel_state.h"

namespace {

// Case-sensitive substring match: "attack" is also found inside a longer word.
bool contains(const std::string& text, std::string_view word) {
  return text.find(word) != std::string::npos;
}

}  // namespace

bool TutorialHand::is_small_monster(const CardData& c) {
  return c.is_monster() && !c.is_extra_deck() && c.level <= SMALL_LEVEL;
}

bool TutorialHand::is_simple_spell(const CardData& c) {
  if (!c.is_spell() || c.effect_id.empty()) return false;
  return std::none_of(BUSY_SPELL_WORDS.begin(), BUSY_SPELL_WORDS.end(),
                      [&](std::string_view w) { return contains(c.effect_id, w); });
}

bool TutorialHand::is_calm_trap(const CardData& c) {
  if (!c.is_trap()) return false;
  // A listed id is calm whatever its effect id says.
  if (std::find(CALM_TRAPS.begin(), CALM_TRAPS.end(), c.id) != CALM_TRAPS.end()) return true;
  return contains(c.effect_id, "attack") && !contains(c.effect_id, "summon");
}

void TutorialHand::stack(DuelState& d) {
  Half& h = d.sides[0];
  std::vector<CardRef> pool = h.hand;
  pool.insert(pool.end(), h.deck.begin(), h.deck.end());
  auto atk = [&](CardRef c) { return d.card(c).data ? d.card(c).data->atk : 0; };
  // A card without data sorts as ATK 0; the loops below skip it, so it ends in the deck.
  std::stable_sort(pool.begin(), pool.end(), [&](CardRef a, CardRef b) { return atk(a) > atk(b); });

  std::vector<CardRef> monsters;
  std::set<std::string> ids;
  CardRef spell = NO_CARD, trap = NO_CARD;
  for (CardRef c : pool) {
    const CardData* data = d.card(c).data;
    if (!data) continue;
    if (is_small_monster(*data)) {
      // The size test comes first, so an id is recorded just when its card is taken.
      if (monsters.size() < MONSTERS_MAX && ids.insert(data->id).second) monsters.push_back(c);
    } else if (data->is_spell()) {
      if (!spell && is_simple_spell(*data)) spell = c;
    } else if (data->is_trap()) {
      if (!trap || (!is_calm_trap(*d.card(trap).data) && is_calm_trap(*data))) trap = c;
    }
  }
  std::vector<CardRef> hand = monsters;
  if (spell) hand.push_back(spell);
  if (trap) hand.push_back(trap);
  auto in_hand = [&](CardRef c) { return std::find(hand.begin(), hand.end(), c) != hand.end(); };
  // Fills up with the strongest small monsters left, second copies included: two monsters, a spell
  // and a trap make 4, so one more is added.
  for (CardRef c : pool) {
    if (hand.size() >= HAND_MAX) break;
    const CardData* data = d.card(c).data;
    if (data && is_small_monster(*data) && !in_hand(c)) hand.push_back(c);
  }

  h.hand.clear();
  h.deck.clear();
  for (CardRef c : pool) {
    DuelCard& card = d.card(c);
    card.slot = -1;
    card.face_up = false;
    if (in_hand(c)) continue;
    card.zone = Zone::DECK;
    h.deck.push_back(c);
  }
  for (CardRef c : hand) {
    d.card(c).zone = Zone::HAND;
    h.hand.push_back(c);
  }
  // Needed because the deck was refilled in ATK order.
  d._shuffle(h.deck);
}
