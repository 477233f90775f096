/*
 * Runs the emote traffic of one duel in both directions. The player's presses and keys end in send
 * or send_sticker, which apply the cooldown, show a bubble, call the sender hook and may schedule
 * an answer. Duel events go through _auto, whose gates and dice decide whether a delayed rival
 * line follows, and peer codes are checked and shown at once. All of these meet in _show, which
 * keeps one bubble per side. Call setup before events arrive: without a context no automatic line
 * is scheduled and bubbles stay still.
 */
#include "duel/screen/duel_emotes.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

#include "cards/card_data.h"
#include "kit/access.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_context.h"
#include "duel/presentation/duel_depth.h"
#include "duel/rules/duel_state.h"
#include "duel/screen/duel_emote_bubble.h"
#include "duel/screen/duel_emote_lines.h"
#include "duel/screen/duel_emote_wheel.h"
#include "duel/screen/duel_layout.h"
#include "duel/screen/duel_turn_controls.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/input_event.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "catalog/cosmetics.h"

namespace {

// Frame times summed over a second are not exact: a gap a hair short still counts.
constexpr double TIME_SLACK = 1e-6;

// The chance that an automatic line of a situation is scheduled once its gates pass.
struct AutoChance {
  std::string_view situation;
  double chance;
};
// "reply" has no row because it never passes through _auto; its odds are REPLY_CHANCE, rolled in
// _after_send.
constexpr AutoChance AUTO_CHANCES[] = {{"greet", 0.8},  {"pain", 0.65}, {"taunt", 0.65},
                                       {"show", 0.55},  {"awe", 0.55},  {"low_me", 0.9},
                                       {"low_you", 0.8}};

double chance_of(std::string_view situation) {
  for (const AutoChance& c : AUTO_CHANCES)
    if (c.situation == situation) return c.chance;
  return 0;
}

}  // namespace

DuelEmotes::DuelEmotes(Node* parent) : Control(parent) {
  set_name("DuelEmotes");
  set_mouse_filter(MouseFilter::Ignore);
  set_z(DuelDepth::EMOTES);
  set_rect(QRectF(0, 0, 1280, 720));
  // Seeded from the system so duels differ; a later seed() call replaces this and makes the draws
  // repeatable.
  _rng.seed(QRandomGenerator::system()->generate64());
}

void DuelEmotes::entered() {
  Control::entered();
  set_anchors_preset(Preset::FullRect);
}

void DuelEmotes::setup(DuelContext* ctx, const std::string& style, bool auto_lines) {
  // Kept as a plain pointer and not owned, so the context has to stay alive for as long as the
  // layer may use it.
  _ctx = ctx;
  _style = DuelEmoteLines::style_or_default(style);
  _auto_on = auto_lines;
}

Button* DuelEmotes::make_button() {
  Button* b = UI::menu_button(DuelTurnControls::key_label("EMOTES", "duel_emote"), 13, 4);
  b->set_name("EmoteButton");
  b->set_focus_mode(FocusMode::None);
  connect(b, &BaseButton::pressed, this, [this] { toggle_wheel(); });
  // Held in a QPointer: the button's parent owns it, and the pointer turns null when the button is
  // destroyed.
  _button = b;
  return b;
}

double DuelEmotes::now() {
  const FrameLoop* loop = FrameLoop::instance();
  return loop ? loop->time() : 0;
}

bool DuelEmotes::rival_talks() {
  const Game* g = Game::get();
  // Without a running game there is no setting to read, and the rival talks.
  return !g || get_bool(g->settings.values, "emotes", true);
}

bool DuelEmotes::is_strong(int level, int atk) {
  // Either condition is enough: level 4 with ATK 2600 is strong, and so is level 7 with ATK 0.
  return level >= STRONG_LEVEL || atk >= STRONG_ATK;
}

bool DuelEmotes::is_low(int lp) {
  // Zero is left out, so a side with no life points remaining draws no low-LP line.
  return lp >= 1 && lp <= LOW_LP;
}

DuelEmoteBubble* DuelEmotes::bubble_of(int side) const {
  // Also null once a bubble has freed itself, as the slot is a QPointer.
  return side == 0 || side == 1 ? _bubbles[static_cast<size_t>(side)].data() : nullptr;
}

// ---- the wheel and the keys ----

void DuelEmotes::toggle_wheel() {
  if (_wheel) {
    close_wheel();
    return;
  }
  const Game* g = Game::get();
  auto* w = new DuelEmoteWheel(g ? g->emoji_loadout() : std::vector<std::string>{}, this);
  w->on_phrase = [this](int i) { send(i); };
  w->on_sticker = [this](const std::string& id) { send_sticker(id); };
  // The fixed position serves when there is no visible button to place the wheel against.
  QRectF r(DuelEmoteWheel::POS, w->minimum_size());
  if (_button && _button->is_visible_in_tree()) {
    // The button stays in reach to close the wheel again.
    const QRectF b(from_stage(_button->to_stage(QPointF(0, 0))), _button->size());
    r = wheel_place(r.size(), b, keep_clear_above ? keep_clear_above() : 0.0);
  }
  w->set_rect(r);
  _wheel = w;
}

QRectF DuelEmotes::wheel_place(QSizeF wheel, const QRectF& button, double clear_above) {
  QRectF r(DuelEmoteWheel::POS, wheel);
  // The wheel starts at POS or higher, never lower. With a height of 300 and a button top of 600,
  // the space above the button gives 600 - 6 - 300 = 294, so 262 is taken. If clear_above is 200,
  // the limit is 206 and the wheel stays over the column; if it is 270, the limit is 276, 262
  // fails, and the wheel moves beside the column with its top at 294.
  const double top = std::min(r.top(), button.top() - WHEEL_GAP - wheel.height());
  if (top >= std::max(WHEEL_TOP_MIN, clear_above + WHEEL_GAP)) {
    r.moveTop(top);
    return r;
  }
  r.moveTopLeft(QPointF(DuelLayout::BOARD_RIGHT - WHEEL_GAP - wheel.width(),
                        std::max(WHEEL_TOP_MIN, button.top() - WHEEL_GAP - wheel.height())));
  return r;
}

void DuelEmotes::close_wheel() {
  if (!_wheel) return;
  DuelEmoteWheel* w = _wheel;
  // Cleared first so that wheel_open() is false at once, although the node still exists. Freeing
  // is queued, not immediate, because this can run inside a press handler of one of the wheel's
  // own buttons.
  _wheel = nullptr;
  w->set_visible(false);
  w->queue_free();
}

bool DuelEmotes::handle_key(const InputEvent& ev) {
  // Key repeats are dropped, otherwise holding the emote key would open and close the wheel over
  // and over.
  const bool fresh = (ev.is_key() || ev.type == InputEvent::Type::Action) && ev.pressed && !ev.echo;
  Stage* st = stage();
  if (!fresh || !st) return false;
  const InputMap& m = st->input_map();
  if (m.is_action(ev, "duel_emote")) {
    toggle_wheel();
    return true;
  }
  // With the wheel closed, cancel and the digits are not consumed and remain for the screen.
  if (!_wheel) return false;
  if (m.is_action(ev, "ui_cancel")) {
    close_wheel();
    return true;
  }
  // Main-row digits only: keypad keys carry InputEvent::KEYPAD and stay out of this range.
  if (ev.is_key() && ev.key >= Qt::Key_1 && ev.key <= Qt::Key_8) {
    // Key_1 is phrase 0 and Key_8 phrase 7. The key counts as consumed even if send refuses it,
    // and the upper key has to follow PHRASE_COUNT.
    send(ev.key - Qt::Key_1);
    return true;
  }
  return false;
}

// ---- the player's emotes ----

bool DuelEmotes::_cooling() const {
  // NEVER lets the first emote through: at time 0 the gap is already 100 s. The slack accepts a
  // gap of 1.1999995 s as the full 1.2.
  return now() - _last_emote + TIME_SLACK < COOLDOWN;
}

void DuelEmotes::send(int index) {
  close_wheel();
  if (_cooling() || index < 0 || index >= DuelEmoteLines::PHRASE_COUNT) return;
  // Stamped only for an accepted emote, so refused presses do not lengthen the wait.
  _last_emote = now();
  bubble(0, DuelEmoteLines::phrase(index));
  if (_sender) _sender(Record(index));
  _after_send(false);
}

void DuelEmotes::send_sticker(const std::string& id) {
  // The id may be a reference into the wheel's press handler; it stays valid for the rest of this
  // call because close_wheel only queues the freeing.
  close_wheel();
  if (_cooling() || id.empty()) return;
  _last_emote = now();
  bubble_sticker(0, id);
  if (_sender) _sender(Record(id));
  _after_send(true);
}

void DuelEmotes::_after_send(bool sticker) {
  // The answer ignores the automatic lines' gap and does not count as one of them.
  if (!_auto_on || !rival_talks()) return;
  // The draws come in a fixed order, first the roll, then the wait, then the sticker or line;
  // changing it changes what a seeded generator produces.
  const double roll = _rng.real();
  if (roll >= (sticker ? STICKER_REPLY_CHANCE : REPLY_CHANCE)) return;
  // A draw of 0.5 waits 1.0 + 0.5 * 0.8 = 1.4 s.
  const double wait = REPLY_DELAY + _rng.real() * REPLY_SPREAD;
  if (sticker) {
    const auto& pool = DuelEmoteLines::ANSWER_STICKERS();
    const std::string id(pool[_rng.below(static_cast<uint32_t>(pool.size()))]);
    _after(wait, [this, id] { bubble_sticker(1, id); });
  } else {
    const std::string line = _pick_line("reply");
    // The line is chosen now, but bubble() reads the setting again when the timer fires, so
    // switching emotes off in between silences it.
    _after(wait, [this, line] { bubble(1, line); });
  }
}

// ---- the rival's lines ----

std::string DuelEmotes::_pick_line(std::string_view situation) {
  const int pick = static_cast<int>(_rng.below(2));
  return DuelEmoteLines::line(situation, _style, pick);
}

void DuelEmotes::_auto(std::string_view situation) {
  // Written as a negated comparison so that a NaN speed is refused along with zero and negative
  // ones.
  if (!_auto_on || !rival_talks() || !_ctx || !(_ctx->speed > 0)) return;
  if (now() - _last_auto + TIME_SLACK < MIN_AUTO_GAP) return;
  const double roll = _rng.real();
  // A draw of 0.6 lets "pain" (0.65) through and stops "show" (0.55). A failed roll leaves
  // _last_auto alone, so the next event may try at once.
  if (roll > chance_of(situation)) return;
  // The gap runs from the scheduling, not from the moment the bubble appears AUTO_DELAY later.
  _last_auto = now();
  const std::string line = _pick_line(situation);
  _after(AUTO_DELAY, [this, line] { bubble(1, line); });
}

void DuelEmotes::greet() {
  _auto("greet");
}

void DuelEmotes::on_event(const FxEvent& e) {
  if (e.kind == "damage") {
    if (e.amount < BIG_DAMAGE) return;
    // The player field is the side that was hit: the rival complains about its own damage and
    // mocks the player's.
    if (e.player == 1) {
      _auto("pain");
    } else if (e.player == 0) {
      _auto("taunt");
    }
  } else if (e.kind == "summon") {
    // The card index is validated before card() is called with it.
    if (!_ctx || !_ctx->st || !_ctx->st->valid_card(e.card)) return;
    const DuelCard& c = _ctx->st->card(e.card);
    if (!c.data || !is_strong(c.data->level, c.data->atk)) return;
    _auto(c.owner == 1 ? "show" : "awe");
  } else if (e.kind == "lp") {
    _on_lp();
  }
}

void DuelEmotes::_on_lp() {
  if (!_ctx || !_ctx->st) return;
  const DuelState& d = *_ctx->st;
  // Each low-LP line is tried once per duel: the flag is set and the gap cleared before
  // the gate, whether or not the line then shows. The rival's comes first.
  if (!_rival_low && is_low(d.sides[1].lp)) {
    _rival_low = true;
    _last_auto = NEVER;
    _auto("low_me");
  } else if (!_player_low && is_low(d.sides[0].lp)) {
    // Reached only when the first branch is not taken. If both sides are low on the same event,
    // the rival's line is tried now and the player's on the next "lp" event.
    _player_low = true;
    _last_auto = NEVER;
    _auto("low_you");
  }
}

// ---- codes from a peer ----

void DuelEmotes::on_net_emote(const Record& code) {
  if (!rival_talks()) return;
  if (code.is_string()) {
    const std::string id = code.get<std::string>();
    // An id that belongs to no pack is dropped here, before a sticker is built from it.
    if (!Cosmetics::pack_of(id).empty()) bubble_sticker(1, id);
    return;
  }
  if (!code.is_number()) return;
  // The fraction is cut before the range check, so 3.9 shows phrase 3. NaN, infinity and
  // out-of-range values have to be refused before the cast, since converting them to int is
  // undefined.
  const double v = std::trunc(code.get<double>());
  if (!std::isfinite(v) || v < 0 || v >= DuelEmoteLines::PHRASE_COUNT) return;
  bubble(1, DuelEmoteLines::phrase(static_cast<int>(v)));
}

// ---- bubbles and delays ----

void DuelEmotes::bubble(int side, const std::string& text) {
  if (side == 1 && !rival_talks()) return;
  // Texts are translated here, so callers pass the Spanish source; sticker ids go to _show
  // unchanged.
  _show(side, ::tr(text), false);
}

void DuelEmotes::bubble_sticker(int side, const std::string& id) {
  if (side == 1 && !rival_talks()) return;
  _show(side, id, true);
}

void DuelEmotes::_show(int side, const std::string& content, bool sticker) {
  // side indexes both _bubbles and the context's LP labels, so it is checked before either.
  if (side != 0 && side != 1) return;
  auto& slot = _bubbles[static_cast<size_t>(side)];
  if (slot) {
    // One bubble per side: the older one goes at once.
    slot->set_visible(false);
    slot->queue_free();
  }
  const bool still = Access::reduce_motion() || !_ctx;
  auto* b = new DuelEmoteBubble(side, content, sticker, still, this);
  double top = 0;
  const Label* lp = _ctx ? _ctx->lp_labels[static_cast<size_t>(side)].data() : nullptr;
  // Converted from stage to layer coordinates, the space the bubble is placed in.
  if (lp) top = from_stage(lp->to_stage(QPointF(0, 0))).y();
  double rest_y = DuelEmoteBubble::top_for(lp ? &top : nullptr, sticker);
  if (side == 1) rest_y = std::max(rest_y, _clear_top);
  b->set_rest(QPointF(DuelEmoteBubble::X, rest_y));
  slot = b;
}

void DuelEmotes::_after(double seconds, std::function<void()> fn) {
  FrameLoop* loop = FrameLoop::instance();
  // Without a loop or outside the tree the action is dropped, not run at once.
  if (!loop || !is_inside_tree()) return;
  loop->after(
      seconds,
      [this, fn = std::move(fn)] {
        // Checked again when the timer fires, as the layer may have left the tree during the wait.
        if (is_inside_tree()) fn();
      },
      this);
}
