#pragma once
// CollectionScreen: the scene "collection", every card of the database with the copies the
// player owns. The left column filters by category chip and by a name search and lists one
// row per card ("name   ×n", unowned rows in grey); the right column shows the chosen card
// at its own size with its variant (dimmed when unowned), its type, stats and text, the meta
// lines (copies, deck limit, rarity, id, foils capped at the owned copies) and, for a card
// with variants, a row whose arrows cycle the variant in use (each step saves the profile).
// Rows carry the CardThumbs icons (placeholders until a picture's thumbnail is built; after
// the badge wait every row is filled again, keeping the selection). "BRILLOS Y VARIANTES"
// opens the Album over the screen. Cancel closes the album, else takes
// the focus from the search field to the list, else leaves to the main menu. The filter and
// search start empty on every visit; nothing but a card's variant in use is written.
#include <QImage>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/screen_shell.h"

class Album;
class BoxContainer;
class Button;
class CardData;
class CardThumbs;
class CardView;
class ItemList;
class Label;
class LineEdit;

class CollectionScreen : public ScreenShell {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "collection";
  static constexpr Color UNOWNED = Color::hex(0x6f6a8f);
  struct Filter {
    const char* caption;
    int kind;   ///< -1 any, else a Kind value
    int frame;  ///< -1 any, else a monster Frame value
  };
  /// The category chips in order.
  static const std::vector<Filter>& FILTERS();

  /// A list row: "name   ×n" when owned, else the bare name.
  static std::string row_text(const CardData& card, int64_t owned);
  /// The stats block of a monster ("" for spells and traps), with the tribute line.
  static std::string stats_text(const CardData& card);
  /// The meta lines: copies, limit, rarity, id and, with foils, "Con brillo" capped at owned.
  static std::string meta_text(const CardData& card, int64_t owned, int64_t foils);
  /// The variant row's label for a card ("Variante: Normal" or with the variant and counts).
  static std::string variant_label(const std::string& card_id, int64_t owned);
  /// The same line for a given variant ("" = the normal look).
  static std::string variant_label(const std::string& card_id, const std::string& use,
                                   int64_t owned);
  /// Cards of the whole database owned at least once.
  static int owned_distinct();

  explicit CollectionScreen(Node* parent = nullptr);
  ~CollectionScreen() override;

  /// Presses chip i and refreshes the list.
  void set_filter(int i);
  /// Sets the search text (as typing does) and refreshes the list.
  void set_search(const std::string& text);
  /// Rebuilds the rows and the counter, selecting the first row.
  void refresh_list();
  /// Shows row i's card (-1: none).
  void show_row(int i);
  /// Steps the variant in use of the shown card (saves); nothing without variants.
  void cycle_variant(int step);
  void open_album();
  void close_album();

  int filter() const { return _filter; }
  const std::vector<const CardData*>& visible_cards() const { return _visible; }
  const CardData* shown() const { return _shown; }
  ItemList* list() const { return _list; }
  LineEdit* search_field() const { return _search; }
  const std::vector<Button*>& chips() const { return _chips; }
  CardView* card_view() const { return _view; }
  Label* counter() const { return _counter; }
  Label* name_label() const { return _name; }
  Label* type_label() const { return _type; }
  Label* stats_label() const { return _stats; }
  Label* text_label() const { return _text; }
  Label* meta_label() const { return _meta; }
  Control* variant_row() const { return _variant_row; }
  Label* variant_text() const { return _variant_label; }
  Button* album_button() const { return _album_button; }
  Album* album() const { return _album; }
  CardThumbs* thumbs() const { return _thumbs; }

 protected:
  void build() override;
  Control* make_backdrop(Node* parent) override;
  /// Cancel closes the album, else takes the focus from the search back to the list.
  bool cancel() override;

 private:
  void _build_top();
  Control* _build_list(BoxContainer* row);
  Control* _build_detail(BoxContainer* row);
  void _build_bottom(BoxContainer* column);
  void _update_variant_row();
  void _fill_rows(int select);
  void _on_thumb(const std::string& id, const QImage& img);

  int _filter = 0;
  std::string _query;
  std::vector<const CardData*> _visible;
  const CardData* _shown = nullptr;
  Label* _counter = nullptr;
  std::vector<Button*> _chips;
  LineEdit* _search = nullptr;
  ItemList* _list = nullptr;
  CardView* _view = nullptr;
  Label* _name = nullptr;
  Label* _type = nullptr;
  Label* _stats = nullptr;
  Label* _text = nullptr;
  Label* _meta = nullptr;
  Control* _variant_row = nullptr;
  Label* _variant_label = nullptr;
  Button* _album_button = nullptr;
  Album* _album = nullptr;
  CardThumbs* _thumbs = nullptr;
  std::unordered_map<std::string, int> _row_of;
};
