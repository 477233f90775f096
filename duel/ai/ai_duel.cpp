/*
 * Fills the two seats of a simulated duel and finds the decks for it. run gives DuelSim a setup
 * callback that puts either a computer player or the simple turn routine on each side. load_deck
 * sends plain sources to DuelSim and looks up prefixed ones in the opponents file.
 */
#include "duel/ai/ai_duel.h"

#include <charconv>
#include <memory>

#include "cards/card_db.h"
#include "cards/rivals_file.h"
#include "duel/ai/duel_ai.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/simple_player.h"
#include "engine/base/translation.h"

DuelSimResult AiDuel::run(const DeckData& d0, const DeckData& d1, int64_t seed,
                          const std::array<std::optional<AiPlayerSpec>, 2>& players, int max_turns,
                          std::string* err) {
  // The computer players live until the duel has ended.
  std::array<std::unique_ptr<DuelAI>, 2> ai;
  return DuelSim::run_with(d0, d1, seed, max_turns, err, [&](DuelState& d) {
    for (int p = 0; p < 2; ++p) {
      const auto& player = players[static_cast<size_t>(p)];
      if (player) {
        // The object is stored before install, because install leaves callbacks in the duel that
        // point at it.
        ai[static_cast<size_t>(p)] = player->make(p);
        ai[static_cast<size_t>(p)]->install(d);
      } else {
        d.turn_ctrl[static_cast<size_t>(p)] = &SimplePlayer::play_turn;
      }
    }
  });
}

std::string AiDuel::load_deck(const std::string& source, DeckData& out) {
  if (!source.starts_with(OPPONENT_PREFIX)) return DuelSim::load_deck(source, out);
  const std::string key = source.substr(std::string_view(OPPONENT_PREFIX).size());
  // An empty key would match the first opponent without an id.
  if (key.empty()) return trf("No se pudo leer el mazo: %s", source);
  const RivalsFile::Result file = RivalsFile::load(CardDB::get());
  if (!file.ok()) return trf("No se pudo leer el mazo: %s", std::string(RivalsFile::PATH));
  const Record* list = &file.rivals;
  size_t index = 0;
  // The whole key must be digits to count as a position, which starts at 0: "2" can mean the third
  // entry, "2b" only an id. The first entry that fits either way wins.
  auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
  const bool numeric = ec == std::errc() && p == key.data() + key.size() && !key.empty();
  for (size_t i = 0; i < list->size(); ++i) {
    const Record& entry = (*list)[i];
    if (!entry.is_object()) continue;
    if (get_str(entry, "id", "", 256) == key || (numeric && i == index)) return DuelSim::deck_from_record(entry, out);
  }
  return trf("No se pudo leer el mazo: %s", source);
}
