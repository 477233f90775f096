#include "duel/rules/duel_clone.h"

namespace {

void empty_hooks(DuelState& d) {
  d.fx = nullptr;
  d.log_lines.clear();
  d.chooser[0] = d.chooser[1] = nullptr;
  d.turn_ctrl[0] = d.turn_ctrl[1] = nullptr;
  // A look-ahead copy of an online duel must never report its imagined moves to the peer.
  d.net_hook = nullptr;
  d.net_turn_hook = nullptr;
}

}  // namespace

DuelState DuelClone::of(const DuelState& src) {
  DuelState out(src);
  empty_hooks(out);
  return out;
}

void DuelClone::into(const DuelState& src, DuelState& dst) {
  if (&src == &dst) {
    empty_hooks(dst);
    return;
  }
  // Copy assignment reuses the vectors' and the deque's storage of an earlier copy.
  dst = src;
  empty_hooks(dst);
}
