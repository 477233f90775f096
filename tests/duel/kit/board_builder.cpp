/*
 * Creates card instances and files them straight into a duel's state, skipping the steps of play.
 * A placement first makes an instance in no list, then hands its reference to one of three private
 * helpers, which set the zone and the matching pile or slot. Those helpers take the side from the
 * card's owner, so the owner must be set first. Set the turn before placing, because placement
 * stamps are counted back from it.
 */
#include "tests/duel/kit/board_builder.h"

#include "cards/card_data.h"

// Takes the next uid from the duel's own counter, so these cards share one number series with it.
// The definition is kept as a bare pointer.
CardRef BoardBuilder::instance(int p, const CardData* def, int zone) {
  DuelCard x;
  x.uid = _d._next_uid++;
  x.data = def;
  x.owner = p;
  x.zone = zone;
  x.net_id = x.uid;
  _d.cards.push_back(std::move(x));
  return _d.cards.back().uid;
}

CardRef BoardBuilder::_into_pile(CardRef c, int zone) {
  Half& h = _d.sides[static_cast<size_t>(_d.card(c).owner)];
  _d.card(c).zone = zone;
  // Cards are appended, so the last one added to the deck is its top. A zone not listed here is
  // still written to the card, but the card joins no list.
  switch (zone) {
    case Zone::DECK:
      h.deck.push_back(c);
      break;
    case Zone::HAND:
      h.hand.push_back(c);
      break;
    case Zone::GRAVE:
      _d.card(c).face_up = true;
      h.grave.push_back(c);
      break;
    case Zone::EXTRA:
      h.extra.push_back(c);
      break;
    default:
      break;
  }
  return c;
}

CardRef BoardBuilder::_onto_row(CardRef c, bool face_up, bool defense, int slot) {
  const int p = _d.card(c).owner;
  // A negative slot means the next free one. A face-down monster is put in defence whatever the
  // caller passed: face_up false with defense false still gives true.
  _d._place_monster(c, slot >= 0 ? slot : _d.free_monster_slot(p), face_up, defense || !face_up);
  _d.card(c).turn_placed = _d.turn - 1;  // placed on an earlier turn
  return c;
}

CardRef BoardBuilder::_onto_spell_row(CardRef c, bool face_up) {
  const int p = _d.card(c).owner;
  // Field spells have a single place per side rather than a row, so the zone and facing are set by
  // hand here. The type is read from the definition, which must not be null.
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

CardRef BoardBuilder::hand(int p, const std::string& id) {
  return _into_pile(_d._new_card(id, p, Zone::NONE), Zone::HAND);
}
CardRef BoardBuilder::deck(int p, const std::string& id) {
  return _into_pile(_d._new_card(id, p, Zone::NONE), Zone::DECK);
}
CardRef BoardBuilder::grave(int p, const std::string& id) {
  return _into_pile(_d._new_card(id, p, Zone::NONE), Zone::GRAVE);
}
CardRef BoardBuilder::extra(int p, const std::string& id) {
  return _into_pile(_d._new_card(id, p, Zone::NONE), Zone::EXTRA);
}

CardRef BoardBuilder::monster(int p, const std::string& id, bool face_up, bool defense, int slot) {
  return _onto_row(_d._new_card(id, p, Zone::NONE), face_up, defense, slot);
}

CardRef BoardBuilder::spell(int p, const std::string& id, bool face_up) {
  return _onto_spell_row(_d._new_card(id, p, Zone::NONE), face_up);
}

CardRef BoardBuilder::hand(int p, const CardData* def) {
  return _into_pile(instance(p, def, Zone::NONE), Zone::HAND);
}
CardRef BoardBuilder::deck(int p, const CardData* def) {
  return _into_pile(instance(p, def, Zone::NONE), Zone::DECK);
}
CardRef BoardBuilder::grave(int p, const CardData* def) {
  return _into_pile(instance(p, def, Zone::NONE), Zone::GRAVE);
}

CardRef BoardBuilder::monster(int p, const CardData* def, bool face_up, bool defense, int slot) {
  return _onto_row(instance(p, def, Zone::NONE), face_up, defense, slot);
}

CardRef BoardBuilder::spell(int p, const CardData* def, bool face_up) {
  return _onto_spell_row(instance(p, def, Zone::NONE), face_up);
}

void BoardBuilder::at(int t, int p, int phase) {
  _d.turn = t;
  _d.turn_player = p;
  _d.phase = phase;
  // Restamps the monsters of both sides, so at(5, ...) leaves them all at 4. Spells and traps keep
  // the stamp from their placement.
  for (int s = 0; s < 2; ++s)
    for (CardRef m : _d.sides[static_cast<size_t>(s)].monsters)
      if (m) _d.card(m).turn_placed = t - 1;
}

void BoardBuilder::fill_decks(int n, const std::string& id) {
  for (int p = 0; p < 2; ++p)
    for (int i = 0; i < n; ++i) deck(p, id);
}
