/*
 * Shows the active deck's cards as a staged scene: a card stack drops in, a press makes it burst,
 * the cards fly out into two rows, and closing records that the starter was seen. _stage only
 * moves forward, from 0 (waiting) through 1 (opening) to 2 (open picture), and press() picks the
 * next step by it. The scene's tweens are kept in one list, so _stop_all() can cut the animation
 * off at any point; _finish() then writes the end state directly. With Juice off, the same stages
 * are passed without the staged animation.
 */
#include "shop/starter_reveal.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "core/game.h"
#include "kit/juice.h"
#include "kit/ui_style.h"
#include "engine/base/rng.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/input_event.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "engine/ui/tween.h"
#include "render/card_back.h"
#include "render/card_view.h"
#include "shop/cer_motes.h"
#include "shop/deck_shine.h"
#include "shop/magic_circle.h"
#include "shop/ornament.h"
#include "shop/starter_burst.h"
#include "shop/starter_glow.h"
#include "shop/vignette.h"

namespace {
using Trans = Tween::Trans;
using Ease = Tween::Ease;

// Without a game the call is silent, so the scene itself never has to check.
void sfx(const std::string& key, double pitch = 1.0) {
  if (Game* g = Game::get()) g->play_sfx(key, pitch);
}

Color text_color(Rarity r) {
  switch (r) {
    case Rarity::COMMON:
      return Color(0.9f, 0.9f, 0.95f);
    case Rarity::RARE:
      return Color(0.45f, 0.75f, 1.0f);
    case Rarity::SUPER:
      return Color(1.0f, 0.85f, 0.35f);
    default:
      return UI::GOLD_LIGHT;
  }
}

Color burst_color(Rarity r) {
  // Compares rarities by their enum order, as _land() and the flight order in _burst() also do, so
  // the values have to run from common upwards.
  return r <= Rarity::SUPER ? text_color(r) : Color(1, 0.9f, 0.5f);
}

Label* centred_label(Node* parent, const std::string& text, int size, Color color, double y,
                     bool title = false) {
  Label* l = UI::label(text, size, color, title);
  l->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  l->set_mouse_filter(Control::MouseFilter::Ignore);
  // The box is 1.6 times the font size high and the pivot sits in its middle, so scaling grows the
  // text about its centre: size 48 gives a height of 76.8 and a pivot at 38.4.
  l->set_rect(QRectF(0, y, Stage::WIDTH, size * 1.6));
  l->set_pivot(QPointF(Stage::WIDTH / 2.0, size * 0.8));
  parent->add_child(l);
  return l;
}
}  // namespace

// Distance between neighbouring card centres: 88 at most, less when the row would grow wider than
// w − 140. With w = 1280, 10 cards keep 88, while 20 cards get 1140 / 19 = 60. The max() avoids a
// division by zero for a single card.
double StarterReveal::fan_step(int n, double w) {
  return std::min(88.0, (w - 140) / std::max(n - 1, 1));
}

// Returns the centre of card j in a shallow arc. u is 0 in the middle and reaches ±1 at the ends
// from three cards up, which lowers the end cards by 12 and tilts them by 0.05. With n = 5, w =
// 1280 and y = 240, card 0 has u = −1 and lands at (640 − 176, 252) with tilt −0.05. A single card
// stays in the middle, untilted.
QPointF StarterReveal::fan_target(int j, int n, double w, double y, double* tilt) {
  const double mid = (n - 1) / 2.0;
  const double u = (j - mid) / std::max(mid, 1.0);
  if (tilt) *tilt = u * 0.05;
  return QPointF(w / 2 + (j - mid) * fan_step(n, w), y + 12 * u * u);
}

std::vector<StarterReveal::Card> StarterReveal::deck_cards(const Record& counts) {
  std::vector<Card> out;
  const CardDB& db = CardDB::get();
  if (!counts.is_object()) return out;
  std::vector<const CardData*> defs;
  std::vector<int> copies;
  for (const auto& [id, n] : counts.items()) {
    const CardData* c = db.get_card(id);
    // Unknown ids, counts that are not integers and counts below 1 are left out. defs and copies
    // grow together, so one index describes one card in both.
    if (!c || !n.is_number_integer() || n.get<int64_t>() < 1) continue;
    defs.push_back(c);
    // The cap is applied in 64 bits before narrowing, so a huge count becomes 99 instead of
    // overflowing the int.
    copies.push_back(static_cast<int>(std::min<int64_t>(n.get<int64_t>(), 99)));
  }
  // Indices are sorted instead of the cards, which keeps defs and copies matched. Monsters come
  // first, then higher ATK, then the name.
  std::vector<size_t> order(defs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const CardData *x = defs[a], *y = defs[b];
    if (x->is_monster() != y->is_monster()) return x->is_monster();
    if (x->atk != y->atk) return x->atk > y->atk;
    return x->card_name() < y->card_name();
  });
  for (size_t i : order) {
    Card c;
    c.id = defs[i]->id;
    c.copies = copies[i];
    c.row = defs[i]->is_monster() ? 0 : 1;
    c.rarity = defs[i]->rarity;
    out.push_back(c);
  }
  return out;
}

StarterReveal::StarterReveal(Node* parent) : Control(parent) {
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  set_mouse_filter(MouseFilter::Stop);
  set_z(100);
}

StarterReveal::~StarterReveal() {
  // Tween callbacks hold this and raw node pointers, so they are killed along with the screen.
  _stop_all();
}

void StarterReveal::ready() {
  // Read once, so a reveal that starts calm stays calm to its end.
  _calm = !Juice::on();
  _build();
  // The capture taken here is given back in exiting(); the two calls belong together.
  if (Stage* s = stage()) s->push_capture(this, false);
  // _build() has already placed everything at rest, so the calm path has no starting positions to
  // undo and just waits for a press.
  if (_calm) {
    _circle->power = 0.5;
    return;
  }
  _intro();
}

void StarterReveal::exiting() {
  if (Stage* s = stage()) s->remove_capture(this);
  Control::exiting();
}

// Finished tweens stay in the list too, until _stop_all() clears it. _shake() uses the list's
// length in its seed.
std::shared_ptr<Tween> StarterReveal::_tween() {
  auto t = Tween::create(this);
  _tweens.push_back(t);
  return t;
}

void StarterReveal::_stop_all() {
  for (auto& t : _tweens)
    if (t) t->kill();
  _tweens.clear();
}

void StarterReveal::_build() {
  const double w = size().width(), cx = w / 2;
  _fill = new ColorRect(Color(0.012f, 0.012f, 0.05f, 0.97f), this);
  _fill->set_anchors_preset(Preset::FullRect);
  _fill->set_mouse_filter(MouseFilter::Ignore);
  // Whatever shakes or zooms lives in _world, which is pivoted at its centre. The fill, the
  // vignette and the flash are children of the screen itself, so they stay put and still cover the
  // edges while _world moves.
  _world = new Control(this);
  _world->set_rect(QRectF(0, 0, w, size().height()));
  _world->set_pivot(QPointF(cx, size().height() / 2));
  _world->set_mouse_filter(MouseFilter::Ignore);
  CerMotes::Look look;
  look.count = 56;
  look.speed_lo = 0.015;
  look.radius_hi = 3.4;
  look.sway = 0.012;
  look.alpha = 0.25;
  look.twinkle = 1.6;
  _motes = new CerMotes(Color(1, 0.86f, 0.45f), 4242, _world, &look);
  _motes->set_rect(QRectF(0, 0, w, size().height()));
  _circle = new MagicCircle(_world);
  _circle->set_rect(QRectF(cx - 310, DECK_Y - 310, 620, 620));
  _circle->set_pivot(QPointF(310, 310));
  _glow = new StarterGlow(_world);
  _glow->set_rect(QRectF(cx - 500, DECK_Y - 390, 1000, 780));
  _title = centred_label(_world, ::tr("MAZO DE INICIO"), 48, UI::GOLD_LIGHT, 30, true);
  _title->set_outline(10, Color::hex(0x3a2208));
  _subtitle = centred_label(_world, ::tr("¡Un regalo para empezar tu aventura!"), 22, UI::TEXT, 92);
  _ornament = new Ornament(_world);
  _ornament->set_rect(QRectF(cx - 260, 134, 520, 20));
  _ornament->set_pivot(QPointF(260, 10));

  _deck = new Control(_world);
  _deck->set_rect(QRectF(cx - 85, DECK_Y - 120, 170, 240));
  _deck->set_pivot(QPointF(85, 120));
  _deck->set_clip_contents(true);
  _deck->set_mouse_filter(MouseFilter::Ignore);
  Game* g = Game::get();
  for (int i = 0; i < 6; ++i) {
    auto* back = new CardBack(_deck);
    back->set_custom_minimum_size(QSizeF(0, 0));
    // Each back lies 1.8 further right and 2.6 higher than the one before, which gives the stack
    // its thickness: the first is at (2.6, 16), the sixth at (11.6, 3).
    back->set_rect(QRectF(8 + (i - 3) * 1.8, 16 - 2.6 * i, 150, 218));
    back->set_mouse_filter(MouseFilter::Ignore);
    if (g) back->set_sleeve_id(g->equipped_cosmetic("sleeve"));
  }
  auto* shine = new DeckShine(_deck);
  shine->set_rect(QRectF(8 + 3 * 1.8, 16 - 13, 150, 218));

  _build_cards(w, cx);
  _count = centred_label(_world, "", 24, UI::GOLD_LIGHT, 530, true);
  _count->set_visible(false);
  _button = UI::menu_button(::tr("¡EMPEZAR!"), 28);
  _button->set_rect(QRectF(cx - 140, 574, 280, 58));
  _button->set_pivot(QPointF(140, 29));
  // Stays hidden, like the count and the row labels, until _finish() shows it.
  _button->set_visible(false);
  connect(_button, &Button::pressed, this, [this] { close(); });
  _world->add_child(_button);
  _hint = centred_label(_world, ::tr("Toca para abrir"), 22, UI::TEXT_DIM, 650);

  auto* vignette = new Vignette(0.68, 0.55, this);
  vignette->set_anchors_preset(Preset::FullRect);
  _flash = new ColorRect(Color(1, 0.97f, 0.85f), this);
  _flash->set_anchors_preset(Preset::FullRect);
  _flash->set_mouse_filter(MouseFilter::Ignore);
  _flash->set_alpha(0);
}

void StarterReveal::_build_cards(double w, double cx) {
  Game* g = Game::get();
  const DeckData* deck = g ? g->active_deck() : nullptr;
  // Without a game or an active deck this gives an empty list; the scene still runs, with a total
  // of 0.
  _cards = deck_cards(deck ? deck->counts() : Record::object());
  // n counts different cards and sets the spacing of a row; copies adds up their copies for the
  // labels and the total. Three cards with 3, 2 and 1 copies give n = 3 and copies = 6.
  int n[2] = {0, 0}, copies[2] = {0, 0};
  for (const Card& c : _cards) {
    ++n[c.row];
    copies[c.row] += c.copies;
  }
  _total = copies[0] + copies[1];
  const char* names[2] = {"MONSTRUOS", "MAGIAS Y TRAMPAS"};
  for (int r = 0; r < 2; ++r) {
    _row_labels[r] = centred_label(_world, trf("%s · %d", ::tr(names[r]), copies[r]), 17, UI::GOLD,
                                   r == 0 ? 156 : 340, true);
    _row_labels[r]->set_visible(false);
  }
  int j[2] = {0, 0};
  CardDB& db = CardDB::get();
  for (size_t i = 0; i < _cards.size(); ++i) {
    Card& c = _cards[i];
    // j counts separately for each row, so both fans start from their own left end. The target is
    // a card's centre, so half the card size is subtracted wherever a holder is positioned by it.
    c.target = fan_target(j[c.row]++, n[c.row], w, ROW_Y[c.row], &c.tilt);
    c.holder = new Control(_world);
    // Each holder starts hidden on top of the deck, where _fly() picks it up.
    c.holder->set_rect(QRectF(cx - CW / 2, DECK_Y - CH / 2, CW, CH));
    c.holder->set_pivot(QPointF(CW / 2, CH / 2));
    // The holder has to notice the pointer for the hover signals below, while the parts inside it
    // ignore the pointer.
    c.holder->set_mouse_filter(MouseFilter::Pass);
    c.holder->set_visible(false);
    c.holder->set_alpha(0);
    // The turn squeezes this inner node, so its scale doesn't clash with the holder's own scale,
    // which grows during the same flight.
    c.flip = new Control(c.holder);
    c.flip->set_rect(QRectF(0, 0, CW, CH));
    c.flip->set_pivot(QPointF(CW / 2, CH / 2));
    c.flip->set_mouse_filter(MouseFilter::Ignore);
    c.back = new CardBack(c.flip);
    c.back->set_custom_minimum_size(QSizeF(0, 0));
    c.back->set_rect(QRectF(0, 0, CW, CH));
    c.back->set_mouse_filter(MouseFilter::Ignore);
    if (g) c.back->set_sleeve_id(g->equipped_cosmetic("sleeve"));
    c.face = new CardView(c.flip);
    c.face->set_custom_minimum_size(QSizeF(0, 0));
    c.face->set_card(db.get_card(c.id));
    c.face->set_rect(QRectF(0, 0, CW, CH));
    c.face->set_mouse_filter(MouseFilter::Ignore);
    c.face->set_visible(false);
    if (c.copies > 1) {
      // The tag hangs on the holder, not on the flip node, so it isn't squeezed when the card
      // turns.
      auto* box = new PanelContainer(c.holder);
      box->set_style_override("panel", UI::box(Color::black(), UI::GOLD_DIM, 1, 3, 2));
      box->set_mouse_filter(MouseFilter::Ignore);
      c.tag = UI::label(trf("x%d", c.copies), 16, Color::white(), true);
      c.tag->set_mouse_filter(MouseFilter::Ignore);
      box->add_child(c.tag);
      box->set_position(QPointF(CW - 34, CH - 26));
    }
    const int idx = static_cast<int>(i);
    connect(c.holder, &Control::mouse_entered, this, [this, idx] { _hover(idx, true); });
    connect(c.holder, &Control::mouse_exited, this, [this, idx] { _hover(idx, false); });
  }
}

// Moves the pieces from their resting state to their starting values, then tweens them back to
// what _build() set.
void StarterReveal::_intro() {
  _fill->set_alpha(0);
  _circle->power = 0;
  _circle->set_scale(QPointF(0.55, 0.55));
  _glow->set_alpha(0);
  for (Control* c : {static_cast<Control*>(_subtitle), static_cast<Control*>(_hint),
                     static_cast<Control*>(_ornament), static_cast<Control*>(_title)})
    c->set_alpha(0);
  _title->set_scale(QPointF(1.5, 1.5));
  _ornament->set_scale(QPointF(0.2, 1));
  // The resting place is saved before the deck is lifted 520 above it; the drop and the bob both
  // return to it.
  const QPointF home = _deck->position();
  _deck->set_position(home - QPointF(0, 520));
  _deck->set_alpha(0);
  auto t = _tween();
  // In parallel each delay counts from the start of the intro: the deck falls from 0.5 to 1.35 s,
  // and the hint comes in last, from 2.2 to 2.6 s.
  t->set_parallel(true);
  t->alpha(_fill, 1.0, 0.5);
  t->alpha(_glow, 1.0, 1.0);
  MagicCircle* circle = _circle;
  t->method([circle](double v) { circle->power = v; }, 0, 1, 1.0).delay(0.2);
  t->scale(_circle, QPointF(1, 1), 1.1).trans(Trans::Back).ease(Ease::Out).delay(0.2);
  t->alpha(_deck, 1.0, 0.2).delay(0.5);
  t->position(_deck, home, 0.85).trans(Trans::Bounce).ease(Ease::Out).delay(0.5);
  t->alpha(_title, 1.0, 0.4).delay(1.05);
  t->scale(_title, QPointF(1, 1), 0.55).trans(Trans::Back).ease(Ease::Out).delay(1.05);
  t->alpha(_ornament, 1.0, 0.5).delay(1.35);
  t->scale(_ornament, QPointF(1, 1), 0.7).delay(1.35);
  t->alpha(_subtitle, 1.0, 0.5).delay(1.55);
  t->alpha(_hint, 1.0, 0.4).delay(2.2);
  t->callback([] { sfx("whoosh"); }).delay(0.45);
  StarterGlow* glow = _glow;
  // Fires at 1.1 s, while the deck is still bouncing. The ring widens from radius 30 to 330 as its
  // opacity falls from 0.6 to 0.
  t->callback([this, glow] {
     sfx("set");
     auto ring = _tween();
     ring->method(
         [glow](double k) {
           glow->ring = 30 + 300 * k;
           glow->ring_a = 0.6 * (1 - k);
         },
         0, 1, 0.6);
     _shake(7, 0.3);
   }).delay(1.1);
  // Idle loops until the deck opens.
  auto bob = _tween();
  bob->set_trans(Trans::Sine).set_ease(Ease::InOut);
  // Outlasts the drop, which ends at 1.35 s, so two tweens don't move the deck at the same time.
  bob->interval(2.0);
  bob->position(_deck, home - QPointF(0, 8), 1.1);
  bob->position(_deck, home, 1.1);
  bob->loops(0);
  auto blink = _tween();
  blink->interval(2.2 + 2.6);  // after the hint has come in
  blink->alpha(_hint, 0.35, 0.9);
  blink->alpha(_hint, 1.0, 0.9);
  blink->loops(0);
}

void StarterReveal::_shake(double amplitude, double duration) {
  if (_calm) return;
  // The jitter is a chain of 0.04 s moves with a falling amplitude. 0.5 s at amplitude 16 gives 12
  // steps, the last within about 1.3, and one more move brings _world back to its exact origin.
  const int steps = static_cast<int>(duration / 0.04);
  auto t = _tween();
  Rng rng;
  // The length of the tween list varies the seed, so shakes that follow each other differ although
  // the generator is seeded.
  rng.seed(static_cast<uint64_t>(_tweens.size()) * 977 + 3);
  for (int i = 0; i < steps; ++i) {
    const double a = amplitude * (1 - static_cast<double>(i) / steps);
    t->position(_world, QPointF(rng.real_range(-a, a), rng.real_range(-a, a)), 0.04);
  }
  t->position(_world, QPointF(0, 0), 0.04);
}

// The single way in for keys, clicks and touches: the first press opens the deck, a press during
// the opening skips to the end, and one on the open picture closes it.
void StarterReveal::press() {
  if (_closing) return;
  if (_stage == 0)
    _open();
  else if (_stage == 1)
    finish();
  else
    close();
}

void StarterReveal::_open() {
  if (_stage != 0) return;
  // Set before the animation starts, so another press during the swell goes to finish() instead of
  // opening again.
  _stage = 1;
  sfx("accept");
  if (_calm) {
    finish();
    return;
  }
  // Ends the intro and both idle loops. The deck may have been caught in mid-fall or still
  // transparent, so it is put back in place and made opaque.
  _stop_all();
  _hint->set_visible(false);
  _deck->set_position(QPointF(size().width() / 2 - 85, DECK_Y - 120));
  _deck->set_alpha(1);
  sfx("fusion");
  MagicCircle* circle = _circle;
  StarterGlow* glow = _glow;
  auto swell = _tween();
  swell->set_parallel(true);
  // Starting from the current values avoids a jump when the swell takes over.
  const double s0 = circle->speed, p0 = glow->power;
  swell->method([circle](double v) { circle->speed = v; }, s0, 9, 0.95);
  swell->method([glow](double v) { glow->power = v; }, p0, 2.4, 0.95);
  swell->method([glow](double v) { glow->pillar = v; }, 0, 0.35, 0.95);
  swell->scale(_deck, QPointF(1.12, 1.12), 0.95);
  swell->alpha(_subtitle, 0.0, 0.4);
  auto tremble = _tween();
  // The swings alternate sides and grow from 0.02 to 0.072. Fourteen of 0.065 s plus the return of
  // 0.05 s make 0.96 s, so the burst comes just after the 0.95 s swell.
  for (int k = 0; k < 14; ++k)
    tremble->rotation(_deck, 0.04 * (0.5 + 0.1 * k) * (k % 2 ? -1 : 1), 0.065);
  tremble->rotation(_deck, 0, 0.05);
  tremble->callback([this] { _burst(); });
}

void StarterReveal::_burst() {
  // Does nothing if _finish() has already moved the scene on to stage 2.
  if (_stage != 1) return;
  sfx("packcut");
  _log.push_back("burst");
  _shake(16, 0.5);
  _deck->set_visible(false);
  MagicCircle* circle = _circle;
  StarterGlow* glow = _glow;
  auto t = _tween();
  t->set_parallel(true);
  t->alpha(_flash, 0.95, 0.07);
  t->method([glow](double v) { glow->rays = v; }, 0, 1, 0.8);
  // The pillar rises from wherever the swell left it to full in 0.15 s, holds, and falls from 0.5
  // s until it is gone at 1.7 s.
  t->method([glow](double v) { glow->pillar = v; }, glow->pillar, 1, 0.15);
  t->method([glow](double v) { glow->pillar = v; }, 1, 0, 1.2).delay(0.5);
  t->method([glow](double v) { glow->power = v; }, glow->power, 0.9, 1.4);
  t->method([circle](double v) { circle->speed = v; }, circle->speed, 1, 1.2).delay(0.3);
  t->method(
      [glow](double k) {
        glow->ring = 40 + 520 * k;
        glow->ring_a = 0.95 * (1 - k);
      },
      0, 1, 0.8);
  auto fade = _tween();
  // Waits out the flash's rise of 0.07 s, so the fade begins at its peak.
  fade->interval(0.07);
  fade->alpha(_flash, 0.0, 0.6);
  // The cards fly lowest rarity first (ties in layout order).
  std::vector<int> order(_cards.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(),
                   [this](int a, int b) { return _cards[a].rarity < _cards[b].rarity; });
  double last = 0;
  auto fly = _tween();
  fly->set_parallel(true);
  for (size_t r = 0; r < order.size(); ++r) {
    // Departures are 0.075 s apart: the twentieth card leaves at 0.3 + 0.075 × 19 = 1.725 s.
    const double start = 0.3 + 0.075 * r;
    last = start;
    // place is the rank in the flight and idx the slot in _cards; _land() needs the first for its
    // sounds and the second for the card.
    const int idx = order[r], place = static_cast<int>(r);
    fly->callback([this, place, idx] { _fly(place, idx); }).delay(start);
  }
  // Comes 0.3 s after the last landing and lets the total count up. An empty deck gets here after
  // 0.3 s, so the scene still reaches its end.
  fly->callback([this] { _finish(true); }).delay(order.empty() ? 0.3 : last + FLIGHT + 0.3);
}

void StarterReveal::_fly(int order, int index) {
  Card& c = _cards[index];
  Control* h = c.holder;
  h->set_visible(true);
  h->set_alpha(0);
  h->set_scale(QPointF(0.3, 0.3));
  Rng rng;
  // Seeding by index gives a card the same starting rotation on each run.
  rng.seed(static_cast<uint64_t>(index) * 131 + 7);
  h->set_rotation(rng.real_range(-1, 1));
  const QPointF to = c.target - QPointF(CW / 2, CH / 2);
  auto t = _tween();
  t->set_parallel(true);
  t->position(h, to, FLIGHT).trans(Trans::Quad).ease(Ease::Out);
  t->scale(h, QPointF(1, 1), FLIGHT).trans(Trans::Back).ease(Ease::Out);
  t->rotation(h, c.tilt, FLIGHT).trans(Trans::Quad).ease(Ease::Out);
  t->alpha(h, 1.0, 0.15);
  Control* flip = c.flip;
  CardBack* back = c.back;
  CardView* face = c.face;
  auto turn = _tween();
  // The flip node is squeezed to zero width, back and face are swapped while nothing of them
  // shows, and it opens again with the face.
  turn->interval(FLIGHT * FLIP_AT);
  turn->scale(flip, QPointF(0, 1), 0.1);
  turn->callback([back, face] {
    back->set_visible(false);
    face->set_visible(true);
  });
  turn->scale(flip, QPointF(1, 1), 0.14).trans(Trans::Back).ease(Ease::Out);
  auto land = _tween();
  // As long as the flight itself, so _land() runs when the card arrives.
  land->interval(FLIGHT);
  land->callback([this, order, index] { _land(order, index); });
}

void StarterReveal::_land(int order, int index) {
  const Card& c = _cards[index];
  // Sound on each third landing only, with the pitch creeping up: 0.9 for landing 0, 1.2 for
  // landing 30.
  if (order % 3 == 0) {
    _log.push_back("land " + std::to_string(order));
    sfx("flip", 0.9 + 0.01 * order);
  }
  // Since the lowest rarities fly first, bursts and then shakes gather towards the end of the
  // flight.
  if (c.rarity >= Rarity::RARE) {
    _log.push_back("burst " + std::to_string(order));
    auto* b = new StarterBurst(burst_color(c.rarity), c.rarity == Rarity::RARE ? 1.0 : 1.5, _world);
    b->set_rect(QRectF(c.target.x() - 120, c.target.y() - 120, 240, 240));
    auto t = _tween();
    t->method([b](double k) { b->set_k(k); }, 0, 1, 0.55);
    // The burst is freed by its own tween. If _stop_all() kills that tween first, _finish() frees
    // the burst instead.
    t->callback([b] { b->queue_free(); });
  }
  if (c.rarity >= Rarity::SUPER) {
    _log.push_back("shake " + std::to_string(order));
    sfx("rare", 1.0 + 0.02 * order);
    _shake(4, 0.15);
  }
}

void StarterReveal::finish() {
  _finish(false);
}

void StarterReveal::_finish(bool count_up) {
  // The first call wins, so a skip and the flight's own ending cannot both run the finale.
  if (_stage == 2) return;
  _stage = 2;
  // Has to come first, or running tweens would overwrite the end values set below. When the
  // flight's last callback leads here, its own tween is among those killed.
  _stop_all();
  for (Node* n : _world->children())
    if (auto* b = dynamic_cast<StarterBurst*>(n)) b->queue_free();
  _hint->set_visible(false);
  _flash->set_alpha(0);
  _deck->set_visible(false);
  // A shake that was cut off can leave _world away from its origin.
  _world->set_position(QPointF(0, 0));
  _world->set_scale(QPointF(1, 1));
  _glow->rays = 1;
  _glow->pillar = 0;
  _glow->ring_a = 0;
  _glow->power = 0.7;
  _circle->speed = 1;
  _circle->power = 0.4;
  _circle->set_scale(QPointF(1, 1));
  _subtitle->set_text(::tr("Tus primeras cartas"));
  // An early press can stop the intro half way, so these pieces are brought to full opacity and
  // size whatever state they were in.
  for (Control* c : {static_cast<Control*>(_subtitle), static_cast<Control*>(_title),
                     static_cast<Control*>(_ornament), static_cast<Control*>(_fill),
                     static_cast<Control*>(_glow)}) {
    c->set_alpha(1);
    c->set_scale(QPointF(1, 1));
  }
  // Sets each property the flight animates, so cards still waiting, in the air or half turned end
  // up exactly like those that landed.
  for (Card& c : _cards) {
    c.holder->set_visible(true);
    c.holder->set_alpha(1);
    c.holder->set_scale(QPointF(1, 1));
    c.holder->set_rotation(c.tilt);
    c.holder->set_position(c.target - QPointF(CW / 2, CH / 2));
    c.flip->set_scale(QPointF(1, 1));
    c.back->set_visible(false);
    c.face->set_visible(true);
  }
  sfx("win");
  _count->set_text(trf("%d cartas añadidas a tu colección", _total));
  _count->set_visible(true);
  _button->set_visible(true);
  for (Label* l : _row_labels) l->set_visible(true);
  _button->grab_focus_deferred();
  // The calm picture is complete here; the lines below only hide the new pieces again in order to
  // fade them in.
  if (_calm) return;
  _count->set_alpha(0);
  _button->set_alpha(0);
  for (Label* l : _row_labels) l->set_alpha(0);
  auto t = _tween();
  t->set_parallel(true);
  t->alpha(_count, 1.0, 0.3);
  Label* count = _count;
  const int total = _total;
  // A press during the flight shows the final count at once.
  if (count_up)
    t->method(
         [count](double v) {
           count->set_text(
               trf("%d cartas añadidas a tu colección", static_cast<int64_t>(std::lround(v))));
         },
         0, total, 0.9)
        .trans(Trans::Quad)
        .ease(Ease::Out);
  t->alpha(_button, 1.0, 0.3).delay(0.4);
  for (Label* l : _row_labels) t->alpha(l, 1.0, 0.3).delay(0.2);
  auto pulse = _tween();
  pulse->set_trans(Trans::Sine).set_ease(Ease::InOut);
  // The button has faded in by 0.4 + 0.3 = 0.7 s, so the pulse starts on a fully visible button
  // and goes on until close() stops it.
  pulse->interval(1.0);
  pulse->scale(_button, QPointF(1.04, 1.04), 0.9);
  pulse->scale(_button, QPointF(1, 1), 0.9);
  pulse->loops(0);
}

void StarterReveal::_hover(int index, bool on) {
  // Cards answer to the pointer only on the open picture, since during the flight their scale
  // belongs to _fly().
  if (_stage != 2 || _closing || index < 0 || index >= static_cast<int>(_cards.size())) return;
  Card& c = _cards[index];
  if (on) {
    c.holder->set_z(10);
    // Tied to the holder and not put in _tweens, so _stop_all() doesn't reach it.
    Tween::create(c.holder)->scale(c.holder, QPointF(1.5, 1.5), 0.12);
    const CardData* d = CardDB::get().get_card(c.id);
    // The count label doubles as a caption: name and rarity while the pointer is on a card, the
    // total again when it leaves. An id without a card shows as the id.
    _count->set_text(trf("%s  ·  %s", d ? d->card_name() : c.id,
                         ::tr(std::string(CardData::name_of(c.rarity)))));
    _count->set_color_override("font_color", text_color(c.rarity));
  } else {
    c.holder->set_z(0);
    Tween::create(c.holder)->scale(c.holder, QPointF(1, 1), 0.12);
    _count->set_text(trf("%d cartas añadidas a tu colección", _total));
    _count->set_color_override("font_color", UI::GOLD_LIGHT);
  }
}

void StarterReveal::close() {
  // _closing lets this run once; it also silences hover and input during the fade.
  if (_stage != 2 || _closing) return;
  _closing = true;
  sfx("accept");
  // Done before the fade, so that storing the seen mark doesn't depend on the animation reaching
  // its end.
  if (Game* g = Game::get()) {
    g->mark_starter_seen();
    g->save_profile();
  }
  if (_calm) {
    emit finished();
    queue_free();
    return;
  }
  _stop_all();
  auto t = _tween();
  t->alpha(this, 0.0, 0.45);
  // Runs beside the fade, and the callback follows when both are over after 0.45 s.
  t->parallel().scale(_world, QPointF(1.06, 1.06), 0.45);
  t->callback([this] {
    // Emitted before the deletion is queued, so listeners are called while the screen still
    // exists.
    emit finished();
    queue_free();
  });
}

// True keeps the event here and false lets it travel on, which is how the button gets its own
// press.
bool StarterReveal::input(const InputEvent& ev) {
  if (_closing) return false;
  const bool left = (ev.is_mouse_button() && ev.pressed && ev.button == Qt::LeftButton) ||
                    ev.type == InputEvent::Type::TouchDown;
  if (left) {
    if (_stage == 2) {
      // The button takes its own press; a click elsewhere on the open picture does nothing.
      if (_button->is_visible_in_tree() && _button->stage_rect().contains(ev.pos)) return false;
      return true;
    }
    press();
    return true;
  }
  if (!ev.is_key()) return false;
  // Releases and repeats are taken but ignored; otherwise one held key could open, skip and close
  // the scene in a row.
  if (!ev.pressed || ev.echo) return true;
  const int k = ev.key;
  const bool ours = k == Qt::Key_Return || k == Qt::Key_Enter ||
                    k == (Qt::Key_Enter | InputEvent::KEYPAD) || k == Qt::Key_Space ||
                    k == Qt::Key_Escape;
  if (ours) press();
  // Other keys are taken as well, so they don't act on what lies behind the reveal.
  return true;
}
