/*
 * Looks up piles, card nodes and the screen, answering null or false alike for a key that was
 * never entered and for a widget already freed.
 */
#include "duel/presentation/duel_context.h"

#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_pile.h"
#include "engine/ui/control.h"

DuelPile* DuelContext::pile(int side, const std::string& kind) const {
  auto it = piles.find(std::to_string(side) + ":" + kind);
  return it == piles.end() ? nullptr : it->second.data();
}

DuelCardNode* DuelContext::node_of(CardRef c) const {
  auto it = nodes.find(c);
  return it == nodes.end() ? nullptr : it->second.data();
}

bool DuelContext::in_tree() const {
  return screen && screen->is_inside_tree();
}
