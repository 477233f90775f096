/*
 * Builds a small badge chip and ties it to a name label. apply() cleans the record, colours the
 * label, removes an earlier chip and inserts the one chip() builds. chip() cleans the record
 * itself too, so it also works alone, and then placing the panel is left to its caller.
 */
#include "render/name_tag_chip.h"

#include <QFontMetricsF>
#include <algorithm>

#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "engine/ui/container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "catalog/name_tag.h"

Control* NameTagChip::chip(const Record& badge, int font_size) {
  const Record b = NameTag::clean(badge);
  const Color col = Color::from_q(NameTag::badge_color(b));
  auto* panel = new PanelContainer();
  panel->set_name(NODE_NAME);
  panel->set_mouse_filter(Control::MouseFilter::Ignore);
  panel->set_h_size_flags(Control::SIZE_SHRINK_BEGIN);
  panel->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
  StyleBox box = UI::box(col.with_alpha(0.18f), col.with_alpha(0.9f), 1, 8);
  box.margin_left = box.margin_right = 8;
  box.margin_top = box.margin_bottom = 1;
  panel->set_style_override("panel", box);
  Label* text = UI::label(get_str(b, "b"), font_size, col.lightened(0.35f), true);
  text->set_mouse_filter(Control::MouseFilter::Ignore);
  text->set_meta(Mobile::MARK_NO_TOUCH, true);
  panel->add_child(text);
  return panel;
}

Control* NameTagChip::apply(Label* name_label, const Record& badge, int chip_size) {
  const Record b = NameTag::clean(badge);
  if (!name_label || b.empty()) return nullptr;
  if (b.contains("nc"))
    name_label->set_color_override("font_color",
                                   Color::from_q(NameTag::name_color(b, QColor(Qt::white))));
  Node* parent = name_label->parent_node();
  // The colour is already set here, so a record with "nc" but no "b" still tints the label
  // although nullptr comes back.
  if (!b.contains("b") || !parent) return nullptr;
  // A chip already placed after this label gives way to the new one.
  const int at = name_label->index_in_parent() + 1;
  if (Node* old = parent->child(at); old && old->name() == NODE_NAME) {
    // Taken out at once, not just queued for deletion, so the old chip no longer holds the index
    // the new one is moved to.
    parent->remove_child(old);
    old->queue_free();
  }
  Control* c = chip(b, chip_size);
  parent->add_child(c);
  parent->move_child(c, at);
  // A container lays the chip out in its row; a plain parent places nothing, so the chip is
  // put beside the name's text here, centred on the label's height.
  if (!dynamic_cast<Container*>(parent)) {
    const QSizeF size = c->minimum_size();
    const QString text = QString::fromStdString(name_label->text());
    double text_w = 0;
    for (const QString& line : text.split('\n'))
      text_w = std::max(text_w, QFontMetricsF(name_label->font()).horizontalAdvance(line));
    // Text wider than the label counts only up to the label's width. For a label at x = 10 and 200
    // wide, an 80 wide text puts the chip at 10 + 80 + 6 = 96, and a 300 wide text puts it at 216.
    text_w = std::min(text_w, name_label->size().width());
    const QRectF r(name_label->position(), name_label->size());
    c->set_rect(QRectF(r.left() + text_w + GAP, r.center().y() - size.height() / 2, size.width(),
                       size.height()));
  }
  return c;
}
