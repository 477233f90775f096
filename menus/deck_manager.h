#pragma once
// DeckManager: the deck builder's "MIS MAZOS" dialog and its two follow-up dialogs. It lists
// the player's decks (the edited one described by the working copy), switches the deck being
// edited, creates (NUEVO), duplicates (DUPLICAR, the name plus " (copia)" cut to 24
// characters) and deletes decks (BORRAR, confirmed with CANCELAR focused), and makes the
// edited deck the duel deck. Switching, creating and duplicating run behind the
// unsaved-changes guard (save, discard or cancel). Every change of the deck list is saved at
// once. Static functions over the screen; the dialogs live under the screen.
#include <functional>
#include <string>

class DeckBuilder;
class DeckData;

class DeckManager {
 public:
  static constexpr int NAME_CHARS = 24;

  /// Opens the deck list dialog on the screen.
  static void open(DeckBuilder& s);
  /// The text of a deck row ("► " for the edited deck, "listo"/"incompleto", "[EN USO]").
  static std::string row_text(const DeckData& deck, bool edited, bool active);
  /// The duplicate's name: name + " (copia)", cut to 24 characters.
  static std::string copy_name(const std::string& name);

  // The actions (what the dialog's buttons run; tests call them too).
  static void pick(DeckBuilder& s, int i);
  static void create(DeckBuilder& s);
  static void duplicate(DeckBuilder& s);
  static void ask_delete(DeckBuilder& s);
  static void delete_edited(DeckBuilder& s);
  static void use_in_duel(DeckBuilder& s);

 private:
  static void _guard(DeckBuilder& s, std::function<void()> step);
  static bool _full(DeckBuilder& s);
};
