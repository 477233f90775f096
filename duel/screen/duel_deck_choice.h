#pragma once
// DuelDeckChoice: the two decks of an offline duel. The human plays the active deck, or the
// test deck "Prueba" (40 copies of one card) when there is none or it fails validation; a
// draft duel plays the running draft's deck and an expedition duel appends the run's known
// cards. Those two come through the narrow `Sources` interface that the modes fill (empty
// hooks: the deck chosen so far stays). The rival plays the record's counts, or "Espejo", a
// copy of the human's final lists.
#include <functional>
#include <optional>
#include <string>

#include "cards/deck_data.h"

class CardDB;
struct OpponentRecord;

class DuelDeckChoice {
 public:
  /// What the modes supply; each hook may be empty.
  struct Sources {
    /// The running draft's deck (nullopt: none running).
    std::function<std::optional<DeckData>()> draft_deck;
  };
  /// The installed sources (the modes set them; tests too).
  static Sources& sources();

  /// The legacy id of the test deck's card.
  static constexpr const char* TEST_CARD = "mon_016";
  static constexpr int TEST_COPIES = 40;

  /// The human's deck: `active` (may be null) checked against `owned`, then draft and
  /// expedition changes.
  static DeckData human(const OpponentRecord& o, const DeckData* active, const CardCounts& owned,
                        const CardDB& db);
  /// The rival's deck for a human's final deck.
  static DeckData rival(const OpponentRecord& o, const DeckData& human);
  /// "Prueba": the test card after migration, else the database's first monster.
  static DeckData test_deck(const CardDB& db);
};
