/*
 * Turns the stored accessibility settings into a text scale, a motion flag and a colour filter on
 * the stage. entered() registers a control hook and then applies the settings: apply_settings()
 * rescales the tree that already stands, and the hook handles controls reported afterwards. Scale
 * and motion flag are process-wide variables, so the static queries work without an Access node.
 */
#include "kit/access.h"

#include <algorithm>
#include <cmath>

#include "kit/kit_context.h"
#include "engine/ui/button.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/stage.h"

namespace {
double g_scale = 1.0;
bool g_reduce = false;
}  // namespace

const std::vector<double>& Access::TEXT_SCALES() {
  static const std::vector<double> v = {1.0, 1.1, 1.2};
  return v;
}

const std::vector<std::string>& Access::CB_MODES() {
  static const std::vector<std::string> v = {"none", "protan", "deutan", "tritan"};
  return v;
}

const std::vector<std::string>& Access::CB_NAMES() {
  static const std::vector<std::string> v = {"Ninguno", "Protanopía (rojo)", "Deuteranopía (verde)",
                                             "Tritanopía (azul)"};
  return v;
}

const std::vector<std::string>& Access::COMPACT_SCREENS() {
  static const std::vector<std::string> v = {"duel", "deck_builder"};
  return v;
}

Access::Access() {
  set_name("Access");
  set_pause_mode(PauseMode::Always);
}

// The stage holds the address of the member _filter, so it has to be taken off before this object
// dies. Another pass installed in the meantime is left in place.
Access::~Access() {
  if (Stage* s = Stage::instance()) {
    if (s->post_process() == &_filter) s->set_post_process(nullptr);
    if (_hook) s->remove_control_hook(_hook);
  }
}

bool Access::reduce_motion() { return g_reduce; }
double Access::text_scale() { return g_scale; }

// Changes only the stored values; controls keep their size until rescale_tree() or scale_control()
// runs.
void Access::set_state(double text_scale, bool reduce_motion) {
  g_scale = text_scale;
  g_reduce = reduce_motion;
}

// On a compact screen a scale of 1.2 becomes 1 + 0.2 × 0.4 = 1.08, so a 16-unit text grows to 17
// instead of 19.
double Access::factor(double scale, bool compact) { return compact ? 1 + (scale - 1) * COMPACT_SHARE : scale; }

double Access::factor_for(const Control* c) {
  Stage* s = c ? c->stage() : nullptr;
  bool compact = false;
  // Controls outside the current screen's subtree, or without a stage, get the full factor.
  if (s && s->current_screen() && c->is_descendant_of(s->current_screen())) {
    const auto& names = COMPACT_SCREENS();
    compact = std::find(names.begin(), names.end(), s->current_screen_name()) != names.end();
  }
  return factor(g_scale, compact);
}

bool Access::is_scaled_kind(const Control* c) {
  // Buttons cover check boxes, option buttons and menu buttons, which derive from Button.
  return dynamic_cast<const Label*>(c) || dynamic_cast<const Button*>(c) || dynamic_cast<const LineEdit*>(c) ||
         dynamic_cast<const RichTextLabel*>(c);
}

void Access::scale_control(Control* c, double scale, double f) {
  if (!c || !is_scaled_kind(c)) return;
  // A marked control is sized from its stored base, not its current size: base 20 gives 22 at 1.1
  // and then 24 at 1.2, where compounding would give 26.
  if (c->has_meta(MARK_BASE)) {
    const int base = static_cast<int>(as_int(c->meta(MARK_BASE), 16, 1, 1000));
    if (scale == 1.0) {
      // A size that came from the theme is restored by dropping the override, so the control
      // follows the theme again. Removing both marks lets the next scaling record a fresh base.
      if (c->meta(MARK_THEME) == Record(true)) c->remove_font_size_override();
      else c->set_font_size_override(base);
      c->remove_meta(MARK_BASE);
      c->remove_meta(MARK_THEME);
    } else {
      c->set_font_size_override(static_cast<int>(std::lround(base * f)));
    }
    return;
  }
  if (scale == 1.0) return;
  const int base = c->font_size() > 0 ? c->font_size() : 16;
  c->set_meta(MARK_BASE, base);
  // Must be read before the override is set below; afterwards the size would no longer look like
  // the theme's.
  c->set_meta(MARK_THEME, !c->has_font_size_override());
  c->set_font_size_override(static_cast<int>(std::lround(base * f)));
}

void Access::rescale_tree(Node* n) {
  if (!n) return;
  if (auto* c = dynamic_cast<Control*>(n)) scale_control(c, g_scale, factor_for(c));
  for (Node* k : n->children()) rescale_tree(k);
}

void Access::apply() { apply_settings(KitContext::settings()); }

void Access::apply_settings(const Record& s) {
  const double scale = get_num(s, "text_scale", 1.0, 0, 10);
  const auto& allowed = TEXT_SCALES();
  // Starts from the default, so a stored scale that matches no allowed value, such as 1.15, ends
  // as 1.0.
  g_scale = 1.0;
  for (double v : allowed) {
    if (std::abs(v - scale) < 1e-6) g_scale = v;
  }
  g_reduce = get_bool(s, "reduce_motion", false);
  _filter.set_mode(static_cast<int>(get_int(s, "colorblind", 0, 0, 3)));
  _filter.set_contrast(get_bool(s, "contrast", false) ? HIGH_CONTRAST : 1.0);
  if (Stage* st = Stage::instance()) {
    // The pass costs nothing while it is off: the stage only knows it while it acts.
    if (_filter.active()) st->set_post_process(&_filter);
    else if (st->post_process() == &_filter) st->set_post_process(nullptr);
    rescale_tree(st->root());
  }
}

void Access::entered() {
  Stage* s = stage();
  if (!s) return;
  // Zero means no hook is registered; the test keeps a second entry from adding another.
  if (!_hook) {
    _hook = s->add_control_hook([this](Control* c) {
      if (g_scale == 1.0 || !is_scaled_kind(c)) return;
      // At the end of the frame, once the control's own set-up has run.
      QPointer<Control> guard(c);
      if (FrameLoop* loop = FrameLoop::instance()) {
        // The scale is read when the deferred call runs, so a change made since then counts. The
        // guard covers a control deleted or removed from the tree before that.
        loop->call_deferred([guard] {
          if (guard && guard->is_inside_tree()) scale_control(guard, g_scale, factor_for(guard));
        }, c);
      }
    });
  }
  apply();
}

void Access::exiting() {
  if (Stage* s = stage()) {
    if (_hook) s->remove_control_hook(_hook);
    _hook = 0;
  }
}
