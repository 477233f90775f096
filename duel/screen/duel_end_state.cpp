/*
 * Finds the screen's end-of-duel state among its child nodes or, failing that, creates it with the
 * screen as parent.
 */
#include "duel/screen/duel_end_state.h"

#include "duel/screen/duel_screen.h"

DuelEndState::DuelEndState(Node* parent) : Node(parent) {
  set_name("DuelEndState");
}

DuelEndState& DuelEndState::of(DuelScreen& s) {
  for (Node* n : s.children())
    if (auto* e = dynamic_cast<DuelEndState*>(n)) return *e;
  return *new DuelEndState(&s);
}
