#pragma once
// DeckBuilder: the screen "deck_builder", where the player edits one deck against the cards
// they own. Three lists side by side (the owned-card pool, the main deck with its category
// headers, the Extra Deck), the detail panel of the card under the cursor with the deck's
// summary and problems, and a bottom bar of deck commands. Edits go to a working copy made
// from the stored deck; decks of Game change only on GUARDAR (which stores even an invalid
// deck) and through the deck manager. The pool's chips, search and advanced search are a
// CardPoolFilter, the deck list dialog is DeckManager and the row icons come from
// CardThumbs. Keys: accept adds from the pool and removes from a deck list, a right click
// (long press) removes a copy from any list, left and right cycle the lists, Ctrl+S saves,
// Ctrl+M opens the decks, Ctrl+F the advanced search, cancel runs the escape chain (dialog,
// text field, unsaved changes, leave). One dialog at a time, a shell modal. Always leaves to
// the main menu. It stands on the screen shell (backdrop, frame, toast, capture, modal).
#include <array>
#include <string>
#include <vector>

#include "cards/deck_data.h"
#include "kit/screen_shell.h"

class BoxContainer;
class Button;
class CardData;
class CardPoolFilter;
class CardThumbs;
class CardView;
class DeckBuilderDialog;
class DeckBuilderList;
class Label;
class LineEdit;
class PanelContainer;

class DeckBuilder : public ScreenShell {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "deck_builder";
  /// The toast: the full width 85 to 120 px above the bottom edge, 2 s and a 0.6 s fade, in
  /// the body font; it moves beside a dialog that would cover it.
  static constexpr ToastBand TOAST{120, 85, 30, 2.0, 0.6};
  static constexpr int NAME_CHARS = 24;
  enum ListId { POOL = 0, MAIN = 1, EXTRA = 2 };

  explicit DeckBuilder(Node* parent = nullptr);
  ~DeckBuilder() override;

  // --- state ---
  const DeckData& deck() const { return _deck; }
  int index() const { return _index; }
  bool dirty() const { return _dirty; }
  DeckBuilderList* list(int which) const { return _lists.at(which); }
  /// The list with the keyboard focus, -1 for none.
  int focused_list() const;
  /// The card the detail panel shows, or nullptr.
  const CardData* shown() const { return _shown; }
  DeckBuilderDialog* dialog() const;
  CardPoolFilter* filter() const { return _filter; }
  CardThumbs* thumbs() const { return _thumbs; }

  // --- operations (what the buttons, keys and dialogs run) ---
  /// Adds one copy from the collection (refused: "deny" and add_card's text as toast).
  void add_card(const std::string& id);
  /// Removes one copy (none in the deck: "deny" only).
  void remove_card(const std::string& id);
  /// GUARDAR: stores the working copy at the edited index (appended when the index is off
  /// the list); false when the list is full and nothing was written.
  bool save();
  /// RESTABLECER: the stored deck again.
  void revert();
  /// VACIAR: empties both lists (nothing on an empty deck).
  void empty_deck();
  /// Loads the stored deck at i (brought within the list) as the working copy.
  void load_deck(int i);
  /// Refills the pool keeping a card selected when given.
  void refresh_pool(const std::string& keep = "");
  /// Refills both deck lists and every line that depends on the deck.
  void refresh_deck();
  /// Opens a dialog (refused, deleting it, while another is open); false when refused.
  bool open_dialog(DeckBuilderDialog* d);
  /// Closes the open dialog ("back" when asked) and gives the pool the focus.
  void close_dialog(bool sound = true);
  /// MIS MAZOS: the deck manager (an open dialog is closed first).
  void open_manager();
  /// Ctrl+F / FILTROS: the advanced search (not while a dialog is open).
  void open_search();
  /// Focuses a list, selecting its nearest card row when it has no selection.
  void focus_list(int which, bool sound = true);
  /// Shows a card in the detail panel (nullptr: the empty panel).
  void show_card(const CardData* c);
  /// The badge wait: when the badge images are ready (or after the cap) every icon is
  /// built again and the lists refilled, the pool keeping its selected card.
  void wait_for_badges();
  /// Leaves to the main menu with "back".
  void leave();
  /// Marks the working copy changed.
  void mark_dirty();
  /// The working copy's name, as the field shows it.
  std::string deck_label() const;

  // --- widgets (tests and the helpers) ---
  Label* title_label() const { return _title; }
  Label* tag_label() const { return _tag; }
  LineEdit* name_field() const { return _name; }
  Label* badge_label() const { return _badge; }
  Label* main_header() const { return _main_head; }
  Label* extra_header() const { return _extra_head; }
  Label* summary_label() const { return _summary; }
  Label* problems_label() const { return _problems; }
  Label* type_label() const { return _type; }
  Label* stats_label() const { return _stats; }
  Label* text_label() const { return _text; }
  Label* hint_label() const { return _hint; }
  CardView* card_view() const { return _view; }
  Button* command(const std::string& caption) const;
  Button* touch_add() const { return _touch_add; }
  Button* touch_remove() const { return _touch_remove; }

  bool input(const InputEvent& ev) override;
  bool unhandled_input(const InputEvent& ev) override;

 protected:
  Control* make_backdrop(Node* parent) override;
  ToastBand toast_band() const override { return TOAST; }
  void build() override;
  Control* refocus_target() override { return nullptr; }
  void modal_closed() override;
  /// The toast's band is above the bottom bar, or beside an open dialog's panel when that
  /// band would cover it.
  void place_toast(Toast* toast) override;

 private:
  // layout (deck_builder_layout.cpp)
  void _build();
  Control* _build_top();
  Control* _build_pool();
  Control* _build_deck();
  Control* _build_detail();
  Control* _build_bottom();
  void _wire_list(int which);
  void _entry_motion();
  // lists and panels (deck_builder_lists.cpp)
  void _fill(int which, const std::vector<const CardData*>& cards, bool headers);
  std::vector<const CardData*> _deck_cards(const std::vector<std::string>& ids) const;
  void _refill_deck_list(int which, const std::vector<std::string>& ids, bool headers);
  void _relabel_pool();
  void _update_lines();
  void _update_title();
  void _highlight(int which);
  void _on_selected(int which, int row);
  void _on_activated(int which, int row);
  void _on_removed(int which, int row);
  void _on_icon(const std::string& id, const QImage& img);
  void _rebuild_icons();
  // keys and the exit (deck_builder.cpp)
  void _escape();
  void _exit_dialog();
  void _pulse_summary(bool added);
  void _set_name_field(const std::string& name);

  DeckData _deck;
  int _index = 0;
  bool _dirty = false;
  std::array<DeckBuilderList*, 3> _lists{};
  int _last_list = POOL;
  const CardData* _shown = nullptr;
  CardPoolFilter* _filter = nullptr;
  CardThumbs* _thumbs = nullptr;
  bool _naming = false;  // the name field is being set from a deck

  Label* _title = nullptr;
  Label* _tag = nullptr;
  LineEdit* _name = nullptr;
  Label* _badge = nullptr;
  Label* _main_head = nullptr;
  Label* _extra_head = nullptr;
  Label* _summary = nullptr;
  Label* _problems = nullptr;
  Label* _type = nullptr;
  Label* _stats = nullptr;
  Label* _text = nullptr;
  Label* _hint = nullptr;
  CardView* _view = nullptr;
  Button* _touch_add = nullptr;
  Button* _touch_remove = nullptr;
  std::vector<Button*> _commands;
  std::array<Control*, 3> _columns{};
  PanelContainer* _pool_panel = nullptr;
  PanelContainer* _deck_panel = nullptr;
  PanelContainer* _badge_panel = nullptr;
};
