#pragma once
// TextFitAudit: a walk over the stage's visible labels and buttons that lists each text the
// player would see cut or spilling out of its box: the control's own query (cut after its
// line limit, wider or taller than its rectangle), a rectangle that leaves the screen, that a
// clipping ancestor cuts across (a scroll container only sideways), or that runs out of the
// panel holding it; while a full-screen exclusive capture node is on top, only what it
// holds. The English pass of a gallery fails on any finding, and on any Spanish it finds
// there (SpanishAudit); the Spanish pass only prints the fit findings. Header-only.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/stage.h"
#include "tests/core/game_kit/english_pass.h"
#include "tests/core/game_kit/spanish_audit.h"

class TextFitAudit {
 public:
  struct Finding {
    std::string text;
    QRectF rect;  // on the stage
    std::string why;
  };

  /// Every cut or spilling text under the stage's root; while an exclusive capture node
  /// that covers the whole screen is on top (an intro, a full-screen overlay), only the
  /// texts under that node, as the rest lies hidden beneath it.
  static std::vector<Finding> scan(Stage& stage) {
    std::vector<Finding> out;
    if (Node* top = cover(stage))
      walk(top, {}, out);
    else if (stage.root())
      walk(stage.root(), {}, out);
    return out;
  }

  /// One line per finding: the text, its rectangle and what is wrong.
  static std::string describe(const std::vector<Finding>& found) {
    std::string s;
    for (const auto& f : found) {
      const QRectF& r = f.rect;
      s += "  \"" + f.text + "\" at (" + num(r.x()) + ", " + num(r.y()) + ", " + num(r.width()) +
           " x " + num(r.height()) + "): " + f.why + "\n";
    }
    return s;
  }

  /// Grabs the stage as a PNG at path (rewritten for the pass that runs), then checks its
  /// texts; "" or the grab's reason.
  static std::string grab(Stage& stage, const std::string& path) {
    const std::string out = EnglishPass::picture_path(path);
    const std::string err = stage.grab(out);
    check(stage, out);
    return err;
  }

  /// After a grab: fails the English pass on any finding or Spanish text, prints the findings
  /// in the Spanish one.
  static void check(Stage& stage, const std::string& picture) {
    if (EnglishPass::on()) {
      const auto spanish = SpanishAudit::scan(stage, cover(stage));
      if (!spanish.empty())
        ADD_FAILURE() << "Spanish in the English " << picture << ":\n"
                      << SpanishAudit::describe(spanish);
    }
    const auto found = scan(stage);
    if (found.empty()) return;
    const std::string msg = "texts that do not fit in " + picture + ":\n" + describe(found);
    if (EnglishPass::on())
      ADD_FAILURE() << msg;
    else
      std::cout << "[text fit] " << msg;
  }

 private:
  struct Frame {
    QRectF clip;  // the clipping ancestor's rectangle (null = none)
    bool clip_scrolls = false;
    QRectF box;  // the nearest panel's rectangle (null = none)
  };
  static constexpr double SLACK = 3.0;  // glyph bearings and sub-pixel rounding

  // The exclusive capture node when it is a shown control over the whole screen.
  static Node* cover(Stage& stage) {
    auto* c = dynamic_cast<Control*>(stage.exclusive_capture());
    if (!c || !c->is_visible_in_tree() || c->modulate().a < 0.05f) return nullptr;
    const QRectF screen(0, 0, Stage::WIDTH, Stage::HEIGHT);
    return c->stage_rect().contains(screen.adjusted(SLACK, SLACK, -SLACK, -SLACK)) ? c : nullptr;
  }

  static std::string num(double v) { return std::to_string(static_cast<int>(std::lround(v))); }

  static void walk(Node* n, Frame f, std::vector<Finding>& out) {
    if (!n->is_visible() || n->modulate().a < 0.05f) return;
    if (auto* c = dynamic_cast<Control*>(n)) {
      inspect(c, f, out);
      const QRectF r = c->stage_rect();
      if (dynamic_cast<Panel*>(c) || dynamic_cast<PanelContainer*>(c)) f.box = r;
      if (c->clips_contents()) {
        f.clip = f.clip.isNull() ? r : f.clip.intersected(r);
        f.clip_scrolls = dynamic_cast<ScrollContainer*>(c) != nullptr;
        if (f.clip.isEmpty()) return;  // nothing inside is drawn
      }
    }
    for (Node* k : n->children()) walk(k, f, out);
  }

  static void inspect(Control* c, const Frame& f, std::vector<Finding>& out) {
    std::string text, why;
    if (auto* l = dynamic_cast<Label*>(c)) {
      if (l->visible_characters() == 0) return;
      text = l->text();
      if (!text.empty()) why = l->text_overflow();
    } else if (auto* b = dynamic_cast<Button*>(c)) {
      text = b->text();
      if (!text.empty()) why = b->text_overflow();
    }
    if (text.empty()) return;
    QRectF r = c->stage_rect();
    // A button's text stands inside its box's margins; the box itself may reach past a clip.
    if (dynamic_cast<Button*>(c)) r = r.marginsRemoved(c->style("normal").margins());
    // A single-line label's text takes only its own width of the rectangle, by alignment.
    if (auto* l = dynamic_cast<Label*>(c); l && !l->wrap()) {
      const QFontMetricsF fm(l->font());
      double w = 0;
      for (const QString& line : QString::fromStdString(text).split('\n'))
        w = std::max(w, fm.horizontalAdvance(line));
      w = std::min(w, r.width());
      double x = r.left();
      if (l->alignment() & Qt::AlignHCenter)
        x = r.center().x() - w / 2;
      else if (l->alignment() & Qt::AlignRight)
        x = r.right() - w;
      r = QRectF(x, r.top(), w, r.height());
    }
    if (!f.clip.isNull() && !f.clip.intersects(r)) return;  // scrolled or clipped out of sight
    if (why.empty()) why = placement(r, f);
    if (!why.empty()) out.push_back({text, r, why});
  }

  static bool beyond(double a, double b) { return a > b + SLACK; }

  static std::string placement(const QRectF& r, const Frame& f) {
    if (!f.clip.isNull()) {
      const bool side = beyond(f.clip.left(), r.left()) || beyond(r.right(), f.clip.right());
      const bool updown = beyond(f.clip.top(), r.top()) || beyond(r.bottom(), f.clip.bottom());
      if (side || (updown && !f.clip_scrolls)) return "cut by its clipping parent";
      if (updown) return "";  // a scrolled row at the edge of its list
    }
    if (beyond(0, r.left()) || beyond(r.right(), Stage::WIDTH) || beyond(0, r.top()) ||
        beyond(r.bottom(), Stage::HEIGHT))
      return "leaves the screen";
    if (!f.box.isNull() && !f.box.contains(r.adjusted(SLACK, SLACK, -SLACK, -SLACK)))
      return "runs out of its panel";
    return "";
  }
};
