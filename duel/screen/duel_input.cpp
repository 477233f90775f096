/*
 * Turns the human's clicks into duel operations and answers the duel's questions to the human. A
 * clicked card either opens a menu, whose buttons start coroutines on the duel state, or, while
 * the screen's mode is "pick", joins the selection of a running request. That request is a
 * coroutine waiting on `_pick_finished`; a click, a confirmation or a cancellation writes
 * `_pick_result` first and then fires it. Highlights, dimming and focus are derived from the same
 * screen fields, so those must be set before the refreshing functions run.
 */
#include "duel/screen/duel_input.h"

#include <QString>
#include <algorithm>

#include "cards/card_data.h"
#include "core/game.h"
#include "kit/gfx.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_card_node.h"
#include "duel/rules/duel_script.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_turn_controls.h"
#include "duel/screen/duel_screen.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace {

// Effect ids that earn a "Usar efecto" entry without a script; the menu and `has_effect_action`
// both go by this list.
constexpr const char* IGNITE_EFFECTS[] = {"gain_lp_300", "discard_1_draw_1",
                                          "destroy_monster_once_per_turn", "peek_top_card"};
constexpr Color OFF_TEXT = Color(0.5f, 0.48f, 0.6f);
constexpr Color OFF_FILL = Color(0.08f, 0.07f, 0.14f, 0.7f);
constexpr Color OFF_EDGE = Color(0.22f, 0.2f, 0.32f);
constexpr const char* CHAIN = "chain";

bool ignite_effect(const std::string& id) {
  return std::any_of(std::begin(IGNITE_EFFECTS), std::end(IGNITE_EFFECTS),
                     [&](const char* e) { return id == e; });
}

// Goes through QString because labels hold accented UTF-8 letters: "Equipar (Unión)" becomes
// "EQUIPAR (UNIÓN)", where byte-wise upper-casing would miss the "ó".
std::string upper(const std::string& s) {
  return QString::fromStdString(s).toUpper().toStdString();
}

bool starts_with(const std::string& s, const char* p) {
  return s.rfind(p, 0) == 0;
}

}  // namespace

// Tells whether a card in play could offer an effect, not whether it may use it now: cards in
// spell and field zones pass unconditionally, and neither owner nor legality is looked at.
// `refresh_playable` uses it to skip monsters without an ignition effect, then lets `actions_for`
// decide.
bool DuelInput::has_effect_action(const DuelScreen& s, CardRef ref) {
  if (!s.state || !s.state->valid_card(ref)) return false;
  const DuelCard& c = s.state->card(ref);
  if (c.zone == Zone::MONSTER)
    return c.face_up && (ignite_effect(c.effect()) ||
                         (c.scripted() && DuelScript::has_trig(*s.state, ref, "ign")));
  return c.zone == Zone::SPELL || c.zone == Zone::FIELD;
}

// Builds the menu entries for one of side 0's cards from its zone and kind. The `can_...` checks
// yield a reason, "" meaning allowed, so a forbidden action stays listed with its explanation.
// Labels are stored untranslated because `refresh_playable` compares them with the same literals;
// renaming one here alone would spoil the marks. An invalid card, a rival's card or one without
// data gets no entries.
std::vector<DuelInput::Entry> DuelInput::actions_for(DuelScreen& s, CardRef ref) {
  std::vector<Entry> out;
  if (!s.state || !s.state->valid_card(ref)) return out;
  DuelState& d = *s.state;
  const DuelCard& c = d.card(ref);
  if (c.owner != 0 || !c.data) return out;
  DuelScreen* sp = &s;
  // The operations hold `d` by reference and run only once a button is pressed, so the state must
  // outlive the menu.
  auto add = [&](const char* label, std::string reason, std::function<Task<std::string>()> fn) {
    out.push_back({label, std::move(reason), std::move(fn)});
  };
  const bool scripted_ign = c.scripted() && DuelScript::has_trig(d, ref, "ign");
  if (c.zone == Zone::HAND) {
    if (c.is_monster()) {
      const Record rule = d.ssrule_of(ref);
      const bool has_rule = rule.is_object() && !rule.empty();
      // These get no operation, which keeps the button disabled; the entry is there to show its
      // reason.
      if (c.data->is_extra_deck() || c.data->frame == Frame::RITUAL) {
        add("Invocar", ::tr("Solo se Invoca por Fusión/Ritual"), nullptr);
      } else {
        if (has_rule)
          add("Invocar de Modo Especial", d.can_rule_summon(ref),
              [&d, ref] { return d.rule_summon(ref); });
        // A monster with its own summoning rule loses the normal summon and set unless the rule
        // has `also_normal`.
        if (!has_rule || get_bool(rule, "also_normal", false)) {
          add("Invocar", d.can_normal_summon(ref, false),
              [&d, ref] { return d.normal_summon(ref, false); });
          add("Colocar boca abajo", d.can_normal_summon(ref, true),
              [&d, ref] { return d.normal_summon(ref, true); });
        }
      }
      // In the hand the "ign" trigger is not enough: the script must also have "fromhand".
      if (scripted_ign && DuelScript::has_cont(d, ref, "fromhand"))
        add("Usar efecto", d.can_ignite(ref), [&d, ref] { return d.activate_ignition(ref); });
    } else if (c.data->is_spell()) {
      add("Activar", d.can_activate(ref), [&d, ref] { return d.activate(ref); });
      add("Colocar", d.can_set_spelltrap(ref), [&d, ref] { return d.set_spelltrap(ref); });
    } else {
      add("Colocar", d.can_set_spelltrap(ref), [&d, ref] { return d.set_spelltrap(ref); });
    }
  } else if (c.zone == Zone::MONSTER) {
    if (c.face_up) add("Atacar", d.can_attack(ref), [sp, ref] { return begin_attack(*sp, ref); });
    // Face-down is tested first, so a face-down defender reads "Invocar de Volteo" and not "Pasar
    // a ataque". All three labels run the same `change_position`.
    const char* pos = !c.face_up  ? "Invocar de Volteo"
                      : c.defense ? "Pasar a ataque"
                                  : "Pasar a defensa";
    add(pos, d.can_change_position(ref), [&d, ref] { return d.change_position(ref); });
    const Record u = d.union_of(ref);
    if (u.is_object() && !u.empty())
      add("Equipar (Unión)", d.can_union_equip(ref), [&d, ref] { return d.union_equip(ref); });
    if (ignite_effect(c.effect()) || scripted_ign)
      add("Usar efecto", d.can_ignite(ref), [&d, ref] { return d.activate_ignition(ref); });
  } else if (c.zone == Zone::SPELL || c.zone == Zone::FIELD) {
    // A monster card in one of these zones is treated as an equipped union and gets union actions
    // instead of a spell's.
    if (c.is_monster()) {
      add("Desequipar (Invocar)", d.can_union_unequip(ref),
          [&d, ref] { return d.union_unequip(ref); });
      const Record u = d.union_of(ref);
      if (u.is_object() && get_bool(u, "sac_direct", false))
        add("Tributar: ataque directo", d.can_union_sac(ref),
            [&d, ref] { return d.union_sac(ref); });
    } else if (!c.face_up) {
      add("Activar", d.can_activate(ref), [&d, ref] { return d.activate(ref); });
    } else if (ignite_effect(c.effect())) {
      add("Usar efecto", d.can_ignite(ref), [&d, ref] { return d.activate_ignition(ref); });
    }
  }
  return out;
}

// A running pick takes the click before anything else, so no menu can open over it. Otherwise,
// with no modal up, the card becomes the selected one even if the menu stays shut, as it does when
// the screen is busy, it is not side 0's turn or `winner` is already 0 or more.
void DuelInput::on_node_chosen(DuelScreen& s, DuelCardNode* n) {
  if (!n || !s.state) return;
  if (s.mode == "pick") {
    toggle_pick(s, n->duel_card().uid);
    return;
  }
  if (s._modal) return;
  s.selected = n->duel_card().uid;
  if (!s.busy && s.my_turn && s.state->winner < 0 && s.state->turn_player == 0) open_menu(s, n);
}

void DuelInput::open_menu(DuelScreen& s, DuelCardNode* n) {
  close_menu(s);
  if (!n || !s.menu_box || !s.state) return;
  const CardRef ref = n->duel_card().uid;
  s.menu_title->set_text(s.state->card(ref).title());
  std::vector<Entry> entries = actions_for(s, ref);
  if (entries.empty()) s.menu_rows->add_child(UI::label(::tr("Sin acciones."), 14, UI::TEXT_DIM));
  Button* first = nullptr;
  DuelScreen* sp = &s;
  for (size_t i = 0; i < entries.size(); ++i) {
    Entry& e = entries[i];
    Button* b = UI::menu_button(upper(::tr(e.label)), 15, 5);
    b->set_name("Action" + std::to_string(i));
    const bool off = !e.reason.empty() || !e.fn;
    b->set_disabled(off);
    if (off) {
      b->set_style_override("disabled", UI::box(OFF_FILL, OFF_EDGE, 1, 4, 5));
      b->set_color_override("font_disabled_color", OFF_TEXT);
    } else {
      // Copied because `e` refers into the local `entries`, which is gone by the time the button
      // is pressed.
      auto fn = e.fn;
      QObject::connect(b, &BaseButton::pressed, b, [sp, fn] {
        // The menu closes before the operation starts, since that may begin a board pick of its
        // own, as `begin_attack` does.
        close_menu(*sp);
        sp->spawn(sp->_run(fn));
      });
      if (!first) first = b;
    }
    s.menu_rows->add_child(b);
    if (!e.reason.empty()) {
      auto* r = UI::label(::tr(e.reason), 12, REASON_COL);
      r->set_wrap(true);
      s.menu_rows->add_child(r);
    }
  }
  s.menu_box->set_visible(true);
  DuelTurnControls::fit_menu_box(s);
  if (first) first->grab_focus_deferred();
}

void DuelInput::close_menu(DuelScreen& s) {
  if (!s.menu_rows) return;
  for (Node* c : s.menu_rows->children()) {
    // Hidden at once and only queued for freeing, because this also runs from the pressed handler
    // of a button among these rows.
    if (auto* ctl = dynamic_cast<Control*>(c)) ctl->set_visible(false);
    c->queue_free();
  }
  s.menu_box->set_visible(false);
  DuelTurnControls::cover_log(s);
}

// Attacks straight away, without a target, when the state lists none; otherwise asks for one on
// the board. The pick is optional, so an empty result means the player backed out and no attack is
// made.
Task<std::string> DuelInput::begin_attack(DuelScreen& s, CardRef a) {
  DuelState& d = *s.state;
  const std::vector<CardRef> targets = d.attack_targets(a);
  if (targets.empty()) co_return co_await d.attack(a);
  ChooserRequest r;
  r.purpose = "attack_target";
  r.prompt = "Elige el objetivo del ataque";
  r.options = targets;
  r.count = 1;
  r.optional = true;
  r.player = 0;
  const std::vector<CardRef> pick = co_await pick_on_board(s, r);
  if (pick.empty()) co_return "Cancelado";
  co_return co_await d.attack(a, pick.front());
}

// Writes the text above the response choice. A chain takes precedence over the trigger and is
// listed from its first link, numbered from 1; without one, only "attack" and "summon" have a
// text.
std::string DuelInput::trap_text(const DuelState& d, const ChooserRequest& r) {
  auto name = [&](CardRef c) { return d.valid_card(c) ? d.card(c).title() : ::tr("Un monstruo"); };
  if (!r.chain.empty()) {
    std::string out;
    for (size_t i = 0; i < r.chain.size(); ++i) {
      const ChainLink& l = r.chain[i];
      out += trf("Eslabón %d: %s %s %s", static_cast<int>(i + 1),
                 l.player == 0 ? ::tr("Tú activas") : ::tr("El rival activa"), name(l.card),
                 l.negated ? ::tr("(anulado)") : std::string()) +
             "\n";
    }
    return out + ::tr(
                     "Puedes responder con velocidad de hechizo igual o mayor. Lo último que "
                     "añadas se resuelve primero.");
  }
  if (r.trigger == "attack")
    return trf("%s ataca. Puedes responder con una de tus cartas.", name(r.ctx.attacker));
  if (r.trigger == "summon") return trf("%s fue Invocado.", name(r.ctx.monster));
  return "";
}

// Answers a request in one of three ways: a chain response through a single modal, a pick on the
// board when every option has a node there, and modal rounds as soon as one option has none. An
// empty answer means nothing was chosen.
Task<ChooserAnswer> DuelInput::human_choose(DuelScreen& s, DuelState& d, ChooserRequest r) {
  if (r.purpose == CHAIN) {
    const std::string title =
        r.chain.empty() ? ::tr("¿ACTIVAR UNA CARTA?") : ::tr("¿RESPONDER A LA CADENA?");
    // Every argument is a named local: temporaries inside a co_await expression are not safe
    // with this compiler.
    std::string text = trap_text(d, r), cancel = ::tr("NO ACTIVAR");
    const CardRef c = co_await DuelModal::modal_cards(s, title, text, r.options, cancel, true);
    co_return c == NO_CARD ? ChooserAnswer() : ChooserAnswer{c};
  }
  const bool on_board = std::all_of(r.options.begin(), r.options.end(),
                                    [&](CardRef c) { return s.node_of(c) != nullptr; });
  if (on_board) co_return co_await pick_on_board(s, r);
  co_return co_await modal_rounds(s, r);
}

// Collects up to `count` cards, one modal per card, offering only what is left: with options 5, 7,
// 9 and a count of 2, choosing 7 leaves 5 and 9 for the second round. It ends early when the
// options run out.
Task<ChooserAnswer> DuelInput::modal_rounds(DuelScreen& s, ChooserRequest r) {
  ChooserAnswer out;
  if (r.count <= 0) co_return out;
  std::vector<CardRef> left = r.options;
  const std::string title = upper(::tr(r.prompt.empty() ? "Elige una carta" : r.prompt));
  // The screen can be destroyed while a modal is open, so `self` is tested after the wait before
  // the screen is used again.
  QPointer<DuelScreen> self(&s);
  const std::string none, cancel = r.optional ? ::tr("CANCELAR") : std::string();
  for (int i = 0; i < r.count && !left.empty(); ++i) {
    const CardRef c = co_await DuelModal::modal_cards(*self, title, none, left, cancel, true);
    if (!self) co_return ChooserAnswer();
    if (c == NO_CARD) {
      // A cancelled round drops what was picked; a mandatory one only ends this way when
      // its modal was replaced, and then the next round asks again.
      if (r.optional || self->state->winner >= 0) co_return ChooserAnswer();
      --i;
      continue;
    }
    out.push_back(c);
    left.erase(std::remove(left.begin(), left.end(), c), left.end());
  }
  co_return out;
}

// Decides whether the confirm button is shown. "ritual" and "anynum" need it whatever their count,
// since reaching a number of cards does not end them.
bool DuelInput::multiple(const ChooserRequest& r) {
  return r.purpose == "ritual" || r.purpose == "anynum" || r.count > 1;
}

// Opens a pick, waits for `_pick_finished` and returns what was stored in `_pick_result`.
// `toggle_pick`, `on_pick_confirm` and `on_pick_cancel` are the ones that end it.
Task<std::vector<CardRef>> DuelInput::pick_on_board(DuelScreen& s, ChooserRequest r) {
  close_menu(s);
  // A board pick replaces any modal (the pause menu, a viewer): its operation returns empty.
  DuelModal::close_modal(s);
  // Mode and request come before the refreshing calls below, which read both. The modal must be
  // closed by then too, as `focus_default` does nothing while one is open.
  s.mode = "pick";
  s._pick_req = r;
  s._pick_sel.clear();
  s._pick_result.clear();
  if (s.pick_prompt) s.pick_prompt->set_text(::tr(r.prompt.empty() ? "Elige" : r.prompt));
  if (s.pick_box) s.pick_box->set_visible(true);
  if (s.btn_cancel) s.btn_cancel->set_visible(r.optional);
  if (s.btn_confirm) s.btn_confirm->set_visible(multiple(r));
  update_confirm(s);
  DuelTurnControls::fit_pick_box(s);
  refresh_highlights(s);
  s._update_status();
  focus_default(s);
  QPointer<DuelScreen> self(&s);
  co_await s._pick_finished;
  if (!self) co_return std::vector<CardRef>();
  // The mode is reset before the highlights are refreshed, otherwise the options would stay
  // marked.
  self->mode = "";
  if (self->pick_box) self->pick_box->set_visible(false);
  DuelTurnControls::cover_log(*self);
  self->_pick_sel.clear();
  refresh_highlights(*self);
  self->_update_status();
  co_return self->_pick_result;
}

// Adds a card to the selection or takes it out again; a card that is not an option only gets the
// deny sound.
void DuelInput::toggle_pick(DuelScreen& s, CardRef c) {
  const ChooserRequest& r = s._pick_req;
  if (std::find(r.options.begin(), r.options.end(), c) == r.options.end()) {
    if (Game* g = Game::get()) g->play_sfx("deny");
    return;
  }
  auto it = std::find(s._pick_sel.begin(), s._pick_sel.end(), c);
  if (it != s._pick_sel.end()) {
    s._pick_sel.erase(it);
  } else {
    s._pick_sel.push_back(c);
  }
  // "ritual" and "anynum" don't finish by click, because the player may want to add more cards;
  // they wait for the confirm button.
  const bool plain = r.purpose != "ritual" && r.purpose != "anynum";
  // A plain pick ends at its count, or once every option is chosen when it asks for more
  // than there are (it could never finish otherwise).
  const size_t need = std::min(static_cast<size_t>(std::max(r.count, 1)), r.options.size());
  if (plain && s._pick_sel.size() >= need) {
    // The result is stored apart from the selection and before firing, since `pick_on_board`
    // clears `_pick_sel` when it resumes.
    s._pick_result = s._pick_sel;
    s._pick_finished.fire();
    return;
  }
  update_confirm(s);
  refresh_highlights(s);
}

// Keeps the button's text and disabled state in step with the selection; `on_pick_confirm` relies
// on that state as its only check of the amount.
void DuelInput::update_confirm(DuelScreen& s) {
  if (!s.btn_confirm || !s.state) return;
  const ChooserRequest& r = s._pick_req;
  const int n = static_cast<int>(s._pick_sel.size());
  if (r.purpose == "anynum") {
    s.btn_confirm->set_text(trf("CONFIRMAR  (%d)", n));
    // Here `count` is a minimum: more cards are fine, fewer are not.
    s.btn_confirm->set_disabled(n < r.count);
  } else if (r.purpose == "ritual") {
    int sum = 0;
    for (CardRef c : s._pick_sel) {
      const DuelCard& dc = s.state->card(c);
      sum += dc.data ? dc.data->level : 0;
    }
    // The level is a minimum as well, 6 if the request gives none. With `min_level` 7, levels 4
    // and 2 show 6/7 and stay disabled, while 4 and 4 show 8/7 and may be confirmed.
    const int need = r.min_level > 0 ? r.min_level : 6;
    s.btn_confirm->set_text(trf("CONFIRMAR  (Nivel %d/%d)", sum, need));
    s.btn_confirm->set_disabled(sum < need);
  } else {
    s.btn_confirm->set_text(trf("CONFIRMAR  (%d/%d)", n, r.count));
    s.btn_confirm->set_disabled(n != r.count);
  }
}

void DuelInput::on_pick_confirm(DuelScreen& s) {
  if (s.mode != "pick" || !s.btn_confirm || s.btn_confirm->is_disabled()) return;
  s._pick_result = s._pick_sel;
  s._pick_finished.fire();
}

void DuelInput::on_pick_cancel(DuelScreen& s) {
  if (s.mode != "pick") return;
  // A mandatory pick can be cancelled only once the duel has a winner, so that the coroutine
  // waiting for it can still end.
  if (!s._pick_req.optional && !(s.state && s.state->winner >= 0)) return;
  s._pick_result.clear();
  s._pick_finished.fire();
}

// Sets 2 on chosen cards, 1 on other options and 0 on the rest. Outside a pick everything goes to
// 0, including the 4 that `refresh_playable` sets, so that one has to run afterwards for its marks
// to show.
void DuelInput::refresh_highlights(DuelScreen& s) {
  const bool pick = s.mode == "pick";
  for (auto& [uid, node] : s.nodes) {
    if (!node) continue;
    int h = 0;
    if (pick) {
      const auto& o = s._pick_req.options;
      // Tested before the options, as a chosen card is also one of them.
      if (std::find(s._pick_sel.begin(), s._pick_sel.end(), uid) != s._pick_sel.end()) {
        h = 2;
      } else if (std::find(o.begin(), o.end(), uid) != o.end()) {
        h = 1;
      }
    }
    node->set_highlight(h);
    node->queue_redraw();
  }
}

// Marks side 0's cards that have something to do (highlight 4) and dims hand cards that have
// nothing. When marking is off or the moment is wrong, the same loop removes both.
void DuelInput::refresh_playable(DuelScreen& s, bool on) {
  if (!s.state) return;
  const int ph = s.state->phase;
  const bool marks = on && Gfx::playable_ok() && s.mode.empty() && !s._modal && !s.busy &&
                     (ph == Phase::MAIN1 || ph == Phase::MAIN2);
  for (auto& [uid, node] : s.nodes) {
    if (!node) continue;
    const DuelCard& c = s.state->card(uid);
    bool usable = false, playable = false;
    if (marks && c.owner == 0 && (c.zone == Zone::HAND || has_effect_action(s, uid))) {
      for (const Entry& e : actions_for(s, uid)) {
        if (!e.reason.empty() || !e.fn) continue;
        // On the field, attacks and position changes don't count; otherwise nearly every monster
        // would be lit.
        if (c.zone != Zone::HAND && (e.label == "Atacar" || e.label == "Invocar de Volteo" ||
                                     starts_with(e.label, "Pasar a")))
          continue;
        usable = true;
        // Being able to set a card keeps it from being dimmed but doesn't light it, except for a
        // trap in the hand, for which setting is the normal use. `data` can't be null here, as
        // `actions_for` returns nothing without it.
        if (!starts_with(e.label, "Colocar") || (c.zone == Zone::HAND && c.data->is_trap()))
          playable = true;
      }
    }
    // Only 0 is replaced and only 4 is removed, so the pick's marks 1 and 2 are left alone.
    if (playable && node->highlight() == 0) node->set_highlight(4);
    if (!playable && node->highlight() == 4) node->set_highlight(0);
    node->set_dim_state(marks && c.owner == 0 && c.zone == Zone::HAND && !usable);
  }
}

// Gives keyboard focus a starting point: in a pick the first option with a node, otherwise the
// leftmost hand card, judged by drawn position and not by its order in the hand. Nothing happens
// if that card is hidden, can't take focus or already has it.
void DuelInput::focus_default(DuelScreen& s) {
  if (!s.in_tree() || s._modal || !s.state) return;
  DuelCardNode* target = nullptr;
  if (s.mode == "pick") {
    for (CardRef c : s._pick_req.options) {
      if ((target = s.node_of(c))) break;
    }
  } else {
    double best = 1e9;
    for (CardRef c : s.state->sides[0].hand) {
      DuelCardNode* n = s.node_of(c);
      if (n && n->position().x() < best) {
        best = n->position().x();
        target = n;
      }
    }
  }
  if (target && !target->has_focus() && target->is_visible_in_tree() &&
      target->focus_mode() != Control::FocusMode::None)
    target->grab_focus_deferred();
}
