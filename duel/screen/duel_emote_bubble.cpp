/*
 * Shows one emote, a text or a sticker, in a bubble that enters, holds, leaves and then frees
 * itself. The constructor builds the child controls, _place() sizes them from the panel, and
 * process() adds up the age. _apply() turns that age into alpha, scale, offset and visible
 * characters through look_at(), which keeps no state, so the look at a given moment depends on its
 * arguments alone.
 */
#include "duel/screen/duel_emote_bubble.h"

#include <algorithm>
#include <cmath>

#include "kit/ui_style.h"
#include "duel/screen/bubble_ornament.h"
#include "duel/screen/bubble_tail.h"
#include "engine/base/translation.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/tween.h"
#include "fx/sticker.h"

namespace {

constexpr Color RIVAL_EDGE = Color::hex(0xe0705a);
constexpr Color OUTLINE = Color(0.05f, 0.02f, 0.12f, 0.9f);
constexpr Color SHADOW = Color(0, 0, 0, 0.5f);
constexpr int OUTLINE_PX = 5;
constexpr float BODY_ALPHA = 0.96f, GLOW_ALPHA = 0.28f, GLOW_SIZE = 14, RADIUS = 10;
constexpr float MARGIN_X = 24, MARGIN_TOP = 18, MARGIN_BOTTOM = 14;

// Progress through a phase, held within 0 and 1: 0.1 of 0.4 gives 0.25. A phase of no length
// counts as finished, which also avoids dividing by zero.
double part(double t, double len) {
  return len <= 0 ? 1 : std::clamp(t / len, 0.0, 1.0);
}

}  // namespace

Color DuelEmoteBubble::edge_color(int side) {
  return side == 0 ? UI::GOLD : RIVAL_EDGE;
}

Color DuelEmoteBubble::body_color(int side) {
  return side == 0 ? Color::hex(0x120c28) : Color::hex(0x26101c);
}

Color DuelEmoteBubble::text_color(int side) {
  return side == 0 ? Color::hex(0xfff1c9) : Color::hex(0xffd9cf);
}

// The time grows with the text but stays between the two limits, so a very short text does not
// flash up and a long one does not drag. A negative count is taken as 0.
double DuelEmoteBubble::reveal_of(int char_count) {
  return std::clamp(REVEAL_PER_CHAR * std::max(0, char_count), REVEAL_MIN, REVEAL_MAX);
}

double DuelEmoteBubble::hold_of(bool still, bool text) {
  return text && !still ? HOLD_REVEAL : HOLD;
}

// Tests the phases from last to first, so each branch may assume that the later ones have not
// begun. The exit applies to still bubbles too; what they skip is the entrance.
DuelEmoteBubble::Look DuelEmoteBubble::look_at(double age, bool still, bool text, int char_count) {
  Look l;
  const double hold = hold_of(still, text);
  if (age >= hold + EXIT) {
    l.alpha = 0;
    l.scale = EXIT_SCALE;
    l.gone = true;
    return l;
  }
  if (age >= hold) {
    const double k = part(age - hold, EXIT);
    l.alpha = 1 - k;
    l.scale = 1 + (EXIT_SCALE - 1) * k;
    return l;
  }
  if (still) return l;
  l.alpha = part(age, FADE_IN);
  // Back easing out runs past its end before settling, so the bubble briefly grows beyond full
  // size.
  l.scale = SCALE_FROM + (1 - SCALE_FROM) * Tween::ease_value(Tween::Trans::Back, Tween::Ease::Out,
                                                              part(age, GROW));
  // Starts SLIDE_FROM to the left of the resting place and reaches offset 0 when SLIDE has passed.
  l.dx = -SLIDE_FROM *
         (1 - Tween::ease_value(Tween::Trans::Cubic, Tween::Ease::Out, part(age, SLIDE)));
  if (text) {
    const double shown = part(age - REVEAL_WAIT, reveal_of(char_count));
    // No characters during the wait, then a truncated share: half of 20 characters is 10. At the
    // end -1 stands for the whole text, so the result no longer depends on the count.
    l.chars = age < REVEAL_WAIT ? 0 : shown >= 1 ? -1 : static_cast<int>(shown * char_count);
  }
  return l;
}

double DuelEmoteBubble::top_for(const double* lp_top, bool sticker) {
  double y = lp_top ? *lp_top - ABOVE_LP : NO_LABEL_Y;
  if (sticker) y -= STICKER_RAISE;
  // The limit comes last, so the sticker raise cannot lift the bubble above TOP_MIN.
  return std::max(y, TOP_MIN);
}

// `content` is a sticker id or the text, according to `sticker`; one of _sticker and _label is
// created, and the accessors and _apply() test the pointer to tell which. Any side other than 0
// becomes 1, the rival.
DuelEmoteBubble::DuelEmoteBubble(int side, const std::string& content, bool sticker, bool still,
                                 Node* parent)
    : Control(parent), _side(side == 0 ? 0 : 1), _still(still) {
  set_name(_side == 0 ? "EmoteBubbleYou" : "EmoteBubbleRival");
  set_mouse_filter(MouseFilter::Ignore);
  const Color edge = edge_color(_side), body = body_color(_side);

  _panel = new PanelContainer(this);
  _panel->set_mouse_filter(MouseFilter::Ignore);
  StyleBox box = UI::box(body.with_alpha(BODY_ALPHA), edge, 2, RADIUS, 0);
  box.margin_left = box.margin_right = MARGIN_X;
  box.margin_top = MARGIN_TOP;
  box.margin_bottom = MARGIN_BOTTOM;
  box.set_shadow(edge.with_alpha(GLOW_ALPHA), GLOW_SIZE);
  _panel->set_style_override("panel", box);
  if (sticker) {
    _sticker = new Sticker(content, _panel);
    _sticker->set_custom_minimum_size(QSizeF(STICKER_SIDE, STICKER_SIDE));
  } else {
    _label = new Label(content, _panel);
    _label->set_mouse_filter(MouseFilter::Ignore);
    _label->set_font_override(UI::title_font());
    _label->set_font_size_override(static_cast<int>(TEXT_SIZE));
    _label->set_color_override("font_color", text_color(_side));
    _label->set_outline(OUTLINE_PX, OUTLINE);
    _label->set_shadow(QPointF(0, 2), SHADOW);
  }
  _ornament = new BubbleOrnament(this);
  _ornament->set_edge_color(edge);
  _tail = new BubbleTail(this);
  _tail->set_colors(body, edge);

  _tag = new PanelContainer(this);
  _tag->set_mouse_filter(MouseFilter::Ignore);
  _tag->set_style_override("panel", UI::box(edge, Color(0, 0, 0, 0.4f), 1, 5, 3));
  auto* tag_text = new Label(_side == 0 ? ::tr("TÚ") : ::tr("RIVAL"), _tag);
  tag_text->set_mouse_filter(MouseFilter::Ignore);
  tag_text->set_font_override(UI::title_font());
  tag_text->set_font_size_override(static_cast<int>(TAG_SIZE));
  tag_text->set_color_override("font_color", TAG_TEXT);

  set_pivot(PIVOT);
  // Connected after all the children exist, because _place() uses every one of them. A later
  // change of the content's size then lays the bubble out again.
  connect(_panel, &Control::minimum_size_changed, this, [this] { _place(); });
  _place();
  // Applies age 0 at once, so that the bubble does not appear in its final look before the first
  // process().
  _apply();
  set_process(true);
}

std::string DuelEmoteBubble::text() const {
  return _label ? _label->text() : "";
}

std::string DuelEmoteBubble::sticker_id() const {
  return _sticker ? _sticker->id() : "";
}

// Stores the resting place without the slide offset and applies it immediately, so a move during
// the entrance keeps the slide going.
void DuelEmoteBubble::set_rest(QPointF p) {
  _rest = p;
  _apply();
}

// The panel's minimum size becomes the size of the whole bubble, and the ornament covers the same
// area. The tail is centred on the height but not placed above TAIL_MIN_Y, which matters for low
// bubbles.
void DuelEmoteBubble::_place() {
  const QSizeF s = _panel->minimum_size();
  _panel->set_rect(QRectF(QPointF(0, 0), s));
  set_size(s);
  _ornament->set_rect(QRectF(QPointF(0, 0), s));
  _tail->set_rect(
      QRectF(TAIL_X, std::max(s.height() / 2 - TAIL_H / 2, TAIL_MIN_Y), TAIL_W, TAIL_H));
  _tag->set_rect(QRectF(QPointF(TAG_X, TAG_Y), _tag->minimum_size()));
}

void DuelEmoteBubble::_apply() {
  // A sticker counts as no text with 0 characters, which selects the plain hold time and no
  // reveal.
  const Look l = look_at(_age, _still, _label != nullptr, _label ? _label->character_count() : 0);
  set_alpha(static_cast<float>(l.alpha));
  set_scale(QPointF(l.scale, l.scale));
  set_position(_rest + QPointF(l.dx, 0));
  if (_label) _label->set_visible_characters(l.chars);
  if (l.gone) {
    // Processing stops before the release is requested, so that further frames do not come back
    // here and request it again.
    set_process(false);
    set_visible(false);
    queue_free();
  }
}

void DuelEmoteBubble::process(double dt) {
  _age += dt;
  _apply();
}
