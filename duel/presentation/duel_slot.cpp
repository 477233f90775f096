/*
 * Paints a highlight on an empty zone while it holds keyboard focus and swallows the accept action
 * there. Focus changes only request a redraw; the paint step checks focus itself and otherwise
 * leaves the zone blank.
 */
#include "duel/presentation/duel_slot.h"

#include "core/game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"
#include "kit/ui_style.h"

namespace {
constexpr Color RING_INNER = UI::GOLD_LIGHT.with_alpha(0.95f);
constexpr Color RING_OUTER = UI::GOLD.with_alpha(0.35f);
constexpr Color FOCUS_FILL = UI::GOLD_LIGHT.with_alpha(0.08f);
}  // namespace

DuelSlot::DuelSlot(int zone, int owner, int slot, Node* parent)
    : Control(parent), _zone(zone), _owner(owner), _slot(slot) {
  set_mouse_filter(MouseFilter::Pass);
  set_focus_mode(FocusMode::All);
  // Only the focus ring is drawn (three shapes, mostly nothing): drawn directly each frame,
  // never as a cached picture blitted for every empty slot.
  setCacheMode(QGraphicsItem::NoCache);
  connect(this, &Control::focus_entered, this, [this] { queue_redraw(); });
  connect(this, &Control::focus_exited, this, [this] { queue_redraw(); });
}

bool DuelSlot::gui_input(const InputEvent& ev) {
  Stage* s = stage();
  const bool accept = (ev.type == InputEvent::Type::Action && ev.action == "ui_accept") ||
                      (ev.is_key() && s && s->input_map().is_action(ev, "ui_accept"));
  if (!accept || !has_focus()) return false;
  // Releases and key repeats are consumed too, but stay silent, so holding the key plays the sound
  // once.
  if (ev.pressed && !ev.echo && Game::get()) Game::get()->play_sfx("deny");
  return true;
}

void DuelSlot::draw(Canvas& c) {
  if (!has_focus()) return;
  const QRectF r = rect();
  c.rect(r, FOCUS_FILL);
  c.rect_outline(r.adjusted(-3, -3, 3, 3), RING_INNER, 3);
  // With 6 units of offset and a stroke of 2, this ring stays inside the 8 that overdraw()
  // declares.
  c.rect_outline(r.adjusted(-6, -6, 6, 6), RING_OUTER, 2);
}
