// Script operations on monsters and the board.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/script_op_env.h"
#include "engine/base/translation.h"

namespace {

// Makes up to five tokens for the chosen side. The free slot and the winner are tested again
// before each token, since a summon may fill a slot or end the duel. Only summons that report
// success count towards the logged number.
Task<void> op_token(ScriptOpEnv& e) {
  const int p = e.who(0);
  const int n = std::clamp(e.num(1), 0, 5);
  // A race or attribute name that finds no match is passed to make_token as 0.
  auto race = CardData::race_of(e.op.str(3));
  auto attr = CardData::attribute_of(e.op.str(4));
  // The optional argument 9 is turned into text and the flag names below are found by substring
  // search, so their place in the record does not matter.
  const std::string flags = e.op.has(9) ? dump_record(e.op.args[9]) : "";
  int made = 0;
  for (int i = 0; i < n && e.d.free_monster_slot(p) >= 0 && e.d.winner < 0; ++i) {
    CardRef t = e.d.make_token(p, e.op.str(2), race ? enum_value(*race) : 0, attr ? enum_value(*attr) : 0,
                               std::clamp(e.num(5), 0, 12), std::clamp(e.num(6), 0, SCRIPT_MAX_AMOUNT),
                               std::clamp(e.num(7), 0, SCRIPT_MAX_AMOUNT), flags.find("notrib") != std::string::npos);
    // Both leave amounts are written before the summon, so they are already on the card while
    // special_summon runs.
    if (flags.find("dmg300") != std::string::npos) e.d.card(t).leave_dmg = 300;
    if (flags.find("foe500") != std::string::npos) e.d.card(t).leave_foe_dmg = 500;
    if (co_await e.d.special_summon(t, p, e.op.str(8) == "def", "token")) ++made;
  }
  if (made > 0) co_await e.d._log(trf("%s: %s recibe %d ficha(s).", e.title(), e.d.name_of(p), made));
}

// Replaces this monster with the card named in argument 0, taken from the hand if possible and
// otherwise from the deck.
Task<void> op_lvup(ScriptOpEnv& e) {
  DuelCard& c = e.d.card(e.c);
  // An orig_owner of 0 or more that differs from owner means the card is on another side than its
  // own, as with orig_owner 0 and owner 1, and then nothing happens. A negative orig_owner passes
  // the test.
  if (c.zone != Zone::MONSTER || (c.orig_owner >= 0 && c.orig_owner != c.owner)) co_return;
  const std::string name = e.op.str(0);
  CardRef found = NO_CARD;
  bool from_deck = false;
  // The loops do not stop at a match; the test on found keeps the first one. The deck is searched
  // only when the hand has no match.
  for (CardRef x : e.d.sides[static_cast<size_t>(e.me)].hand)
    if (!found && e.d.card(x).name_raw() == name) found = x;
  if (!found)
    for (CardRef x : e.d.sides[static_cast<size_t>(e.me)].deck)
      if (!found && e.d.card(x).name_raw() == name) {
        found = x;
        from_deck = true;
      }
  if (!found) co_return;
  co_await e.d._log(trf("%s sube de nivel.", e.title()));
  // The old monster leaves before the new one arrives, so its slot can be reused even when the row
  // was full.
  co_await e.d._to_grave(e.c, "lvup");
  const bool ok = co_await e.d.special_summon(found, e.me, false, "lvup");
  // The deck needs a shuffle only if the card really came out of it; a summon from the hand leaves
  // its order alone.
  if (ok && from_deck) e.d._shuffle(e.d.sides[static_cast<size_t>(e.me)].deck);
}

// Lets the player equip this monster with one card from the selector in argument 0. The slot and
// the monster are checked before the prompt, so no choice is offered that could not be carried
// out.
Task<void> op_equipgrave(ScriptOpEnv& e) {
  const DuelCard& c = e.d.card(e.c);
  if (!c.face_up || c.zone != Zone::MONSTER || e.d.free_spell_slot(e.me) < 0) co_return;
  std::vector<CardRef> cand;
  for (CardRef x : DuelScript::select_now(e.d, e.c, e.op.str(0), e.ctx.tctx, &e.last))
    if (DuelScript::is_equip(e.d, x) && DuelScript::equip_ok(e.d, x, e.c)) cand.push_back(x);
  if (cand.empty()) co_return;
  std::string prompt = trf("Elige la Mágica de Equipo que se equipará a %s", e.title());
  auto got = co_await DuelScript::_ask(e.d, e.me, e.c, "script", prompt, std::move(cand), 1, true);
  // Nothing has been moved yet, so an empty answer leaves the board as it was.
  if (got.empty()) co_return;
  const CardRef q = got.front();
  // The card is detached while owner still names its old side. Only then does it change owner and
  // go into the spell row of e.me.
  e.d._detach(q);
  e.d.card(q).owner = e.me;
  e.d._place_spell(q, e.d.free_spell_slot(e.me), true);
  // The link is stored at both ends, host on the equip card and equips on the monster. Write both
  // together, or the two cards disagree about it.
  e.d.card(q).host = e.c;
  e.d.card(e.c).equips.push_back(q);
  co_await e.d._log(trf("%s equipa a %s.", e.d.card(q).title(), e.title()));
  FxEvent ev;
  ev.kind = "equip";
  ev.card = q;
  ev.target = e.c;
  co_await e.d._fx(std::move(ev));
  // The hooks run last, when the card is in its slot and the link is complete.
  co_await e.d.equip_hooks(e.c, q);
}

Task<void> op_creatureswap(ScriptOpEnv& e) {
  if (e.d.monsters_of(e.me).empty() || e.d.monsters_of(e.foe).empty()) co_return;
  std::string prompt = tr("Elige 1 monstruo tuyo para intercambiar");
  // Each player picks from their own monsters, and control changes only after both answers are in.
  // If either answer is empty, neither monster moves.
  auto a = co_await DuelScript::_ask(e.d, e.me, e.c, "script", prompt, e.d.monsters_of(e.me), 1, false);
  auto b = co_await DuelScript::_ask(e.d, e.foe, e.c, "script", prompt, e.d.monsters_of(e.foe), 1, false);
  if (a.empty() || b.empty()) co_return;
  co_await e.d._log(trf("%s intercambia el control de %s y %s.", e.title(), e.d.card(a[0]).title(), e.d.card(b[0]).title()));
  co_await e.d._swap_control(a[0], b[0]);
  e.d.card(a[0]).pos_changed = true;
  e.d.card(b[0]).pos_changed = true;
  co_await e.d._fx_card("position", a[0]);
}

Task<void> op_swapstats(ScriptOpEnv& e) {
  for (CardRef m : e.d.all_monsters()) {
    DuelCard& c = e.d.card(m);
    if (!c.face_up) continue;
    // The difference between the printed values is added to the temporary bonuses. With 1800 ATK
    // and 1200 DEF, temp_atk changes by -600 and temp_def by +600, giving 1200 and 1800. Bonuses
    // already present stay on the stat they were on.
    c.temp_atk += c.data->def - c.data->atk;
    c.temp_def += c.data->atk - c.data->def;
    co_await e.d._fx_card("position", m);
  }
  co_await e.d._log(trf("%s intercambia el ATK y la DEF de los monstruos boca arriba.", e.title()));
}

// Cuts the opponent's monsters down to the number e.me controls. With 2 against 4, the opponent
// chooses 2 to keep and the other 2 are destroyed.
Task<void> op_matchcount(ScriptOpEnv& e) {
  const int mine = static_cast<int>(e.d.monsters_of(e.me).size());
  std::vector<CardRef> theirs = e.d.monsters_of(e.foe);
  if (static_cast<int>(theirs.size()) <= mine) co_return;
  std::vector<CardRef> keep;
  // With no monsters on this side there is nothing to choose: keep stays empty and the loop below
  // goes through every opposing monster.
  if (mine > 0) {
    std::string prompt = tr("Elige los monstruos que conservas");
    std::vector<CardRef> opts = theirs;
    keep = co_await DuelScript::_ask(e.d, e.foe, e.c, "script", prompt, std::move(opts), mine, false);
  }
  // The loop uses the list taken before the prompt. The zone is tested again because destroying
  // one monster may already have removed another.
  for (CardRef m : theirs)
    if (std::find(keep.begin(), keep.end(), m) == keep.end() && e.d.card(m).zone == Zone::MONSTER)
      co_await e.d.destroy(m, "effect");
}

Task<void> op_counterkill(ScriptOpEnv& e) {
  // Each counter covers 700 ATK, so 2 counters reach monsters of up to 1400.
  const int cap = e.d.card(e.c).counters * 700;
  std::vector<CardRef> cand;
  // A monster with 0 ATK needs one counter too; with no counters nothing can be chosen.
  if (e.d.card(e.c).counters > 0)
    for (CardRef m : e.d.all_monsters())
      if (m != e.c && e.d.card(m).face_up && e.d.atk_of(m) <= cap) cand.push_back(m);
  if (cand.empty()) co_return;
  std::string prompt = trf("Elige el monstruo que destruirá %s", e.title());
  auto got = co_await DuelScript::_ask(e.d, e.me, e.c, "script", prompt, std::move(cand), 1, true);
  if (got.empty()) co_return;
  // The cost is ATK divided by 700, rounded up: 1400 costs 2 and 1500 costs 3. The lower bound of
  // 1 covers 0 ATK, where the division gives 0.
  const int need = std::max(1, (e.d.atk_of(got[0]) + 699) / 700);
  e.d.card(e.c).counters = std::max(0, e.d.card(e.c).counters - need);
  co_await e.d._log(trf("%s quita %d Contadores Mágicos.", e.title(), need));
  co_await e.d.destroy(got[0], "effect");
}

Task<void> op_addcounter(ScriptOpEnv& e) {
  DuelCard& c = e.d.card(e.c);
  // A negative argument removes counters. The total stays between 0 and 999, so removing 3 from 2
  // leaves 0.
  c.counters = std::clamp(c.counters + e.num(0), 0, 999);
  co_await e.d._log(trf("%s: %d Contador(es).", e.title(), c.counters));
  co_await e.d._fx_card("stats", e.c);
}

Task<void> op_setattr(ScriptOpEnv& e) {
  auto a = CardData::attribute_of(e.op.str(0));
  // An unknown attribute name stores 0, which replaces any earlier override.
  e.d.card(e.c).attr_override = a ? enum_value(*a) : 0;
  co_await e.d._log(trf("%s cambia su Atributo.", e.title()));
}

// Turns a key into display text, with each underscore becoming a space and starting a new capital:
// "sea_serpent" becomes "Sea Serpent". The key is taken by value, so the caller's string is
// unchanged.
std::string race_title(std::string key) {
  bool up = true;
  for (char& ch : key) {
    if (ch == '_') {
      ch = ' ';
      up = true;
    } else if (up) {
      // The cast to unsigned char is required, because toupper is undefined for negative char
      // values other than EOF.
      ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      up = false;
    }
  }
  return key;
}

// Gathers the races found among both sides' monsters on the field and in hand, grave and deck,
// then has the player declare one through yes or no questions.
Task<void> op_helixdecl(ScriptOpEnv& e) {
  std::vector<std::string> races;
  for (int p : {e.me, e.foe}) {
    const Half& h = e.d.sides[static_cast<size_t>(p)];
    std::vector<CardRef> all = e.d.monsters_of(p);
    for (const auto* pile : {&h.hand, &h.grave, &h.deck}) all.insert(all.end(), pile->begin(), pile->end());
    for (CardRef x : all) {
      if (!e.d.card(x).is_monster()) continue;
      std::string k(CardData::key_of(e.d.card(x).data->race));
      // Each race is listed once, in the order first met, starting with the side of e.me. That
      // order is also the order of the questions.
      if (k != "none" && std::find(races.begin(), races.end(), k) == races.end()) races.push_back(k);
    }
  }
  if (races.empty()) co_return;
  // The last race is the default and is never asked about. Three races give at most two questions,
  // and refusing both declares the third; a single race gives none.
  std::string chosen = races.back();
  for (size_t i = 0; i + 1 < races.size(); ++i) {
    std::string prompt = trf("Helix Grafting: ¿declarar el Tipo %s?", tr(race_title(races[i])));
    // The card itself is the only option, so a non-empty answer means yes.
    std::vector<CardRef> self(1, e.c);
    auto got = co_await DuelScript::_ask(e.d, e.me, e.c, "choose", prompt, std::move(self), 1, true);
    if (!got.empty()) {
      chosen = races[i];
      break;
    }
  }
  e.d.card(e.c).helix_race = chosen;
  co_await e.d._log(trf("%s: todos los monstruos del campo pasan a ser Tipo %s.", e.title(), tr(race_title(chosen))));
}

Task<void> op_doubleatk(ScriptOpEnv& e) {
  // The turn number is stored instead of a flag, which ties the extra attack to this turn.
  e.d.card(e.c).extra_atk_turn = e.d.turn;
  co_await e.d._log(trf("%s puede atacar dos veces este turno.", e.title()));
}

Task<void> op_blockzones(ScriptOpEnv& e) {
  const int want = std::clamp(e.num(0), 0, SLOTS);
  int made = 0;
  for (int s : SLOT_ORDER) {
    if (made >= want) break;
    // Occupied and already blocked slots are passed over without counting. If 2 are wanted and
    // only 1 slot is open, 1 is blocked and the log says 1.
    if (e.d.sides[static_cast<size_t>(e.foe)].monsters[static_cast<size_t>(s)] || e.d.zone_blocked(e.foe, s)) continue;
    ZoneBlock b;
    b.p = e.foe;
    b.slot = s;
    b.src = e.c;
    e.d.zone_blocks.push_back(b);
    ++made;
  }
  co_await e.d._log(trf("%s: %d zonas de monstruo del rival quedan bloqueadas.", e.title(), made));
}

// Ties this card to the monsters left in e.last by an earlier operation of the script.
Task<void> op_bond(ScriptOpEnv& e) {
  for (CardRef m : e.last) {
    // This test concerns the card itself, so failing it ends the loop; the next test concerns one
    // monster and skips only that one.
    if (!e.d.card(e.c).in_spell_zone()) break;
    if (e.d.card(m).zone != Zone::MONSTER) continue;
    Bond b;
    b.st = e.c;
    b.monster = m;
    e.d._bonds.push_back(b);
  }
  co_return;
}

}  // namespace

// Maps the operation names to their functions. The table is built on the first call and shared
// afterwards, so a new operation needs a row here to be listed.
const std::vector<ScriptOpRow>& script_ops_board() {
  static const std::vector<ScriptOpRow> rows = {
      {"token", op_token},           {"lvup", op_lvup},           {"equipgrave", op_equipgrave},
      {"creatureswap", op_creatureswap}, {"swapstats", op_swapstats}, {"matchcount", op_matchcount},
      {"counterkill", op_counterkill}, {"addcounter", op_addcounter}, {"setattr", op_setattr},
      {"helixdecl", op_helixdecl},   {"doubleatk", op_doubleatk}, {"blockzones", op_blockzones},
      {"bond", op_bond},
  };
  return rows;
}
