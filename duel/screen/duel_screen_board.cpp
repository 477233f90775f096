// The duel screen's board: one card node per visible card kept in step with the rules
// engine (`_sync_board`), the piles, the slots, the stat strips, the aura rectangles and
// the card zoom.
#include <algorithm>
#include <numbers>
#include <unordered_set>

#include "cards/card_data.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_depth.h"
#include "duel/presentation/duel_pile.h"
#include "duel/presentation/duel_slot.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/screen/duel_end_state.h"
#include "duel/screen/duel_input.h"
#include "duel/screen/duel_layout.h"
#include "duel/screen/duel_screen.h"
#include "engine/base/translation.h"
#include "engine/ui/await.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/input_event.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "engine/ui/tween.h"
#include "render/aura_layer.h"
#include "render/card_view.h"

namespace {

// Board motion (seconds at speed 1).
constexpr double MOVE_T = 0.3, TURN_T = 0.25, FADE_T = 0.25, LEAVE_T = 0.28;
// At speed 1 a drawn card rises for 0.22 s, narrows for 0.09, widens for 0.13 and lands for 0.2,
// 0.64 s in all. DRAW_STAGGER is multiplied by the cards already drawn in the same sync, so the
// third one starts after 0.26 s.
constexpr double DRAW_STAGGER = 0.13, DRAW_RISE = 0.22, DRAW_NARROW = 0.09, DRAW_WIDEN = 0.13,
                 DRAW_LAND = 0.2;
// The lift is subtracted from y, so the card goes up the screen; the tilt is in radians, about 7
// degrees.
constexpr double DRAW_LIFT = 120, DRAW_TILT = -0.12;
constexpr Color STAT_UP = Color::hex(0x7fd69a), STAT_DOWN = Color::hex(0xff9a7a),
                STAT_TURNS = Color::hex(0xffd86b);

}  // namespace

// These are the zones whose cards have a node of their own. A card in any other zone is treated as
// leaving by `_sync_board` and shows only through its pile.
bool DuelScreen::_is_visible_zone(int zone) {
  return zone == Zone::HAND || zone == Zone::MONSTER || zone == Zone::SPELL || zone == Zone::FIELD;
}

// Any zone without a case here ends at the graveyard, so a leaving card always has a place to move
// to.
std::string DuelScreen::pile_kind_of(int zone) {
  switch (zone) {
    case Zone::DECK:
      return "deck";
    case Zone::EXTRA:
      return "extra";
    case Zone::BANISHED:
      return "banished";
    default:
      return "grave";
  }
}

// `hand_index` and `hand_count` matter only for hand cards; other callers' cards pass -1 as index.
// The default branch serves the field zone and shows the face whatever `face_up` says.
DuelScreen::Target DuelScreen::_target_for(const DuelCard& c, int hand_index,
                                           int hand_count) const {
  Target t;
  t.size = QSizeF(DuelLayout::CW, DuelLayout::CH);
  switch (c.zone) {
    case Zone::HAND:
      t.pos = DuelLayout::hand_pos(c.owner, hand_index, hand_count);
      t.size = DuelLayout::hand_size(c.owner);
      t.face = c.owner == 0;
      t.hand_index = hand_index;
      break;
    case Zone::MONSTER:
      // A slot below 0 is laid out as slot 0 instead of off the row.
      t.pos = DuelLayout::slot_pos(c.owner, true, std::max(c.slot, 0));
      t.face = c.face_up;
      t.rot = c.defense ? std::numbers::pi / 2 : 0;
      break;
    case Zone::SPELL:
      t.pos = DuelLayout::slot_pos(c.owner, false, std::max(c.slot, 0));
      t.face = c.face_up;
      break;
    default:
      t.pos = DuelLayout::field_pos(c.owner);
      t.face = true;
      break;
  }
  return t;
}

// The card's earlier zone is not known here, so the start is chosen by card kind: an extra-deck
// card comes out of the extra pile, everything else out of the graveyard.
QPointF DuelScreen::_arrival_pos(const DuelCard& c) const {
  if (c.data && c.data->is_extra_deck()) return DuelLayout::pile_pos(c.owner, "extra");
  return DuelLayout::pile_pos(c.owner, "grave");
}

// The node enters `nodes` at once but has no place, size or alpha yet; the caller must set them.
// Having the screen as the connections' context ends them when either object is destroyed.
DuelCardNode* DuelScreen::_make_node(const DuelCard& c) {
  auto* n = new DuelCardNode(this);
  n->set_sleeve(_sleeve_of(c.owner));
  n->bind(c);
  QPointer<DuelScreen> self(this);
  connect(n, &DuelCardNode::hovered, this, [this](DuelCardNode* node) { _on_node_hovered(node); });
  connect(n, &DuelCardNode::chosen, this,
          [this](DuelCardNode* node) { DuelInput::on_node_chosen(*this, node); });
  nodes[c.uid] = n;
  return n;
}

// An empty text means the card shows no strip. A face-up spell-zone card with `expire_foe` 3 and 2
// counters reads "TURNO 2/3"; with 4 counters it still reads 3/3.
std::pair<std::string, Color> DuelScreen::_stat_for(const DuelCard& c) const {
  if (!state || !c.data) return {"", Color::white()};
  if (c.zone == Zone::SPELL && c.face_up) {
    const Record* cont = find_key(c.data->script(), "continuous");
    const int n = cont ? static_cast<int>(get_int(*cont, "expire_foe", 0, 0, 99)) : 0;
    if (n > 0) return {trf("TURNO %d/%d", std::min(c.counters, n), n), STAT_TURNS};
  }
  if (c.zone != Zone::MONSTER || !c.face_up) return {"", Color::white()};
  // Only attack is coloured against the printed value; a changed defence stays white.
  if (c.defense) return {trf("DEF %d", state->def_of(c.uid)), Color::white()};
  const int atk = state->atk_of(c.uid);
  const Color col = atk > c.data->atk ? STAT_UP : atk < c.data->atk ? STAT_DOWN : Color::white();
  return {trf("ATK %d", atk), col};
}

void DuelScreen::_refresh_stat_texts() {
  if (!state) return;
  for (auto& [uid, n] : nodes) {
    if (!n) continue;
    const auto [text, col] = _stat_for(state->card(uid));
    n->set_stat(text, col);
  }
}

// The rectangles are the nodes' present ones, not their targets, so a card still in flight gives
// the place it has reached. Hand cards are left out.
std::vector<QRectF> DuelScreen::_aura_rects(int side) const {
  std::vector<QRectF> out;
  if (!state) return out;
  for (const auto& [uid, n] : nodes) {
    if (!n || !state->valid_card(uid)) continue;
    const DuelCard& c = state->card(uid);
    if (c.owner == side &&
        (c.zone == Zone::MONSTER || c.zone == Zone::SPELL || c.zone == Zone::FIELD)) {
      out.push_back(QRectF(n->position(), n->size()));
    }
  }
  return out;
}

void DuelScreen::_update_piles() {
  if (!state) return;
  for (int side = 0; side < 2; ++side) {
    const Half& h = state->sides[static_cast<size_t>(side)];
    if (DuelPile* p = pile(side, "deck")) p->update_pile(static_cast<int>(h.deck.size()));
    if (DuelPile* p = pile(side, "extra")) p->update_pile(static_cast<int>(h.extra.size()));
    const std::pair<const char*, const std::vector<CardRef>*> shown[] = {{"grave", &h.grave},
                                                                         {"banished", &h.banished}};
    for (const auto& [kind, list] : shown) {
      DuelPile* p = pile(side, kind);
      if (!p) continue;
      if (list->empty()) {
        p->update_pile(0);
      } else {
        // The last entry of the list is the top of the pile. Reading it relies on the empty case
        // above, because `back()` on an empty vector is undefined.
        const DuelCard& top = state->card(list->back());
        p->update_pile(static_cast<int>(list->size()), top.data, &top);
      }
    }
  }
}

// Each occupied place becomes one number: owner 1, slot 2 gives 100 + zone * 10 + 2. The field has
// no slot number and uses 9, which the slot widgets match by turning a negative slot into 9. Zones
// and slots must stay below 10 or the numbers would collide.
void DuelScreen::_update_slots() {
  std::unordered_set<int> taken;
  if (state) {
    for (const auto& [uid, n] : nodes) {
      const DuelCard& c = state->card(uid);
      if (c.zone == Zone::MONSTER || c.zone == Zone::SPELL || c.zone == Zone::FIELD) {
        taken.insert(c.owner * 100 + c.zone * 10 + (c.zone == Zone::FIELD ? 9 : c.slot));
      }
    }
  }
  for (DuelSlot* s : zone_slots) {
    const bool busy_zone =
        taken.count(s->owner_id() * 100 + s->zone() * 10 + (s->slot() < 0 ? 9 : s->slot())) > 0;
    // Read before the focus mode changes, since setting it to None could already take the focus
    // away.
    const bool had = s->has_focus();
    // An occupied slot leaves keyboard focus to the card lying on it, and an open modal keeps the
    // focus off every slot. If the slot had the focus, the loop below hands it to that card's
    // node.
    s->set_focus_mode(busy_zone || modal_open || _modal ? FocusMode::None : FocusMode::All);
    if (had && busy_zone && state) {
      for (const auto& [uid, n] : nodes) {
        const DuelCard& c = state->card(uid);
        const int sl = c.zone == Zone::FIELD ? -1 : c.slot;
        if (n && c.owner == s->owner_id() && c.zone == s->zone() && sl == s->slot())
          n->grab_focus_deferred();
      }
    }
  }
}

// The card state is compared with `nodes` and every motion is set up before the first wait. The
// task then resumes after the motions to free departed nodes and refresh slots and aura, so a
// caller that awaits it continues with a settled board.
Task<void> DuelScreen::_sync_board() {
  if (!state) co_return;
  DuelState& d = *state;
  // 1. The visible cards by uid, in the state's card order; hand cards numbered per owner.
  std::vector<CardRef> visible;
  std::array<int, 2> hand_count{0, 0};
  // The index is also the card's CardRef, and entry 0 is skipped. The hand totals must be complete
  // before any target is computed, because a hand card's place depends on how many cards share the
  // hand.
  for (size_t i = 1; i < d.cards.size(); ++i) {
    const DuelCard& c = d.cards[i];
    if (!_is_visible_zone(c.zone)) continue;
    visible.push_back(static_cast<CardRef>(i));
    if (c.zone == Zone::HAND) ++hand_count[static_cast<size_t>(c.owner)];
  }
  std::unordered_set<CardRef> seen(visible.begin(), visible.end());
  const bool anim = DuelVisuals::anim_on();
  // 2. One parallel tween for the moves.
  auto moves = Tween::create(this);
  moves->set_parallel(true);
  bool moved = false;
  std::vector<std::shared_ptr<Tween>> waits;
  std::vector<QPointer<DuelCardNode>> leaving;
  // 3. Leaving nodes.
  for (auto it = nodes.begin(); it != nodes.end();) {
    // A visible card whose node has been destroyed fails this test too; its entry is erased here
    // and step 4 makes a new node.
    if (seen.count(it->first) && it->second) {
      ++it;
      continue;
    }
    QPointer<DuelCardNode> n = it->second;
    const CardRef uid = it->first;
    // `erase` returns the next entry, so the loop does not advance again. From here `node_of` no
    // longer finds the leaving node, and a card that comes back gets a fresh one.
    it = nodes.erase(it);
    if (selected == uid) selected = NO_CARD;
    if (!n) continue;
    const DuelCard& c = d.card(uid);
    // A card goes to the pile of its original owner, even when the other side held it; a negative
    // `orig_owner` falls back to the current owner.
    const int owner = c.orig_owner >= 0 ? c.orig_owner : c.owner;
    const bool pile_zone = c.zone == Zone::GRAVE || c.zone == Zone::DECK || c.zone == Zone::EXTRA ||
                           c.zone == Zone::BANISHED;
    const std::string kind = pile_kind_of(c.zone);
    // The node stays on screen while it flies, but must not take clicks or focus for a card that
    // has left the board.
    n->set_mouse_filter(MouseFilter::Ignore);
    n->set_focus_mode(FocusMode::None);
    std::shared_ptr<Tween> fly;
    // `fly` stays empty for tokens, with animation off, or when no flight is returned; the node
    // then slides and fades in the shared tween.
    if (anim && !c.token && pile_zone) fly = DuelVisuals::fly_to_pile(*this, n, owner, kind);
    if (fly) {
      waits.push_back(fly);
    } else {
      const double t = DuelVisuals::scaled(*this, LEAVE_T);
      moves->position(n, DuelLayout::pile_pos(owner, kind), t)
          .trans(Tween::Trans::Quad)
          .ease(Tween::Ease::In);
      moves->alpha(n, 0.0, t);
      moved = true;
    }
    leaving.push_back(n);
  }
  // 4. Targets, new nodes and their faces.
  std::array<int, 2> hand_i{0, 0};
  int drawn = 0;
  for (CardRef uid : visible) {
    const DuelCard& c = d.card(uid);
    int hi = -1;
    if (c.zone == Zone::HAND) hi = hand_i[static_cast<size_t>(c.owner)]++;
    const Target t = _target_for(c, hi, hand_count[static_cast<size_t>(c.owner)]);
    DuelCardNode* n = node_of(uid);
    const bool fresh = !n;
    if (fresh) {
      n = _make_node(c);
      n->set_size(t.size);
      // A card new in a hand starts at the deck pile, wherever it really came from.
      n->set_position(c.zone == Zone::HAND ? DuelLayout::pile_pos(c.owner, "deck")
                                           : _arrival_pos(c));
      // Alpha 0 also keeps a fresh node from passing the `placed` test below, so it is always
      // faded in or made visible.
      n->set_alpha(0);
      n->set_rot(0);
    } else {
      n->bind(c);
    }
    if (c.zone != Zone::HAND) n->set_raise(0);
    const auto [text, col] = _stat_for(c);
    n->set_stat(text, col);
    // Hand cards are stacked by index, so each one lies over the one before it; board cards share
    // the base depth.
    n->set_z(DuelDepth::BOARD + (hi >= 0 ? hi : 0));
    // 5. A card new in the human's hand is drawn with its own tween, one after another.
    if (fresh && c.zone == Zone::HAND && c.owner == 0 && anim) {
      // This tween has no fade, so the card must be opaque from the start; it shows its back until
      // the flip.
      n->set_alpha(1);
      n->set_show_face(false);
      auto dt = Tween::create(n);
      const QPointF up = t.pos - QPointF(0, DRAW_LIFT);
      // The tween's callbacks hold a weak pointer because the node may be freed before they run.
      QPointer<DuelCardNode> qn(n);
      const double rot = t.rot;
      dt->interval(DuelVisuals::scaled(*this, DRAW_STAGGER * drawn));
      dt->position(n, up, DuelVisuals::scaled(*this, DRAW_RISE))
          .trans(Tween::Trans::Cubic)
          .ease(Tween::Ease::Out);
      dt->parallel().method(
          [qn](double v) {
            if (qn) qn->set_rot(v);
          },
          0.0, DRAW_TILT, DuelVisuals::scaled(*this, DRAW_RISE));
      // The flip squeezes the body to 4% of its width, swaps back for face at the narrowest point,
      // then widens it. Swapping earlier would show the change.
      dt->scale(n->body(), QPointF(0.04, 1), DuelVisuals::scaled(*this, DRAW_NARROW));
      dt->callback([qn] {
        if (qn) qn->set_show_face(true);
      });
      dt->scale(n->body(), QPointF(1, 1), DuelVisuals::scaled(*this, DRAW_WIDEN))
          .trans(Tween::Trans::Back)
          .ease(Tween::Ease::Out);
      dt->position(n, t.pos, DuelVisuals::scaled(*this, DRAW_LAND))
          .trans(Tween::Trans::Back)
          .ease(Tween::Ease::Out);
      dt->parallel().method(
          [qn](double v) {
            if (qn) qn->set_rot(v);
          },
          DRAW_TILT, rot, DuelVisuals::scaled(*this, DRAW_LAND));
      waits.push_back(dt);
      ++drawn;
      // Skipping the rest keeps the shared tween from moving the same node as its draw tween.
      continue;
    }
    n->set_show_face(t.face);
    // 6. Every other node moves to its target.
    const bool placed =
        n->position() == t.pos && n->size() == t.size && n->rot() == t.rot && n->alpha() >= 1;
    if (placed) continue;
    // Without animation the values are set at once and `moved` stays as it was, so these changes
    // alone cause no wait.
    if (!anim) {
      n->set_position(t.pos);
      n->set_size(t.size);
      n->set_rot(t.rot);
      n->set_alpha(1);
      continue;
    }
    moved = true;
    QPointer<DuelCardNode> qn(n);
    moves->position(n, t.pos, DuelVisuals::scaled(*this, MOVE_T))
        .trans(Tween::Trans::Cubic)
        .ease(Tween::Ease::Out);
    moves->size(n, t.size, DuelVisuals::scaled(*this, MOVE_T));
    moves->method(
        [qn](double v) {
          if (qn) qn->set_rot(v);
        },
        n->rot(), t.rot, DuelVisuals::scaled(*this, TURN_T));
    if (n->alpha() < 1) moves->alpha(n, 1.0, DuelVisuals::scaled(*this, FADE_T));
  }
  // 7. Piles; the preview again when its card is still visible.
  _update_piles();
  if (preview_c != NO_CARD && seen.count(preview_c)) _show_preview(preview_c);
  // 8. A sync in which nothing moves, arrives or leaves returns at once.
  if (!moved) moves->kill();
  if (moved) co_await Await::tween(moves);
  for (auto& w : waits) co_await Await::tween(w);
  for (auto& n : leaving) {
    // The pointer may have become null during the waits, when the node was destroyed elsewhere.
    if (n) n->queue_free();
  }
  // Both calls belong after the waits: focus passes to cards that have arrived, and the aura is
  // drawn around final node positions.
  _update_slots();
  if (aura) aura->queue_redraw();
}

void DuelScreen::_close_zoom() {
  if (zoom_ov) zoom_ov->queue_free();
  // Cleared at once although the overlay is freed later, so `input` and `_zoom_card` already see
  // the zoom as closed.
  zoom_ov = nullptr;
  if (stage()) stage()->remove_capture(this);
}

void DuelScreen::_zoom_card() {
  if (zoom_ov || !state || !state->valid_card(preview_c) || DuelEndState::of(*this).panel) return;
  const DuelCard& c = state->card(preview_c);
  // A rival's hand card or face-down set card is not opened, so the zoom gives away nothing
  // hidden.
  const bool known = c.owner == 0 || c.face_up || c.zone == Zone::GRAVE;
  if (!known || !c.data) return;
  auto* ov = new ColorRect(Color(0.01f, 0.0f, 0.04f, 0.92f), this);
  ov->set_rect(QRectF(0, 0, 1280, 720));
  ov->set_z(DuelDepth::ZOOM);
  auto* face = new CardView(ov);
  face->set_custom_minimum_size(QSizeF(0, 0));
  face->set_rect(QRectF(60, 84, 380, 553));
  DuelCardNode::dress(*face, c);
  // The engine's figures are used only for a face-up monster in a monster zone; elsewhere the
  // printed values are shown.
  const bool live = _is_live(c);
  face->set_atk_now(live ? state->atk_of(c.uid) : c.data->atk);
  face->set_def_now(live ? state->def_of(c.uid) : c.data->def);
  std::string head = c.title() + "\n" + c.data->type_line();
  if (c.data->is_monster()) {
    head += "\n";
    head += trf("Nivel %d  ·  ATK %s  ·  DEF %s", c.data->level, _stat_text(c, true),
                _stat_text(c, false));
  }
  auto* h = new Label(head, ov);
  h->set_font_size_override(30);
  h->set_color_override("font_color", UI::GOLD_LIGHT);
  h->set_wrap(true);
  h->set_rect(QRectF(480, 84, 740, 150));
  auto* body = new Label(c.data->display_text(), ov);
  body->set_font_size_override(28);
  body->set_wrap(true);
  body->set_clip_text(true);
  body->set_rect(QRectF(480, 250, 740, 380));
  zoom_ov = ov;
  // The screen sees the next press first, wherever it lands, and closes the zoom with it.
  if (stage()) stage()->push_capture(this, false);
}

bool DuelScreen::input(const InputEvent& ev) {
  // Any mouse button closes the zoom, and returning true consumes the press so it does not also
  // act on what lies beneath. Releases and keys pass through.
  if (zoom_ov && ev.is_mouse_button() && ev.pressed) {
    _close_zoom();
    return true;
  }
  return false;
}
