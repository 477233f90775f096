/*
 * Builds a duel card from layers that follow the node's size, and keeps picture and outline in
 * step. Turn and lift are stored once and applied twice: _place_body moves the body with them, and
 * draw_overlay repeats the same transform for the outlines. Changes to highlight, stat text, focus
 * or placement end in refresh, which decides whether the overlay shows at all. While a highlight
 * pulses, process advances the clock and redraws the overlay each frame; the card picture itself
 * is not touched.
 */
#include "duel/presentation/duel_card_node.h"

#include <QPainter>
#include <cmath>

#include "cards/card_data.h"
#include "kit/access.h"
#include "kit/gfx.h"
#include "kit/ui_style.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"
#include "engine/ui/tween.h"
#include "render/card_back.h"
#include "render/card_view.h"

namespace {

// The layer over the body that draws the outlines and the strip; it lets the mouse through.
class NodeOverlay : public Control {
 public:
  explicit NodeOverlay(DuelCardNode* owner) : Control(owner), _owner(owner) {
    set_mouse_filter(MouseFilter::Ignore);
  }
  void draw(Canvas& c) override { _owner->draw_overlay(c); }

 protected:
  // Room to paint outside the node's rectangle: outlines grow up to 8 px beyond the card and move
  // up with the lift, while the overlay itself stays in place.
  float overdraw() const override { return 40; }

 private:
  DuelCardNode* _owner;
};

constexpr Color PICKED_GREEN = Color::hex(0x7fd69a);
constexpr Color ATTACK_ORANGE = Color::hex(0xff9a3c);
constexpr Color PLAY_CYAN = Color::hex(0x8fe8ff);
constexpr Color STRIP_ATK = Color(0.42f, 0.1f, 0.08f, 0.92f);
constexpr Color STRIP_DEF = Color(0.08f, 0.2f, 0.42f, 0.92f);

}  // namespace

DuelCardNode::DuelCardNode(Node* parent) : Control(parent) {
  set_focus_mode(FocusMode::All);
  set_mouse_filter(MouseFilter::Stop);
  _body = new Control(this);
  _body->set_mouse_filter(MouseFilter::Ignore);
  // The body draws nothing itself: a cached picture of it would be an empty blit per frame.
  _body->setCacheMode(QGraphicsItem::NoCache);
  _face = new CardView(_body);
  _face->set_custom_minimum_size(QSizeF(0, 0));  // the node sets the size
  _face->set_mouse_filter(MouseFilter::Ignore);
  _back = new CardBack(_body);
  _back->set_mouse_filter(MouseFilter::Ignore);
  _back->set_visible(false);
  _overlay = new NodeOverlay(this);
  _overlay->set_z(1);
  set_process(true);
  // Focus adds an outline, so it needs a redraw; the mouse entering changes nothing the overlay
  // draws and only reports the hover.
  connect(this, &Control::focus_entered, this, [this] {
    emit hovered(this);
    refresh();
  });
  connect(this, &Control::mouse_entered, this, [this] { emit hovered(this); });
  connect(this, &Control::focus_exited, this, [this] { _lower(); });
  connect(this, &Control::mouse_exited, this, [this] { _lower(); });
}

// Keeps a copy, so later changes to the duel's card show only after another bind.
void DuelCardNode::bind(const DuelCard& card) {
  _card = card;
  dress(*_face, card);
}

void DuelCardNode::set_dim_state(bool on) {
  // Repeating the same state must not restart a running fade.
  if (on == _dim) return;
  _dim = on;
  const Color tint = on ? DIM_TINT : Color::white();
  // A fade still running towards the old tint would compete with the new one for the same two
  // modulates.
  if (_dim_tween) _dim_tween->kill();
  _dim_tween.reset();
  // The face and the back carry the tint: the body's own modulate belongs to the flashes.
  if (!is_inside_tree()) {
    _face->set_modulate(tint);
    _back->set_modulate(tint);
    return;
  }
  _dim_tween = Tween::create(this);
  _dim_tween->set_parallel();
  _dim_tween->modulate(_face, tint, DIM_FADE);
  _dim_tween->modulate(_back, tint, DIM_FADE);
}

void DuelCardNode::dress(CardView& view, const DuelCard& card) {
  const bool mine = card.owner == 0;
  view.set_variant_auto(mine);
  view.set_foil_ok(mine);
  view.set_frame_override(card.frame_name());
  // Passed even when the card has no cosmetics, so a reused view is not left with those of the
  // card before.
  view.set_cos_override(card.cos ? *card.cos : Record::object());
  view.set_copy_idx(card.copy_idx);
  view.set_card(card.data);
}

void DuelCardNode::set_sleeve(const std::string& sleeve) {
  _back->set_sleeve_id(sleeve);
}

void DuelCardNode::refresh() {
  // The outline layer is 40 px wider than the card on each side: shown only when it holds an
  // outline or the strip, so a still board does not blit an empty picture per card per frame.
  _overlay->set_visible(_highlight != NONE || has_focus() || strip_shown());
  _overlay->queue_redraw();
}

void DuelCardNode::set_highlight(int h) {
  if (h == _highlight) return;
  _highlight = h;
  refresh();
}

void DuelCardNode::set_stat(const std::string& text, Color color) {
  _stat_text = text;
  _stat_color = color;
  refresh();
}

void DuelCardNode::set_rot(double r) {
  _rot = r;
  _place_body();
}

void DuelCardNode::set_raise(double px) {
  _raise = px;
  _place_body();
}

void DuelCardNode::set_show_face(bool on) {
  _show_face = on;
  _face->set_visible(on);
  _back->set_visible(!on);
  refresh();
}

// While animated the value swings between 0.3 and 1.0, with a period of about 1.26 seconds;
// standing still it is the full 1.0.
double DuelCardNode::pulse_value() const {
  return _pulsing() ? 0.65 + 0.35 * std::sin(5 * _clock) : 1.0;
}

bool DuelCardNode::_pulsing() const {
  return !Access::reduce_motion() && Gfx::duel_anim_ok();
}

// The limit itself is excluded: a node 89 px wide shows its strip, one of 90 does not.
bool DuelCardNode::strip_shown() const {
  return !_stat_text.empty() && size().width() < STRIP_MAX_WIDTH;
}

// Any text that does not begin with "ATK" gets the defence colour.
Color DuelCardNode::strip_fill(const std::string& text) {
  return text.rfind("ATK", 0) == 0 ? STRIP_ATK : STRIP_DEF;
}

// The pulse drives mostly the outer line. For PICKABLE, u = 1 gives a growth of 8 px and alpha
// 0.5, u = 0.3 gives 6.6 px and 0.29. PLAYABLE keeps its size and pulses only in alpha, on both
// lines.
std::array<DuelCardNode::Outline, 2> DuelCardNode::outlines(int h, double u) {
  const auto f = static_cast<float>(u);
  switch (h) {
    case PICKABLE:
      return {{{3, UI::GOLD_LIGHT.with_alpha(0.95f), 3},
               {6 + 2 * u, UI::GOLD.with_alpha(0.2f + 0.3f * f), 2}}};
    case PICKED:
      return {{{3, PICKED_GREEN, 4}, {6 + 2 * u, PICKED_GREEN.with_alpha(0.25f + 0.3f * f), 2}}};
    case CAN_ATTACK:
      return {{{3, ATTACK_ORANGE, 3}, {5 + 3 * u, ATTACK_ORANGE.with_alpha(0.2f + 0.35f * f), 2}}};
    case PLAYABLE:
      return {{{3, PLAY_CYAN.with_alpha(0.35f + 0.4f * f), 2},
               {6, PLAY_CYAN.with_alpha(0.1f + 0.2f * f), 2}}};
    default:
      return {{{0, Color::transparent(), 0}, {0, Color::transparent(), 0}}};
  }
}

void DuelCardNode::draw_overlay(Canvas& c) {
  const QSizeF s = size();
  const QRectF r(-s.width() / 2, -s.height() / 2, s.width(), s.height());
  c.save();
  // Moves the origin to the centre of the lifted card, which is why r is laid out around (0, 0):
  // the outline then turns about the same point as the body.
  c.transform(QPointF(s.width() / 2, s.height() / 2 - _raise), static_cast<float>(_rot));
  auto grown = [&](double g) { return r.adjusted(-g, -g, g, g); };
  if (_highlight != NONE) {
    for (const Outline& o : outlines(_highlight, pulse_value()))
      c.rect_outline(grown(o.grow), o.color, static_cast<float>(o.width));
  }
  if (has_focus()) c.rect_outline(grown(3), Color::white(), 2);
  // Ends the turn and lift, so the strip below stays level at the node's lower edge even for a
  // card in defence.
  c.restore();
  if (!strip_shown()) return;
  const QRectF strip(0, s.height() - STRIP_HEIGHT, s.width(), STRIP_HEIGHT);
  c.rect(strip, strip_fill(_stat_text));
  c.rect_outline(strip, Color(1, 1, 1, 0.35f), 1);
  Canvas::TextStyle ts;
  ts.font = font();
  ts.font.setPixelSize(15);
  ts.color = _stat_color;
  ts.align = Qt::AlignHCenter | Qt::AlignBaseline;
  QFontMetricsF fm(ts.font);
  const double w = fm.horizontalAdvance(QString::fromStdString(_stat_text));
  c.text_at(QPointF(strip.center().x() - w / 2, strip.top() + 16), _stat_text, ts.font,
            _stat_color);
}

bool DuelCardNode::gui_input(const InputEvent& ev) {
  if (ev.is_mouse_button() && ev.button == Qt::LeftButton && ev.pressed) {
    emit chosen(this);
    return true;
  }
  Stage* s = stage();
  const bool accept = (ev.type == InputEvent::Type::Action && ev.action == "ui_accept") ||
                      (ev.is_key() && s && s->input_map().is_action(ev, "ui_accept"));
  if (accept && has_focus()) {
    // Holding the key down repeats the event: repeats and the release are consumed but do not
    // choose the card again.
    if (ev.pressed && !ev.echo) emit chosen(this);
    return true;
  }
  return false;
}

void DuelCardNode::process(double dt) {
  // The clock stands still without a highlight or with motion off, so the pulse later resumes
  // where it stopped and idle cards cause no redraws.
  if (_highlight == NONE || !_pulsing()) return;
  _clock += dt;
  refresh();
}

// The pivot depends on the size, so the body is placed again after each resize; otherwise a turned
// card would rotate about its old centre.
void DuelCardNode::size_changed() {
  _body->set_size(size());
  _face->set_rect(QRectF(QPointF(0, 0), size()));
  _back->set_rect(QRectF(QPointF(0, 0), size()));
  _overlay->set_rect(QRectF(QPointF(0, 0), size()));
  _place_body();
}

void DuelCardNode::_place_body() {
  const QSizeF s = size();
  _body->set_pivot(QPointF(s.width() / 2, s.height() / 2));
  _body->set_position(QPointF(0, -_raise));
  _body->set_rotation(_rot);
  refresh();
}

// Runs on losing either focus or hover, and the card sinks only once both are gone. The refresh is
// needed even if it stays up, to remove the focus outline.
void DuelCardNode::_lower() {
  if (!has_focus() && !is_hovered()) set_raise(0);
  refresh();
}
