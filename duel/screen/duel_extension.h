#pragma once
// DuelExtension: what a duel played against someone other than the computer (the online
// duel) adds to the duel screen, as an invisible child node of the screen. The program gives
// the screen a maker (`DuelScreen::extension_maker`); on entering, the screen asks it for the
// duel's extension, which is nullptr for a duel against the computer, and then asks the
// extension at the few points where the two differ: the rival's look, the set-up, side 1's
// player, the surrender and the end. An installed extension plays side 1 itself (the screen
// installs no computer player for it) and settles the duel's end itself. The screen frees it
// before the duel, so it may unhook what it hung on the state.
#include <string>

#include "engine/base/task.h"
#include "engine/ui/node.h"

class DuelScreen;

class DuelExtension : public Node {
  Q_OBJECT
 public:
  explicit DuelExtension(Node* parent = nullptr);

  /// The rival's look of a cosmetic kind ("mat", "sleeve", "aura", "fx"), or "" when the
  /// extension has none (the screen then uses its own).
  virtual std::string rival_look(const std::string& kind) const;
  /// The rival's portrait slot, or "" for the rival record's own.
  virtual std::string rival_slot() const;
  /// The versus intro's lines under each name and the rival's portrait slot (left as they
  /// are by default).
  virtual void fill_intro(std::string& my_sub, std::string& rival_sub,
                          std::string& rival_portrait) const;
  /// Sets the duel up on the screen's fresh state (decks, seed, first player) in place of the
  /// screen's choice; the refusal of `DuelState::setup` ("" when it took them).
  virtual std::string set_up(DuelScreen& s) = 0;
  /// After the set-up, the controllers and the names: the duel is about to be dealt.
  virtual void started(DuelScreen& s);
  /// After the duel's `run` returned, before the end.
  virtual void run_over(DuelScreen& s);
  /// The pause menu's surrender of side 0.
  virtual Task<void> surrender(DuelScreen& s) = 0;
  /// The end of the duel (winner 0, 1 or 2), after the screen's settle wait: it counts and
  /// shows the result in place of the screen's own.
  virtual Task<void> over(DuelScreen& s, int winner) = 0;
};
