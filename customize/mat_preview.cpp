/*
 * Paints the mat and, over it, a translucent board sketch laid out by zones. Sizes are taken
 * afresh at each draw, so the sketch follows the preview's size, and pattern_live is asked then
 * too.
 */
#include "customize/mat_preview.h"

#include "engine/ui/canvas.h"
#include "render/mat_art.h"

MatPreview::MatPreview(Node* parent) : CosmeticPreview(parent) {
  _item = "classic";
}

void MatPreview::set_item(const std::string& id) {
  _item = id;
  queue_redraw();
}

std::vector<QRectF> MatPreview::zones() const {
  // At a width of 900, cw is 100 and x0 is 200: the first zone starts at 203 and is 94 wide and
  // 145 high, leaving 6 between neighbours.
  const double w = size().width(), h = size().height(), cw = w / 9, zh = 1.45 * cw;
  const double x0 = (w - 5 * cw) / 2;
  std::vector<QRectF> out;
  for (double top : {0.18 * h, 0.56 * h})
    for (int i = 0; i < 5; ++i) out.emplace_back(x0 + i * cw + 3, top, cw - 6, zh);
  return out;
}

void MatPreview::draw(Canvas& c) {
  const QRectF r = rect();
  MatArt::draw_mat(c, _item, r, pattern_live());
  const Color line = MatArt::line_color(_item);
  c.rect_outline(r, line.with_alpha(0.6f), 2);
  for (const QRectF& z : zones()) {
    c.rect(z, Color(0, 0, 0, 0.22f));
    c.rect_outline(z, line.with_alpha(0.4f), 1.5f);
  }
  c.line(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()),
         line.with_alpha(0.35f), 1.5f);
}
