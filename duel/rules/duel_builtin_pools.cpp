// The target pools of the built-in effects, computed afresh from the board at every ask.
#include "cards/card_data.h"
#include "duel/rules/duel_state.h"

// Face-down monsters never enter this pool, so the effects that draw on it cannot pick or sweep
// them.
std::vector<CardRef> DuelState::_foe_faceup(int p) const {
  std::vector<CardRef> out;
  for (CardRef m : monsters_of(opp(p)))
    if (card(m).face_up) out.push_back(m);
  return out;
}

// Compares the printed DEF in the card data, not temp_def or perm_def. The strict test keeps the
// first card on a tie: 1200, 1800, 1800 gives the second. NO_CARD when the foe has no face-up
// monster.
CardRef DuelState::_strongest_def_foe(int p) const {
  CardRef best = NO_CARD;
  for (CardRef m : _foe_faceup(p))
    if (!best || card(m).data->def > card(best).data->def) best = m;
  return best;
}

// Ranks by atk_of rather than by the printed value; a tie again keeps the first monster met.
CardRef DuelState::_weakest_foe(int p) const {
  CardRef best = NO_CARD;
  for (CardRef m : _foe_faceup(p))
    if (!best || atk_of(m) < atk_of(best)) best = m;
  return best;
}

// Leaves c out so that a sweeping spell neither counts nor destroys itself.
std::vector<CardRef> DuelState::_other_spelltraps(CardRef c) const {
  std::vector<CardRef> out;
  for (CardRef x : all_spelltraps_list())
    if (x != c) out.push_back(x);
  return out;
}

std::vector<CardRef> DuelState::_recover_pool(int p) const {
  std::vector<CardRef> out;
  for (CardRef g : sides[static_cast<size_t>(p)].grave)
    if (card(g).is_monster() && card(g).data->frame != Frame::FUSION) out.push_back(g);
  return out;
}

// Reads both graveyards and, unlike _recover_pool, also leaves out Ritual monsters.
std::vector<CardRef> DuelState::_revive_pool() const {
  std::vector<CardRef> out;
  for (int p : side_order())
    for (CardRef g : sides[static_cast<size_t>(p)].grave) {
      const DuelCard& d = card(g);
      if (d.is_monster() && d.data->frame != Frame::FUSION && d.data->frame != Frame::RITUAL) out.push_back(g);
    }
  return out;
}

std::vector<CardRef> DuelState::_attack_position_monsters(int p) const {
  std::vector<CardRef> out;
  for (CardRef m : monsters_of(p))
    if (card(m).face_up && !card(m).defense) out.push_back(m);
  return out;
}
