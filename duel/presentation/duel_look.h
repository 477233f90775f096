/*
 * Consists of compile-time constants alone, so no object is ever needed, and a changed figure
 * reaches every class that reads it. DuelChain, for one, takes its speed floor and the colour of a
 * rival's arrows from here.
 */
#pragma once
// DuelLook: the presentation's vocabulary in constant tables: durations at speed factor 1
// (the FIXED ones are never divided by it), colours, texts and the sound pitches. Every
// class of duel/presentation reads its figures here.
#include <array>
#include <string_view>

#include "engine/ui/color.h"
#include "kit/ui_style.h"

struct DuelLook {
  // ---- durations (s) ----
  static constexpr double BANNER_IN = 0.15;
  static constexpr double BANNER_OUT = 0.2;
  static constexpr double BANNER_POP = 0.22;
  static constexpr double BANNER_FACE_POP = 0.25;
  static constexpr double HOLD_TURN = 0.8;
  static constexpr double HOLD_PHASE = 0.3;
  static constexpr double HOLD_NEGATE = 0.7;
  // A text of 90 characters adds 90 / 150 = 0.6 s and holds for 1.45 s; from 165 characters on the
  // cap applies and the hold stays at 1.95 s.
  static constexpr double HOLD_CARD = 0.85;  // plus min(HOLD_CARD_MORE, chars / CHARS_PER_S)
  static constexpr double HOLD_CARD_MORE = 1.1;
  static constexpr double CHARS_PER_S = 150;
  static constexpr double WAIT_SET = 0.2;
  static constexpr double WAIT_FLIP = 0.3;
  static constexpr double WAIT_IGNITE = 0.35;
  static constexpr double WAIT_CHAIN_ADD = 0.35;
  static constexpr double WAIT_CHAIN_RESOLVE = 0.55;
  static constexpr double WAIT_DESTROY = 0.45;
  static constexpr double LP_COUNT = 0.5;
  static constexpr double FLOAT_POP = 0.25;
  static constexpr double FLOAT_RISE = 0.9;
  static constexpr double FLOAT_FADE_DELAY = 0.3;
  static constexpr double PUNCH_IN = 0.05;
  static constexpr double PUNCH_OUT = 0.25;
  static constexpr double LABEL_TINT_BACK = 0.5;
  static constexpr double LABEL_SCALE_BACK = 0.4;
  static constexpr double LOW_TEXT_DELAY = 0.7;
  static constexpr double FLY_TIME = 0.46;
  // FIXED: never divided by the speed factor.
  static constexpr double FIXED_FLASH = 0.35;
  static constexpr double FIXED_SHAKE_SETTLE = 0.04;
  static constexpr double FIXED_TOAST_FADE = 0.5;
  static constexpr double FIXED_TOAST_HOLD = 1.8;
  static constexpr double FIXED_BLINK = 0.45;
  static constexpr double FIXED_NAME_SLAM = 0.35;
  static constexpr double FIXED_COIN_STILL = 0.1;
  // A speed factor, not a time, unlike its neighbours. DuelChain divides by the speed or by this,
  // whichever is larger, so it must stay above zero.
  static constexpr double MIN_BADGE_SPEED = 0.1;

  // ---- colours ----
  static constexpr Color DAMAGE = Color::hex(0xff7a6a);
  static constexpr Color HEAL = Color::hex(0x7fd69a);
  static constexpr Color HEAL_FX = Color::hex(0x7fe0a0);
  static constexpr Color HEAL_PULSE = Color::hex(0x9dffbf);
  static constexpr Color LOSS_PULSE = Color::hex(0xff8a7a);
  static constexpr Color LOW_TEXT = Color::hex(0xff5a4a);
  static constexpr Color LOW_BLINK = Color(1.0f, 0.45f, 0.4f);
  static constexpr Color BAND_GREEN = Color::hex(0x5fcf80);
  static constexpr Color BAND_AMBER = Color::hex(0xf0b429);
  static constexpr Color BAND_RED = Color::hex(0xee4b3e);
  // DuelChain uses it for arrows that lead into a link of player 1. The numbered badges have a red
  // of their own, so a change here leaves them as they are.
  static constexpr Color RIVAL_LINK = Color::hex(0xff9a7a);
  // An alias that follows the interface's light gold. The player's chain arrows read
  // UI::GOLD_LIGHT directly, so giving this another value does not recolour them.
  static constexpr Color NO_ATTRIBUTE = UI::GOLD_LIGHT;
  static constexpr Color VIGNETTE_RED = Color(0.85f, 0.05f, 0.05f);

  // ---- life points ----
  static constexpr int LOW_LP = 2000;
  static constexpr int BIG_BLOW = 2000;
  static constexpr double LP_BAR_WIDTH = 238;
  static constexpr double LP_BAR_HEIGHT = 14;

  // ---- texts (Spanish sources, translated when shown) ----
  static constexpr const char* TURN_LINE = "── %s ──";
  // The number comes before the name, and the arguments must follow that order and those types: 3
  // and "ANA" give "TURNO 3  ·  ANA". A translation has to keep both placeholders.
  static constexpr const char* TURN_TEXT = "TURNO %d  ·  %s";
  static constexpr const char* YOUR_TURN = "TU TURNO";
  static constexpr const char* TURN_OF = "TURNO DE %s";
  static constexpr const char* NEGATED = "¡ANULADO!";
  static constexpr const char* PEEK_TITLE = "Carta superior de tu Deck";
  static constexpr const char* LOW_LP_TEXT = "¡VIDA BAJA!";
  static constexpr const char* BATTLE_PHASE = "FASE DE BATALLA";
  static constexpr const char* MAIN2_PHASE = "FASE PRINCIPAL 2";
  static constexpr const char* END_PHASE = "FASE FINAL";
};
