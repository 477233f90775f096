/*
 * Shows the cards of a bought pack face down and turns them over one by one or all together. The
 * constructor builds the whole screen with its column invisible; start_ceremony then plays the
 * opening, or skips it under reduced motion, and ends in deal_cards. From there each card goes
 * through reveal_slot, _show_front and _flip_finished, chained by callbacks on one tween. Each
 * slot has two flags: revealed is set when the turn starts and done when it ends. When the last
 * card has landed, the buttons to buy again or accept appear.
 */
#include "shop/card_reveal.h"

#include <QFontMetricsF>
#include <QPointer>
#include <algorithm>
#include <memory>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/variants_data.h"
#include "kit/access.h"
#include "core/achievement_notice.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/stage.h"
#include "engine/ui/tween.h"
#include "render/card_back.h"
#include "render/card_view.h"
#include "fx/duel_fx.h"
#include "shop/glow.h"
#include "shop/pack_ceremony.h"
#include "shop/press_catcher.h"
#include "shop/shop_format.h"
#include "shop/shop_screen.h"

namespace {
constexpr const char* HINT = "Enter o clic: voltear carta     Esc: voltear todas";

// The colour text comes without "#", which is added here; text that QColor cannot read gives
// white.
Color variant_color(const std::string& v) {
  const QColor q(QString("#") + QString::fromStdString(Variants::color_of(v)));
  return q.isValid() ? Color::from_q(q) : Color::white();
}

Game* game() {
  return Game::get();
}

// Silent when there is no game object.
void sfx(const std::string& key, double pitch = 1.0) {
  if (Game* g = game()) g->play_sfx(key, pitch);
}
}  // namespace

// Values below 2 get no shakes; after that each step adds four, so 2 gives 4, 3 gives 8 and 4
// gives 12.
int CardReveal::shakes_for(Rarity r) {
  const int v = static_cast<int>(r);
  return v >= 2 ? 4 + 4 * (v - 2) : 0;
}

// The final radius of the ring drawn before the flip: a rarity value of 2 gives 210, and 3 gives
// 240.
double CardReveal::suspense_ring(Rarity r) {
  return 150 + 30 * static_cast<int>(r);
}

// Values 0 to 2 come from the table and higher ones grow by 14 each: 3 gives 46 and 4 gives 60.
// The max keeps a negative value from indexing before the table.
int CardReveal::sparks_for(Rarity r) {
  static constexpr int LOW[3] = {8, 18, 30};
  const int v = static_cast<int>(r);
  return v < 3 ? LOW[std::max(v, 0)] : 46 + 14 * (v - 3);
}

CardReveal::CardReveal(ShopScreen* shop, int pack_index, const PackData& pack, const Record& pulls,
                       int bought)
    : Control(nullptr), _shop(shop), _pack_index(pack_index), _pack(pack), _bought(bought) {
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  // The reveal itself takes no mouse input; the dimmed rectangle inside it stops the clicks meant
  // for the shop behind.
  set_mouse_filter(MouseFilter::Ignore);
  _build(pulls);
}

CardReveal::~CardReveal() = default;

void CardReveal::_build(const Record& pulls) {
  auto* dim = new ColorRect(Color(0.02f, 0.01f, 0.06f, 0.92f), this);
  dim->set_anchors_preset(Preset::FullRect);
  dim->set_mouse_filter(MouseFilter::Stop);
  auto* centre = new CenterContainer(this);
  centre->set_anchors_preset(Preset::FullRect);
  centre->set_mouse_filter(MouseFilter::Ignore);
  auto* column = new BoxContainer(true, centre);
  column->set_separation(18);
  column->set_mouse_filter(MouseFilter::Ignore);
  _column = column;
  std::string title = Utf8::upper(::tr(_pack.pack_name));
  if (_bought > 1) title += trf("   ×%d", _bought);
  _title = UI::label(title, 34, UI::GOLD, true);
  _title->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  column->add_child(_title);
  _title->set_meta(AchievementNotice::KEEP_CLEAR, true);

  CardDB* db = &CardDB::get();
  // All slots are filled before any control is made, because the number of cards decides the
  // layout and the card width.
  for (const Record& p : pulls) {
    Slot s;
    s.id = get_str(p, "id", "");
    s.fresh = get_bool(p, "new", false);
    s.variant = get_str(p, "variant", "", 32);
    s.foil = get_bool(p, "foil", false);
    // A card the database does not hold keeps the slot's default rarity.
    if (const CardData* c = db ? db->get_card(s.id) : nullptr) s.rarity = c->rarity;
    _slots.push_back(s);
  }
  const int n = static_cast<int>(_slots.size());
  _columns = ShopFormat::reveal_columns(n);
  Control* holder = nullptr;
  // Zero columns means a single row; any other number means a scrolling grid.
  if (_columns == 0) {
    _w = ShopFormat::reveal_width(n);
    auto* row = new BoxContainer(false, column);
    row->set_separation(16);
    row->set_alignment(BoxContainer::Align::Center);
    holder = row;
  } else {
    // Shares 1120 units among the columns after taking out the gaps of 12: five columns give (1120
    // - 48) / 5 = 214.4 each. The 12 must match the grid's h_separation below, and the total stays
    // inside the 1140 of the scroll area.
    _w = (1120.0 - 12 * (_columns - 1)) / _columns;
    _scroll = new ScrollContainer(column);
    _scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
    _scroll->set_custom_minimum_size(QSizeF(1140, 440));
    auto* grid = new GridContainer(_columns, _scroll);
    grid->set_constant_override("h_separation", 12);
    grid->set_constant_override("v_separation", 8);
    holder = grid;
  }
  // Height and tag size follow from _w and must be set before the loop, since _make_slot reads all
  // three.
  _h = _w * CARD_H_PER_W;
  _tag_px = tag_size(_w);
  for (int i = 0; i < n; ++i) _make_slot(i, holder);
  (_scroll ? static_cast<Control*>(_scroll) : holder)->set_meta(AchievementNotice::KEEP_CLEAR, true);

  _hint = UI::label(::tr(HINT), 19, UI::TEXT_DIM);
  _hint->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  column->add_child(_hint);
  _actions = new BoxContainer(false, column);
  _actions->set_separation(14);
  _actions->set_alignment(BoxContainer::Align::Center);
  _actions->set_visible(false);

  // Created after the column and raised to z 20, so sparks and rings are drawn over the cards; it
  // ignores the mouse so presses still reach them.
  _fx = new DuelFX(this);
  _fx->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  _fx->set_mouse_filter(MouseFilter::Ignore);
  _fx->set_z(20);
  // The column stays invisible until deal_cards, so the cards do not show behind the ceremony. The
  // reveal as a whole fades in separately.
  _column->set_alpha(0);
  set_alpha(0);
  Tween::create(this)->alpha(this, 1.0, 0.25);
}

// Tries sizes from 16 downwards and returns the first at which the widest translated rarity name
// fits the card. All names are measured, not just those pulled, so the size does not depend on
// luck. If none from 16 to 10 fits, it returns 9 unmeasured, and the tag's wrapping takes care of
// the rest.
int CardReveal::tag_size(double face_width) {
  constexpr int LARGEST = 16, SMALLEST = 9;
  // The tags' own font: the title face.
  const std::unique_ptr<Label> probe(UI::label("", LARGEST, UI::TEXT, true));
  QFont f = probe->font();
  int px = LARGEST;
  for (; px > SMALLEST; --px) {
    f.setPixelSize(px);
    const QFontMetricsF fm(f);
    double widest = 0;
    for (const auto& [r, name] : CardData::RARITY_NAMES) {
      (void)name;
      widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(Utf8::upper(ShopFormat::rarity_name(r)))));
    }
    if (widest <= face_width) break;
  }
  return px;
}

// Builds one card: the face takes the presses and the flip, and carries the glow, the back and the
// hidden front. The tags sit below it in the column, outside the face, so they do not turn with
// it. They start transparent but keep their space, which stops the layout from jumping when they
// appear.
PressCatcher* CardReveal::_make_slot(int i, Control* parent) {
  Slot& s = _slots[i];
  auto* col = new BoxContainer(true, parent);
  col->set_separation(8);
  col->set_mouse_filter(MouseFilter::Ignore);
  auto* face = new PressCatcher(col);
  face->set_custom_minimum_size(QSizeF(_w, _h));
  // The pivot in the middle makes the card turn and scale about its centre.
  face->set_pivot(QPointF(_w / 2, _h / 2));
  s.face = face;
  s.glow = new Glow(face);
  s.glow->set_rect(QRectF(0, 0, _w, _h));
  s.glow->set_color(ShopFormat::rarity_color(s.rarity));
  s.glow->set_visible(false);
  s.back = new CardBack(face);
  s.back->set_custom_minimum_size(QSizeF(0, 0));
  s.back->set_rect(QRectF(0, 0, _w, _h));
  s.back->set_mouse_filter(MouseFilter::Ignore);
  if (Game* g = game()) s.back->set_sleeve_id(g->equipped_cosmetic("sleeve"));
  s.view = new CardView(face);
  s.view->set_custom_minimum_size(QSizeF(0, 0));  // the face sets the size
  s.view->set_rect(QRectF(0, 0, _w, _h));
  s.view->set_mouse_filter(MouseFilter::Ignore);
  if (CardDB* db = &CardDB::get()) s.view->set_card(db->get_card(s.id));
  // The pulled copy's own finish, never the player's other copies.
  s.view->set_cos_override(
      {{"f", s.foil ? 1 : 0}, {"v", s.variant}, {"vn", s.variant.empty() ? 0 : 1}});
  s.view->set_visible(false);
  const Color rc = ShopFormat::rarity_color(s.rarity);
  s.tag = UI::label("", _tag_px, rc, true);
  s.tag->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  // Sized so every rarity fits the card's width on one line; wrapped to that width still,
  // so larger text takes two lines instead of widening its grid column past the screen.
  s.tag->set_wrap(true);
  s.tag->set_custom_minimum_size(QSizeF(_w, 0));
  s.tag->set_alpha(0);
  col->add_child(s.tag);
  s.new_tag = UI::label(::tr("¡NUEVA!"), 15, ShopFormat::COL_NEW, true);
  s.new_tag->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  s.new_tag->set_wrap(true);
  s.new_tag->set_custom_minimum_size(QSizeF(_w, 0));
  s.new_tag->set_alpha(0);
  col->add_child(s.new_tag);
  QPointer<CardReveal> self(this);
  connect(face, &PressCatcher::pressed, this, [this, i](int button) {
    // The handler keeps the index and looks the slot up on each press, instead of holding a
    // reference into the vector.
    if (button != Qt::LeftButton || i >= static_cast<int>(_slots.size())) return;
    if (ceremony_running()) return;
    const Slot& sl = _slots[i];
    // The first press turns the card and a press after landing opens its details. Presses during
    // the turn do nothing, because revealed is already set and done is not.
    if (!sl.revealed)
      reveal_slot(i, false);
    else if (sl.done)
      _shop->show_card_info(sl.id, sl.variant, this);
  });
  return face;
}

void CardReveal::start_ceremony() {
  Rarity best = Rarity::COMMON;
  // The ceremony is given the highest rarity among the pulled cards.
  for (const Slot& s : _slots) best = std::max(best, s.rarity);
  if (Access::reduce_motion()) {
    deal_cards();
    return;
  }
  _ceremony = new PackCeremony(_pack, best, _fx, this, this);
  _ceremony->set_z(40);
  // Connected before begin, so a finish cannot be missed. The ceremony is still sending its signal
  // at this point, hence queue_free instead of a direct delete.
  connect(_ceremony, &PackCeremony::finished, this, [this] {
    if (_ceremony) {
      _ceremony->queue_free();
      _ceremony = nullptr;
    }
    deal_cards();
  });
  _ceremony->begin();
}

bool CardReveal::ceremony_running() const {
  // While this is true the cards do not react to presses.
  return _ceremony && _ceremony->running();
}

void CardReveal::ceremony_action() {
  // Does nothing once the ceremony has finished, as the pointer is cleared then.
  if (_ceremony) _ceremony->action();
}

void CardReveal::skip_ceremony() {
  if (_ceremony) _ceremony->skip();
}

void CardReveal::deal_cards() {
  // Dealing happens once only; a second call would shrink and hide cards that already lie on the
  // table.
  if (_dealt) return;
  _dealt = true;
  _column->set_alpha(1);
  const int n = static_cast<int>(_slots.size());
  // A large grid uses a much shorter gap so that the deal does not drag on. At 0.12 the fifth card
  // starts after 0.58 s; at 0.015 the fiftieth starts after 0.835 s.
  const double step = n <= ShopFormat::ROW_MAX ? 0.12 : 0.015;
  for (int i = 0; i < n; ++i) {
    PressCatcher* face = _slots[i].face;
    face->set_scale(QPointF(0.55, 0.55));
    face->set_alpha(0);
    face->set_rotation(_fx->rand(-0.25, 0.25));
    auto t = Tween::create(face);
    // Rotation, scale, alpha and sound run side by side, so each needs the same delay to start
    // together for its card.
    t->set_parallel(true);
    t->rotation(face, 0, 0.3)
        .trans(Tween::Trans::Back)
        .ease(Tween::Ease::Out)
        .delay(0.1 + step * i);
    t->scale(face, QPointF(1, 1), 0.28)
        .trans(Tween::Trans::Back)
        .ease(Tween::Ease::Out)
        .delay(0.1 + step * i);
    t->alpha(face, 1.0, 0.18).delay(0.1 + step * i);
    // The pitch climbs from 0.9 to 1.32 over eight cards and then starts again, so it stays
    // bounded in a large grid.
    const double pitch = 0.9 + 0.06 * (i % 8);
    t->callback([pitch] { sfx("move", pitch); }).delay(0.1 + step * i);
  }
}

// Gives the lowest index not yet turned, or -1 when all have been.
int CardReveal::next_hidden() const {
  for (size_t i = 0; i < _slots.size(); ++i)
    if (!_slots[i].revealed) return static_cast<int>(i);
  return -1;
}

void CardReveal::reveal_slot(int i, bool fast) {
  if (i < 0 || i >= static_cast<int>(_slots.size()) || _slots[i].revealed) return;
  Slot& s = _slots[i];
  // Set before any animation starts, so a second press or a running reveal_all cannot begin
  // another flip of the same card.
  s.revealed = true;
  sfx("flip");
  // In a grid the card may lie outside the visible part, so it is scrolled into view first.
  if (_scroll) _scroll->ensure_visible(s.face);
  PressCatcher* face = s.face;
  face->set_pivot(QPointF(_w / 2, _h / 2));
  face->set_rotation(0);
  face->set_alpha(1);
  auto t = Tween::create(face);
  const int r = static_cast<int>(s.rarity);
  // The suspense is for SUPER and above on a single turn. Turning all cards passes fast, and
  // reduced motion drops it as well; both go straight to the flip.
  if (r >= static_cast<int>(Rarity::SUPER) && !Access::reduce_motion() && !fast) {
    s.glow->set_visible(true);
    s.glow->set_alpha(0);
    t->alpha(s.glow, 1.0, 0.25);
    t->parallel().scale(face, QPointF(1.12, 1.12), 0.25);
    // The slot is read again through its index when the callback runs, after the glow and the
    // growth have finished.
    t->callback([this, i, r] {
      const Color rc = ShopFormat::rarity_color(_slots[i].rarity);
      _fx_log.push_back("suspense_ring");
      _fx->ring(_face_centre(i), rc, 30, suspense_ring(_slots[i].rarity), 0.5, 5);
      if (r >= static_cast<int>(Rarity::ULTRA)) {
        _fx_log.push_back("suspense_flash");
        _fx->screen_flash(rc.with_alpha(0.18f), 0.5);
      }
    });
    const int shakes = shakes_for(s.rarity);
    for (int k = 0; k < shakes; ++k) {
      // Tilts to alternate sides and a little further each time: 0.03, -0.034, 0.038 and so on.
      const double angle = (0.03 + 0.004 * k) * (k % 2 ? -1 : 1);
      t->rotation(face, angle, 0.06);
      t->callback([this, k] {
        _fx_log.push_back("suspense_shake");
        sfx("move", 0.8 + 0.05 * k);
      });
    }
    // Back to upright and normal size before the flip, so the turn does not start from a tilted or
    // enlarged card.
    t->rotation(face, 0, 0.04);
    t->scale(face, QPointF(1, 1), 0.06);
  } else {
    face->set_scale(QPointF(1, 1));
  }
  // The flip narrows the card to zero width, swaps back for front while nothing can be seen, and
  // widens it again. _show_front must stay between the two scale steps, or the swap would be
  // visible.
  t->scale(face, QPointF(0, 1), 0.1);
  t->callback([this, i] { _show_front(i); });
  t->scale(face, QPointF(1, 1), 0.12);
  t->callback([this, i] { _flip_finished(i); });
}

void CardReveal::_show_front(int i) {
  Slot& s = _slots[i];
  s.back->set_visible(false);
  s.view->set_visible(true);
  s.tag->set_text(Utf8::upper(ShopFormat::rarity_name(s.rarity)));
  s.tag->set_alpha(1);
  if (s.fresh) s.new_tag->set_alpha(1);
  // A variant takes over the line of the new-card tag. A fresh card wide enough shows both the new
  // mark and the variant name; a narrow face, or a card already owned, shows the variant name
  // alone.
  if (!s.variant.empty()) {
    const std::string vname = Utf8::upper(::tr(Variants::name_of(s.variant)));
    if (!s.fresh || _w < NARROW_FACE)
      s.new_tag->set_text(trf("✦ %s ✦", vname));
    else
      s.new_tag->set_text(trf("%s  ✦ %s", ::tr("¡NUEVA!"), vname));
    s.new_tag->set_color_override("font_color", variant_color(s.variant).lightened(0.2f));
    s.new_tag->set_alpha(1);
  }
  // The glow of RARE and above swings between 0.35 and full strength. For SUPER and above it may
  // already be visible from the suspense.
  if (s.rarity >= Rarity::RARE) {
    s.glow->set_visible(true);
    auto pulse = Tween::create(s.glow);
    pulse->set_trans(Tween::Trans::Sine).set_ease(Tween::Ease::InOut);
    pulse->alpha(s.glow, 0.35, 0.7);
    pulse->alpha(s.glow, 1.0, 0.7);
    pulse->loops(0);
  }
  if (s.rarity >= Rarity::SUPER) sfx("rare");
}

void CardReveal::_flip_finished(int i) {
  // Only now do presses open the card's details.
  _slots[i].done = true;
  _after_fx(i);
  // Counts flips that have ended, not begun, so the buttons wait for the last card to land even
  // when several turn at once.
  ++_flips_done;
  if (_flips_done >= static_cast<int>(_slots.size())) _show_actions();
}

// The faces sit inside nested containers, perhaps scrolled, so the centre goes through stage
// coordinates into those of the effects layer.
QPointF CardReveal::_face_centre(int i) const {
  const PressCatcher* f = _slots[i].face;
  const QPointF stage_pt = f->to_stage(QPointF(_w / 2, _h / 2));
  return _fx ? _fx->local_of(stage_pt) : stage_pt;
}

void CardReveal::_after_fx(int i) {
  if (!_fx) return;
  const Slot& s = _slots[i];
  const int r = static_cast<int>(s.rarity);
  // In a grid, plain cards of the two lowest rarities get no effects at all, the new-card burst
  // included, which keeps many quick flips from flooding the screen. A variant always gets its
  // effects.
  if (_slots.size() > static_cast<size_t>(ShopFormat::ROW_MAX) && r < 2 && s.variant.empty())
    return;
  const QPointF c = _face_centre(i);
  // The variant's effects are added to those of the rarity below, not played in their place.
  if (!s.variant.empty()) {
    const Color vc = variant_color(s.variant);
    _fx_log.push_back("variant");
    _fx->burst(c, vc, 40, 420, 4.0, 0.9);
    _fx->ring(c, vc, 10, 200, 0.7, 8);
    _fx->screen_flash(vc.with_alpha(0.22f), 0.4);
    sfx("rare");
  }
  const Color rc = ShopFormat::rarity_color(s.rarity);
  PressCatcher* face = s.face;
  // Enlarges the card for a moment and brings it back to normal size.
  auto pop = [face](double to, double up, double down, bool back) {
    auto t = Tween::create(face);
    t->scale(face, QPointF(to, to), up);
    t->scale(face, QPointF(1, 1), down);
    if (back) t->trans(Tween::Trans::Back).ease(Tween::Ease::InOut);
  };
  // The log takes its count from sparks_for, while the three lower branches spell out 8, 18 and 30
  // themselves. A change to that table has to be made here too.
  _fx_log.push_back("burst " + std::to_string(sparks_for(s.rarity)));
  if (r == 0) {
    _fx->burst(c, rc, 8, 160, 2.5, 0.45);
  } else if (r == 1) {
    _fx->burst(c, rc, 18, 280, 3.0, 0.6);
    _fx->ring(c, rc, 10, 120, 0.5, 5);
    pop(1.07, 0.1, 0.18, false);
  } else if (r == 2) {
    _fx->burst(c, rc, 30, 360, 3.5, 0.8);
    _fx->ring(c, rc, 10, 160, 0.6, 7);
    _fx->ring(c, Color::white(), 6, 100, 0.45, 3);
    _fx->screen_flash(rc.with_alpha(0.18f), 0.3);
    pop(1.12, 0.1, 0.25, true);
  } else {
    _fx_log.push_back("flash");
    _fx->screen_flash(Color(1.0f, 0.95f, 0.7f, 0.4f), 0.5);
    _fx->burst(c, rc, sparks_for(s.rarity), 460, 4.0, 1.0);
    _fx->ring(c, rc, 10, 220, 0.8, 9);
    _fx->ring(c, Color::white(), 6, 140, 0.6, 4);
    pop(1.18, 0.12, 0.3, true);
    _screen_shake();
  }
  if (s.fresh) {
    _fx_log.push_back("new_burst");
    // Bursts from the middle of the card's top edge, half a card height above its centre.
    _fx->burst(c - QPointF(0, _h / 2), Color::hex(0xffe27a), 10, 180, 3.0, 0.6);
  }
}

void CardReveal::_screen_shake() {
  _fx_log.push_back("screen_shake");
  auto t = Tween::create(this);
  for (int k = 0; k < 6; ++k) t->position(this, QPointF(_fx->rand(-6, 6), _fx->rand(-6, 6)), 0.04);
  // Six random offsets of up to 6 units, then home: without this last step the whole screen would
  // stay shifted. The shake takes 0.28 s in total.
  t->position(this, QPointF(0, 0), 0.04);
}

void CardReveal::reveal_all() {
  // A second call while the cards are still being turned would queue them twice.
  if (_turning_all) return;
  _turning_all = true;
  const double wait = _slots.size() <= static_cast<size_t>(ShopFormat::ROW_MAX) ? 0.14 : 0.04;
  auto t = Tween::create(this);
  bool first = true;
  for (size_t i = 0; i < _slots.size(); ++i) {
    if (_slots[i].revealed) continue;
    // The wait goes only between hidden cards, so the first turns at once and those already open
    // cost no time. With 0.04 between them, ten hidden cards start within 0.36 s.
    if (!first) t->interval(wait);
    first = false;
    const int idx = static_cast<int>(i);
    // A card pressed by hand before its turn comes is skipped by the check in reveal_slot.
    t->callback([this, idx] { reveal_slot(idx, true); });
  }
  t->callback([this] { _turning_all = false; });
}

void CardReveal::_show_actions() {
  if (_actions_shown) return;
  _actions_shown = true;
  int fresh = 0, variants = 0;
  for (const Slot& s : _slots) {
    fresh += s.fresh ? 1 : 0;
    variants += s.variant.empty() ? 0 : 1;
  }
  // The key hint is no longer of use, so its label now sums up the new cards and variants.
  _hint->set_text(ShopFormat::new_cards_line(fresh, variants));
  _hint->set_color_override("font_color", fresh > 0 ? ShopFormat::COL_NEW : UI::TEXT_DIM);
  Game* g = game();
  const int64_t dp = g ? g->dp() : 0;
  const int count = ShopFormat::buy_again_count(dp, _pack.price, _bought);
  _again = UI::menu_button(ShopFormat::buy_again_label(count, _pack.price), 22, 10);
  _again->set_custom_minimum_size(QSizeF(300, 0));
  // The button is disabled when the player cannot afford even one pack, and the focus then goes to
  // the accept button so the keyboard still works.
  _again->set_disabled(dp < _pack.price);
  connect(_again, &Button::pressed, this, [this] { buy_again(); });
  _accept = UI::menu_button(::tr("ACEPTAR"), 22, 10);
  _accept->set_custom_minimum_size(QSizeF(200, 0));
  connect(_accept, &Button::pressed, this, [this] { close(); });
  _actions->add_child(_again);
  _actions->add_child(_accept);
  _actions->set_visible(true);
  (_again->is_disabled() ? _accept : _again)->grab_focus_deferred();
}

void CardReveal::close() {
  // Closing during the ceremony drops it first, and clearing the pointer keeps the ceremony
  // methods harmless afterwards.
  if (_ceremony) {
    _ceremony->queue_free();
    _ceremony = nullptr;
  }
  sfx("back");
  _shop->close_card_info();
  _shop->reveal_closed();
}

void CardReveal::buy_again() {
  Game* g = game();
  const int64_t dp = g ? g->dp() : 0;
  // Worked out again at the press, from the DP held now and not from the amount shown when the
  // button was made.
  const int count = ShopFormat::buy_again_count(dp, _pack.price, _bought);
  // Shop and pack index are copied to locals first: close() hands the reveal back to the shop, so
  // no member is read after it.
  ShopScreen* shop = _shop;
  const int pack = _pack_index;
  close();
  shop->purchase(pack, count);
}
