/*
 * Turns one presentation event into a keyed record, using the kind text to choose which fields are
 * copied. The event's own kind is not among the keys, so whoever passes the record on has to carry
 * it separately.
 */
#include "duel/rules/fx_event.h"

#include <string_view>

namespace {

Record link_record(const ChainLink& l) {
  return Record{{"card", l.card}, {"player", l.player}, {"kind", l.kind}, {"speed", l.speed},
                {"negated", l.negated}};
}

}  // namespace

Record FxEvent::to_record() const {
  std::string_view k = kind;
  Record r = Record::object();
  // Writes a missing card as null instead of a number, so a direct attack yields a null target
  // rather than a reference that looks like a card.
  auto card_or_null = [](CardRef c) { return c == NO_CARD ? Record(nullptr) : Record(c); };
  if (k == "log") {
    r["text"] = text;
  } else if (k == "turn") {
    r["turn"] = turn;
    r["player"] = player;
  } else if (k == "phase") {
    r["phase"] = phase;
    r["player"] = player;
  } else if (k == "draw") {
    r["player"] = player;
    r["cards"] = cards;
  } else if (k == "summon") {
    r["card"] = card;
    r["special"] = special;
    r["tributes"] = tributes;
    if (special) r["how"] = how;
  } else if (k == "equip") {
    r["card"] = card;
    r["target"] = card_or_null(target);
  } else if (k == "to_grave" || k == "destroy") {
    r["card"] = card;
    r["reason"] = reason;
  } else if (k == "chain_add" || k == "chain_resolve") {
    r["link"] = link_record(link);
    r["index"] = index;
  } else if (k == "coin") {
    r["card"] = card;
    r["title"] = title;
    r["results"] = results;
  } else if (k == "peek") {
    r["card"] = card;
    r["player"] = player;
  } else if (k == "attack") {
    r["attacker"] = card;
    r["target"] = card_or_null(target);
  } else if (k == "damage") {
    r["player"] = player;
    r["amount"] = amount;
  } else if (k == "lp") {
    r["player"] = player;
    r["delta"] = delta;
    r["lp"] = lp;
  } else if (k == "boss_phase") {
    r["phase"] = phase;
    r["total"] = total;
    r["name"] = name;
    r["text"] = text;
  } else if (k == "end") {
    r["winner"] = winner;
    r["reason"] = reason;
  } else if (k != "chain_end") {
    // Fallback for kinds not tested above, including misspelled ones: they carry just the card. A
    // new kind with other fields needs its own branch, while chain_end leaves the record empty.
    r["card"] = card;  // set, flip, position, stats, activate, trap, ignite, negate
  }
  return r;
}
