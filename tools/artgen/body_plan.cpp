/*
 * Maps a race to the function that draws it, through a constant table searched from the front.
 */
#include "tools/artgen/body_plan.h"

// The size is part of the type, here and in the class: a new race needs it raised in both, and a
// size larger than the list would leave null functions at the end.
const std::array<std::pair<Race, BodyPlan::Draw>, 21> BodyPlan::PLANS = {{
    {Race::NONE, &BodyPlan::wisp},
    {Race::DRAGON, &BodyPlan::dragon},
    {Race::SPELLCASTER, &BodyPlan::spellcaster},
    {Race::WARRIOR, &BodyPlan::warrior},
    {Race::BEAST, &BodyPlan::beast},
    {Race::WINGED_BEAST, &BodyPlan::winged_beast},
    {Race::FIEND, &BodyPlan::fiend},
    {Race::ZOMBIE, &BodyPlan::zombie},
    {Race::MACHINE, &BodyPlan::machine},
    {Race::AQUA, &BodyPlan::aqua},
    {Race::PYRO, &BodyPlan::pyro},
    {Race::PLANT, &BodyPlan::plant},
    {Race::ROCK, &BodyPlan::rock},
    {Race::FAIRY, &BodyPlan::fairy},
    {Race::REPTILE, &BodyPlan::reptile},
    {Race::INSECT, &BodyPlan::insect},
    {Race::THUNDER, &BodyPlan::thunder},
    {Race::DINOSAUR, &BodyPlan::dinosaur},
    {Race::FISH, &BodyPlan::fish},
    {Race::SEA_SERPENT, &BodyPlan::sea_serpent},
    {Race::BEAST_WARRIOR, &BodyPlan::beast_warrior},
}};

// A race without an entry gets the wisp, so callers never receive null from a fully filled table.
BodyPlan::Draw BodyPlan::of(Race race) {
  for (const auto& [key, draw] : PLANS)
    if (key == race) return draw;
  return &BodyPlan::wisp;
}
