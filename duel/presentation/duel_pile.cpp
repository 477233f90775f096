/*
 * Shows a pile as one card with a count over it, built from three children that are created once
 * and then reused: a face, a back and a badge. update_pile sets what they show, size_changed fits
 * them to the pile, and gui_input turns clicks and the accept action into the pressed signal. The
 * children ignore the mouse, so that input reaches the pile itself.
 */
#include "duel/presentation/duel_pile.h"

#include <array>
#include <utility>

#include "kit/ui_style.h"
#include "duel/rules/duel_card.h"
#include "engine/base/translation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_event.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "engine/ui/tween.h"
#include "render/card_back.h"
#include "render/card_view.h"

namespace {

constexpr std::array<std::pair<const char*, const char*>, 4> PILE_NAMES = {
    {{"deck", "Deck"},
     {"extra", "Extra Deck"},
     {"grave", "Cementerio"},
     {"banished", "Desterradas"}}};
constexpr int BADGE_PX = 16;
constexpr int BADGE_SMALL_PX = 13;
constexpr double BADGE_TOP = 24;    // the badge spans from this far above the lower edge
constexpr double BADGE_BOTTOM = 2;  // to this far above it
constexpr Color RING_INNER = UI::GOLD_LIGHT.with_alpha(0.95f);
constexpr Color RING_OUTER = UI::GOLD.with_alpha(0.35f);

}  // namespace

DuelPile::DuelPile(const std::string& kind, int owner, Node* parent)
    : Control(parent), _kind(kind), _owner(owner) {
  set_focus_mode(FocusMode::All);
  set_mouse_filter(MouseFilter::Stop);
  _face = new CardView(this);
  _face->set_custom_minimum_size(QSizeF(0, 0));  // the pile sets the size
  _face->set_mouse_filter(MouseFilter::Ignore);
  _face->set_visible(false);
  _back = new CardBack(this);
  _back->set_mouse_filter(MouseFilter::Ignore);
  _back->set_visible(false);
  _badge = new Label("", this);
  _badge->set_mouse_filter(MouseFilter::Ignore);
  _badge->set_font_override(UI::title_font());
  _badge->set_font_size_override(_kind == "banished" ? BADGE_SMALL_PX : BADGE_PX);
  _badge->set_color_override("font_color", UI::GOLD_LIGHT);
  _badge->set_outline(5, Color::black());
  _badge->set_alignment(Qt::AlignCenter);
  _badge->set_z(1);
  // The pile itself draws only its focus ring: drawn directly, never blitted as a picture.
  setCacheMode(QGraphicsItem::NoCache);
  connect(this, &Control::focus_entered, this, [this] { queue_redraw(); });
  connect(this, &Control::focus_exited, this, [this] { queue_redraw(); });
  // Comes last because it writes to all three children; it starts the pile as empty, with neither
  // face nor back showing.
  update_pile(0);
}

// An unknown kind falls back to "Deck" instead of failing.
std::string DuelPile::kind_name(const std::string& kind) {
  for (const auto& [k, name] : PILE_NAMES)
    if (kind == k) return name;
  return "Deck";
}

void DuelPile::update_pile(int count, const CardData* top, const DuelCard* top_card) {
  _count = count;
  _top = top;
  // The face is reused for one top card after another, so each override is set on every call, with
  // a default when there is no top_card; otherwise the look of the previous card would linger.
  if (top_card) {
    _face->set_frame_override(top_card->frame_name());
  } else {
    _face->set_frame_override(_owner == 0 ? "" : "classic");
  }
  _face->set_foil_ok(_owner == 0);
  _face->set_variant_auto(_owner == 0);
  _face->set_cos_override(top_card && top_card->cos ? *top_card->cos : Record::object());
  _face->set_copy_idx(top_card ? top_card->copy_idx : 0);
  _face->set_card(top);
  const bool face_up_pile = _kind == "grave" || _kind == "banished";
  // Only "grave" and "banished" show a face, and they need the card's data for it: with a count
  // but no top, just the badge appears. Other kinds show the back as soon as they hold a card.
  _face->set_visible(face_up_pile && count > 0 && top);
  _back->set_visible(!face_up_pile && count > 0);
  // An empty pile has no badge, while its tooltip still states the 0.
  _badge->set_text(count > 0 ? std::to_string(count) : "");
  set_tooltip(trf("%s: %d", ::tr(kind_name(_kind)), count));
}

void DuelPile::pulse() {
  // The pivot is set at each pulse because it depends on the current size; without it the pile
  // would not shrink back around its centre.
  set_pivot(QPointF(size().width() / 2, size().height() / 2));
  set_scale(QPointF(PULSE_SCALE, PULSE_SCALE));
  auto t = Tween::create(this);
  t->scale(this, QPointF(1, 1), PULSE_TIME).trans(Tween::Trans::Back).ease(Tween::Ease::Out);
}

void DuelPile::set_sleeve(const std::string& sleeve) {
  _back->set_sleeve_id(sleeve);
}

bool DuelPile::gui_input(const InputEvent& ev) {
  if (ev.is_mouse_button() && ev.button == Qt::LeftButton && ev.pressed) {
    emit pressed(this);
    return true;
  }
  Stage* s = stage();
  // Accept arrives either as a ready action or as a key that the stage's input map ties to it; a
  // pile without a stage recognises only the first.
  const bool accept = (ev.type == InputEvent::Type::Action && ev.action == "ui_accept") ||
                      (ev.is_key() && s && s->input_map().is_action(ev, "ui_accept"));
  if (accept && has_focus()) {
    // Releases and key repeats are consumed without a signal, so holding the key down presses the
    // pile once.
    if (ev.pressed && !ev.echo) emit pressed(this);
    return true;
  }
  return false;
}

void DuelPile::draw(Canvas& c) {
  if (!has_focus()) return;
  const QRectF r = rect();
  // Both rings lie outside the pile's rectangle, 3 and 6 units out, so the children do not hide
  // them.
  c.rect_outline(r.adjusted(-3, -3, 3, 3), RING_INNER, 3);
  c.rect_outline(r.adjusted(-6, -6, 6, 6), RING_OUTER, 2);
}

void DuelPile::size_changed() {
  const QRectF r = rect();
  _face->set_rect(r);
  _back->set_rect(r);
  // The badge is a strip 22 high across the full width: on a pile 100 high it runs from 76 to 98.
  _badge->set_rect(QRectF(0, r.height() - BADGE_TOP, r.width(), BADGE_TOP - BADGE_BOTTOM));
}
