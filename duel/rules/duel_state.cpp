/*
 * Creates the cards and tokens of a duel, gives each its network id, and answers questions about
 * what lies in which zone and which slots are free. A card is referred to by its uid, which is
 * also its index in the card store, so cards are appended in uid order and looked up directly. The
 * board queries build new lists by value, which lets callers move cards while walking them. Lists
 * that mix both sides' monsters or spells and traps follow seat order, so that two online peers go
 * through them alike.
 */
#include "duel/rules/duel_state.h"

#include <algorithm>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "engine/base/translation.h"

DuelState::DuelState() {
  cards.emplace_back();  // uid 0 names no card
  player_names = {tr("Tú"), tr("Rival")};
}

CardRef DuelState::_new_card(const std::string& id, int side, int zone, std::string* err) {
  const CardData* def = CardDB::get().get_card(id);
  // Leaves before a uid is taken, so a failed id makes no gap between uids and indexes.
  if (!def) {
    if (err) *err = "Carta desconocida: " + id;
    return NO_CARD;
  }
  DuelCard c;
  // Must match the index that push_back gives below: the placeholder holds 0 and _next_uid starts
  // at 1, so each uid taken needs exactly one append.
  c.uid = _next_uid++;
  c.data = def;
  c.owner = side;
  c.zone = zone;
  const std::pair<int, const CardData*> key{side, def};
  // The list stays sorted by side and definition because a new key goes in at the position found.
  // copy_idx counts from 0: a side's third copy of a card gets 2, while the other side's first
  // still gets 0.
  auto it = std::lower_bound(_copy_count.begin(), _copy_count.end(), key,
                             [](const auto& e, const std::pair<int, const CardData*>& k) { return e.first < k; });
  if (it == _copy_count.end() || it->first != key) it = _copy_count.insert(it, {key, 0});
  c.copy_idx = it->second++;
  cards.push_back(std::move(c));
  // Only after the append, since _net_assign looks the card up by its reference.
  _net_assign(cards.back().uid);
  return cards.back().uid;
}

CardRef DuelState::make_token(int side, const std::string& name, int race, int attribute, int level,
                              int atk, int def, bool no_tribute) {
  auto data = std::make_shared<CardData>();
  data->name_raw = name;
  data->kind = Kind::MONSTER;
  data->frame = Frame::NORMAL;
  data->race = static_cast<Race>(race);
  data->attribute = static_cast<Attribute>(attribute);
  data->level = level;
  data->atk = atk;
  data->def = def;
  data->limit = 0;
  data->text = tr("Ficha");
  // The card keeps only a raw pointer to its definition. This list owns the definition, and copies
  // of the state share it, so the entry must stay as long as any token uses it.
  _token_defs.push_back(data);
  DuelCard c;
  c.uid = _next_uid++;
  c.data = data.get();
  c.owner = side;
  c.zone = Zone::NONE;
  c.token = true;
  c.no_tribute = no_tribute;
  cards.push_back(std::move(c));
  _net_assign(cards.back().uid);
  return cards.back().uid;
}

void DuelState::_shuffle(std::vector<CardRef>& pile, Rng* gen) { (gen ? *gen : rng).shuffle(pile); }

// Offline (seat below 0) the uid serves as net id and by_net_id stays untouched. Online the id
// comes from the seat and a per-side counter, so it does not depend on which side a client calls
// 0: the third card of seat 1 gets NET_SEAT_STRIDE + 2. Seats must be set before cards are made,
// and each side's cards made in the same order on both peers.
void DuelState::_net_assign(CardRef ref) {
  DuelCard& c = card(ref);
  int seat = slot_of[static_cast<size_t>(c.owner)];
  if (seat < 0) {
    c.net_id = c.uid;
    return;
  }
  c.net_id = seat * NET_SEAT_STRIDE + _net_count[static_cast<size_t>(c.owner)]++;
  by_net_id[c.net_id] = ref;
}

std::array<int, 2> DuelState::side_order() const {
  // Online each client is side 0 of its own state: walking seats keeps peers in step.
  if (slot_of[0] >= 0 && slot_of[1] >= 0 && slot_of[1] < slot_of[0]) return {1, 0};
  return {0, 1};
}

namespace {

// The cards of a row of zones, appended in zone order; the lists are made at their exact
// size, since the rules ask for them many times per step (an empty board allocates nothing).
size_t filled(const std::array<CardRef, SLOTS>& row) {
  return static_cast<size_t>(std::count_if(row.begin(), row.end(), [](CardRef c) { return c != NO_CARD; }));
}

void append(std::vector<CardRef>& out, const std::array<CardRef, SLOTS>& row) {
  for (CardRef c : row)
    if (c) out.push_back(c);
}

// Must count just what append_spelltraps adds, or the reserved size is no longer exact.
size_t spelltrap_count(const Half& h) { return filled(h.spells) + (h.field ? 1 : 0); }

void append_spelltraps(std::vector<CardRef>& out, const Half& h) {
  append(out, h.spells);
  if (h.field) out.push_back(h.field);
}

}  // namespace

std::vector<CardRef> DuelState::monsters_of(int p) const {
  const Half& h = sides[static_cast<size_t>(p)];
  std::vector<CardRef> out;
  out.reserve(filled(h.monsters));
  append(out, h.monsters);
  return out;
}

std::vector<CardRef> DuelState::spelltraps_of(int p) const {
  const Half& h = sides[static_cast<size_t>(p)];
  std::vector<CardRef> out;
  out.reserve(spelltrap_count(h));
  append_spelltraps(out, h);
  return out;
}

std::vector<CardRef> DuelState::all_monsters() const {
  std::vector<CardRef> out;
  out.reserve(filled(sides[0].monsters) + filled(sides[1].monsters));
  for (int p : side_order()) append(out, sides[static_cast<size_t>(p)].monsters);
  return out;
}

std::vector<CardRef> DuelState::all_spelltraps_list() const {
  std::vector<CardRef> out;
  out.reserve(spelltrap_count(sides[0]) + spelltrap_count(sides[1]));
  for (int p : side_order()) append_spelltraps(out, sides[static_cast<size_t>(p)]);
  return out;
}

std::vector<CardRef> DuelState::all_cards() const {
  std::vector<CardRef> out;
  // Walks side 0 first even online, unlike the seat-ordered lists, so the order can differ between
  // peers. A card in no pile or slot, such as a token not yet summoned, is absent.
  for (int p = 0; p < 2; ++p) {
    const Half& h = sides[static_cast<size_t>(p)];
    for (const auto* pile : {&h.deck, &h.hand, &h.grave, &h.extra, &h.banished})
      out.insert(out.end(), pile->begin(), pile->end());
    auto m = monsters_of(p);
    out.insert(out.end(), m.begin(), m.end());
    auto st = spelltraps_of(p);
    out.insert(out.end(), st.begin(), st.end());
  }
  return out;
}

// A block holds only while its cause does: src face up in the spell zone, or dim still banished. A
// stale entry in zone_blocks therefore blocks nothing.
bool DuelState::zone_blocked(int p, int slot) const {
  for (const ZoneBlock& b : zone_blocks) {
    if (b.p != p || b.slot != slot) continue;
    if (b.src && card(b.src).zone == Zone::SPELL && card(b.src).face_up) return true;
    if (b.dim && card(b.dim).zone == Zone::BANISHED) return true;
  }
  return false;
}

int DuelState::free_monster_slot(int p) const {
  const Half& h = sides[static_cast<size_t>(p)];
  // Takes the first usable slot in SLOT_ORDER, not the lowest index; -1 means that each one is
  // filled or blocked.
  for (int s : SLOT_ORDER)
    if (!h.monsters[static_cast<size_t>(s)] && (zone_blocks.empty() || !zone_blocked(p, s))) return s;
  return -1;
}

int DuelState::free_spell_slot(int p) const {
  const Half& h = sides[static_cast<size_t>(p)];
  // Zone blocks are not consulted for spell slots.
  for (int s : SLOT_ORDER)
    if (!h.spells[static_cast<size_t>(s)]) return s;
  return -1;
}

std::string DuelState::shown_title(CardRef c, int receiving_side) const {
  return receiving_side == 0 ? card(c).title() : tr("una carta");
}
