#pragma once
// DuelChain: the chain overlay over the board (drawing order 40). It joins the cards of
// consecutive links with curved glowing arrows (salmon into a rival's link, gold into the
// player's), runs three dots along each while animations are on, and marks every link with
// a numbered badge; the resolving link is ringed. With fewer than two entries and no active
// link it draws nothing. Positions are the cards' centres (a card that left the board gives
// the middle of its owner's graveyard). It redraws every frame and lets the mouse through.
#include <vector>

#include "duel/rules/chain_link.h"
#include "engine/ui/control.h"

struct DuelContext;

class DuelChain : public Control {
  Q_OBJECT
 public:
  struct Entry {
    CardRef card = NO_CARD;
    int player = 0;
    int n = 0;
    double pop = 1;
    int id = 0;  // unique within the overlay (its pop tween finds it by this)
  };

  explicit DuelChain(DuelContext& ds, Node* parent = nullptr);
  /// Appends link number index; it grows in while animations are on.
  void add_link(const ChainLink& link, int index);
  /// Marks link number index as resolving.
  void resolve(int index) { _active = index; }
  /// Removes the entry numbered index; true when one was removed.
  bool done(int index);
  /// Empties the overlay.
  void clear();
  /// The entries in order of arrival and the resolving link (−1 for none).
  const std::vector<Entry>& links() const { return _links; }
  int active() const { return _active; }
  /// The curve's control point for an arrow from a to b.
  static QPointF control_point(QPointF a, QPointF b);
  /// True when the overlay draws anything.
  bool drawing() const { return _links.size() >= 2 || _active >= 0; }
  /// Advances the clock; redraws while anything shows.
  void process(double dt) override;
  void draw(Canvas& c) override;
  /// Sets the clock (tests, galleries).
  void set_clock(double t) { _clock = t; }

 private:
  QPointF _pos(const Entry& e) const;
  void _arrow(Canvas& c, const Entry& from, const Entry& to);
  void _badge(Canvas& c, const Entry& e);
  DuelContext& _ds;
  std::vector<Entry> _links;
  int _active = -1;
  int _next_id = 1;
  double _clock = 0;
};
