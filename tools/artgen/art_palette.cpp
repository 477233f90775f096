/*
 * Keeps the colours of each attribute and race in two constant tables and offers small helpers to
 * blend and adjust them. The lookups scan a table for the enum value and fall back to its first
 * row, so callers always get a usable set. The helpers return new colours and leave their
 * arguments alone, so the shared tables are never changed.
 */
#include "tools/artgen/art_palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Sky top, sky at the horizon, far layer, ground, light, motes, creature tint.
const std::array<std::pair<Attribute, Palette>, 7> PALETTES = {{
    {Attribute::NONE,
     {QColor(0x2a2c38), QColor(0x6a6f7a), QColor(0x3d404c), QColor(0x24252c), QColor(0xd8dce8),
      QColor(0xc8ccd8), QColor(0x8a90a0)}},
    {Attribute::DARK,
     {QColor(0x0c0618), QColor(0x3a1f5c), QColor(0x1d1030), QColor(0x120a1c), QColor(0xb08cff),
      QColor(0xc6a4ff), QColor(0x6a3fa0)}},
    {Attribute::LIGHT,
     {QColor(0x6f8fc8), QColor(0xfff0c0), QColor(0xc8c4d8), QColor(0xb89a60), QColor(0xfff6d0),
      QColor(0xfff2a8), QColor(0xe0c04a)}},
    {Attribute::EARTH,
     {QColor(0x4a3a2a), QColor(0xc89a5a), QColor(0x7a5a3a), QColor(0x4a3520), QColor(0xffd89a),
      QColor(0xe8c08a), QColor(0x8a6a3a)}},
    {Attribute::WATER,
     {QColor(0x06203e), QColor(0x2f7fc0), QColor(0x0f3c66), QColor(0x0a2a48), QColor(0xa0e0ff),
      QColor(0xc8f0ff), QColor(0x2f7fc0)}},
    {Attribute::FIRE,
     {QColor(0x2a0806), QColor(0xe0602a), QColor(0x5a1a10), QColor(0x2a0c08), QColor(0xffc070),
      QColor(0xffb050), QColor(0xd4492a)}},
    {Attribute::WIND,
     {QColor(0x3a7a8a), QColor(0xd0f0d8), QColor(0x7ab09a), QColor(0x3a6a4a), QColor(0xf0fff0),
      QColor(0xe8fff0), QColor(0x4aa86a)}},
}};

// Body, belly, accent: the race's own colouring before the attribute tint.
const std::array<std::pair<Race, Skin>, 21> SKINS = {{
    {Race::NONE, {QColor(0x807870), QColor(0xb0a898), QColor(0xd4af37)}},
    {Race::DRAGON, {QColor(0x8a3a2a), QColor(0xe0b070), QColor(0xf0d060)}},
    {Race::SPELLCASTER, {QColor(0x3a3a8a), QColor(0xe8d0b0), QColor(0xf0c040)}},
    {Race::WARRIOR, {QColor(0x8a8a98), QColor(0x6a4a3a), QColor(0xd04030)}},
    {Race::BEAST, {QColor(0x8a6a4a), QColor(0xd0b090), QColor(0xf0e0c0)}},
    {Race::WINGED_BEAST, {QColor(0x6a5a48), QColor(0xe8dcc0), QColor(0xf0a030)}},
    {Race::FIEND, {QColor(0x5a1a2a), QColor(0x8a3a44), QColor(0xff4030)}},
    {Race::ZOMBIE, {QColor(0x6a7a5a), QColor(0x4a3a4a), QColor(0xa0ff80)}},
    {Race::MACHINE, {QColor(0x7a8490), QColor(0x3a4048), QColor(0x40e0ff)}},
    {Race::AQUA, {QColor(0x3a8aa0), QColor(0xb0e8e0), QColor(0xf0f8ff)}},
    {Race::PYRO, {QColor(0xd0501a), QColor(0xffd040), QColor(0xfff0a0)}},
    {Race::PLANT, {QColor(0x3a7a30), QColor(0x9ac860), QColor(0xf070a0)}},
    {Race::ROCK, {QColor(0x7a7468), QColor(0x4a463e), QColor(0xa0d0ff)}},
    {Race::FAIRY, {QColor(0xd894bc), QColor(0xfff0f0), QColor(0x90e0ff)}},
    {Race::REPTILE, {QColor(0x4a7a3a), QColor(0xd8d090), QColor(0xf0c020)}},
    {Race::INSECT, {QColor(0x3a5a2a), QColor(0x9a8a30), QColor(0x70f0c0)}},
    {Race::THUNDER, {QColor(0x3a4a8a), QColor(0xa0b0e0), QColor(0xfff060)}},
    {Race::DINOSAUR, {QColor(0x6a7a3a), QColor(0xd0c090), QColor(0xd06030)}},
    {Race::FISH, {QColor(0x2a6aa0), QColor(0xe0f0f0), QColor(0xf0a040)}},
    {Race::SEA_SERPENT, {QColor(0x1a5a6a), QColor(0xc0d8a0), QColor(0x60f0e0)}},
    {Race::BEAST_WARRIOR, {QColor(0x9a6a3a), QColor(0xe0c8a0), QColor(0xc03a2a)}},
}};

}  // namespace

// An attribute without a row gets the NONE colours, which is why NONE has to stay first in the
// table.
const Palette& ArtPalette::of(Attribute a) {
  // The loop binds by reference, so the result refers to the table itself and stays valid after
  // the call. Iterating over copies would return a reference to a dead local.
  for (const auto& [key, pal] : PALETTES)
    if (key == a) return pal;
  return PALETTES[0].second;
}

// Works like of: the NONE row must stay first as the fallback, and the result refers into the
// table.
const Skin& ArtPalette::skin(Race r) {
  for (const auto& [key, sk] : SKINS)
    if (key == r) return sk;
  return SKINS[0].second;
}

QColor ArtPalette::mix(const QColor& a, const QColor& b, double t) {
  // Without the clamp, a t outside 0 to 1 could push a channel out of 0..255, and QColor would
  // then be invalid.
  t = std::clamp(t, 0.0, 1.0);
  // Rounds to the nearest step instead of cutting off: from 0 to 255 at t = 0.5 gives 127.5, so
  // 128.
  auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                m(a.alpha(), b.alpha()));
}

QColor ArtPalette::turn(const QColor& c, double degrees, double value) {
  float h = 0, s = 0, v = 0, al = 0;
  c.getHsvF(&h, &s, &v, &al);
  // Qt reports the hue of a grey as -1. Its saturation is 0, so hue 0 gives the same grey and
  // keeps the sum below in range.
  if (h < 0) h = 0;
  // fmod keeps the sign of its first argument, so the added 1.0 makes turns down to -360 degrees
  // come out positive: hue 0.1 turned by -90 gives 0.1 - 0.25 + 1 = 0.85.
  double nh = std::fmod(h + degrees / 360.0 + 1.0, 1.0);
  // Value is capped at 1, so brightening 0.8 by 1.5 gives full value, not an invalid colour.
  // Saturation and alpha pass through unchanged.
  return QColor::fromHsvF(static_cast<float>(nh), s,
                          static_cast<float>(std::clamp(v * value, 0.0, 1.0)), al);
}

// Replaces the alpha and does not scale it, so any transparency c already had is lost. Values
// outside 0..255 are clamped.
QColor ArtPalette::alpha(const QColor& c, int a) {
  QColor out = c;
  out.setAlpha(std::clamp(a, 0, 255));
  return out;
}

// QColor reads the number as 0xRRGGBB and makes it fully opaque, here and in the functions below;
// transparency has to be added through alpha.
QColor ArtPalette::fusion() {
  return QColor(0x8b52b0);
}
QColor ArtPalette::ritual() {
  return QColor(0x3f78bf);
}
QColor ArtPalette::spell() {
  return QColor(0x1f9a7c);
}
QColor ArtPalette::trap() {
  return QColor(0xb03a74);
}
QColor ArtPalette::gold() {
  return QColor(0xd4af37);
}
