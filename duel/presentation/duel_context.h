#pragma once
// DuelContext: the members of the duel screen that the presentation classes read and write.
// The screen owns one (it derives from it or holds it) and passes it as the first argument
// of every static operation of DuelVisuals and of DuelChain's constructor. Nodes are held by
// QPointer, so a member whose widget has been freed reads as null; hooks the screen has not
// filled are empty and skipped. Counters start at 0 with each duel screen.
#include <QPointF>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "duel/rules/duel_constants.h"
#include "duel/rules/fx_event.h"
#include "engine/base/task.h"

class BoxContainer;
class CardView;
class ColorRect;
class Control;
class DuelCardNode;
class DuelChain;
class DuelFX;
class DuelPile;
class DuelState;
class DuelLog;
class Label;
class ScrollContainer;
class ShaderRect;
class Tween;

struct DuelContext {
  // ---- the screen and its pace ----
  /// The duel screen's root: the target of shakes and punches; "in the tree" is asked here.
  QPointer<Control> screen;
  /// Where the screen placed itself (the origin, or the touch centring offset).
  QPointF rest_pos{0, 0};
  /// The presentation speed factor (1.0 in every duel the game starts).
  double speed = 1.0;
  /// The duel (names, phase, turn player, cards).
  const DuelState* st = nullptr;

  // ---- the board ----
  /// Card uid → its node on the board or in a hand.
  std::unordered_map<CardRef, QPointer<DuelCardNode>> nodes;
  /// "%d:%s" (side, then "deck", "extra", "grave" or "banished") → its pile.
  std::map<std::string, QPointer<DuelPile>> piles;
  /// The particle and effect layer.
  QPointer<DuelFX> fxl;

  // ---- banner, log, toast ----
  QPointer<Control> banner;
  QPointer<Label> banner_label;
  QPointer<CardView> banner_view;
  QPointer<Label> banner_sub;
  /// The duel log in its scrolling box (the box may be null).
  QPointer<DuelLog> log;
  QPointer<ScrollContainer> log_scroll;
  QPointer<Label> toast;
  std::shared_ptr<Tween> toast_tween;

  // ---- counters of the presentation ----
  int draw_count = 0;
  bool damage_floated = false;
  int last_damage = 0;
  /// The card shown in the preview panel (NO_CARD for none).
  CardRef preview_c = NO_CARD;
  /// The screen's input mode; "pick" while the player picks cards on the board.
  std::string mode;

  // ---- life points, per side ----
  std::array<QPointer<Label>, 2> lp_labels;
  std::array<QPointer<ColorRect>, 2> lp_bars;
  std::array<double, 2> lp_shown{8000, 8000};
  std::array<int, 2> lp_max{8000, 8000};
  std::array<std::shared_ptr<Tween>, 2> low_tw;
  /// The player's low-LP vignette (drawing order 70) and its heartbeat.
  QPointer<Control> vignette;
  std::shared_ptr<Tween> vignette_beat;

  // ---- the chain ----
  QPointer<Control> chain_box;
  QPointer<BoxContainer> chain_list;
  QPointer<DuelChain> chain_fx;

  // ---- what the screen does for the presentation (empty: skipped) ----
  /// The board synchronisation; returns when its motion ends.
  std::function<Task<void>()> sync;
  /// Refreshes the status panel.
  std::function<void()> refresh_status;
  /// Updates the music intensity (kinds "lp", "turn" and "boss_phase").
  std::function<void()> update_music;
  /// The boss-phase announcement, awaited.
  std::function<Task<void>(const FxEvent&)> boss_phase_fx;
  /// Recomputes every node's stat strip.
  std::function<void()> refresh_stats;
  /// Shows a card in the preview panel.
  std::function<void(CardRef)> show_preview;
  /// The tutorial coach and the emotes layer are told every event (not awaited).
  std::function<void(const FxEvent&)> coach_event;
  std::function<void(const FxEvent&)> emotes_event;
  /// Emits the screen's end-turn signal (kind "end").
  std::function<void()> end_turn_pressed;
  /// Cancels a running pick as its "CANCELAR" button does (kind "end" in "pick" mode).
  std::function<void()> cancel_pick;
  /// The pile layout's place of a pile (top-left), used when the pile node is gone.
  std::function<QPointF(int side, const std::string& kind)> pile_pos;

  /// The pile of a side and kind, or null.
  DuelPile* pile(int side, const std::string& kind) const;
  /// The node of a card, or null.
  DuelCardNode* node_of(CardRef c) const;
  /// True while the screen hangs in the scene tree.
  bool in_tree() const;
};
