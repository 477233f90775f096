#pragma once
// DuelEmotes: the emote layer of one duel screen, a full-screen control above the board
// (draw order 65) that takes no mouse input itself. It owns the emote button it makes for
// the screen's right column, the emote wheel while open and one speech bubble per side
// (0 the player, 1 the rival). The player sends one of eight phrases or a sticker of the
// loadout, from the wheel or by the main-row digits 1 to 8 while it is open, at most one
// each COOLDOWN; the sender hook (the online duel sets it) passes what was sent on as its
// emote code. The computer rival talks in its style's voice: it greets, sometimes answers
// the player, comments on big battle damage, strong summons and low life points, never
// more often than MIN_AUTO_GAP apart and never with automatic lines off (the tutorial and
// online duels) or with the setting "emotes" off. Codes a peer sent show as the rival's
// bubble. Times are the frame loop's; delayed lines are timers that run only while the
// layer is still in the tree, and the generator can be seeded by tests.
#include <QPointer>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "duel/screen/duel_emote_bubble.h"
#include "duel/screen/duel_emote_wheel.h"
#include "engine/base/record.h"
#include "engine/base/rng.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"

struct DuelContext;
struct FxEvent;
struct InputEvent;

class DuelEmotes : public Control {
  Q_OBJECT
 public:
  static constexpr double COOLDOWN = 1.2;
  static constexpr double MIN_AUTO_GAP = 7.0;
  static constexpr int BIG_DAMAGE = 1500;
  static constexpr int STRONG_LEVEL = 7, STRONG_ATK = 2500;
  static constexpr int LOW_LP = 2000;
  static constexpr double AUTO_DELAY = 0.5;
  static constexpr double REPLY_CHANCE = 0.6, STICKER_REPLY_CHANCE = 0.5;
  static constexpr double REPLY_DELAY = 1.0, REPLY_SPREAD = 0.8;
  /// The wheel's least top and its gap above the emote button.
  static constexpr double WHEEL_TOP_MIN = 8, WHEEL_GAP = 6;
  /// The times of the last emote and automatic line before any (the first always passes).
  static constexpr double NEVER = -100;

  explicit DuelEmotes(Node* parent = nullptr);

  // ---- what the duel screen calls ----
  /// Keeps the duel context (may be null), the rival's style (an unknown one speaks as
  /// "equilibrado") and whether the rival talks on its own.
  void setup(DuelContext* ctx, const std::string& style, bool auto_lines);
  /// The emote button ("EMOTES   [key]"): no keyboard focus, toggles the wheel. Unparented.
  Button* make_button();
  /// The lowest edge, in this layer's coordinates, of what the wheel must leave visible in
  /// the column above the button (the screen's card facts and chain box); unset = none.
  std::function<double()> keep_clear_above;
  /// Where the wheel opens: over the column just above the button when it clears
  /// `clear_above` there, else beside the column at the board's right edge at the same height
  /// (above the hand), never above the screen's top.
  static QRectF wheel_place(QSizeF wheel, const QRectF& button, double clear_above);
  /// Offered the screen's unhandled input first; true when consumed.
  bool handle_key(const InputEvent& ev);
  /// The rival's opening line (once, before the first-player banner).
  void greet();
  /// Every presentation event, before its animation; returns at once.
  void on_event(const FxEvent& e);
  /// A code a peer sent: a whole number 0..7 is a phrase, a text a sticker id of any
  /// pack; anything else, and everything with the setting off, shows nothing.
  void on_net_emote(const Record& code);
  /// The same as on_net_emote.
  void show_remote(const Record& code) { on_net_emote(code); }
  /// Called with the phrase index (a number) or the sticker id (a text) of every emote the
  /// player sends; empty offline.
  void set_sender(std::function<void(const Record& code)> sender) { _sender = std::move(sender); }
  /// The rival's bubbles start no higher than y (a line across the top of the board, such as
  /// the online heads-up line, stays clear).
  void keep_below(double y) { _clear_top = y; }

  // ---- the layer's own operations (public for tests) ----
  void toggle_wheel();
  void close_wheel();
  bool wheel_open() const { return _wheel != nullptr; }
  DuelEmoteWheel* wheel() const { return _wheel; }
  /// Sends phrase i (refused within COOLDOWN or outside 0..7; the wheel closes anyway).
  void send(int index);
  /// Sends a sticker (refused within COOLDOWN; the wheel closes anyway).
  void send_sticker(const std::string& id);
  /// Shows a text (a Spanish source, translated here) as the side's bubble.
  void bubble(int side, const std::string& text);
  void bubble_sticker(int side, const std::string& id);
  /// The setting "emotes" (default on).
  static bool rival_talks();
  /// The side's current bubble, or null.
  DuelEmoteBubble* bubble_of(int side) const;
  Button* button() const { return _button; }
  const std::string& style() const { return _style; }
  bool auto_lines() const { return _auto_on; }
  /// Seeds the generator (tests).
  void seed(uint64_t s) { _rng.seed(s); }
  /// The frame loop's time in seconds.
  static double now();
  /// True for a summon the rival comments on: printed level 7 or more, or ATK 2500 or more.
  static bool is_strong(int level, int atk);
  /// True for 1..2000 LP.
  static bool is_low(int lp);

 protected:
  void entered() override;

 private:
  /// Schedules a line of the situation when every gate and the situation's roll pass.
  void _auto(std::string_view situation);
  void _after(double seconds, std::function<void()> fn);
  void _show(int side, const std::string& content, bool sticker);
  void _after_send(bool sticker);
  bool _cooling() const;
  void _on_lp();
  std::string _pick_line(std::string_view situation);

  DuelContext* _ctx = nullptr;
  double _clear_top = 0;
  std::string _style = "equilibrado";
  bool _auto_on = true;
  Rng _rng;
  QPointer<Button> _button;
  QPointer<DuelEmoteWheel> _wheel;
  std::array<QPointer<DuelEmoteBubble>, 2> _bubbles;
  double _last_emote = NEVER, _last_auto = NEVER;
  bool _rival_low = false, _player_low = false;
  std::function<void(const Record&)> _sender;
};
