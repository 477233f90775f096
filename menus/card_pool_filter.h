#pragma once
// CardPoolFilter: what the deck builder's pool shows and in which order. The pool head's
// controls — two rows of category chips (one pressed), the name search with its clear
// button, the "FILTROS" button with the count of set criteria and the summary line — and the
// advanced search dialog over a CardFilter (attribute, race, level, ATK and DEF bounds,
// spell/trap type, rarity, availability, sort with "De mayor a menor", the card-text switch,
// a live count, LIMPIAR FILTROS and LISTO). Every change refreshes the pool at once. The
// state lives as long as the screen: it starts at its defaults on each visit and stays as it
// is while the player switches decks.
#include <string>
#include <vector>

#include "cards/card_filter.h"
#include "engine/ui/box_container.h"

class Button;
class CardData;
class DeckBuilder;
class DeckBuilderDialog;
class DeckData;
class Label;
class LineEdit;
class OptionButton;

class CardPoolFilter : public BoxContainer {
  Q_OBJECT
 public:
  /// One option of the advanced dialog: its label, the filter field and its choices.
  struct Option {
    std::string label, field;
    std::vector<std::pair<std::string, int>> choices;  // caption, value (-1 = any)
  };
  /// The dialog's options in grid order (two a line).
  static const std::vector<Option>& OPTIONS();
  /// The chips per row: caption, key.
  static const std::vector<std::vector<std::pair<std::string, std::string>>>& CHIPS();

  explicit CardPoolFilter(DeckBuilder* screen);

  CardFilter& adv() { return _adv; }
  const CardFilter& adv() const { return _adv; }
  const std::string& category() const { return _category; }
  const std::string& search_text() const { return _search; }
  /// The pool shows category headers ("TODAS" and the category sort).
  bool headers() const { return _category == "all" && _adv.sort_key == "cat"; }
  /// The pool's cards for a working deck, in display order.
  std::vector<const CardData*> pool(const DeckData& deck);

  /// Presses a chip ("accept") and refreshes the pool.
  void set_category(const std::string& key);
  /// Sets the search text (as typing does) and refreshes the pool.
  void set_search(const std::string& text);
  /// Sets an int field of the advanced filter by name and refreshes the pool.
  void set_field(const std::string& field, int value);
  /// The current value of an int field by name.
  int field(const std::string& field) const;
  /// The caption and summary of the FILTROS button after a change.
  void update_button();
  /// The live count line of an open advanced dialog.
  void update_count(int cards);
  /// The open dialog's rarity option takes the badge pictures once they are built.
  void update_badges();
  /// The advanced search dialog (built; the screen opens it).
  DeckBuilderDialog* make_dialog();
  /// LIMPIAR FILTROS: every criterion, the chip and the search back to their defaults.
  void clear_all();

  LineEdit* search_field() const { return _field; }
  Button* filters_button() const { return _button; }
  Label* summary_label() const { return _summary; }
  const std::vector<Button*>& chips() const { return _chips; }
  /// The option buttons of the open dialog, in OPTIONS order (empty when closed).
  const std::vector<OptionButton*>& options() const { return _options; }
  Label* count_label() const { return _count; }

 private:
  void _build_chips();
  void _build_search();
  OptionButton* _option(const Option& o);
  void _fill(OptionButton* b, const Option& o);
  Control* _sort_row();

  DeckBuilder* _screen;
  std::string _category = "all";
  std::string _search;
  CardFilter _adv;
  std::vector<Button*> _chips;
  std::vector<std::string> _chip_keys;
  LineEdit* _field = nullptr;
  Button* _button = nullptr;
  Label* _summary = nullptr;
  Label* _count = nullptr;
  std::vector<OptionButton*> _options;
  const QObject* _dialog = nullptr;  // the open search dialog, which _count and _options belong to
  bool _quiet = false;
};
