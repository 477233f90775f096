#pragma once
// DuelVisuals: the presentation director. Static operations, no state of their own: each
// takes the duel screen's context first and turns one rules event (`fx`) into what the
// player sees and hears, returning when the awaited part of the rendering ends, so the
// presentation sets the pace of the duel. Particles, flashes, floating numbers and small
// card motions are not awaited. Durations are given at speed factor 1 and divided by the
// context's `speed` unless DuelLook lists them as fixed; a factor of 0 or less makes every
// scaled duration 0. `anim_on` gates motion and scaling, never waits or banners. Effects ask
// `Gfx` and `Access` at each use. The operations are split by concern over
// duel_visuals.cpp (dispatch, pacing, statistics, simple kinds), duel_visuals_show.cpp
// (banners, floating text, log, toast, flash, shake, punch, colours and places),
// duel_visuals_lp.cpp (life points and the low-LP warning), duel_visuals_battle.cpp
// (summons, entrances, attacks, destruction, flights to a pile) and
// duel_visuals_table.cpp (coin toss and chain).
#include <QPointF>
#include <memory>
#include <string>

#include "duel/presentation/duel_context.h"
#include "duel/rules/fx_event.h"
#include "engine/base/task.h"
#include "engine/ui/color.h"
#include "engine/ui/tween.h"

class DuelCard;
class DuelCardNode;
class Node;
class Tween;

class DuelVisuals {
 public:
  // ---- dispatch and pacing ----
  /// Renders one event; returns when its awaited part ends.
  static Task<void> fx(DuelContext& ds, const DuelState& d, FxEvent e);
  /// Waits seconds ÷ speed; at once when the screen is not in the tree.
  static Task<void> wait(DuelContext& ds, double seconds);
  /// A duration at speed factor 1 in the context's pace.
  static double scaled(const DuelContext& ds, double seconds);
  /// Reduced motion off and duel animations on.
  static bool anim_on();
  /// Raises the statistics an event counts (every event, every duel).
  static void count_stats(const DuelContext& ds, const FxEvent& e);
  /// The counters an event raises as {name, amount} (what count_stats adds).
  static std::vector<std::pair<std::string, int>> stats_of(const DuelState& d, const FxEvent& e);
  /// The banner title of a phase event for the turn player (looked up), "" when it is not
  /// announced.
  static std::string phase_title(int phase, int turn_player);
  /// Upper case of a name (every letter, accented ones too).
  static std::string upper(const std::string& text);
  /// Pitch of the n-th draw sound (n counts from 1).
  static double draw_pitch(int n);
  /// Pitch of the sound of chain link n: rising from 0.9 by 0.06 a link, at most 1.2.
  static double chain_pitch(int n);

  // ---- banners, texts, flashes, motion of the screen ----
  /// A text banner (title at y 320), held `hold` s between its fades.
  static Task<void> banner_text(DuelContext& ds, const std::string& text, double hold);
  /// A card banner: its face, the title (the card's name when empty), the effect text on request.
  static Task<void> banner_card(DuelContext& ds, CardRef c, const std::string& text,
                                bool show_effect = false);
  /// Pops, fades in, holds and fades out the banner layer; at once off the tree.
  static Task<void> banner_run(DuelContext& ds, double hold);
  /// Hold of a card banner with a sub-text of that many characters.
  static double card_hold(int characters);
  /// A rising, fading text at a side's LP (not awaited).
  static void float_text(DuelContext& ds, int side, const std::string& text, Color color);
  /// Size of a floating text: 30 + |n| ÷ 150 limited to 30..56.
  static int float_size(const std::string& text);
  /// Appends one line to the log and follows it.
  static void log_add(DuelContext& ds, const std::string& text);
  /// Shows a toast, replacing the last; it fades on fixed time.
  static void toast_msg(DuelContext& ds, const std::string& msg, double seconds = 1.8);
  /// Tints a card's body and fades back to white (fixed 0.35 s).
  static void flash(DuelContext& ds, CardRef c, Color color);
  /// Six shrinking random offsets about the resting position, then a fixed settle.
  static void shake(DuelContext& ds, double amount, double duration);
  /// Scales the screen about its centre and springs back.
  static void punch(DuelContext& ds, double amount = 0.025);
  /// A card's centre in the effect layer's coordinates.
  static QPointF center_of(const DuelContext& ds, CardRef c);
  /// The frame colour of a card's face.
  static Color card_color(const DuelContext& ds, CardRef c);
  /// The spell or trap effect of a card's kind at a point (attribute effects on).
  static void spell_fx(DuelContext& ds, CardRef c, QPointF p);
  /// "FIRE", ..., or "".
  static std::string attr_of(const DuelContext& ds, CardRef c);
  /// The attack effect of a monster's attribute at a point.
  static void attr_fx(DuelContext& ds, CardRef c, QPointF p, double power = 1.0);
  /// The attribute colour of a monster (pale gold without one).
  static Color attr_color(const DuelContext& ds, CardRef c);
  /// One-step tween of a node's property on the screen (not awaited): "modulate:a" (or
  /// "alpha"), "modulate", "position" or "scale"; null for another name or no node.
  static std::shared_ptr<Tween> create_tween_on(Node* n, const std::string& property,
                                                const Tween::Value& to, double duration);

  // ---- life points ----
  /// One "lp" event: sound, float, particles, flash, shake, count, low band.
  static Task<void> fx_lp(DuelContext& ds, const FxEvent& e);
  /// Counts a side's number to the target in 0.5 s.
  static Task<void> tween_lp(DuelContext& ds, int side, double target);
  /// Sets a side's number, bar width and band colour at once.
  static void update_lp_display(DuelContext& ds, double value, int side);
  /// Starts or stops a side's low-LP warning (sound only on entry by a loss).
  static void update_low_lp(DuelContext& ds, int side, int lp, bool lost);
  /// Creates, re-tunes or removes the player's vignette by band.
  static void low_vignette(DuelContext& ds, int lp, bool active);
  /// Tints a side's number (and pops it with motion on), unless it blinks.
  static void pulse_label(DuelContext& ds, int side, Color color);
  /// Where the effects of a side's LP change aim.
  static QPointF lp_center(const DuelContext& ds, int side);
  /// Band colour of a bar ratio.
  static Color band_color(double ratio);
  /// Peak and beat of the vignette for player 0's LP (peak 0 outside the low band).
  static std::pair<double, double> vignette_band(int lp);
  /// Shake of a loss: −delta ÷ 250 limited to 3..14.
  static double loss_shake(int delta);

  // ---- summons, attacks, destruction ----
  /// One "summon" event by kind of summon.
  static Task<void> fx_summon(DuelContext& ds, const FxEvent& e);
  /// 0, 1 or 2 from the printed ATK and level (forced: 2000 ATK is enough).
  static int entrance_tier(const DuelCard* c, bool forced = false);
  /// The entrance of a tier-1 or tier-2 monster at a point.
  static Task<void> entrance(DuelContext& ds, CardRef c, QPointF p, bool forced = false);
  /// The landing bounce of a summoned card's body.
  static void land(DuelContext& ds, CardRef c, double strength = 1.0);
  /// The edge-on turn of a card's body.
  static void flip_turn(DuelContext& ds, CardRef c);
  /// The attack of a by its tier onto t (NO_CARD: a direct attack).
  static Task<void> anim_attack(DuelContext& ds, CardRef a, CardRef t);
  /// Shatter, red glow and swell of a destroyed card, then 0.45 s.
  static Task<void> fx_destroy(DuelContext& ds, CardRef c);
  /// Starts the flight of a leaving node to its pile; the caller awaits the tween.
  static std::shared_ptr<Tween> fly_to_pile(DuelContext& ds, DuelCardNode* node, int side,
                                            const std::string& kind);
  static constexpr double ROW_OPP_MON = 178;
  static constexpr double ROW_PL_MON = 294;

  // ---- coin toss and chain ----
  /// The coin toss layer: coins thrown and landed, the outcome, the waits.
  static Task<void> coin_toss(DuelContext& ds, const FxEvent& e);
  /// The outcome text and whether it counts as good (2h ≥ n).
  static std::string coin_outcome(const std::vector<bool>& results, Color* color = nullptr);
  /// A new chain link: list entry, box, overlay.
  static void chain_add(DuelContext& ds, const ChainLink& link, int index);
  /// Marks and removes a resolving link (0.55 s while two or more show).
  static Task<void> chain_resolve(DuelContext& ds, int index);
  /// The chain ended: list, box and overlay emptied.
  static void chain_clear(DuelContext& ds);

 private:
  static const DuelCard* _card(const DuelContext& ds, CardRef c);
  static Task<void> _sync(DuelContext& ds);
  static Task<void> _render(DuelContext& ds, const FxEvent& e);
  static Task<void> _activate(DuelContext& ds, const FxEvent& e);
  static Task<void> _entrance_tier2(DuelContext& ds, CardRef c, QPointF p, Color k);
  static void _attack_impact(DuelContext& ds, CardRef a, CardRef t, int tier, QPointF d,
                             QPointF hit);
};
