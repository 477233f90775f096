#include "tests/duel/kit/board_builder.h"

#include "cards/card_data.h"

CardRef BoardBuilder::hand(int p, const std::string& id) {
  CardRef c = _d._new_card(id, p, Zone::HAND);
  _d.sides[static_cast<size_t>(p)].hand.push_back(c);
  return c;
}

CardRef BoardBuilder::deck(int p, const std::string& id) {
  CardRef c = _d._new_card(id, p, Zone::DECK);
  _d.sides[static_cast<size_t>(p)].deck.push_back(c);
  return c;
}

CardRef BoardBuilder::grave(int p, const std::string& id) {
  CardRef c = _d._new_card(id, p, Zone::GRAVE);
  _d.card(c).face_up = true;
  _d.sides[static_cast<size_t>(p)].grave.push_back(c);
  return c;
}

CardRef BoardBuilder::extra(int p, const std::string& id) {
  CardRef c = _d._new_card(id, p, Zone::EXTRA);
  _d.sides[static_cast<size_t>(p)].extra.push_back(c);
  return c;
}

CardRef BoardBuilder::monster(int p, const std::string& id, bool face_up, bool defense, int slot) {
  CardRef c = _d._new_card(id, p, Zone::NONE);
  _d._place_monster(c, slot >= 0 ? slot : _d.free_monster_slot(p), face_up, defense || !face_up);
  _d.card(c).turn_placed = _d.turn - 1;  // placed on an earlier turn
  return c;
}

CardRef BoardBuilder::spell(int p, const std::string& id, bool face_up) {
  CardRef c = _d._new_card(id, p, Zone::NONE);
  if (_d.card(c).data->spell_trap_type == SpellTrapType::FIELD) {
    _d.sides[static_cast<size_t>(p)].field = c;
    _d.card(c).zone = Zone::FIELD;
    _d.card(c).face_up = face_up;
  } else {
    _d._place_spell(c, _d.free_spell_slot(p), face_up);
  }
  _d.card(c).turn_placed = _d.turn - 1;
  return c;
}

void BoardBuilder::at(int t, int p, int phase) {
  _d.turn = t;
  _d.turn_player = p;
  _d.phase = phase;
  for (int s = 0; s < 2; ++s)
    for (CardRef m : _d.sides[static_cast<size_t>(s)].monsters)
      if (m) _d.card(m).turn_placed = t - 1;
}

void BoardBuilder::fill_decks(int n, const std::string& id) {
  for (int p = 0; p < 2; ++p)
    for (int i = 0; i < n; ++i) deck(p, id);
}
