/*
 * Turns a command-line deck text into a deck: the pool prefix selects an entry of the pool file by
 * index, and any other text goes to AiDuel::load_deck.
 */
#include "tools/duelsim/deck_source.h"

#include <charconv>

#include "cards/card_db.h"
#include "duel/ai/ai_duel.h"
#include "engine/base/record.h"
#include "engine/base/translation.h"

std::string DeckSource::load(const std::string& source, DeckData& out) {
  if (!source.starts_with(POOL_PREFIX)) return AiDuel::load_deck(source, out);
  const std::string key = source.substr(std::string_view(POOL_PREFIX).size());
  size_t index = 0;
  auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
  // The whole rest must be a number: "survival:12" gives 12, while "survival:", "survival:-1" and
  // "survival:3x" are refused.
  if (key.empty() || ec != std::errc() || p != key.data() + key.size())
    return trf("No se pudo leer el mazo: %s", source);
  std::optional<Record> file = CardDB::get().read_json(POOL_PATH);
  const Record* list = file ? find_key(*file, "decks") : nullptr;
  if (!list || !list->is_array()) return trf("No se pudo leer el mazo: %s", std::string(POOL_PATH));
  if (index >= list->size()) return trf("No se pudo leer el mazo: %s", source);
  return DuelSim::deck_from_record((*list)[index], out);
}
