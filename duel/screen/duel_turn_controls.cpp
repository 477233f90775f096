/*
 * Builds the phase, pick and menu boxes over the right column and keeps them, the phase chips and
 * the turn pill in step with the duel state. build must run first: update does nothing until the
 * phase box exists. Buttons, chips and keys then lead to the same handlers, which either run a
 * phase change on the state or fire the screen's end_turn_event. Ending the turn is a coroutine,
 * because it may first ask a question and wait for the answer. Whenever the pick or menu box is
 * refitted, the log is told again how much of it is covered.
 */
#include "duel/screen/duel_turn_controls.h"

#include <QRectF>
#include <algorithm>
#include <functional>

#include "core/game.h"
#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_depth.h"
#include "duel/presentation/duel_log.h"
#include "duel/screen/duel_emotes.h"
#include "duel/screen/duel_end_state.h"
#include "duel/screen/duel_focus_grid.h"
#include "duel/screen/duel_input.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_screen.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/input_event.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"

namespace {

constexpr Color BOX_FILL = Color(0.06f, 0.05f, 0.13f, 1.0f);  // opaque: the log lies under it
constexpr Color END_DARK = Color(0.1f, 0.08f, 0.2f, 0.85f);
constexpr Color COL_BATTLE = Color::hex(0xe08a4a);
constexpr Color COL_RIVAL = Color::hex(0xff9a7a);
constexpr Color DARK_TEXT = Color::hex(0x1a1230);
constexpr Color PAST_FILL = Color(0.12f, 0.1f, 0.2f, 0.8f);
constexpr Color PAST_EDGE = Color(0.25f, 0.22f, 0.36f);
constexpr Color PAST_TEXT = Color::hex(0x5a5578);
constexpr Color LATER_FILL = Color(0.08f, 0.06f, 0.16f, 0.9f);
constexpr Color PILL_RIVAL = Color::hex(0x8a3a2e);
// Ends at y 704 (600 + 104), the same foot as the pick box (576 + 128), so swapping one for the
// other leaves the bottom edge in place.
constexpr QRectF PHASE_BOX(1026, 600, 238, 104);
// The pick box takes the phase box's place (hidden while a pick runs), off the board.
constexpr QRectF PICK_BOX(1026, 576, 238, 128);
constexpr QRectF MENU_BOX(1026, 330, 238, 260);
// The open menu ends this far above the column's foot buttons, so emotes and pause stay in reach.
constexpr double FOOT_CLEARANCE = 6;

// Wrapped texts in the boxes measure at the box's inner width from the start.
constexpr double BOX_INNER = 238 - 2 * 8;
constexpr double SCREEN_MARGIN = 8;

// The box goes back to its nominal rect first and the layout is flushed, so wrapped text is
// measured at the real width and a box that grew for earlier content can shrink again. Only then
// is the minimum height read.
void fit(Control* box, const QRectF& nominal) {
  if (!box) return;
  box->set_rect(nominal);
  Control::flush_layout();
  box->set_rect(DuelTurnControls::fitted(nominal, box->minimum_size().height()));
}

// Where the menu rests: its top as drawn, its foot above the emote and pause buttons (larger
// on the touch layout). A content taller than that still grows upward from there.
QRectF menu_rest(DuelScreen& s) {
  // The foot starts at the nominal 590 and can only move up: a visible button whose top is at 560
  // gives a foot of 554 and a height of 224. Hidden buttons do not count.
  double foot = MENU_BOX.bottom();
  Control* below[] = {s.emotes ? s.emotes->button() : nullptr, s.btn_pause};
  for (Control* b : below) {
    if (!b || !b->is_visible_in_tree()) continue;
    foot = std::min(foot, s.from_stage(b->to_stage(QPointF(0, 0))).y() - FOOT_CLEARANCE);
  }
  const double h = std::max(0.0, foot - MENU_BOX.top());
  return QRectF(MENU_BOX.left(), MENU_BOX.top(), MENU_BOX.width(), h);
}

// Panels start hidden; update shows the phase box when the human may act. The fill is opaque and
// the z fixed, so the column below does not show through.
PanelContainer* panel(DuelScreen& s, const QRectF& r, const char* name) {
  auto* p = new PanelContainer(&s);
  p->set_name(name);
  StyleBox box = UI::box(BOX_FILL, UI::GOLD_DIM, 2, 6, 8);
  box.set_shadow(UI::GOLD.with_alpha(0.15f), 8);
  p->set_style_override("panel", box);
  p->set_rect(r);
  p->set_z(DuelDepth::TURN_PANEL);
  p->set_visible(false);
  return p;
}

}  // namespace

void DuelTurnControls::build(DuelScreen& s) {
  // The handlers below capture this pointer. Their buttons sit in panels that are children of the
  // screen.
  DuelScreen* sp = &s;
  auto* pb = panel(s, PHASE_BOX, "PhaseBox");
  auto* pcol = new BoxContainer(true, pb);
  pcol->set_separation(6);
  s.btn_phase = UI::menu_button("", 16, 6);
  s.btn_end = UI::menu_button("", 16, 6);
  pcol->add_child(s.btn_phase);
  pcol->add_child(s.btn_end);
  QObject::connect(s.btn_phase, &BaseButton::pressed, s.btn_phase, [sp] { on_phase_pressed(*sp); });
  // on_end_pressed is a coroutine, so it is handed to spawn; on_phase_pressed is a plain function
  // that spawns its own task.
  QObject::connect(s.btn_end, &BaseButton::pressed, s.btn_end,
                   [sp] { sp->spawn(on_end_pressed(*sp)); });
  s.phase_box = pb;

  auto* kb = panel(s, PICK_BOX, "PickBox");
  auto* kcol = new BoxContainer(true, kb);
  kcol->set_separation(6);
  s.pick_prompt = UI::label("", 16, UI::GOLD_LIGHT, true);
  s.pick_prompt->set_alignment(Qt::AlignHCenter);
  s.pick_prompt->set_wrap(true);
  // Gives the wrapped prompt its width before any layout, so that its height is not measured on a
  // narrower column.
  s.pick_prompt->set_custom_minimum_size(QSizeF(BOX_INNER, 0));
  kcol->add_child(s.pick_prompt);
  BoxContainer* row = kcol;
  s.btn_confirm = UI::menu_button(::tr("CONFIRMAR"), 14, 5);
  s.btn_cancel = UI::menu_button(::tr("CANCELAR"), 14, 5);
  row->add_child(s.btn_confirm);
  row->add_child(s.btn_cancel);
  QObject::connect(s.btn_confirm, &BaseButton::pressed, s.btn_confirm,
                   [sp] { DuelInput::on_pick_confirm(*sp); });
  QObject::connect(s.btn_cancel, &BaseButton::pressed, s.btn_cancel,
                   [sp] { DuelInput::on_pick_cancel(*sp); });
  s.pick_box = kb;
  s.cancel_pick = [sp] { DuelInput::on_pick_cancel(*sp); };

  auto* mb = panel(s, MENU_BOX, "MenuBox");
  auto* mcol = new BoxContainer(true, mb);
  mcol->set_separation(6);
  s.menu_title = UI::label("", 17, UI::GOLD, true);
  s.menu_title->set_clip_text(true);
  mcol->add_child(s.menu_title);
  s.menu_rows = new BoxContainer(true, mcol);
  s.menu_rows->set_separation(4);
  s.menu_box = mb;
}

// Grows a box upward from its bottom edge. The pick box (576 to 704) with a need of 160 gets its
// top at 544; a need of 100 leaves it at its nominal 128. The top is never placed above
// SCREEN_MARGIN.
QRectF DuelTurnControls::fitted(const QRectF& nominal, double need) {
  const double h = std::max(nominal.height(), need);
  return QRectF(nominal.left(), std::max(SCREEN_MARGIN, nominal.bottom() - h), nominal.width(), h);
}

void DuelTurnControls::fit_pick_box(DuelScreen& s) {
  fit(s.pick_box, PICK_BOX);
  cover_log(s);
}

void DuelTurnControls::fit_menu_box(DuelScreen& s) {
  Control::flush_layout();  // the foot buttons' place, after any text or touch enlargement
  fit(s.menu_box, menu_rest(s));
  cover_log(s);
}

// Reports the highest top edge among the visible menu and pick boxes, in stage coordinates: tops
// at 330 and 576 give 330. With neither visible it passes -1. Call it after a box has moved, since
// it reads the rects as they are now.
void DuelTurnControls::cover_log(DuelScreen& s) {
  if (!s.log) return;
  double top = -1;
  for (Control* box : {s.menu_box, s.pick_box})
    if (box && box->is_visible()) {
      const double y = box->stage_rect().top();
      top = top < 0 ? y : std::min(top, y);
    }
  s.log->set_cover(top);
}

// The text is the translation key, so callers pass it untranslated. The key hint is left out on
// mobile and when there is no Game to ask for the binding.
std::string DuelTurnControls::key_label(const std::string& text, const std::string& action) {
  const std::string t = ::tr(text);
  const Game* g = Game::get();
  if (Mobile::is_mobile() || !g) return t;
  return t + "   [" + g->key_name(action) + "]";
}

// Counts the human's face-up attack-position monsters that have not attacked. It reads card flags
// only, while the highlights in update ask can_attack. Turn 1 and earlier give 0, as nobody may
// attack then.
int DuelTurnControls::attackers_count(const DuelScreen& s) {
  if (!s.state || s.state->turn <= 1) return 0;
  int n = 0;
  for (CardRef c : s.state->sides[0].monsters) {
    if (c == NO_CARD || !s.state->valid_card(c)) continue;
    const DuelCard& m = s.state->card(c);
    if (m.face_up && !m.defense && !m.attacked) ++n;
  }
  return n;
}

// Empty on the rival's turn, after the duel is won and in phases other than Main 1, Battle and
// Main 2. In Main 1 from turn 2 on, the attackers line appears only when there is at least one.
std::string DuelTurnControls::facts_text(const DuelScreen& s, bool mine) {
  if (!s.state || !mine || s.state->winner >= 0) return "";
  const DuelState& d = *s.state;
  const int n = attackers_count(s);
  std::string out;
  auto line = [&](const std::string& l) { out += (out.empty() ? "" : "\n") + l; };
  if (d.phase == Phase::MAIN1 || d.phase == Phase::MAIN2) {
    line(trf("Invocación Normal: %s",
             d.sides[0].normal_summoned ? ::tr("usada") : ::tr("disponible")));
    if (d.phase == Phase::MAIN1) {
      if (d.turn == 1) {
        line(::tr("Primer turno: no se puede atacar."));
      } else if (n > 0) {
        line(trf("Monstruos que pueden atacar: %d", n));
      }
    }
  } else if (d.phase == Phase::BATTLE) {
    // Turn 1 is tested before the count: attackers_count gives 0 there too, which would otherwise
    // read as having no attacks left.
    line(d.turn == 1 ? ::tr("Primer turno: no se puede atacar.")
         : n > 0     ? trf("Pueden atacar: %d", n)
                     : ::tr("Ya no quedan ataques."));
  }
  return out;
}

std::string DuelTurnControls::end_question(int n) {
  return trf("Tienes %d monstruo%s que %s atacar y todavía no pasaste por la Fase de Batalla.", n,
             n == 1 ? "" : "s", n == 1 ? ::tr("podría") : ::tr("podrían"));
}

// Side 0 is the human, 1 the rival and -1 a finished duel. For -1 the text is left alone, because
// _update_status has already written the end word; only the colours change.
void DuelTurnControls::style_pill(DuelScreen& s, int side) {
  if (!s.turn_pill) return;
  if (side >= 0) s.turn_pill->set_text(side == 0 ? ::tr(" TU TURNO ") : ::tr(" RIVAL "));
  const Color text = side == 0 ? DARK_TEXT : Color::white();
  s.turn_pill->set_color_override("font_color", text);
  if (!s.turn_pill_box) return;
  const StyleBox box = side == 0   ? UI::box(UI::GOLD, UI::GOLD, 1, 6, 1)
                       : side == 1 ? UI::box(PILL_RIVAL, COL_RIVAL, 1, 6, 1)
                                   : UI::box(PAST_FILL, PAST_EDGE, 1, 6, 1);
  s.turn_pill_box->set_style_override("panel", box);
}

void DuelTurnControls::update(DuelScreen& s) {
  if (!s.state || !s.phase_box) return;
  const DuelState& d = *s.state;
  // Turn and phase come from the screen's shown values, not straight from the state, so between
  // turns the panel already presents the coming Draw Phase.
  const bool mine = s.shown_turn_player() == 0;
  const int phase = s.shown_phase();
  const bool may = s.may_act();
  s.phase_box->set_visible(may && mine);
  const bool phase_on = phase == Phase::MAIN1 || phase == Phase::BATTLE;
  s.btn_phase->set_text(
      key_label(phase == Phase::BATTLE ? "A PRINCIPAL 2" : "A LA BATALLA", "duel_phase"));
  s.btn_phase->set_visible(phase_on);
  s.btn_phase->set_disabled(!phase_on);
  s.btn_end->set_text(key_label("FIN DEL TURNO", "duel_end"));
  s.btn_end->set_style_override(
      "normal",
      UI::box(phase == Phase::MAIN2 ? UI::GOLD.with_alpha(0.22f) : END_DARK, UI::GOLD, 2, 4, 6));
  style_pill(s, d.winner >= 0 ? -1 : mine ? 0 : 1);
  if (s.phase_title)
    s.phase_title->set_color_override("font_color",
                                      phase == Phase::BATTLE ? COL_BATTLE : UI::GOLD_LIGHT);
  // Replaces the help text that _update_status set for the phase just before calling update, so
  // that order matters.
  if (s.phase_help && !mine && d.winner < 0)
    s.phase_help->set_text(::tr("El rival está jugando su turno…"));
  if (s.facts) s.facts->set_text(facts_text(s, mine));
  const bool attack_on = may && mine && d.phase == Phase::BATTLE;
  for (auto& [uid, node] : s.nodes) {
    if (!node) continue;
    const DuelCard& c = d.card(uid);
    const bool ready =
        attack_on && c.owner == 0 && c.zone == Zone::MONSTER && d.can_attack(uid).empty();
    // Highlight 3 marks a monster ready to attack. It is set only over 0 and cleared only when it
    // is still 3, so a highlight given for another reason survives this pass.
    if (ready && node->highlight() == 0) node->set_highlight(3);
    if (!ready && node->highlight() == 3) node->set_highlight(0);
  }
  DuelInput::refresh_playable(s, may && mine);
  style_chips(s);
  DuelFocusGrid::link(s);
  if (!may) DuelInput::close_menu(s);
}

// Only a later phase from Battle on can be jumped to: in Main 1 that is Battle, Main 2 and End, in
// Main 2 only End. This relies on the Phase values rising in turn order.
bool DuelTurnControls::chip_clickable(const DuelScreen& s, int phase) {
  return s.may_act() && s.state->turn_player == 0 && phase > s.state->phase &&
         phase >= Phase::BATTLE;
}

void DuelTurnControls::style_chips(DuelScreen& s) {
  if (!s.state) return;
  const int now = s.shown_phase();
  for (auto& [phase, chip] : s.phase_chips) {
    const Color accent = phase == Phase::BATTLE ? COL_BATTLE : UI::GOLD;
    const bool on = chip_clickable(s, phase);
    Color fill, edge, text;
    float width = 1;
    if (phase == now) {
      fill = accent.with_alpha(0.95f), edge = accent, text = DARK_TEXT, width = 2;
    } else if (phase < now) {
      fill = PAST_FILL, edge = PAST_EDGE, text = PAST_TEXT;
    } else {
      fill = LATER_FILL, edge = accent.with_alpha(0.55f), text = UI::TEXT;
    }
    // Applied after the past, current and later looks, so hovering replaces the fill and text but
    // keeps the edge. A held press shows a stronger fill.
    if (on && phase == s._chip_hover) {
      fill = accent.with_alpha(s._chip_held ? 0.55f : 0.35f);
      text = Color::white();
    }
    chip->set_style_override("panel", UI::box(fill, edge, width, 3, 2));
    chip->set_cursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    for (Node* n : chip->children())
      if (auto* l = dynamic_cast<Label*>(n)) l->set_color_override("font_color", text);
  }
}

// A left press on a clickable chip arms it, and the release acts if the pointer is over a
// clickable chip. Motion only updates the hover and is never consumed, so others still receive it.
bool DuelTurnControls::chip_pointer(DuelScreen& s, const InputEvent& ev) {
  if (!ev.is_motion() && !(ev.is_mouse_button() && ev.button == Qt::LeftButton)) return false;
  int under = -1;
  for (auto& [phase, chip] : s.phase_chips) {
    if (chip && chip->is_visible_in_tree() && chip->rect().contains(chip->from_stage(ev.pos)))
      under = phase;
  }
  const int was = s._chip_hover;
  s._chip_hover = under;
  bool consumed = false;
  if (ev.is_mouse_button()) {
    if (ev.pressed) {
      s._chip_held = under >= 0 && chip_clickable(s, under);
      consumed = s._chip_held;
    } else {
      const bool go = s._chip_held && under >= 0 && chip_clickable(s, under);
      s._chip_held = false;
      if (go) on_chip_pressed(s, under);
      consumed = go;
    }
  }
  // Plain motion within the same chip changes nothing, so the chips are not restyled for each
  // pointer move.
  if (was != under || ev.is_mouse_button()) style_chips(s);
  return consumed;
}

void DuelTurnControls::on_phase_pressed(DuelScreen& s) {
  if (!s.may_act() || !s.state) return;
  DuelState* d = s.state.get();
  s.spawn(s._run([d] { return d->next_phase(); }));
}

void DuelTurnControls::on_chip_pressed(DuelScreen& s, int phase) {
  if (!s.may_act() || !s.state || s.state->turn_player != 0) return;
  if (phase <= s.state->phase || phase < Phase::BATTLE) return;
  // The End chip takes the same path as the end button, so the question about unused attackers is
  // asked here too.
  if (phase == Phase::END) {
    s.spawn(on_end_pressed(s));
    return;
  }
  DuelState* d = s.state.get();
  s.spawn(s._run([d, phase] { return d->go_to_phase(phase); }));
}

// Asks for confirmation only in Main 1 with monsters able to attack; otherwise the turn ends at
// once. Ending means firing end_turn_event, not changing the phase here.
Task<void> DuelTurnControls::on_end_pressed(DuelScreen& s) {
  if (s.busy || !s.my_turn || !s.state) co_return;
  const int n = attackers_count(s);
  if (s.state->phase == Phase::MAIN1 && n > 0) {
    // The screen may be destroyed while the question is open. After the await, only this guarded
    // pointer is used, and a null one ends the coroutine.
    QPointer<DuelScreen> self(&s);
    // Stays set while the question is open, so a second end request returns at the top instead of
    // opening another question.
    s.busy = true;
    std::vector<std::string> labels = {::tr("IR A LA BATALLA"), ::tr("TERMINAR EL TURNO"),
                                       ::tr("SEGUIR JUGANDO")};
    std::string title = ::tr("¿TERMINAR EL TURNO?"), text = end_question(n);
    const int a = co_await DuelModal::modal_buttons(s, title, text, labels);
    if (!self) co_return;
    self->busy = false;
    self->_update_status();
    if (a == 0) {
      DuelState* d = self->state.get();
      std::function<Task<std::string>()> go = [d] { return d->go_to_phase(Phase::BATTLE); };
      co_await self->_run(go);
      co_return;
    }
    // The answer is the index into labels: 0 battle, 1 end, 2 keep playing. Any result but 1 keeps
    // the turn, and my_turn is checked again because it may have changed during the wait.
    if (a != 1 || !self->my_turn) {
      DuelInput::focus_default(*self);
      co_return;
    }
    self->end_turn_event.fire();
    co_return;
  }
  s.end_turn_event.fire();
}

bool DuelTurnControls::unhandled_input(DuelScreen& s, const InputEvent& ev) {
  Stage* st = s.stage();
  if (!st || !s.state) return false;
  // The emote layer comes first, while no modal and no result panel is open.
  if (s.emotes && !s._modal && !DuelEndState::of(s).panel && s.emotes->handle_key(ev)) return true;
  const InputMap& m = st->input_map();
  // Held-key repeats and Ctrl combinations are left out, so one long press cannot skip through
  // several phases.
  const bool fresh_key = (ev.is_key() || ev.type == InputEvent::Type::Action) && ev.pressed &&
                         !ev.echo && !(ev.mods & Qt::ControlModifier);
  if (fresh_key && s.phase_box && s.phase_box->is_visible() && s.mode.empty() && !s._modal &&
      !s.busy) {
    if (m.is_action(ev, "duel_phase")) {
      // The key is consumed even when there is no phase button to press, as in Main 2.
      if (s.btn_phase->is_visible()) on_phase_pressed(s);
      return true;
    }
    if (m.is_action(ev, "duel_end")) {
      s.spawn(on_end_pressed(s));
      return true;
    }
  }
  const bool right = ev.is_mouse_button() && ev.pressed && ev.button == Qt::RightButton;
  const bool cancel = m.is_action_pressed(ev, "ui_cancel");
  if (!right && !cancel) return false;
  // A long press arrives as a marked right button and zooms the card, so it must be caught before
  // the right button's cancel meaning.
  if (right && ev.marker == "long_press") {
    s._zoom_card();
    return true;
  }
  // One cancel closes one thing, in this order: modal, pick, menu. With none of them open, the
  // cancel key opens the pause menu while a right click does nothing. The event counts as handled
  // in every case.
  if (DuelEndState::of(s).panel) {
    // The result panel has its own buttons: nothing on the board answers now.
  } else if (s._modal) {
    DuelModal::cancel(s);
  } else if (s.mode == "pick") {
    DuelInput::on_pick_cancel(s);
  } else if (s.menu_box && s.menu_box->is_visible()) {
    DuelInput::close_menu(s);
    DuelInput::focus_default(s);
  } else if (cancel) {
    s.spawn(DuelModal::open_pause(s));
  }
  return true;
}
