/*
 * Plays the motion of cards on the board: summons, entrances, attacks, destruction and flights to
 * a pile. fx_summon syncs the board, reads the card's centre and plays the effects of its kind of
 * summon; every kind but a revival then goes through entrance, which grades the monster by tier
 * and hands the strongest to _entrance_tier2. anim_attack uses the same tiers to size its charge,
 * lunge and impact. A node can be freed while a coroutine is suspended, so the attack and the
 * entrance hold nodes in QPointers and test them again after waiting.
 */
#include <QRandomGenerator>
#include <cmath>

#include "cards/card_data.h"
#include "kit/access.h"
#include "core/game.h"
#include "kit/gfx.h"
#include "kit/juice.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_depth.h"
#include "duel/presentation/duel_look.h"
#include "duel/presentation/duel_pile.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/rules/duel_state.h"
#include "engine/ui/await.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "fx/duel_fx.h"

namespace {

void play(const char* key) {
  if (Game* g = Game::get()) g->play_sfx(key);
}

double rnd(double a, double b) {
  // The upper end b is excluded, since bounded(1.0) stays below 1.
  return a + QRandomGenerator::global()->bounded(1.0) * (b - a);
}

constexpr Color VIOLET = Color::hex(0xb784e8);
constexpr Color VIOLET_LIGHT = Color::hex(0xe8d5ff);
constexpr Color RITUAL_BLUE = Color::hex(0x6fa8e8);
constexpr Color RITUAL_LIGHT = Color::hex(0xcfe3ff);
constexpr Color SUMMON_GOLD = Color(1.0f, 0.85f, 0.4f);

// Entrance figures per tier (index 1 and 2).
constexpr double COLUMN_H[] = {0, 380, 560};
constexpr double COLUMN_W[] = {0, 34, 56};
constexpr double COLUMN_LIFE[] = {0, 0.8, 1.1};
constexpr double DARK_ALPHA = 0.55;
constexpr double DARK_IN = 0.15;
constexpr double NAME_HOLD = 0.9;
constexpr double DARK_OUT = 0.25;

}  // namespace

int DuelVisuals::entrance_tier(const DuelCard* c, bool forced) {
  if (!c || !c->data || !c->data->is_monster()) return 0;
  const int atk = c->data->atk, lv = c->data->level;
  // ATK or level alone is enough, and the higher tier is tested first. A level 6 monster with 2100
  // ATK is tier 1, but tier 2 when forced; a level 7 monster is tier 2 at any ATK. Forcing does
  // not lift a weak monster: 1500 ATK at level 4 stays 0.
  if (atk >= 2500 || lv >= 7 || (forced && atk >= 2000)) return 2;
  if (atk >= 1800 || lv >= 5) return 1;
  return 0;
}

Task<void> DuelVisuals::fx_summon(DuelContext& ds, const FxEvent& e) {
  DuelFX* fx = ds.fxl;
  const std::string& how = e.how;
  if (how == "fusion" || how == "ritual") {
    const bool fusion = how == "fusion";
    play(fusion ? "fusion" : "ritual");
    // The centre is read only after the sync, so the effects start from the card's place on the
    // updated board.
    co_await _sync(ds);
    const QPointF c = center_of(ds, e.card);
    if (fusion) {
      if (fx) {
        fx->vortex(c, VIOLET, 44, 0.85, 150);
        fx->vortex(c, VIOLET_LIGHT, 20, 0.7, 100);
      }
      flash(ds, e.card, Color(1.0f, 0.8f, 2.0f));
      // Holds the closing flash back while the vortex plays. The wait shrinks with the speed
      // factor, whereas the figures given to the effect layer are passed as written.
      co_await wait(ds, 0.8);
      if (fx) {
        fx->screen_flash(Color(0.85f, 0.7f, 1.0f, 0.45f), 0.4);
        fx->ring(c, VIOLET, 10, 170, 0.6, 8);
        fx->ring(c, Color::white(), 6, 110, 0.45, 4);
        fx->burst(c, VIOLET_LIGHT, 34, 420, 3.5, 0.8);
      }
    } else {
      if (fx) {
        fx->column(c + QPointF(0, 70), RITUAL_BLUE, 420, 40, 1.1);
        fx->vortex(c, RITUAL_BLUE, 40, 1.0, 140);
      }
      flash(ds, e.card, Color(0.8f, 1.2f, 2.0f));
      co_await wait(ds, 0.85);
      if (fx) {
        fx->screen_flash(Color(0.7f, 0.85f, 1.0f, 0.4f), 0.45);
        fx->ring(c, RITUAL_BLUE, 10, 180, 0.7, 8);
        fx->burst(c, RITUAL_LIGHT, 32, 380, 3.5, 0.9);
      }
    }
    shake(ds, 7, 0.3);
    co_await wait(ds, 0.45);
    // Forced, so a fusion or ritual monster with 2000 ATK already gets the tier 2 entrance. It
    // starts 1.25 s after the sync for a fusion and 1.3 s for a ritual at speed 1.
    co_await entrance(ds, e.card, c, true);
    co_return;
  }
  // A revival returns from its own branch, so even a strong monster gets neither the landing
  // bounce nor an entrance.
  if (how == "revive") {
    play("heal");
    play("summon");
    co_await _sync(ds);
    const QPointF c = center_of(ds, e.card);
    if (fx) {
      fx->heal(c, DuelLook::HEAL_FX, 12, 50);
      fx->ring(c, DuelLook::HEAL_FX, 10, 100, 0.6, 5);
    }
    flash(ds, e.card, Color(1.0f, 1.7f, 1.2f));
    co_await wait(ds, 0.4);
    co_return;
  }
  play("summon");
  co_await _sync(ds);
  const QPointF c = center_of(ds, e.card);
  // Two tributes make a summon big. The larger ring and burst still need a card of player 0, while
  // the screen flash, shake and harder landing apply to both sides.
  const bool big = e.tributes >= 2;
  const DuelCard* card = _card(ds, e.card);
  if (card && card->owner == 0 && fx) {
    fx->ring(c, SUMMON_GOLD, 10, big ? 110 : 80, 0.5, 6);
    fx->burst(c, SUMMON_GOLD, big ? 26 : 14, big ? 320 : 220);
    if (e.tributes >= 1) fx->disc(c, Color(1.0f, 0.9f, 0.6f), 90);
    if (!fx->style.empty()) {
      // A tint with zero alpha counts as unset and falls back to gold.
      fx->column(c + QPointF(0, 50), fx->tint.a > 0 ? fx->tint : SUMMON_GOLD, 220, 26, 0.65);
      fx->ring(c, SUMMON_GOLD, 10, 150, 0.6, 5);
    }
  }
  if (big) {
    if (fx) fx->screen_flash(Color(1.0f, 0.95f, 0.7f, 0.3f), 0.3);
    shake(ds, 5, 0.22);
  }
  flash(ds, e.card, Color(1.6f, 1.5f, 1.0f));
  land(ds, e.card, big ? 1.25 : 1.0);
  co_await entrance(ds, e.card, c, false);
  co_await wait(ds, 0.3);
}

Task<void> DuelVisuals::entrance(DuelContext& ds, CardRef c, QPointF p, bool forced) {
  if (Access::reduce_motion() || !Gfx::entrance_ok()) co_return;
  const int tier = entrance_tier(_card(ds, c), forced);
  if (tier == 0) co_return;
  const Color k = attr_color(ds, c);
  DuelFX* fx = ds.fxl;
  // Tier 0 has already returned, so the zeros at index 0 of the tables are never used.
  if (fx) fx->column(p + QPointF(0, 60), k, COLUMN_H[tier], COLUMN_W[tier], COLUMN_LIFE[tier]);
  if (tier == 1) {
    if (fx) {
      fx->ring(p, k, 10, 130, 0.55, 6);
      fx->flare(p, k, 170, 0.45);
      fx->ell_ring(p + QPointF(0, 50), k, 10, 170, 0.3, 0.5, 5);
    }
    co_await wait(ds, 0.3);
    co_return;
  }
  co_await _entrance_tier2(ds, c, p, k);
}

Task<void> DuelVisuals::_entrance_tier2(DuelContext& ds, CardRef c, QPointF p, Color k) {
  if (!ds.screen) co_return;
  play("crit");
  // The layer is a child of the screen and can be destroyed with it during the waits below; the
  // QPointer then turns null and the cleanup skips it.
  QPointer<ColorRect> dark = new ColorRect(Color::black(), ds.screen);
  dark->set_name("entrance_dark");
  dark->set_mouse_filter(Control::MouseFilter::Ignore);
  dark->set_rect(QRectF(0, 0, 1280, 720));
  dark->set_z(DuelDepth::ENTRANCE_DARK);
  dark->set_alpha(0);
  // The fade-in is awaited, so the card is raised and the burst starts only once the board is
  // dark.
  co_await Await::tween(create_tween_on(dark, "modulate:a", DARK_ALPHA, scaled(ds, DARK_IN)));
  QPointer<DuelCardNode> node = ds.node_of(c);
  if (node) node->set_z(DuelDepth::ENTRANCE_CARD);
  if (DuelFX* fx = ds.fxl) {
    fx->ring(p, k, 10, 260, 0.7, 10);
    fx->ring(p, Color::white(), 6, 170, 0.5, 5);
    fx->burst(p, k.lightened(0.3f), 40, 520, 4.0, 0.9);
    fx->flare(p, k, 280, 0.6);
    fx->ell_ring(p + QPointF(0, 60), k, 20, 380, 0.3, 0.75, 8);
    fx->vortex(p, k.lightened(0.2f), 28, 0.6, 200);
    for (int i = 0; i < 8; ++i) {
      const double jitter = rnd(-0.15, 0.15);
      // Spreads eight streaks 45 degrees apart, each turned by up to 0.15 rad (about 9 degrees)
      // either way, starting 50 units from the centre.
      const double a = 2 * M_PI * i / 8 + jitter;
      fx->streak(p + QPointF(std::cos(a), std::sin(a)) * 50, a, 150, 800, k.lightened(0.35f), 0.5,
                 5);
    }
    fx->screen_flash(k.with_alpha(0.35f), 0.35);
  }
  shake(ds, 10, 0.4);
  punch(ds, 0.035);
  const DuelCard* card = _card(ds, c);
  QPointer<Label> name = new Label(upper(card ? card->title() : ""), ds.screen);
  name->set_name("entrance_name");
  name->set_font_override(UI::title_font());
  name->set_font_size_override(46);
  name->set_color_override("font_color", k.lightened(0.45f));
  name->set_outline(12, Color::black());
  name->set_alignment(Qt::AlignCenter);
  name->set_mouse_filter(Control::MouseFilter::Ignore);
  name->set_z(DuelDepth::ENTRANCE_NAME);
  // Keeps the name off the card: a card centred at y 400 has it above, from 250, and one at y 200
  // has it below, from 320.
  const double top = p.y() > 300 ? p.y() - 150 : p.y() + 120;
  name->set_rect(QRectF(190, top, 900, 70));
  // This is the middle of the 900 by 70 label, so the slam scales it in place.
  name->set_pivot(QPointF(450, 35));
  Juice::slam(name, 2.2, DuelLook::FIXED_NAME_SLAM);
  co_await wait(ds, NAME_HOLD);
  // One tween fades both, so both must still exist. If either is gone the fade is skipped and the
  // survivor is freed at once.
  if (dark && name) {
    auto t = Tween::create(dark);
    t->alpha(dark, 0.0, scaled(ds, DARK_OUT));
    t->parallel().alpha(name, 0.0, scaled(ds, DARK_OUT));
    co_await Await::tween(t);
  }
  if (dark) dark->queue_free();
  if (name) name->queue_free();
  // Returns the card to the fixed board depth, not to a remembered one.
  if (node) node->set_z(DuelDepth::BOARD);
}

void DuelVisuals::land(DuelContext& ds, CardRef c, double strength) {
  DuelCardNode* n = ds.node_of(c);
  // With motion off the body keeps its scale; nothing would otherwise bring an enlarged card back
  // to 1.
  if (!anim_on() || !n) return;
  Control* b = n->body();
  // A strength of 1.25 starts the body at about 1.69 times its size.
  b->set_scale(QPointF(1.35 * strength, 1.35 * strength));
  Tween::create(b)
      ->scale(b, QPointF(1, 1), scaled(ds, 0.32))
      .trans(Tween::Trans::Back)
      .ease(Tween::Ease::Out);
}

void DuelVisuals::flip_turn(DuelContext& ds, CardRef c) {
  DuelCardNode* n = c == NO_CARD ? nullptr : ds.node_of(c);
  if (!anim_on() || !n) return;
  Control* b = n->body();
  // Nearly zero width shows the card edge-on; the tween then opens it to full size.
  b->set_scale(QPointF(0.05, 1.12));
  Tween::create(b)
      ->scale(b, QPointF(1, 1), scaled(ds, 0.26))
      .trans(Tween::Trans::Back)
      .ease(Tween::Ease::Out);
}

Task<void> DuelVisuals::fx_destroy(DuelContext& ds, CardRef c) {
  play("destroy");
  DuelCardNode* n = ds.node_of(c);
  if (ds.speed > 0 && n) {
    if (ds.fxl) ds.fxl->shatter(center_of(ds, c), n->size(), card_color(ds, c), 16);
    Control* b = n->body();
    b->set_modulate(Color(2.0f, 0.5f, 0.4f));
    if (anim_on()) {
      auto t = Tween::create(b);
      // The two steps run one after the other, 0.32 s in all at speed 1. They are not awaited; the
      // wait at the end sets the pace.
      t->scale(b, QPointF(1.12, 1.12), scaled(ds, 0.12));
      t->scale(b, QPointF(1, 1), scaled(ds, 0.2));
    }
    shake(ds, 6, 0.25);
  }
  co_await wait(ds, DuelLook::WAIT_DESTROY);
}

std::shared_ptr<Tween> DuelVisuals::fly_to_pile(DuelContext& ds, DuelCardNode* node, int side,
                                                const std::string& kind) {
  // No node means no tween, so a caller must expect null.
  if (!node) return nullptr;
  const QPointF start = node->position();
  QPointF dest = start;
  QPointer<DuelPile> pile = ds.pile(side, kind);
  if (pile) {
    const QSizeF ps = pile->size(), ns = node->size();
    // Centres the card on the pile: a pile 20 units wider than the card shifts the target 10 to
    // the right. Both positions are used directly, so pile and node must share one coordinate
    // space.
    dest =
        pile->position() + QPointF((ps.width() - ns.width()) / 2, (ps.height() - ns.height()) / 2);
  } else if (ds.pile_pos) {
    dest = ds.pile_pos(side, kind);
  }
  // Lifts the curve's control point 110 above the midpoint. The path itself rises half of that:
  // from (0, 0) to (200, 0) it passes (100, -55) halfway. With neither a pile nor pile_pos, the
  // card arcs up and comes back to its start.
  const QPointF ctrl = (start + dest) / 2 - QPointF(0, 110);
  const double mag = rnd(0.35, 0.7);
  const double spin = QRandomGenerator::global()->bounded(2) == 0 ? mag : -mag;
  Control* body = node->body();
  const double turn0 = body->rotation_rad();
  node->set_z(DuelDepth::FLUNG_CARD);
  // Spin and shrink must turn about the card's middle, or it would drift off the curve.
  body->set_pivot(QPointF(node->size().width() / 2, node->size().height() / 2));
  QPointer<DuelCardNode> g(node);
  // Bound to the screen, so a node freed in flight never leaves its awaiter hanging.
  auto t = Tween::create(ds.screen ? static_cast<Node*>(ds.screen.data()) : node);
  t->method(
       [g, start, ctrl, dest, spin, turn0](double u) {
         if (!g) return;
         const double v = 1 - u;
         g->set_position(start * (v * v) + ctrl * (2 * v * u) + dest * (u * u));
         g->body()->set_rotation(turn0 + spin * u);
         g->body()->set_scale(QPointF(1 - 0.3 * u, 1 - 0.3 * u));
         // Opaque for the first 80% of the flight, then fading: at u = 0.9 the alpha is 0.5.
         g->set_alpha(static_cast<float>(u <= 0.8 ? 1.0 : (1 - u) / 0.2));
       },
       0.0, 1.0, scaled(ds, DuelLook::FLY_TIME))
      .trans(Tween::Trans::Sine)
      .ease(Tween::Ease::InOut);
  // Runs after the motion step, so the pile bounces as the card arrives.
  t->callback([pile] {
    if (pile) pile->pulse();
  });
  return t;
}

Task<void> DuelVisuals::anim_attack(DuelContext& ds, CardRef a, CardRef t) {
  play("whoosh");
  QPointer<DuelCardNode> node = ds.node_of(a);
  if (!node) co_return;
  const DuelCard* att = _card(ds, a);
  const int side = att ? att->owner : 0;
  const QPointF home = node->position();
  QPointer<DuelCardNode> target = t == NO_CARD ? nullptr : ds.node_of(t);
  QPointF dest;
  // Stops 40 units short of the target's position, on the attacker's side. A direct attack keeps
  // the attacker's x and runs to y 238 for side 0 or 274 for side 1.
  if (target)
    dest = target->position() + QPointF(0, side == 0 ? 40 : -40);
  else
    dest = QPointF(home.x(), side == 0 ? ROW_OPP_MON + 60 : ROW_PL_MON - 20);
  const bool anim = anim_on();
  // With motion or entrances off the tier is 0, so the attack skips the charge and keeps the
  // smallest impact.
  const int tier = anim && Gfx::entrance_ok() ? entrance_tier(att) : 0;
  const Color ac = card_color(ds, a);
  const Color e = attr_of(ds, a).empty() ? ac.lightened(0.3f) : attr_color(ds, a);
  // Restored at the end. The early returns after this point happen only when the node is gone, so
  // they have no depth to put back.
  const int old_z = node->z();
  node->set_z(tier == 0 ? DuelDepth::ATTACKER : DuelDepth::ENTRANCE_ATTACKER);
  Node* owner = ds.screen ? static_cast<Node*>(ds.screen.data()) : node.data();
  // Reads the node at each call, so later uses give its place after the lunge, not the one it
  // started from.
  auto centre = [&node] {
    return node ? node->to_stage(QPointF(node->size().width() / 2, node->size().height() / 2))
                : QPointF();
  };
  auto local = [&ds](QPointF st) { return ds.fxl ? ds.fxl->local_of(st) : st; };
  if (tier > 0) {
    const QPointF q = local(centre());
    if (DuelFX* fx = ds.fxl) {
      fx->vortex(q, e, tier == 1 ? 14 : 30, tier == 1 ? 0.3 : 0.45, tier == 1 ? 110 : 170);
      fx->ring(q, e, tier == 1 ? 150 : 220, 10, tier == 1 ? 0.3 : 0.45, 5);
      if (tier == 2) fx->flare(q, e, 170, 0.45);
    }
    if (tier == 2) flash(ds, a, Color(1.8f, 1.8f, 1.8f));
    const double g = tier == 1 ? 1.1 : 1.2;
    auto grow = Tween::create(owner);
    grow->scale(node->body(), QPointF(g, g), scaled(ds, tier == 1 ? 0.2 : 0.38))
        .trans(Tween::Trans::Sine);
    co_await Await::tween(grow);
    if (!node) co_return;
  }
  QPointF d = dest - home;
  const double len = std::hypot(d.x(), d.y());
  // Makes d a unit vector. If the target place equals home there is no direction to divide out, so
  // side 0 points up and side 1 down.
  d = len > 0 ? d / len : QPointF(0, side == 0 ? -1 : 1);
  auto lunge = Tween::create(owner);
  if (anim) {
    // Draws back 16 or 30 units before the strike; the next step on the same tween waits for it.
    lunge->position(node, home - d * (tier == 0 ? 16 : 30), scaled(ds, 0.09))
        .ease(Tween::Ease::Out);
  }
  lunge->position(node, dest, scaled(ds, tier == 0 ? 0.14 : 0.11)).ease(Tween::Ease::In);
  if (tier > 0 && ds.fxl) {
    const QPointF q = local(centre()) - d * 20;
    const double ang = std::atan2(d.y(), d.x());
    for (int i = 0; i < (tier == 1 ? 3 : 6); ++i) {
      const double sx = rnd(-40, 40);
      ds.fxl->streak(q + QPointF(sx, 0), ang, tier == 1 ? 110 : 170, 900, e, 0.4, 5);
    }
  }
  co_await Await::tween(lunge);
  if (!node) co_return;
  play("hit");
  if (tier == 2) play("crit");
  if (anim && target) {
    flash(ds, t, Color(2, 2, 2));
    // The resting place is saved first, so the target springs back exactly there after being
    // pushed 12, 24 or 36 units by tier. This is not awaited.
    const QPointF tp = target->position();
    auto kb = Tween::create(owner);
    kb->position(target, tp + d * (12 + 12 * tier), scaled(ds, 0.05));
    kb->position(target, tp, scaled(ds, 0.16)).trans(Tween::Trans::Elastic).ease(Tween::Ease::Out);
  }
  const QPointF hit =
      target ? center_of(ds, t) : local(centre() + QPointF(0, side == 0 ? -170 : 170));
  _attack_impact(ds, a, t, tier, local(centre()), hit);
  // Tier 0 shakes by 5 for 0.2 s, tier 2 by 13 for 0.4 s.
  shake(ds, 5 + 4 * tier, 0.2 + 0.1 * tier);
  punch(ds, 0.012 + 0.014 * tier);
  if (tier == 2) co_await wait(ds, 0.07);
  if (!node) co_return;
  auto back = Tween::create(owner);
  back->position(node, home, scaled(ds, 0.2)).ease(Tween::Ease::Out);
  // Only a card that grew in the charge needs shrinking, which happens during its way home.
  if (tier > 0) back->parallel().scale(node->body(), QPointF(1, 1), scaled(ds, 0.2));
  co_await Await::tween(back);
  if (node) node->set_z(old_z);
}

void DuelVisuals::_attack_impact(DuelContext& ds, CardRef a, CardRef t, int tier, QPointF from,
                                 QPointF hit) {
  (void)t;
  DuelFX* fx = ds.fxl;
  if (!fx) return;
  const Color ac = card_color(ds, a);
  const Color e = attr_of(ds, a).empty() ? ac.lightened(0.3f) : attr_color(ds, a);
  // The figures grow with the tier: at tier 2 the slash gets 18, the burst 50 and 620, and the
  // attribute effect a power of 2.4, against 8, 22, 380 and 1.2 at tier 0.
  fx->slash(from, hit, Color(1.0f, 0.95f, 0.8f), 8 + 5 * tier);
  fx->burst(hit, Color(1.0f, 0.8f, 0.4f), 22 + 14 * tier, 380 + 120 * tier, 3.5 + tier);
  attr_fx(ds, a, hit, 1.2 + 0.6 * tier);
  fx->ring(hit, ac.lightened(0.3f), 8, 70 + 40 * tier, 0.35, 5);
  if (tier >= 1) {
    fx->ring(hit, e, 6, 130 + 60 * tier, 0.5, 7);
    fx->ell_ring(hit + QPointF(0, 30), e, 10, 200 + 60 * tier, 0.3, 0.55, 6);
  }
  if (tier == 2) {
    fx->ring(hit, Color::white(), 4, 190, 0.4, 5);
    fx->flare(hit, e, 210, 0.4);
    fx->screen_flash(e.with_alpha(0.3f), 0.3);
  }
}
