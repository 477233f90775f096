// Script operations on hands and decks.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/script_op_env.h"
#include "engine/base/translation.h"

namespace {

Half& side(ScriptOpEnv& e, int p) { return e.d.sides[static_cast<size_t>(p)]; }

bool holds(const std::vector<CardRef>& pile, CardRef c) { return std::find(pile.begin(), pile.end(), c) != pile.end(); }

// Any word other than "me" or "foe", even an empty one, selects both sides, in the order given by
// side_order.
std::vector<int> players3(ScriptOpEnv& e) {
  const std::string w = e.op.str(0);
  if (w == "me") return {e.me};
  if (w == "foe") return {e.foe};
  auto o = e.d.side_order();
  return {o[0], o[1]};
}

// Argument 1 is a number or one of three words: "last" uses the size of the previous selection,
// "lvc" gives 2 or 1 depending on lv_chain, and "fill5" fills the hand up to five.
Task<void> op_draw(ScriptOpEnv& e) {
  const int p = e.who(0);
  int n = e.num(1);
  const std::string a = e.op.str(1);
  if (a == "last") n = static_cast<int>(e.last.size());
  else if (a == "lvc") n = e.d.card(e.c).lv_chain ? 2 : 1;
  else if (a == "fill5") n = std::max(0, 5 - static_cast<int>(side(e, p).hand.size()));
  // The count is limited to what the deck holds. With "fill5", a hand of 3 and a deck of 1, the 2
  // wanted become 1; a hand of 6 gives 0 and no draw.
  n = std::min(std::clamp(n, 0, SCRIPT_MAX_COUNT), static_cast<int>(side(e, p).deck.size()));
  if (n <= 0) co_return;
  co_await e.d._log(trf("%s: %s roba %d carta(s).", e.title(), e.d.name_of(p), n));
  co_await e.d._draw(p, n);
}

// Discards one card at a time, so the hand is read again each round and a duel that ends midway
// stops the loop.
Task<void> op_discard(ScriptOpEnv& e) {
  const int p = e.who(0);
  const int n = std::clamp(e.num(1), 0, SCRIPT_MAX_COUNT);
  const std::string mode = e.op.str(2);
  for (int i = 0; i < n && !side(e, p).hand.empty() && e.d.winner < 0; ++i) {
    std::vector<CardRef> hand = side(e, p).hand;
    CardRef x = NO_CARD;
    if (mode == "rand") {
      // The pick uses the duel's own generator, so it takes its place in the shared sequence of
      // random numbers.
      x = hand[e.d.rng.next_u32() % hand.size()];
    } else if (mode == "mych") {
      std::string prompt = tr("Elige la carta que el rival descarta");
      // In this mode e.me picks from the hand of p. In the default mode below, p picks.
      auto got = co_await DuelScript::_ask(e.d, e.me, e.c, "script", prompt, std::move(hand), 1, false, true);
      x = got.empty() ? NO_CARD : got.front();
    } else {
      std::string prompt = tr("Elige la carta que descartas");
      auto got = co_await DuelScript::_ask(e.d, p, e.c, "discard", prompt, std::move(hand), 1, false);
      x = got.empty() ? NO_CARD : got.front();
    }
    if (!x) break;
    co_await e.d._log(trf("%s descarta %s.", e.d.name_of(p), e.d.shown_title(x, p)));
    co_await e.d._to_grave(x, "discard");
    if (holds(side(e, p).hand, x)) break;  // a discard that removes nothing ends the loop
  }
}

Task<void> op_dumphand(ScriptOpEnv& e) {
  for (int p : players3(e)) {
    // A copy is walked because each move takes a card out of the real hand, which would upset a
    // loop over it.
    std::vector<CardRef> hand = side(e, p).hand;
    for (CardRef x : hand) co_await e.d._to_grave(x, "discard");
  }
}

Task<void> op_dumpnext(ScriptOpEnv& e) {
  // Stores the number of the coming turn; nothing is discarded here.
  side(e, e.who(0)).dump_hand_turn = e.d.turn + 1;
  co_return;
}

// Returns the whole hand to the deck and draws the same number again.
Task<void> op_handreset(ScriptOpEnv& e) {
  std::vector<CardRef> hand = side(e, e.me).hand;
  for (CardRef x : hand) {
    co_await e.d._to_deck(x, true);
    e.d._shuffle(side(e, e.me).deck);
  }
  e.d._shuffle(side(e, e.me).deck);
  // The count comes from the copy taken at the start, since the real hand has been emptied by now.
  // It is limited by the size of the deck.
  const int n = std::min(static_cast<int>(hand.size()), static_cast<int>(side(e, e.me).deck.size()));
  if (n > 0) co_await e.d._draw(e.me, n);
}

// Sends cards from the top of the deck, which is the back of the vector, to the grave or into
// banishment.
Task<void> op_mill(ScriptOpEnv& e) {
  const int p = e.who(0);
  int n = e.op.str(1) == "last" ? static_cast<int>(e.last.size()) : e.num(1);
  // The limit matters because back() must not be called on an empty deck.
  n = std::min(std::clamp(n, 0, SCRIPT_MAX_COUNT), static_cast<int>(side(e, p).deck.size()));
  const bool ban = e.op.str(2) == "banish";
  for (int i = 0; i < n; ++i) {
    CardRef top = side(e, p).deck.back();
    if (ban) co_await e.d._banish(top);
    else co_await e.d._to_grave(top, "mill");
  }
  if (n > 0) co_await e.d._log(trf("%s: %s manda %d carta(s) de su Deck.", e.title(), e.d.name_of(p), n));
  // Only the length of e.last carries meaning here, since it is filled with copies of this card.
  // After milling 3, a "draw" with "last" draws 3.
  e.last.assign(static_cast<size_t>(n), e.c);
}

// Digs from the top until the first card that is not a monster, which goes to the hand. Monsters
// on the way go to the grave, so a deck of monsters alone adds nothing to the hand.
Task<void> op_excavate(ScriptOpEnv& e) {
  const int p = e.who(0);
  while (!side(e, p).deck.empty() && e.d.winner < 0) {
    CardRef top = side(e, p).deck.back();
    if (e.d.card(top).is_monster()) {
      co_await e.d._to_grave(top, "mill");
      if (holds(side(e, p).deck, top)) break;  // a move that removes nothing ends the dig
      continue;
    }
    co_await e.d._log(trf("%s: %s añade %s a su mano.", e.title(), e.d.name_of(p), e.d.shown_title(top, p)));
    co_await e.d._to_hand(top, p);
    break;
  }
}

Task<void> op_shuffle(ScriptOpEnv& e) {
  e.d._shuffle(side(e, e.who(0)).deck);
  co_return;
}

// The player picks five cards, or the whole deck if it is smaller. The opponent then chooses the
// one that reaches the player's hand, and the rest go to the grave.
Task<void> op_pickfive(ScriptOpEnv& e) {
  std::vector<CardRef> deck = side(e, e.me).deck;
  if (deck.empty()) co_return;
  const int n = std::min(5, static_cast<int>(deck.size()));
  std::string p1 = trf("Elige %d cartas de tu Deck", n);
  auto five = co_await DuelScript::_ask(e.d, e.me, e.c, "script", p1, std::move(deck), n, false);
  if (five.empty()) co_return;
  // The opponent reads this prompt, so "rival" in it means e.me, which matches the move to the
  // hand of e.me below.
  std::string p2 = tr("Elige 1 de las cartas: irá a la mano del rival");
  std::vector<CardRef> opts = five;
  auto one = co_await DuelScript::_ask(e.d, e.foe, e.c, "script", p2, std::move(opts), 1, false);
  // Without an answer the first of the chosen cards is kept, so one card still reaches the hand.
  const CardRef keep = one.empty() ? five.front() : one.front();
  co_await e.d._to_hand(keep, e.me);
  for (CardRef x : five)
    if (x != keep) co_await e.d._to_grave(x, "discard");
}

Task<void> op_peekfoe(ScriptOpEnv& e) {
  auto& deck = side(e, e.foe).deck;
  if (deck.empty()) co_return;
  const CardRef top = deck.back();
  std::string prompt = trf("La carta superior del Deck rival es %s. ¿La mandas al fondo del Deck?", e.d.card(top).title());
  std::vector<CardRef> self(1, e.c);
  auto got = co_await DuelScript::_ask(e.d, e.me, e.c, "choose", prompt, std::move(self), 1, true);
  if (got.empty()) co_return;
  // The card is removed by value, not by position, because the deck may have changed during the
  // prompt. Inserting at begin() puts it at the bottom.
  auto& dk = side(e, e.foe).deck;
  dk.erase(std::remove(dk.begin(), dk.end(), top), dk.end());
  dk.insert(dk.begin(), top);
  co_await e.d._log(trf("%s manda la carta superior del Deck rival al fondo.", e.d.name_of(e.me)));
}

Task<void> op_top5summon(ScriptOpEnv& e) {
  for (int p : {e.me, e.foe}) {
    std::vector<CardRef> top;
    auto& deck = side(e, p).deck;
    // Lists up to five cards from the top down before any is moved; in a deck of 40 these are
    // indexes 39 to 35.
    for (int i = 0; i < 5 && i < static_cast<int>(deck.size()); ++i) top.push_back(deck[deck.size() - 1 - static_cast<size_t>(i)]);
    for (CardRef x : top) {
      const DuelCard& c = e.d.card(x);
      // Monsters of level 4 or lower that are not extra deck cards are summoned, and the other
      // cards go to the hand. A monster that qualifies but finds no free slot is not moved.
      if (c.is_monster() && c.data->level <= 4 && !c.is_extra_deck()) {
        if (e.d.free_monster_slot(p) >= 0) co_await e.d.special_summon(x, p, false, "top5");
      } else {
        co_await e.d._to_hand(x, p);
      }
    }
  }
}

// Collects hand, monsters, spells and traps, field card and grave of a side into one list first,
// since the moves change those piles.
Task<void> op_resetall(ScriptOpEnv& e) {
  for (int p : players3(e)) {
    std::vector<CardRef> all = side(e, p).hand;
    for (CardRef m : e.d.monsters_of(p)) all.push_back(m);
    for (CardRef s : e.d.spelltraps_of(p)) all.push_back(s);
    // The search keeps the field card from being listed twice if spelltraps_of has already
    // returned it.
    if (side(e, p).field && std::find(all.begin(), all.end(), side(e, p).field) == all.end()) all.push_back(side(e, p).field);
    for (CardRef g : side(e, p).grave) all.push_back(g);
    for (CardRef x : all) {
      // An earlier move may have made a later entry invalid, so each one is checked before use.
      if (!e.d.valid_card(x)) continue;
      if (e.d.card(x).on_field()) co_await e.d._send_equips(x);
      // The owner is worked out before the move, which may change these fields. With orig_owner 0
      // and owner 1, deck 0 is shuffled.
      const int owner = e.d.card(x).orig_owner >= 0 ? e.d.card(x).orig_owner : e.d.card(x).owner;
      co_await e.d._to_deck(x, true);
      e.d._shuffle(side(e, owner).deck);
    }
    e.d._shuffle(side(e, p).deck);
  }
  co_await e.d._log(trf("%s: se barajan las cartas en el Deck.", e.title()));
}

Task<void> op_givedeck(ScriptOpEnv& e) {
  DuelCard& c = e.d.card(e.c);
  if (c.zone != Zone::MONSTER) co_return;
  co_await e.d._log(trf("%s se baraja en el Deck de %s.", e.title(), e.d.name_of(e.foe)));
  // The card first goes through the normal return to a deck. If it ends up anywhere else, the
  // handover stops.
  co_await e.d._to_deck(e.c, true);
  if (e.d.card(e.c).zone != Zone::DECK) co_return;
  // Read after the move, so it names the deck the card must be taken out of before it joins the
  // other one.
  const int owner = e.d.card(e.c).owner;
  auto& mine = side(e, owner).deck;
  mine.erase(std::remove(mine.begin(), mine.end(), e.c), mine.end());
  DuelCard& x = e.d.card(e.c);
  // Handed over by a side that did not own it, it goes back to its owner: no owner to keep.
  x.orig_owner = owner == e.foe ? -1 : owner;
  x.owner = e.foe;
  x.parasite = true;
  // The card is added at the top, so the shuffle that follows is needed to hide its position.
  side(e, e.foe).deck.push_back(e.c);
  e.d._shuffle(side(e, e.foe).deck);
}

}  // namespace

// Script names on the left, functions on the right; built once, on the first call.
const std::vector<ScriptOpRow>& script_ops_cards() {
  static const std::vector<ScriptOpRow> rows = {
      {"draw", op_draw},         {"discard", op_discard},       {"dumphand", op_dumphand},
      {"dumpnext", op_dumpnext}, {"handreset", op_handreset},   {"mill", op_mill},
      {"excavate", op_excavate}, {"shuffle", op_shuffle},       {"pickfive", op_pickfive},
      {"peekfoe", op_peekfoe},   {"top5summon", op_top5summon}, {"resetall", op_resetall},
      {"givedeck", op_givedeck},
  };
  return rows;
}
