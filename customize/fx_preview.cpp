/*
 * Runs a DuelFX child from a per-frame clock that calls play on reaching PERIOD; set_item changes
 * the layer's tint and style and moves the clock close to that point.
 */
#include "customize/fx_preview.h"

#include "kit/ui_style.h"
#include "engine/ui/canvas.h"
#include "catalog/cosmetics.h"
#include "fx/duel_fx.h"

FxPreview::FxPreview(Node* parent) : CosmeticPreview(parent) {
  _fx = new DuelFX(this);
  _fx->everywhere = true;
  set_process(true);
}

void FxPreview::set_item(const std::string& id) {
  _item = id;
  _fx->tint = Color::from_q(Cosmetics::fx_tint(id));
  _fx->style = Cosmetics::fx_style(id);
  // Each choice sets the clock back to this point, so choices less than 0.1 s apart put the
  // demonstration off until the last one.
  _clock = ON_CHOICE;
}

void FxPreview::process(double dt) {
  _clock += dt;
  if (_clock >= PERIOD) {
    // The overshoot is dropped, so a frame of several seconds still plays one demonstration, not a
    // burst of missed ones.
    _clock = 0;
    play();
  }
}

void FxPreview::play() {
  ++_plays;
  const QPointF c = rect().center();
  _fx->burst(c, Color::hex(0xffe08a), 26, 300, 3.5, 0.7);
  _fx->ring(c, Color::hex(0xffd060), 10, 110, 0.55, 6);
  _fx->disc(c, Color::hex(0xffe8a0), 70, 0.35);
  _fx->slash(c + QPointF(-150, -80), c + QPointF(150, 80), Color::white(), 9, 0.3);
  _fx->column(c + QPointF(0, 90), Color::hex(0xffd060), 240, 40, 0.8);
  _fx->vortex(c + QPointF(-170, 0), Color::hex(0xffd060), 10, 0.8, 60);
}

void FxPreview::draw(Canvas& c) {
  const QRectF r = rect();
  c.rect(r, Color(0.05f, 0.04f, 0.12f));
  c.rect_outline(r, UI::GOLD_DIM, 2);
  const QRectF card(r.center().x() - 50, r.center().y() - 70, 100, 140);
  c.rect(card, Color(0.1f, 0.08f, 0.2f));
  c.rect_outline(card, UI::GOLD, 2);
}
