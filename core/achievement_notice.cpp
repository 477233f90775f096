/*
 * Builds the achievement panel and finds a place for it on the stage. keep_clear() collects the
 * rectangles of visible controls marked KEEP_CLEAR, and place() compares five spots by how much of
 * those rectangles a panel of the given size would cover.
 */
#include "core/achievement_notice.h"

#include <algorithm>
#include <limits>

#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"

namespace {

double covered(const QRectF& r, const std::vector<QRectF>& clear) {
  // Overlaps are summed, so an area shared by two marked controls counts twice.
  double area = 0;
  for (const QRectF& c : clear) {
    const QRectF i = r.intersected(c);
    if (!i.isEmpty()) area += i.width() * i.height();
  }
  return area;
}

// What of a control is in use: a one-line label only its text's extent, as it is aligned.
QRectF in_use(const Control* c) {
  QRectF r = c->stage_rect();
  const auto* l = dynamic_cast<const Label*>(c);
  if (!l || l->wrap()) return r;
  const double w = std::min(r.width(), l->content_minimum_size().width());
  // A centred text 120 wide in a label from 100 to 500 gives a left edge of 300 - 60 = 240.
  if (l->alignment() & Qt::AlignHCenter) r.setLeft(r.center().x() - w / 2);
  else if (l->alignment() & Qt::AlignRight) r.setLeft(r.right() - w);
  // setLeft keeps the right edge, so the width is set last: 240 to 360 in that case.
  r.setWidth(w);
  return r;
}

}  // namespace

Control* AchievementNotice::panel(const Record& row) {
  auto* panel = new PanelContainer();
  const StyleBox box =
      UI::glow_box(Color(0.08f, 0.06f, 0.16f, 0.97f), UI::GOLD, UI::GOLD.with_alpha(0.35f));
  panel->set_style_override("panel", box);
  panel->set_mouse_filter(Control::MouseFilter::Ignore);
  auto* lines = new BoxContainer(true);
  const double inner = WIDTH - box.margin_left - box.margin_right;
  auto line = [&](const std::string& text, int size, Color colour, bool title) {
    Label* l = UI::label(text, size, colour, title);
    l->set_mouse_filter(Control::MouseFilter::Ignore);
    l->set_wrap(true);
    // Wrapped at the panel's width from the start: measured at no width, each word would
    // take a row and the panel would open as a tall empty box.
    l->set_custom_minimum_size(QSizeF(inner, 0));
    l->set_rect(QRectF(0, 0, inner, 0));
    lines->add_child(l);
  };
  line("★ " + tr("LOGRO DESBLOQUEADO"), 16, UI::GOLD, true);
  line(tr(get_str(row, "name", "", 200)), 24, UI::GOLD_LIGHT, true);
  line(tr(get_str(row, "desc", "", 400)), 15, UI::TEXT_DIM, false);
  panel->add_child(lines);
  // HEIGHT is the least height; longer wrapped texts make the panel taller.
  panel->set_rect(QRectF(0, 0, WIDTH, std::max(HEIGHT, panel->minimum_size().height())));
  return panel;
}

std::vector<QRectF> AchievementNotice::keep_clear(Node* root) {
  std::vector<QRectF> out;
  // A hidden node drops its whole subtree.
  if (!root || !root->isVisible()) return out;
  if (auto* c = dynamic_cast<Control*>(root); c && c->has_meta(KEEP_CLEAR))
    out.push_back(in_use(c));
  // Children of a marked control are searched too.
  for (Node* child : root->children()) {
    const std::vector<QRectF> more = keep_clear(child);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

QRectF AchievementNotice::place(QSizeF size, const std::vector<QRectF>& clear) {
  const double w = size.width(), h = size.height();
  const double right = Stage::WIDTH - MARGIN - w, bottom = Stage::HEIGHT - MARGIN - h;
  const QPointF spots[] = {{X, MARGIN}, {MARGIN, MARGIN}, {right, MARGIN}, {MARGIN, bottom},
                           {right, bottom}};
  QRectF best;
  double least = std::numeric_limits<double>::infinity();
  for (const QPointF& at : spots) {
    const QRectF r(at, size);
    const double c = covered(r, clear);
    // Spots stand in order of preference: on a tie the earlier one stays, and with nothing to keep
    // clear the first is taken.
    if (c < least) least = c, best = r;
    if (c == 0) break;
  }
  return best;
}
