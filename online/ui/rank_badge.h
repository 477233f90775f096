#pragma once
// RankBadge: the tier badge of a rating: a shield in the tier's tint (a dark outer fill, a
// lighter inner shield, a light outline), the rating in the title font in its upper half
// ("?" without one) and the tier's name in capitals under it. 110 x 124 at least. A badge
// never set shows "?" and no tier text; a rating of 0 or less shows "?" and "—" in grey
// violet. Ignores the mouse.
#include <string>

#include "engine/ui/color.h"
#include "engine/ui/control.h"
#include "kit/ui_style.h"

class RankBadge : public Control {
  Q_OBJECT
 public:
  static constexpr Color NO_TIER = UI::TEXT_DIM;

  explicit RankBadge(Node* parent = nullptr);
  /// Stores the rating; the tint and tier text follow the rating's tier (none at 0 or less).
  void set_rating(int rating);
  int rating() const { return _rating; }
  const std::string& tier_text() const { return _tier_text; }
  Color tint() const { return _tint; }
  void draw(Canvas& c) override;

 private:
  int _rating = 0;
  std::string _tier_text;
  Color _tint = NO_TIER;
};
