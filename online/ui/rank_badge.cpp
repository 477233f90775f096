/*
 * Keeps a rating with the tint and tier text derived from it, and paints them as a shield.
 * set_rating refreshes all three together and asks for a redraw, so draw only reads stored values.
 */
#include "online/ui/rank_badge.h"

#include <QString>
#include <algorithm>
#include <vector>

#include "kit/ui_style.h"
#include "engine/ui/canvas.h"
#include "online/ui/online_ui.h"
#include "protocol/online_rank.h"

RankBadge::RankBadge(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
  set_custom_minimum_size(QSizeF(110, 124));
}

void RankBadge::set_rating(int rating) {
  _rating = rating;
  if (rating > 0) {
    _tint = OnlineUI::tier_color(rating);
    _tier_text = OnlineRank::tier_name(rating);
  } else {
    _tint = NO_TIER;
    _tier_text = "—";
  }
  queue_redraw();
}

namespace {
// A shield with a flat top, straight sides and a point at the bottom, inset by `in`.
std::vector<QPointF> shield(double w, double h, double in) {
  // The shoulders stay at 55% of the height whatever the inset; the tip rises by 1.4 times the
  // inset. At 110 x 124 an inset of 2 puts the tip at 121.2, an inset of 10 at 110.
  return {QPointF(in, in), QPointF(w - in, in), QPointF(w - in, h * 0.55),
          QPointF(w / 2, h - in * 1.4), QPointF(in, h * 0.55)};
}
}  // namespace

void RankBadge::draw(Canvas& c) {
  const double w = rect().width(), h = rect().height();
  c.polygon(shield(w, h, 2), _tint.darkened(0.55f));
  c.polygon(shield(w, h, 10), _tint.darkened(0.2f));
  c.polyline(shield(w, h, 2), _tint.lightened(0.3f), 3, true);
  Canvas::TextStyle num;
  num.font = UI::title_font();
  num.font.setPixelSize(26);
  num.color = Color::white();
  num.align = Qt::AlignCenter;
  num.outline_size = 2;
  num.outline_color = Color(0, 0, 0, 0.5f);
  const std::string shown = _rating > 0 ? std::to_string(_rating) : "?";
  c.text(QRectF(0, h * 0.08, w, h * 0.42), shown, num);
  if (_tier_text.empty()) return;
  Canvas::TextStyle tier;
  tier.font = UI::title_font();
  tier.font.setPixelSize(13);
  tier.color = Color(1, 1, 1, 0.85f);
  tier.align = Qt::AlignCenter;
  // QString does the capitals because tier names are UTF-8: changing case byte by byte would miss
  // accented letters.
  const std::string upper = QString::fromStdString(_tier_text).toUpper().toStdString();
  c.text(QRectF(4, h * 0.5, w - 8, h * 0.16), upper, tier);
}
