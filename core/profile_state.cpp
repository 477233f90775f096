/*
 * Guards the deck list and its active index, and answers lookups over the rest of the profile
 * data. Deck methods check the index first and report a bad one as null, false, -1 or a message,
 * or ignore it. Cosmetic kinds and mode sections are mapped to their member fields here, so the
 * loading code can loop over them instead of naming each field.
 */
#include "core/profile_state.h"

#include <algorithm>
#include <iterator>

#include "cards/deck_name.h"
#include "engine/base/translation.h"

const DeckData* ProfileState::active_deck() const {
  if (active_index < 0 || active_index >= static_cast<int>(decks.size())) return nullptr;
  return &decks[active_index];
}

// The pointer leads into decks, so adding or deleting a deck may invalidate it.
DeckData* ProfileState::active_deck() {
  if (active_index < 0 || active_index >= static_cast<int>(decks.size())) return nullptr;
  return &decks[active_index];
}

const DeckData* ProfileState::deck_at(int index) const {
  if (index < 0 || index >= deck_count()) return nullptr;
  return &decks[static_cast<size_t>(index)];
}

bool ProfileState::set_deck(int index, const DeckData& deck) {
  if (index < 0 || index >= deck_count()) return false;
  decks[static_cast<size_t>(index)] = deck;
  return true;
}

void ProfileState::replace_active_deck(const DeckData& deck) {
  // Handled apart because std::clamp below needs a lower bound no greater than the upper one, and
  // an empty list would give 0 and -1.
  if (decks.empty()) {
    decks.push_back(deck);
    active_index = 0;
    return;
  }
  active_index = std::clamp(active_index, 0, static_cast<int>(decks.size()) - 1);
  decks[active_index] = deck;
}

int ProfileState::add_deck(const DeckData& deck) {
  // Uses "at least" because a loaded file may already hold more decks than MAX_DECKS.
  if (static_cast<int>(decks.size()) >= MAX_DECKS) return -1;
  decks.push_back(deck);
  return static_cast<int>(decks.size()) - 1;
}

std::string ProfileState::delete_deck(int index) {
  if (decks.size() <= 1) return tr("Debes conservar al menos un mazo");
  if (index < 0 || index >= static_cast<int>(decks.size())) return tr("Ese mazo no existe");
  decks.erase(decks.begin() + index);
  // The size is the one after the erase. With three decks and index 2 active, deleting 0 gives 1,
  // the same deck; deleting 2 gives 1, the new last deck. Deleting 0 while it is active leaves 0,
  // now the following deck.
  if (active_index > index || active_index >= static_cast<int>(decks.size()))
    active_index = std::max(0, active_index - 1);
  return "";
}

void ProfileState::set_active_deck(int index) {
  if (index >= 0 && index < static_cast<int>(decks.size())) active_index = index;
}

std::string ProfileState::new_deck_name() const {
  // Starts one past the deck count and skips names in use: with three decks it tries 4, then 5 if
  // that is taken.
  for (int n = static_cast<int>(decks.size()) + 1;; ++n) {
    const std::string name = DeckName::numbered(n);
    const bool taken = std::any_of(decks.begin(), decks.end(),
                                   [&](const DeckData& d) { return d.deck_name == name; });
    if (!taken) return name;
  }
}

std::vector<std::string> ProfileState::deck_problems(const DeckData& deck) const {
  return deck.validate(collection);
}

std::string ProfileState::active_deck_problem() const {
  const DeckData* deck = active_deck();
  if (!deck) return tr("No tienes ningún mazo.");
  const std::vector<std::string> errors = deck_problems(*deck);
  return errors.empty() ? std::string() : errors.front();
}

// A collection that is not an object gives an empty map.
OwnedCounts ProfileState::owned_counts() const {
  OwnedCounts out;
  if (!collection.is_object()) return out;
  out.reserve(collection.size());
  for (auto it = collection.begin(); it != collection.end(); ++it)
    out[it.key()] = as_int(it.value(), 0, 0, INT64_MAX);
  return out;
}

// Counts ids, not copies.
int64_t ProfileState::distinct_cards() const {
  return collection.is_object() ? static_cast<int64_t>(collection.size()) : 0;
}

bool ProfileState::has_achievement(const std::string& id) const {
  return std::find(achievements.begin(), achievements.end(), id) != achievements.end();
}

std::string* ProfileState::equipped_slot(std::string_view kind) {
  // Reuses the const lookup; removing const is valid because this overload runs on a non-const
  // object.
  return const_cast<std::string*>(static_cast<const ProfileState*>(this)->equipped_slot(kind));
}

const std::string* ProfileState::equipped_slot(std::string_view kind) const {
  if (kind == "sleeve") return &sleeve_id;
  if (kind == "mat") return &mat_id;
  if (kind == "frame") return &frame_id;
  if (kind == "fx") return &fx_id;
  if (kind == "theme") return &theme_id;
  if (kind == "aura") return &aura_id;
  if (kind == "emoji") return &emoji_id;
  // Callers that dereference the result must pass one of the kinds above.
  return nullptr;
}

namespace {
// The member of each mode section, in ModeSections::ALL order.
constexpr Record ProfileState::*MODE_MEMBERS[] = {
    &ProfileState::story,      &ProfileState::survival,   &ProfileState::league,
    &ProfileState::tournament, &ProfileState::draft,      &ProfileState::bosses,
    &ProfileState::daily,      &ProfileState::expedition, &ProfileState::missions,
};
// Compares lengths only: a changed order would still compile but return the wrong section.
static_assert(std::size(MODE_MEMBERS) == ModeSections::ALL.size());
}  // namespace

Record& ProfileState::mode_record(ModeSection s) {
  // The enum value is the index, so ModeSection must number its values from 0 in the order of the
  // table.
  return this->*MODE_MEMBERS[static_cast<size_t>(s)];
}

const Record& ProfileState::mode_record(ModeSection s) const {
  return this->*MODE_MEMBERS[static_cast<size_t>(s)];
}
