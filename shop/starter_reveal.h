#pragma once
// StarterReveal: the full-screen ceremony that shows a new player the deck they start with.
// A closed deck of card backs drops into a magic circle and bobs; a press opens it — it swells,
// trembles and bursts, and the cards fly out lowest rarity first, turning face up as they land,
// into two fanned rows (monsters, then spells and traps) with "x%d" tags for copies. The count
// of cards runs up and "¡EMPEZAR!" closes it: "starter_seen" is set in the profile, the profile
// saved and `finished` emitted. It grants nothing (the cards are already the player's). With
// motion off (the calm form) nothing moves: the first press shows the cards, the second closes.
// Presses (left click, Enter, keypad Enter, Space, Escape; no repeats) are taken before
// anything else while it stands. Added by the main menu's first-visit step.
#include <memory>
#include <string>
#include <vector>

#include "cards/card_enums.h"
#include "engine/ui/control.h"

class Button;
class CardBack;
class CardView;
class CerMotes;
class ColorRect;
class DeckShine;
class Label;
class MagicCircle;
class Ornament;
class StarterGlow;
class Tween;

class StarterReveal : public Control {
  Q_OBJECT
 public:
  static constexpr double CW = 96, CH = 140, DECK_Y = 395, ROW_Y[2] = {250, 440};
  static constexpr double FLIGHT = 0.55, FLIP_AT = 0.85;

  /// One distinct card of the deck and its place in the fan.
  struct Card {
    std::string id;
    int copies = 1, row = 0;
    Rarity rarity = Rarity::COMMON;
    QPointF target;
    double tilt = 0;
    Control* holder = nullptr;
    Control* flip = nullptr;
    CardBack* back = nullptr;
    CardView* face = nullptr;
    Label* tag = nullptr;
  };
  /// The fan step of a row of n cards in a view w wide.
  static double fan_step(int n, double w);
  /// Centre and tilt of card j of a row of n at height y, in a view w wide.
  static QPointF fan_target(int j, int n, double w, double y, double* tilt = nullptr);
  /// The deck's cards: distinct ids the database holds, monsters first, then ATK descending,
  /// then name.
  static std::vector<Card> deck_cards(const Record& counts);

  explicit StarterReveal(Node* parent = nullptr);
  ~StarterReveal() override;

  /// 0 closed deck, 1 opening, 2 open.
  int stage_index() const { return _stage; }
  bool calm() const { return _calm; }
  bool closing() const { return _closing; }
  /// Opens the deck (stage 0), jumps to the open picture (stage 1) or closes (stage 2).
  void press();
  /// The open picture at once (the count shown at its total).
  void finish();
  /// Closes (only when open, once).
  void close();

  // --- for tests ---
  const std::vector<Card>& cards() const { return _cards; }
  Label* count_label() const { return _count; }
  Button* start_button() const { return _button; }
  Control* world() const { return _world; }
  int total() const { return _total; }
  /// The landing sounds' and effects' log: "land <r>", "burst <r>", "shake <r>".
  const std::vector<std::string>& log() const { return _log; }

  bool input(const InputEvent& ev) override;

 signals:
  void finished();

 protected:
  void ready() override;
  void exiting() override;

 private:
  void _build();
  void _build_cards(double w, double cx);
  void _intro();
  void _open();
  void _burst();
  void _finish(bool count_up);
  void _fly(int order, int index);
  void _land(int order, int index);
  void _shake(double amplitude, double duration);
  void _hover(int index, bool on);
  std::shared_ptr<Tween> _tween();
  void _stop_all();

  int _stage = 0;
  bool _calm = false, _closing = false;
  int _total = 0;
  double _last_landing = 0;
  std::vector<Card> _cards;
  std::vector<std::shared_ptr<Tween>> _tweens;
  std::vector<std::string> _log;

  ColorRect* _fill = nullptr;
  ColorRect* _flash = nullptr;
  Control* _world = nullptr;
  CerMotes* _motes = nullptr;
  MagicCircle* _circle = nullptr;
  StarterGlow* _glow = nullptr;
  Label* _title = nullptr;
  Label* _subtitle = nullptr;
  Ornament* _ornament = nullptr;
  Control* _deck = nullptr;
  Label* _row_labels[2] = {nullptr, nullptr};
  Label* _count = nullptr;
  Button* _button = nullptr;
  Label* _hint = nullptr;
};
