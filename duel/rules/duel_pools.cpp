// The pools that ritual and fusion spells take from, and the target queries shared with
// spell activation.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"

// The first match in hand order wins, so with two copies of the monster the one nearer the front
// is returned. NO_CARD means that the hand does not hold it.
CardRef DuelState::ritual_target(int p, CardRef spell) const {
  const std::string& want = card(spell).data->ritual_id;
  for (CardRef c : sides[static_cast<size_t>(p)].hand) {
    const DuelCard& d = card(c);
    if (d.data && d.data->id == want && d.is_monster() && d.data->frame == Frame::RITUAL) return c;
  }
  return NO_CARD;
}

// Hand monsters come before field monsters, and _default_pick takes options from the front. The
// excluded card is dropped from the hand part only.
std::vector<CardRef> DuelState::_ritual_pool(int p, CardRef exclude) const {
  std::vector<CardRef> out;
  for (CardRef c : sides[static_cast<size_t>(p)].hand)
    if (c != exclude && card(c).is_monster()) out.push_back(c);
  auto field = monsters_of(p);
  out.insert(out.end(), field.begin(), field.end());
  return out;
}

// Picks one card per listed material, or returns an empty plan when one is missing. The order of
// places decides between equal copies: the hand is used first to spare the field, but with no free
// slot the field comes first, because a monster must leave to make room.
std::vector<CardRef> DuelState::_fusion_plan(int p, CardRef f) const {
  const bool full = free_monster_slot(p) < 0;
  std::vector<CardRef> places;
  auto field = monsters_of(p);
  const auto& hand = sides[static_cast<size_t>(p)].hand;
  if (full) {
    places = field;
    places.insert(places.end(), hand.begin(), hand.end());
  } else {
    places = hand;
    places.insert(places.end(), field.begin(), field.end());
  }
  std::vector<CardRef> plan;
  for (const std::string& id : card(f).data->materials) {
    auto it = std::find_if(places.begin(), places.end(), [&](CardRef c) {
      // A card already in the plan is passed over, so a fusion that lists the same id twice needs
      // two separate copies.
      return card(c).data && card(c).data->id == id && std::find(plan.begin(), plan.end(), c) == plan.end();
    });
    if (it == places.end()) return {};
    plan.push_back(*it);
  }
  // With a full row, a plan made of hand cards alone would leave no place for the fusion monster,
  // so it counts as impossible.
  if (full && std::none_of(plan.begin(), plan.end(), [&](CardRef c) { return card(c).zone == Zone::MONSTER; }))
    return {};
  return plan;
}

std::vector<CardRef> DuelState::fusion_options(int p) const {
  std::vector<CardRef> out;
  for (CardRef f : sides[static_cast<size_t>(p)].extra)
    if (!_fusion_plan(p, f).empty()) out.push_back(f);
  return out;
}

std::vector<CardRef> DuelState::_equip_targets(CardRef c) const {
  // With NO_CARD, or a card that is not a scripted equip, every face-up monster qualifies; the
  // script's own condition narrows the list only for a scripted one.
  const bool scripted_equip = c && DuelScript::is_equip(*this, c);
  std::vector<CardRef> out;
  for (CardRef m : all_monsters()) {
    if (!card(m).face_up) continue;
    if (scripted_equip && !DuelScript::equip_ok(*this, c, m)) continue;
    out.push_back(m);
  }
  return out;
}

std::vector<CardRef> DuelState::_bolt_targets(int limit_atk) const {
  std::vector<CardRef> out;
  // The limit is inclusive: with 1500, a monster of 1500 ATK is a target and one of 1600 is not.
  // Face-down monsters are not left out.
  for (CardRef m : all_monsters())
    if (atk_of(m) <= limit_atk && !is_spell_immune(m)) out.push_back(m);
  return out;
}

bool DuelState::_persists(CardRef c) const {
  const DuelCard& d = card(c);
  if (!d.is_spell() && !d.is_trap()) return false;
  SpellTrapType t = d.data->spell_trap_type;
  return t == SpellTrapType::EQUIP || t == SpellTrapType::CONTINUOUS || t == SpellTrapType::FIELD;
}
