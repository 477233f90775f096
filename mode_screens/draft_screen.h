#pragma once
// DraftScreen: the scene "draft". The left panel holds the draft's record, the deck's size and
// kind counts and the level chart (Bars over levels 1 to 8), or without a draft the rules, the
// last and best results and NUEVO DRAFT; then JUGAR PARTIDA (only once the deck is complete),
// VER MAZO, ABANDONAR DRAFT and VOLVER. The right panel, by phase: the pick view (the offer as
// a row of card faces that wraps left and right, with the focused or hovered card's details),
// the rival view, or how the mode works. On entry it takes the draft's after-duel record
// (ModeHost::draft_after, left by the mode host's after_duel) and opens the end dialog when
// that draft is over. A draft duel plays the draft deck, so no deck check is made; an empty
// rival pool refuses a new draft and the match ("deny" and a toast) and starts nothing.
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "kit/shell_modal.h"
#include "menus/bars.h"
#include "mode_screens/mode_screen.h"

class CardData;

class DraftScreen : public ModeScreen {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "draft";
  static constexpr double CARD_W = 136, CARD_H = 200, FACE_W = 124, FACE_H = 180;
  /// The draft's dialogs stand over everything the screen shows.
  static constexpr ShellModal::Look LOOK = ShellModal::Look::Result;
  static constexpr int DEPTH = ShellModal::style(LOOK).depth, LEVELS = 8;

  /// One line of the deck dialog: "×%d   %s", Extra Deck cards marked.
  struct DeckLine {
    std::string text;
    bool extra = false;
  };

  /// The chart rows of levels 1 to 8 from a DeckStats analysis ("Nivel %d", gold).
  static std::vector<Bars::Row> level_rows(const Record& analysis);
  /// The chart's full bar: the largest row value, at least 1.
  static int level_max(const std::vector<Bars::Row>& rows);
  /// "Premios:  0V: 40 DP   ·   1V: 150 DP …".
  static std::string prizes_text();
  /// The deck dialog's lines over a draft deck, one per distinct card, sorted by name.
  static std::vector<DeckLine> deck_lines(const std::vector<std::string>& main,
                                          const std::vector<std::string>& extra);
  /// A card's type line as the details show it (level, ATK, DEF and rarity).
  static std::string type_text(const CardData& c);

  explicit DraftScreen(Node* parent = nullptr);

  /// NUEVO DRAFT.
  void new_draft();
  /// JUGAR PARTIDA.
  void play();
  /// Picks card i of the offer.
  void pick(int i);
  /// Opens the deck dialog.
  void show_deck();
  /// Opens the abandon dialog.
  void ask_abandon();

  const std::vector<Button*>& card_buttons() const { return _cards; }
  Button* play_button() const { return _play; }
  Button* new_button() const { return _new; }
  Button* deck_button() const { return _deck; }
  Button* abandon_button() const { return _abandon; }
  Bars* bars() const { return _bars; }
  /// The three detail labels' texts (name, type line, description).
  std::vector<std::string> details() const;
  /// Label and button texts of the open dialog, in tree order (the panels': left_texts(),
  /// right_texts()).
  std::vector<std::string> modal_texts() const;

 protected:
  void build() override;
  Control* refocus_target() override;
  /// The toast stands over the dialogs.
  ToastBand toast_band() const override {
    ToastBand b = TOAST_BAND;
    b.z = DEPTH + 50;
    return b;
  }

 private:
  void _left(BoxContainer* content, const Record& run);
  void _right(BoxContainer* content, const Record& run);
  void _pick_view(BoxContainer* body, const Record& run);
  void _rival_view(BoxContainer* body, const Record& run);
  void _rules_view(BoxContainer* body);
  void _show_card(size_t i);
  ShellModal* _dialog(const std::string& title);
  Button* _dialog_button(ShellModal* m, const std::string& text);
  void _end_dialog(const Record& result);

  Record _taken = Record::object();
  bool _entered = false;
  std::vector<const CardData*> _offer;
  std::vector<Button*> _cards;
  Label* _name = nullptr;
  Label* _type = nullptr;
  Label* _desc = nullptr;
  Control* _first = nullptr;
  Button* _play = nullptr;
  Button* _new = nullptr;
  Button* _deck = nullptr;
  Button* _abandon = nullptr;
  Bars* _bars = nullptr;
};
