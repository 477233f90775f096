#pragma once
// FieldBoost: the built-in field spells and the attributes they raise and lower. A face-up
// field spell gives every monster on the rows of the raised attribute UP ATK and takes DOWN
// ATK from those of the lowered one. The rules apply it; the computer players weigh it.
#include "cards/card_enums.h"

struct FieldBoost {
  const char* effect;
  Attribute up;    // gains UP ATK
  Attribute down;  // loses DOWN ATK
  static constexpr int UP = 300;
  static constexpr int DOWN = 200;
};

/// The built-in field spells, by effect id.
inline constexpr FieldBoost FIELD_BOOSTS[] = {
    {"field_fire_up", Attribute::FIRE, Attribute::WATER},
    {"field_water_up", Attribute::WATER, Attribute::FIRE},
    {"field_light_up", Attribute::LIGHT, Attribute::DARK},
    {"field_dark_up", Attribute::DARK, Attribute::LIGHT},
    {"field_earth_up", Attribute::EARTH, Attribute::WIND},
};
