#include "render/frame_skin.h"

#include "engine/base/text_hash.h"
#include "engine/ui/canvas.h"
#include "render/catalog/cosmetics.h"
#include "render/sleeve_art.h"

void FrameSkin::draw(Canvas&, const std::string&, const std::string&, bool) {}
void FrameSkin::draw(Canvas& c, const QRectF& card_rect, const std::string& frame_id, const std::string& card_id,
                     bool live_running) {
  const QRectF r = SleeveArt::fit_rect(card_rect);
  const double s = SleeveArt::fit_scale(card_rect);
  c.save();
  c.transform(r.topLeft(), 0, QPointF(s, s));
  draw(c, frame_id, card_id, live_running);
  c.restore();
}
std::string FrameSkin::style_of(const std::string& frame_id) {
  return get_str(Cosmetics::item("frame", frame_id), "style", "none");
}
bool FrameSkin::is_live(const std::string& frame_id) { return style_of(frame_id) == "live"; }
int FrameSkin::live_mode(const std::string& frame_id) {
  return static_cast<int>(get_int(Cosmetics::item("frame", frame_id), "live", 0, 0, 99));
}
std::vector<QPointF> FrameSkin::bolt_points() { return {}; }
double FrameSkin::rainbow_hue(const std::string& card_id) { return (TextHash::of(card_id) % 360) / 360.0; }
