/*
 * Plays the coin toss and keeps the on-screen chain list in step with the chain being built and
 * resolved. A toss builds a temporary layer on the screen, lets the coins land on results already
 * decided in the event, announces the outcome and fades the layer away. Chain entries are labels
 * named by their index; adding creates that name and resolving finds the entry through it. The
 * list and the DuelChain effect are driven side by side, and nodes are checked again after waits
 * because they may be gone by then.
 */
#include <cmath>

#include "core/game.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_chain.h"
#include "duel/presentation/duel_coin.h"
#include "duel/presentation/duel_depth.h"
#include "duel/presentation/duel_look.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"
#include "engine/ui/await.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"

namespace {

void play(const char* key, double pitch = 1.0) {
  if (Game* g = Game::get()) g->play_sfx(key, pitch);
}

constexpr Color COIN_TITLE = Color::hex(0xffe9a8);
constexpr Color COIN_HEADS = Color::hex(0xffe58a);
constexpr Color COIN_TAILS = Color::hex(0xff8f7a);
constexpr double COIN_GAP = 130;
constexpr double COIN_REST_Y = 330;
constexpr double COIN_START_Y = 520;
constexpr double COIN_TOP_Y = 190;
constexpr double COIN_BOUNCE_Y = 304;
constexpr double COIN_DELAY = 0.12;
// Equals the flight time of 0.5 + 0.45 + 0.1 + 0.1, so a coin stops turning as it comes to rest.
// Change these together.
constexpr double COIN_SPIN = 1.15;

Label* band_label(Control* parent, const std::string& text, int px, Color color, int outline,
                  double top, double height) {
  auto* l = new Label(text, parent);
  l->set_font_override(UI::title_font());
  l->set_font_size_override(px);
  l->set_color_override("font_color", color);
  l->set_outline(outline, Color::black());
  l->set_alignment(Qt::AlignCenter);
  l->set_mouse_filter(Control::MouseFilter::Ignore);
  // The box spans the full 1280 width, so centred text lands in the middle of the screen whatever
  // its length.
  l->set_rect(QRectF(0, top, 1280, height));
  return l;
}

}  // namespace

std::string DuelVisuals::coin_outcome(const std::vector<bool>& results, Color* color) {
  int h = 0;
  for (bool r : results) h += r;
  // The tails colour is used for a single coin only; with several coins the heads colour stays
  // even if none shows heads. The pointer may be null when just the text is wanted.
  if (color) *color = COIN_HEADS;
  if (results.size() == 1) {
    if (!results[0] && color) *color = COIN_TAILS;
    return ::tr(results[0] ? "¡CARA!" : "¡CRUZ!");
  }
  return h == 1 ? ::tr("1 CARA") : trf("%d CARAS", h);
}

Task<void> DuelVisuals::coin_toss(DuelContext& ds, const FxEvent& e) {
  if (!ds.in_tree() || e.results.empty()) co_return;
  const bool anim = anim_on();
  const int n = static_cast<int>(e.results.size());
  // A guarded pointer, because the layer can be destroyed along with the screen while this
  // coroutine is suspended.
  QPointer<Control> layer = new Control(ds.screen);
  layer->set_name("coin_layer");
  layer->set_mouse_filter(Control::MouseFilter::Ignore);
  layer->set_rect(QRectF(0, 0, 1280, 720));
  layer->set_z(DuelDepth::COIN);
  auto* dim = new ColorRect(Color::black(), layer);
  dim->set_mouse_filter(Control::MouseFilter::Ignore);
  dim->set_rect(QRectF(0, 0, 1280, 720));
  dim->set_alpha(0);
  create_tween_on(dim, "modulate:a", 0.45, scaled(ds, 0.2));
  band_label(layer, e.title, 26, COIN_TITLE, 6, 150, 40);
  std::vector<QPointer<DuelCoin>> coins;
  for (int i = 0; i < n; ++i) {
    auto* c = new DuelCoin(layer);
    c->set_name("coin" + std::to_string(i));
    // Centres the row on x = 640: three coins stand at 510, 640 and 770, two at 575 and 705.
    const double cx = 640 - COIN_GAP * (n - 1) / 2.0 + COIN_GAP * i;
    const double x = cx - DuelCoin::SIZE / 2;
    // Counts half turns, so its parity picks the final face: 6 for heads, 7 for tails. Coins at
    // odd places get 2 more, a full turn that varies the spin without changing the result.
    const int f = 6 + (e.results[static_cast<size_t>(i)] ? 0 : 1) + (i % 2 == 1 ? 2 : 0);
    const double delay = COIN_DELAY * i;
    coins.push_back(c);
    if (!anim) {
      c->set_position(QPointF(x, COIN_REST_Y));
      // Without animation the coin takes its final place and angle directly, and the tweens below
      // are skipped.
      c->set_angle(M_PI * f);
      continue;
    }
    c->set_position(QPointF(x, COIN_START_Y));
    c->set_alpha(0);
    QPointer<DuelCoin> g(c);
    auto spin = Tween::create(c);
    spin->alpha(c, 1.0, scaled(ds, 0.1)).delay(scaled(ds, delay));
    spin->parallel()
        .method(
            [g](double a) {
              if (g) g->set_angle(a);
            },
            0.0, M_PI * f, scaled(ds, COIN_SPIN))
        .delay(scaled(ds, delay))
        .trans(Tween::Trans::Cubic)
        .ease(Tween::Ease::Out);
    // The flight has its own tween because its steps run one after another while the spin lasts
    // through all of them.
    auto fly = Tween::create(c);
    fly->interval(scaled(ds, delay));
    // The pitch rises with the coin: 0.85, 0.95, 1.05.
    fly->callback([i] { play("flip", 0.85 + 0.1 * i); });
    fly->position(c, QPointF(x, COIN_TOP_Y), scaled(ds, 0.5))
        .trans(Tween::Trans::Quad)
        .ease(Tween::Ease::Out);
    fly->position(c, QPointF(x, COIN_REST_Y), scaled(ds, 0.45))
        .trans(Tween::Trans::Quad)
        .ease(Tween::Ease::In);
    fly->position(c, QPointF(x, COIN_BOUNCE_Y), scaled(ds, 0.1));
    fly->position(c, QPointF(x, COIN_REST_Y), scaled(ds, 0.1));
    fly->callback([] { play("set", 1.2); });
  }
  if (anim)
    co_await wait(ds, 1.25 + COIN_DELAY * n);
  else
    co_await Await::seconds(DuelLook::FIXED_COIN_STILL);
  // The coins and labels hang on this layer, so nothing is left to announce when it is gone.
  if (!layer) co_return;
  int h = 0;
  for (bool r : e.results) h += r;
  Color col;
  const std::string text = coin_outcome(e.results, &col);
  for (auto& c : coins) {
    if (!c) continue;
    c->set_glow(1);
    if (anim) {
      c->set_pivot(QPointF(DuelCoin::SIZE / 2, DuelCoin::SIZE / 2));
      auto t = Tween::create(c);
      t->scale(c, QPointF(1.18, 1.18), scaled(ds, 0.12));
      t->scale(c, QPointF(1, 1), scaled(ds, 0.15));
    }
  }
  Label* out = band_label(layer, text, 54, col, 10, 430, 70);
  out->set_name("coin_outcome");
  // Half or more heads earns the better sound: 1 of 2 passes, 1 of 3 does not.
  play(2 * h >= n ? "rare" : "hit");
  if (anim) {
    // The middle of the 1280 by 70 label box, so the text shrinks in place.
    out->set_pivot(QPointF(640, 35));
    out->set_scale(QPointF(1.6, 1.6));
    Tween::create(out)
        ->scale(out, QPointF(1, 1), scaled(ds, 0.2))
        .trans(Tween::Trans::Back)
        .ease(Tween::Ease::Out);
  }
  co_await wait(ds, 0.9);
  if (!layer) co_return;
  // The task ends without awaiting this fade, so the duel goes on while the layer disappears and
  // then frees itself.
  auto t = create_tween_on(layer, "modulate:a", 0.0, scaled(ds, 0.2));
  QPointer<Control> g(layer);
  t->callback([g] {
    if (g) g->queue_free();
  });
}

// ---- the chain ----

void DuelVisuals::chain_add(DuelContext& ds, const ChainLink& link, int index) {
  if (ds.chain_list) {
    const bool mine = link.player == 0;
    const DuelCard* c = _card(ds, link.card);
    auto* l = new Label(fmt("%d  %s", index, c ? c->title() : std::string()));
    // chain_resolve finds the entry by this name, so both must build it the same way.
    l->set_name("link" + std::to_string(index));
    l->set_font_size_override(15);
    l->set_color_override("font_color", mine ? UI::GOLD_LIGHT : DuelLook::RIVAL_LINK);
    l->set_wrap(true);
    l->set_tooltip(mine ? ::tr("TÚ") : ds.st ? ds.st->name_of(1) : std::string());
    if (!mine) l->set_tooltip(upper(l->tooltip()));
    ds.chain_list->add_child(l);
    // The newest link goes to the top, matching the order of resolution, last in and first out.
    ds.chain_list->move_child(l, 0);
    // A lone link is not shown as a chain; the box appears from the second entry on.
    if (ds.chain_box) ds.chain_box->set_visible(ds.chain_list->child_count() >= 2);
  }
  // Made on first use and kept in the context, so later links join the same effect object.
  if (!ds.chain_fx && ds.screen) ds.chain_fx = new DuelChain(ds, ds.screen);
  if (ds.chain_fx) ds.chain_fx->add_link(link, index);
}

Task<void> DuelVisuals::chain_resolve(DuelContext& ds, int index) {
  Label* entry = ds.chain_list
                     ? dynamic_cast<Label*>(ds.chain_list->find("link" + std::to_string(index)))
                     : nullptr;
  // Without a list entry the effect object is not told either, and the call ends without waiting.
  if (!entry) co_return;
  // chain_clear may free the entry during the wait below, so it is tested again afterwards.
  QPointer<Label> g(entry);
  if (ds.chain_fx) ds.chain_fx->resolve(index);
  // A single link resolves without the marker, sound or pause.
  if (ds.chain_list->child_count() >= 2) {
    entry->set_text("▶ " + entry->text());
    entry->set_color_override("font_color", Color::white());
    play("move");
    co_await wait(ds, DuelLook::WAIT_CHAIN_RESOLVE);
  }
  if (ds.chain_fx) ds.chain_fx->done(index);
  if (g) {
    // Taken out of the list at once because queue_free acts later; otherwise the count below would
    // still include it. When one of two links resolves, one remains and the box hides.
    if (ds.chain_list) ds.chain_list->remove_child(g);
    g->queue_free();
  }
  if (ds.chain_box && ds.chain_list) ds.chain_box->set_visible(ds.chain_list->child_count() >= 2);
}

void DuelVisuals::chain_clear(DuelContext& ds) {
  if (ds.chain_fx) ds.chain_fx->clear();
  if (ds.chain_list)
    for (Node* n : ds.chain_list->children()) {
      // Removed before being freed, so a new chain can reuse the same link names without finding
      // old entries.
      ds.chain_list->remove_child(n);
      n->queue_free();
    }
  if (ds.chain_box) ds.chain_box->set_visible(false);
}
