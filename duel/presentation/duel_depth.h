#pragma once
// DuelDepth: the duel scene's layers as one table of depths (z among the duel screen's
// children), lowest first. Every part of the duel that places a layer or raises a card takes
// its depth from here; layers that share a depth never show together or do not overlap. The
// aura and effect layers keep the depth their own classes give them on entry, named here.
#include "render/aura_layer.h"
#include "fx/duel_fx.h"

class DuelDepth {
 public:
  /// The mats, slots, piles, panels and every card at rest; a hand card adds its place in
  /// the fan (0, 1, 2, ...), so the fan overlaps from left to right.
  static constexpr int BOARD = 0;
  /// A card attacking without an entrance.
  static constexpr int ATTACKER = 20;
  /// The auras around the player's (and an online rival's) cards.
  static constexpr int AURA = AuraLayer::Z;
  /// The chain's arrows and links.
  static constexpr int CHAIN = 40;
  /// The banner that shows a card or a phase over the board.
  static constexpr int BANNER = 50;
  /// A card flung to its pile when destroyed.
  static constexpr int FLUNG_CARD = 60;
  /// Texts floating up from the life points.
  static constexpr int FLOAT_TEXT = 60;
  /// The turn's action panels.
  static constexpr int TURN_PANEL = 60;
  /// The emote bubbles and wheel.
  static constexpr int EMOTES = 65;
  /// The coin toss.
  static constexpr int COIN = 70;
  /// The red vignette of low life points.
  static constexpr int LOW_VIGNETTE = 70;
  /// The darkening behind a great entrance.
  static constexpr int ENTRANCE_DARK = 80;
  /// The particle effects.
  static constexpr int FX = DuelFX::Z;
  /// A card attacking with an entrance.
  static constexpr int ENTRANCE_ATTACKER = 90;
  /// The online duel's status row.
  static constexpr int ONLINE_HUD = 90;
  /// The card of a great entrance, over its darkening.
  static constexpr int ENTRANCE_CARD = 95;
  /// The name of a great entrance's card.
  static constexpr int ENTRANCE_NAME = 100;
  /// The duel's modal dialogs (pause, choices, confirmations).
  static constexpr int MODAL = 100;
  /// The tutorial's coach.
  static constexpr int COACH = 150;
  /// The versus splash before the duel.
  static constexpr int VERSUS = 300;
  /// The result panel at the end.
  static constexpr int RESULT = 400;
  /// A card zoomed to full size.
  static constexpr int ZOOM = 400;
  /// The toast over the online result panel.
  static constexpr int RESULT_TOAST = RESULT + 1;
};
