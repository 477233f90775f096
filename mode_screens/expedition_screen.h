#pragma once
// ExpeditionScreen: the scene "expedicion". Without a run, the title view: the rules, the
// record and NUEVA EXPEDICIÓN (after the deck check and a check for the rival pool). With a
// run, the run view placed on the design space: the header with lives and gold, the relic
// chips (their descriptions as tooltips), the map (ExpeditionMap), the info line, MENÚ and
// ABANDONAR, the hint; and the dialog of the open node, rebuilt from the run after every
// choice. Cancel closes only the abandon dialog and the shop (and a duel dialog whose rival
// cannot be built); every other node dialog stays. The open node's button reopens its
// dialog once it was closed. A duel whose rival record is empty starts nothing: "deny" and
// a toast. The node dialogs live in expedition_screen_modals.cpp.
#include <QPointer>
#include <string>
#include <vector>

#include "cards/card_enums.h"
#include "engine/base/record.h"
#include "kit/shell_modal.h"
#include "mode_screens/mode_screen.h"

class CardData;
class ExpeditionMap;
class Label;

class ExpeditionScreen : public ModeScreen {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "expedicion";
  static constexpr double TOAST_HOLD = 2.2, TOAST_FADE = 0.6;
  static constexpr ShellModal::Look LOOK = ShellModal::Look::Map;
  /// The dialog panel is MODAL_W wide; its column MODAL_W less the frame's margins.
  static constexpr int DEPTH = ShellModal::style(LOOK).depth, MODAL_W = 820,
                       MODAL_INNER_W = MODAL_W - 32;
  static constexpr Color RELIC_TEXT = Color::hex(0x8ec9ff);
  static constexpr Color RELIC_BORDER = Color::hex(0x5dade2);

  /// "♥" per life, then "♡" per missing life up to max_lives.
  static std::string hearts(int64_t lives, int64_t max_lives);
  /// The header's "%s    %s %d": hearts, "Oro" and the gold.
  static std::string status_text(int64_t lives, int64_t max_lives, int64_t gold);
  /// "Tus reliquias: +%d LP, …" over the non-zero bonuses of pmods; "" when none.
  static std::string relic_line(const Record& pmods);
  /// The rarity mark after a card's name ("" for common, " ★" … " ✦✦✦").
  static std::string rarity_mark(Rarity r);
  /// A card reward line: name, mark, "   [kind" and for monsters "   ATK %d / DEF %d", "]".
  static std::string card_line(const CardData& c);
  /// A shop line: the item ("✓ " before a sold one, "   [%d oro]" after an unsold one).
  static std::string stock_line(const Record& item, int64_t price);
  /// The info line "Tu mazo + %d cartas de la run  ·  Piso %d".
  static std::string info_text(int64_t run_cards, int64_t floor);
  /// The duel dialog's text over a rival record, its node type and the relic bonuses.
  static std::string duel_text(const Record& rival, const std::string& type, const Record& pmods);

  explicit ExpeditionScreen(Node* parent = nullptr);

  /// NUEVA EXPEDICIÓN.
  void new_run();
  /// Presses the node of the current floor (or the open node).
  void press_node(int floor, int idx);
  /// Opens the abandon dialog.
  void ask_abandon();
  /// The kind of the open dialog ("duel", "event", "shop", "rest", "cards", "relic",
  /// "abandon"), "" without one.
  std::string modal_kind() const;
  /// Texts of the open dialog (labels and buttons, in tree order).
  std::vector<std::string> modal_texts() const;
  /// The dialog's buttons in order.
  std::vector<Button*> modal_buttons() const;
  /// The dialog's detail line (nullptr without a dialog).
  Label* detail() const;
  ExpeditionMap* map() const { return _map; }
  Button* new_button() const { return _new; }
  Button* menu_button() const { return _menu; }
  Button* abandon_button() const { return _abandon; }
  /// Texts of the relic row's labels, and the chips' tooltips.
  std::vector<std::string> relic_texts() const;
  std::vector<std::string> relic_tips() const;
  /// The relic row (nullptr in the title view).
  Control* relic_row() const { return _relics; }
  /// The header's lives and gold label (nullptr in the title view).
  Label* status_label() const { return _status; }
  Label* info_label() const { return _info; }

  bool unhandled_input(const InputEvent& ev) override;

 protected:
  void build() override;
  Control* refocus_target() override;
  /// The toast stands over the node dialogs, for TOAST_HOLD and TOAST_FADE.
  ToastBand toast_band() const override {
    return {TOAST_BAND.top_from_bottom, TOAST_BAND.bottom_from_bottom, DEPTH + 50, TOAST_HOLD,
            TOAST_FADE};
  }

 private:
  void _header(Control* layer, const Record& run);
  void _title_view(Control* layer);
  void _run_view(Control* layer, const Record& run);
  void _relic_row(Control* layer, const Record& run);

  // --- the node dialogs (expedition_screen_modals.cpp) ---
  void _open_pending();
  ShellModal* _dialog(const std::string& kind, const std::string& title, const std::string& text);
  Button* _option(ShellModal* m, const std::string& text);
  void _show(ShellModal* m, bool closable);
  void _duel_modal(const Record& pending);
  void _event_modal(const Record& pending);
  void _shop_modal(const Record& pending);
  void _rest_modal();
  void _cards_modal(const Record& pending);
  void _relic_modal(const Record& pending);
  void _fight();
  void _chosen(const std::string& toast = "");

  std::string _modal_kind;
  bool _closable = false;
  QPointer<Label> _detail;
  ExpeditionMap* _map = nullptr;
  Button* _new = nullptr;
  Button* _menu = nullptr;
  Button* _abandon = nullptr;
  Label* _status = nullptr;
  Label* _info = nullptr;
  Control* _relics = nullptr;
  Control* _first = nullptr;
};
