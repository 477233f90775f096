/*
 * Builds both decks of a duel. human() starts from the active or test deck, lets a draft replace
 * it and then appends expedition cards; rival() needs that finished result, since a mirror duel
 * copies it.
 */
#include "duel/screen/duel_deck_choice.h"

#include "cards/card_db.h"
#include "duel/screen/opponent_record.h"

DuelDeckChoice::Sources& DuelDeckChoice::sources() {
  static Sources s;
  return s;
}

DeckData DuelDeckChoice::test_deck(const CardDB& db) {
  // Ids are migrated before the lookup, as TEST_CARD is a legacy id.
  std::string id = db.migrate_id(TEST_CARD);
  if (!db.has_card(id)) {
    // A card set without the legacy card: the first monster keeps the duel playable.
    id.clear();
    for (const std::string& c : db.ids()) {
      const CardData* d = db.get_card(c);
      if (d && d->is_monster()) {
        id = c;
        break;
      }
    }
  }
  DeckData deck;
  deck.deck_name = "Prueba";
  // With no monster in the database the main deck stays empty.
  if (!id.empty()) deck.main.assign(TEST_COPIES, id);
  return deck;
}

DeckData DuelDeckChoice::human(const OpponentRecord& o, const DeckData* active,
                               const CardCounts& owned, const CardDB& db) {
  // An empty validation result means a valid deck; a null `active` is never dereferenced.
  DeckData deck = active && active->validate_with(db, owned).empty() ? *active : test_deck(db);
  if (o.draft && sources().draft_deck) {
    if (std::optional<DeckData> d = sources().draft_deck()) deck = *d;
  }
  // Runs after validation, so these additions are not checked against `owned`; ids the database
  // lacks are skipped.
  if (o.exp) {
    for (const std::string& id : o.run_cards) {
      if (db.has_card(id)) deck.main.push_back(id);
    }
  }
  return deck;
}

DeckData DuelDeckChoice::rival(const OpponentRecord& o, const DeckData& human) {
  if (o.mirror) {
    DeckData d = human;
    d.deck_name = "Espejo";
    return d;
  }
  return DeckData::from_counts(o.name, o.main, o.extra);
}
