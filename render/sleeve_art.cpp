#include "render/sleeve_art.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "render/catalog/cosmetics.h"

void SleeveArt::draw(Canvas&, const std::string&, bool) {}

void SleeveArt::draw(Canvas& c, const QRectF& rect, const std::string& sleeve_id, bool pattern_live) {
  const QRectF r = fit_rect(rect);
  const double s = fit_scale(rect);
  c.save();
  c.transform(r.topLeft(), 0, QPointF(s, s));
  draw(c, sleeve_id, pattern_live);
  c.restore();
}

std::string SleeveArt::pattern_of(const std::string&, bool) { return "none"; }
void SleeveArt::draw_pattern(Canvas&, const std::string&, Color) {}
bool SleeveArt::is_live(const std::string& sleeve_id) {
  return get_str(Cosmetics::item("sleeve", sleeve_id), "pattern", "") == "live";
}
int SleeveArt::live_mode(const std::string& sleeve_id) {
  return static_cast<int>(get_int(Cosmetics::item("sleeve", sleeve_id), "live", 0, 0, 99));
}
double SleeveArt::fit_scale(const QRectF& rect) { return std::min(rect.width() / W, rect.height() / H); }
QRectF SleeveArt::fit_rect(const QRectF& rect) {
  const double s = fit_scale(rect);
  return QRectF(rect.x() + (rect.width() - W * s) / 2, rect.y() + (rect.height() - H * s) / 2, W * s, H * s);
}
