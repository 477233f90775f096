/*
 * Audits a duel by comparing two accounts of where each card is. A census first walks the piles,
 * slots and field places of both sides and records where each card was met; the audit then holds
 * that against the zone, slot and controller stored in the card itself. The installed hook repeats
 * this at events until a problem has been found, and then keeps that first text.
 */
#include "duel/rules/one_place_check.h"

#include <vector>

namespace {

constexpr const char* ZONE_NAMES[] = {"deck",  "hand",  "monster", "spell",
                                      "field", "grave", "extra",   "banished"};

std::string zone_name(int z) {
  return z >= 0 && z <= Zone::BANISHED ? ZONE_NAMES[z] : "none";
}

struct Listing {
  int count = 0;
  int side = -1, zone = Zone::NONE, slot = -1;
};

class Census {
 public:
  explicit Census(const DuelState& d) : _d(d), _seen(d.cards.size()) {
    for (int s = 0; s < 2; ++s) {
      const Half& h = d.sides[static_cast<size_t>(s)];
      pile(s, Zone::DECK, h.deck);
      pile(s, Zone::HAND, h.hand);
      pile(s, Zone::GRAVE, h.grave);
      pile(s, Zone::EXTRA, h.extra);
      pile(s, Zone::BANISHED, h.banished);
      for (int i = 0; i < SLOTS; ++i) {
        note(s, Zone::MONSTER, i, h.monsters[static_cast<size_t>(i)]);
        note(s, Zone::SPELL, i, h.spells[static_cast<size_t>(i)]);
      }
      note(s, Zone::FIELD, -1, h.field);
    }
  }
  const std::string& bad() const { return _bad; }
  const Listing& of(size_t i) const { return _seen[i]; }

 private:
  // A zero entry is a problem in a pile, whereas in a slot it just means the slot is empty, so
  // piles test for it before calling note.
  void pile(int s, int zone, const std::vector<CardRef>& cards) {
    for (CardRef c : cards) {
      if (!c)
        _bad = "empty entry in the " + zone_name(zone) + " of side " + std::to_string(s);
      else
        note(s, zone, -1, c);
    }
  }
  void note(int s, int zone, int slot, CardRef c) {
    if (!c) return;
    // Must come before the indexing below, since _seen has one element per card of the duel.
    if (!_d.valid_card(c)) {
      _bad = "unknown card " + std::to_string(c) + " in the " + zone_name(zone) + " of side " +
             std::to_string(s);
      return;
    }
    Listing& l = _seen[static_cast<size_t>(c)];
    // A second listing overwrites the place but raises the count, so a duplicate is reported by
    // its count and not by its places.
    ++l.count;
    l.side = s;
    l.zone = zone;
    l.slot = slot;
  }
  const DuelState& _d;
  std::vector<Listing> _seen;
  std::string _bad;
};

std::string named(const DuelCard& c) {
  return c.title() + " (uid " + std::to_string(c.uid) + ")";
}

std::string where(int side, int zone, int slot) {
  std::string w = "the " + zone_name(zone) + " of side " + std::to_string(side);
  if (slot >= 0) w += " slot " + std::to_string(slot);
  return w;
}

}  // namespace

std::string OnePlaceCheck::problem(const DuelState& d) {
  Census census(d);
  if (!census.bad().empty()) return census.bad();
  for (size_t i = 1; i < d.cards.size(); ++i) {
    const DuelCard& c = d.cards[i];
    const Listing& l = census.of(i);
    if (l.count > 1) return named(c) + " listed " + std::to_string(l.count) + " times";
    if (c.owner != 0 && c.owner != 1)
      return named(c) + " has controller " + std::to_string(c.owner);
    // The original owner may not repeat the controller: with controller 0, the values -1 and 1
    // pass, while 0 is reported.
    if (c.orig_owner == c.owner || c.orig_owner < -1 || c.orig_owner > 1)
      return named(c) + " has owner " + std::to_string(c.orig_owner) + " beside controller " +
             std::to_string(c.owner);
    if (c.zone == Zone::NONE) {
      if (l.count)
        return named(c) + " is off the board but listed in " + where(l.side, l.zone, l.slot);
      continue;
    }
    // Outside the monster and spell zones the census records slot -1, so the card's own slot value
    // is ignored there.
    const int slot = c.zone == Zone::MONSTER || c.zone == Zone::SPELL ? c.slot : -1;
    if (l.count == 0)
      return named(c) + " is listed nowhere; it says " + where(c.owner, c.zone, slot);
    if (l.zone != c.zone || l.side != c.owner || l.slot != slot)
      return named(c) + " is listed in " + where(l.side, l.zone, l.slot) + " but says " +
             where(c.owner, c.zone, slot);
  }
  return "";
}

std::string OnePlaceCheck::lost(const DuelState& d) {
  for (size_t i = 1; i < d.cards.size(); ++i) {
    const DuelCard& c = d.cards[i];
    if (c.token || c.zone != Zone::NONE) continue;
    bool in_chain = false;
    for (const ChainLink& l : d.chain) in_chain = in_chain || l.card == static_cast<CardRef>(i);
    if (!in_chain) return named(c) + " is off the board";
  }
  return "";
}

// The hook captures this object by pointer, so the checker must outlive the hook and its copies.
// The earlier hook is moved inside the new one and runs after the audit.
void OnePlaceCheck::install(DuelState& d) {
  DuelState::FxHook inner = std::move(d.fx);
  d.fx = [this, inner = std::move(inner)](const DuelState& s, FxEvent e) -> Task<void> {
    ++_events;
    if (_first.empty()) {
      std::string p = problem(s);
      if (!p.empty())
        _first = p + " (at the event \"" + e.kind + "\" of turn " + std::to_string(s.turn) + ")";
    }
    if (inner) return inner(s, std::move(e));
    return Task<void>{};
  };
}
