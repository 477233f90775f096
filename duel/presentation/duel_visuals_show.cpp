/*
 * Shows the duel's banners, floating text, log lines, toasts and screen motion, and picks the
 * place, colour and effect that suit a card. The two banner methods fill one shared set of
 * controls and then await banner_run, which fades the banner in, holds it and fades it out.
 * Floating text, toasts, flashes, shakes and punches start tweens and return without waiting. The
 * card lookups go through the context and fall back to a default place or colour when a card or
 * its data is absent.
 */
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cards/card_data.h"
#include "kit/access.h"
#include "kit/gfx.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_depth.h"
#include "duel/presentation/duel_look.h"
#include "duel/presentation/duel_pile.h"
#include "duel/presentation/duel_log.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/rules/duel_state.h"
#include "engine/base/utf8.h"
#include "engine/ui/await.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/tween.h"
#include "duel/presentation/label_fit.h"
#include "render/card_view.h"
#include "fx/duel_fx.h"

namespace {

constexpr double BANNER_TITLE_Y = 320;
constexpr double BANNER_CARD_TITLE_Y = 440;
constexpr int BANNER_TITLE_PX = 44;
constexpr int BANNER_CARD_TITLE_PX = 28;
// A long name in a banner shrinks its title down to BANNER_MIN_PX on one line, then takes two
// lines, shrinking down to BANNER_WRAP_MIN_PX, to stay inside the box.
constexpr int BANNER_MIN_PX = 26, BANNER_WRAP_MIN_PX = 14;
constexpr double BANNER_POP_MAX = 1.5;

// The banner sets its sizes itself: fixed ones, not the text-size setting's.
void fit_title(Label& l, int px) {
  // The label is shared between banners, so wrapping left on by an earlier long title is switched
  // off before the one-line width is measured.
  l.set_wrap(false);
  const double width = LabelFit::box_width(l);
  // The inner min keeps the lower limit from exceeding the starting size when a caller asks for
  // less than 26.
  const int one_line = LabelFit::shrink(l, px, std::min(px, BANNER_MIN_PX), width);
  if (LabelFit::text_width(l) <= width) return;
  l.set_wrap(true);
  l.set_max_lines(2);
  l.apply_anchors();
  // Shrinking goes on from the one-line size, so a 44 px title that still does not fit at 26 is
  // tried on two lines at 26, 25 and so on. It stops at 14 even if some text still overflows.
  for (int size = one_line; size > BANNER_WRAP_MIN_PX && !l.text_overflow().empty(); --size) {
    l.set_font_size_override(size - 1);
    l.apply_anchors();
  }
}
// Measured from the top left corner of the LP label.
constexpr QPointF FLOAT_OFFSET(120, -6);
constexpr QPointF FLOAT_PIVOT(40, 20);
constexpr double FLOAT_RISE_PX = 36;
constexpr double DESIGN_WIDTH = 1280;
constexpr double FLOAT_MARGIN = 8;
// Added to a pile's position to aim at its middle instead of its corner.
constexpr QPointF PILE_MIDDLE(40, 55);
constexpr QPointF SCREEN_MIDDLE(640, 360);

struct AttrRow {
  Attribute attr;
  const char* key;
};
// These keys are looked up in DuelFX::ATTR_COLORS and passed to attr_effect, so their spelling
// must match what the effect layer uses.
constexpr AttrRow ATTR_KEYS[] = {{Attribute::FIRE, "FIRE"},   {Attribute::WATER, "WATER"},
                                 {Attribute::WIND, "WIND"},   {Attribute::EARTH, "EARTH"},
                                 {Attribute::LIGHT, "LIGHT"}, {Attribute::DARK, "DARK"}};

struct SpellRow {
  SpellTrapType type;
  const char* kind;
};
// Spell types without a row here fall back to "normal" in spell_fx. Counter traps are handled
// there, outside this table.
constexpr SpellRow SPELL_KINDS[] = {{SpellTrapType::CONTINUOUS, "continuous"},
                                    {SpellTrapType::EQUIP, "equip"},
                                    {SpellTrapType::QUICK_PLAY, "quick"},
                                    {SpellTrapType::FIELD, "field"},
                                    {SpellTrapType::RITUAL, "ritual"}};

}  // namespace

// ---- banners ----

double DuelVisuals::card_hold(int characters) {
  // Reading time grows with the length of the text, but the extra part is capped so a very long
  // effect cannot hold up the duel without limit.
  return DuelLook::HOLD_CARD +
         std::min(DuelLook::HOLD_CARD_MORE, characters / DuelLook::CHARS_PER_S);
}

Task<void> DuelVisuals::banner_text(DuelContext& ds, const std::string& text, double hold) {
  // The subtitle and the card face may remain from an earlier banner_card, so both are put away
  // first.
  if (ds.banner_sub) ds.banner_sub->set_text("");
  if (ds.banner_view) ds.banner_view->set_visible(false);
  if (ds.banner_label) {
    ds.banner_label->set_text(text);
    fit_title(*ds.banner_label, BANNER_TITLE_PX);
    ds.banner_label->set_position(QPointF(ds.banner_label->position().x(), BANNER_TITLE_Y));
  }
  co_await banner_run(ds, hold);
}

Task<void> DuelVisuals::banner_card(DuelContext& ds, CardRef c, const std::string& text,
                                    bool show_effect) {
  const DuelCard* card = _card(ds, c);
  const std::string sub = show_effect && card && card->data ? card->data->display_text() : "";
  if (ds.banner_sub) ds.banner_sub->set_text(sub);
  if (ds.banner_view && card) {
    CardView* v = ds.banner_view;
    DuelCardNode::dress(*v, *card);
    v->set_visible(true);
  }
  if (ds.banner_label) {
    // An empty text means the card's own title. A given text is shown even if the card is not
    // found.
    ds.banner_label->set_text(text.empty() && card ? card->title() : text);
    fit_title(*ds.banner_label, BANNER_CARD_TITLE_PX);
    ds.banner_label->set_position(QPointF(ds.banner_label->position().x(), BANNER_CARD_TITLE_Y));
  }
  // The hold is based on Utf8::length and not on the byte count, so accented letters do not
  // lengthen it.
  co_await banner_run(ds, card_hold(static_cast<int>(Utf8::length(sub))));
  // Undoes the smaller card title size once the banner has run.
  if (ds.banner_label) ds.banner_label->set_font_size_override(BANNER_TITLE_PX);
}

Task<void> DuelVisuals::banner_run(DuelContext& ds, double hold) {
  // Returns at once, with no hold, when there is nothing to show the banner on.
  if (!ds.in_tree() || !ds.banner) co_return;
  if (anim_on()) {
    if (Label* l = ds.banner_label) {
      // The title pops in from up to 1.5 times its size, never wider than its box: a long
      // one stays over the board instead of running under the side panels.
      const double box = LabelFit::box_width(*l), text = LabelFit::text_width(*l);
      // A box of 600 and a text of 500 start at 1.2; a text of 300 would allow 2.0 and is cut to
      // 1.5. A wrapped title already uses the width and gets 1.0, and the test for zero width
      // guards the division.
      const double pop = l->wrap() || text <= 0 ? 1.0 : std::clamp(box / text, 1.0, BANNER_POP_MAX);
      l->set_pivot(QPointF(l->size().width() / 2, l->size().height() / 2));
      l->set_scale(QPointF(pop, pop));
      Tween::create(l)
          ->scale(l, QPointF(1, 1), scaled(ds, DuelLook::BANNER_POP))
          .trans(Tween::Trans::Back)
          .ease(Tween::Ease::Out);
    }
    // Banners without a card hide the face beforehand, so it does not pop for them.
    if (CardView* v = ds.banner_view; v && v->is_visible()) {
      v->set_pivot(QPointF(v->size().width() / 2, v->size().height() / 2));
      v->set_scale(QPointF(0.8, 0.8));
      Tween::create(v)
          ->scale(v, QPointF(1, 1), scaled(ds, DuelLook::BANNER_FACE_POP))
          .trans(Tween::Trans::Back)
          .ease(Tween::Ease::Out);
    }
  }
  Control* b = ds.banner;
  // The fade is not tied to the animation switch: with motion off the banner still fades, and
  // callers wait for the same three phases.
  b->set_alpha(0);
  auto t = Tween::create(b);
  t->alpha(b, 1.0, scaled(ds, DuelLook::BANNER_IN));
  t->interval(scaled(ds, hold));
  t->alpha(b, 0.0, scaled(ds, DuelLook::BANNER_OUT));
  co_await Await::tween(t);
}

// ---- floating text, log, toast ----

int DuelVisuals::float_size(const std::string& text) {
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  // The text counts as a number only when strtol consumes all of it, sign included. "-1500" gives
  // 30 + 10 = 40, the size stops growing at 56 from 3900 on, and words such as the low-LP warning
  // get 30.
  const long v = (end && *end == '\0' && !text.empty()) ? std::labs(n) : 0;
  return static_cast<int>(std::clamp<long>(30 + v / 150, 30, 56));
}

void DuelVisuals::float_text(DuelContext& ds, int side, const std::string& text, Color color) {
  if (!ds.screen || side < 0 || side > 1) return;
  // The label becomes a child of the screen and removes itself through the callback at the end, so
  // callers keep no handle to it.
  auto* l = new Label(text, ds.screen);
  l->set_name("float");
  l->set_font_override(UI::title_font());
  l->set_font_size_override(float_size(text));
  l->set_color_override("font_color", color);
  l->set_outline(8, Color::black());
  l->set_z(DuelDepth::FLOAT_TEXT);
  l->set_mouse_filter(Control::MouseFilter::Ignore);
  QPointF at(0, 0);
  // The LP label and the screen may have different origins, so the position travels through stage
  // coordinates.
  if (Label* lp = ds.lp_labels[static_cast<size_t>(side)])
    at = ds.screen->from_stage(lp->to_stage(QPointF(0, 0)));
  QPointF start = at + FLOAT_OFFSET;
  // Kept inside the design width, so a long text such as the low-LP warning is never cut.
  const double w = l->minimum_size().width();
  // Only the right edge is limited: a text 500 wide starts at x = 772 at most.
  start.setX(std::min(start.x(), DESIGN_WIDTH - FLOAT_MARGIN - w));
  l->set_position(start);
  if (anim_on()) {
    l->set_pivot(FLOAT_PIVOT);
    l->set_scale(QPointF(0.4, 0.4));
    Tween::create(l)
        ->scale(l, QPointF(1, 1), scaled(ds, DuelLook::FLOAT_POP))
        .trans(Tween::Trans::Back)
        .ease(Tween::Ease::Out);
  }
  // Rise and fade run side by side, with the fade starting later so the text can be read first.
  // The pop above has its own tween because it drives scale and depends on the animation switch.
  auto t = Tween::create(l);
  t->position(l, start - QPointF(0, FLOAT_RISE_PX), scaled(ds, DuelLook::FLOAT_RISE));
  t->parallel()
      .alpha(l, 0.0, scaled(ds, DuelLook::FLOAT_RISE))
      .delay(scaled(ds, DuelLook::FLOAT_FADE_DELAY));
  QPointer<Label> g(l);
  t->callback([g] {
    if (g) g->queue_free();
  });
}

void DuelVisuals::log_add(DuelContext& ds, const std::string& text) {
  if (!ds.log) return;
  ds.log->add_line(text);
  if (ScrollContainer* s = ds.log_scroll) {
    QPointer<ScrollContainer> g(s);
    // The layout must take in the new line before the scroll limit is read, or the view would stop
    // short of the end.
    Control::flush_layout();
    s->set_scroll_v(s->max_scroll_v());
  }
}

void DuelVisuals::toast_msg(DuelContext& ds, const std::string& msg, double seconds) {
  Label* t = ds.toast;
  if (!t) return;
  t->set_text(msg);
  t->set_alpha(1);
  // A fade left from the previous toast would otherwise go on lowering the alpha of the new
  // message.
  if (ds.toast_tween) ds.toast_tween->kill();
  ds.toast_tween = Tween::create(t);
  // The time is used as given, without scaled(), so the duel's speed setting does not shorten a
  // toast here.
  ds.toast_tween->interval(seconds);
  ds.toast_tween->alpha(t, 0.0, DuelLook::FIXED_TOAST_FADE);
}

// ---- card flash, shake, punch ----

void DuelVisuals::flash(DuelContext& ds, CardRef c, Color color) {
  DuelCardNode* n = ds.node_of(c);
  if (c == NO_CARD || !n) return;
  Control* b = n->body();
  b->set_modulate(color);
  // The flash ends on white, not on the earlier tint, so another modulate colour on the body is
  // not kept.
  Tween::create(b)->modulate(b, Color::white(), DuelLook::FIXED_FLASH);
}

void DuelVisuals::shake(DuelContext& ds, double amount, double duration) {
  if (!ds.in_tree() || Access::reduce_motion() || !Gfx::shake_ok()) return;
  Control* s = ds.screen;
  // Jolts are offsets from the stored rest position, not from where the screen is now. Overlapping
  // shakes therefore cannot push it away bit by bit.
  const QPointF rest = ds.rest_pos;
  auto t = Tween::create(s);
  QPointer<Control> g(s);
  for (int i = 0; i < 6; ++i) {
    // The reach falls by a sixth per jolt: an amount of 12 gives 12, 10, 8, 6, 4 and 2.
    const double k = amount * (1.0 - i / 6.0);
    t->callback([g, rest, k] {
      auto* r = QRandomGenerator::global();
      // bounded(2.0) yields 0 up to but not including 2, so the offset lies between -1 and 1 times
      // the reach.
      const double dx = r->bounded(2.0) - 1.0;
      const double dy = r->bounded(2.0) - 1.0;
      if (g) g->set_position(rest + QPointF(dx * k, dy * k));
    });
    t->interval(scaled(ds, duration / 6));
  }
  // Brings the screen back exactly to rest, since the last jolt leaves it slightly off.
  t->position(s, rest, DuelLook::FIXED_SHAKE_SETTLE);
}

void DuelVisuals::punch(DuelContext& ds, double amount) {
  if (!anim_on() || !ds.in_tree()) return;
  Control* s = ds.screen;
  // Scaling needs the pivot in the middle, or the screen would grow towards one corner. A punch
  // changes scale while shake changes position, so the two can run together on the same control.
  s->set_pivot(QPointF(s->size().width() / 2, s->size().height() / 2));
  auto t = Tween::create(s);
  t->scale(s, QPointF(1 + amount, 1 + amount), scaled(ds, DuelLook::PUNCH_IN));
  t->scale(s, QPointF(1, 1), scaled(ds, DuelLook::PUNCH_OUT))
      .trans(Tween::Trans::Elastic)
      .ease(Tween::Ease::Out);
}

std::shared_ptr<Tween> DuelVisuals::create_tween_on(Node* n, const std::string& property,
                                                    const Tween::Value& to, double duration) {
  if (!n) return nullptr;
  auto t = Tween::create(n);
  // Both the name and the held type must match: "scale" with a double, for instance, reaches the
  // last branch. Callers get a null pointer for a null node or an unsupported pair and must allow
  // for it.
  if ((property == "modulate:a" || property == "alpha") && std::holds_alternative<double>(to))
    t->alpha(n, std::get<double>(to), duration);
  else if (property == "modulate" && std::holds_alternative<Color>(to))
    t->modulate(n, std::get<Color>(to), duration);
  else if (property == "position" && std::holds_alternative<QPointF>(to))
    t->position(n, std::get<QPointF>(to), duration);
  else if (property == "scale" && std::holds_alternative<QPointF>(to))
    t->scale(n, std::get<QPointF>(to), duration);
  else {
    // The tween was made before the property was known to be supported, so the unused one is
    // stopped before returning.
    t->kill();
    return nullptr;
  }
  return t;
}

// ---- places and colours ----

QPointF DuelVisuals::center_of(const DuelContext& ds, CardRef c) {
  // Places are tried in order: the card's node on the table, the graveyard pile node, the position
  // given by pile_pos, and last the middle of the screen.
  QPointF stage_pt = SCREEN_MIDDLE;
  if (ds.screen) stage_pt = ds.screen->to_stage(SCREEN_MIDDLE);
  const DuelCard* card = _card(ds, c);
  if (card) {
    if (DuelCardNode* n = ds.node_of(c)) {
      stage_pt = n->to_stage(QPointF(n->size().width() / 2, n->size().height() / 2));
    } else if (DuelPile* p =
                   ds.pile(card->orig_owner >= 0 ? card->orig_owner : card->owner, "grave")) {
      // A pile's position is relative to its parent, so the parent does the conversion to the
      // stage.
      stage_pt = p->parent_node() ? p->parent_node()->to_stage(p->position() + PILE_MIDDLE)
                                  : p->position() + PILE_MIDDLE;
    } else if (ds.pile_pos && ds.screen) {
      stage_pt = ds.screen->to_stage(ds.pile_pos(card->owner, "grave") + PILE_MIDDLE);
    }
  }
  return ds.fxl ? ds.fxl->local_of(stage_pt) : stage_pt;
}

Color DuelVisuals::card_color(const DuelContext& ds, CardRef c) {
  const DuelCard* card = _card(ds, c);
  std::string key = "normal";
  if (card && card->data) {
    const CardData& d = *card->data;
    // Spell and trap are tested before the frame, so the frame decides the colour only for other
    // cards. A missing card or an unlisted frame keeps "normal".
    if (d.is_spell())
      key = "spell";
    else if (d.is_trap())
      key = "trap";
    else if (d.frame == Frame::EFFECT)
      key = "effect";
    else if (d.frame == Frame::RITUAL)
      key = "ritual";
    else if (d.frame == Frame::FUSION)
      key = "fusion";
  }
  return Color::from_q(CardView::frame_rgb(key));
}

void DuelVisuals::spell_fx(DuelContext& ds, CardRef c, QPointF p) {
  const DuelCard* card = _card(ds, c);
  if (!card || !card->data || !Gfx::attr_ok() || !ds.fxl) return;
  const CardData& d = *card->data;
  std::string kind;
  if (d.is_trap()) {
    kind = d.spell_trap_type == SpellTrapType::COUNTER ? "counter" : "trap";
  } else if (d.is_spell()) {
    kind = "normal";
    for (const SpellRow& r : SPELL_KINDS)
      if (r.type == d.spell_trap_type) kind = r.kind;
  }
  // A card that is neither spell nor trap leaves kind empty and plays nothing.
  if (!kind.empty()) ds.fxl->spell_effect(kind, p);
}

std::string DuelVisuals::attr_of(const DuelContext& ds, CardRef c) {
  const DuelCard* card = _card(ds, c);
  if (!card || !card->data || !card->data->is_monster()) return "";
  for (const AttrRow& r : ATTR_KEYS)
    if (r.attr == card->data->attribute) return r.key;
  return "";
}

Color DuelVisuals::attr_color(const DuelContext& ds, CardRef c) {
  const std::string a = attr_of(ds, c);
  const auto& colors = DuelFX::ATTR_COLORS();
  // Uses find instead of indexing, so an unknown key gives the neutral colour and adds nothing to
  // the shared table.
  auto it = colors.find(a);
  return it == colors.end() ? DuelLook::NO_ATTRIBUTE : it->second;
}

void DuelVisuals::attr_fx(DuelContext& ds, CardRef c, QPointF p, double power) {
  const std::string a = attr_of(ds, c);
  // A speed of zero or less skips the effect entirely, as does a card without an attribute key.
  if (a.empty() || ds.speed <= 0 || !Gfx::attr_ok() || !ds.fxl) return;
  ds.fxl->attr_effect(a, p, power);
}
