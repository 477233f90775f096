#pragma once
// DuelPile: one pile of a side (deck, extra deck, graveyard, banished cards) on the duel
// board. It shows a back (deck and extra deck) or its top card face up (graveyard and
// banished), a count badge and the tooltip "<name>: <count>"; it bounces when a card lands
// on it and emits `pressed` on a left press or the accept action while focused.
#include <string>

#include "engine/ui/control.h"

class CardBack;
class CardData;
class CardView;
class DuelCard;
class Label;

class DuelPile : public Control {
  Q_OBJECT
 public:
  /// The pulse: start scale and its fixed return time.
  static constexpr double PULSE_SCALE = 1.16;
  static constexpr double PULSE_TIME = 0.28;

  explicit DuelPile(const std::string& kind = "deck", int owner = 0, Node* parent = nullptr);

  /// Shows a new state: the count, the top definition and the top card (for its cosmetics).
  void update_pile(int count, const CardData* top = nullptr, const DuelCard* top_card = nullptr);
  /// A short bounce.
  void pulse();
  void set_sleeve(const std::string& sleeve);

  /// What the pile holds and shows (tests).
  const std::string& kind() const { return _kind; }
  int owner_id() const { return _owner; }
  int count() const { return _count; }
  const CardData* top() const { return _top; }
  CardView* face() const { return _face; }
  CardBack* back() const { return _back; }
  Label* badge() const { return _badge; }
  /// The Spanish source name of a pile kind ("Deck", "Extra Deck", "Cementerio", "Desterradas").
  static std::string kind_name(const std::string& kind);

  /// Left press or the accept action while focused: `pressed`.
  bool gui_input(const InputEvent& ev) override;
  /// The focus ring.
  void draw(Canvas& c) override;

 signals:
  void pressed(DuelPile* pile);

 protected:
  void size_changed() override;
  float overdraw() const override { return 8; }

 private:
  std::string _kind;
  int _owner = 0;
  int _count = 0;
  const CardData* _top = nullptr;
  CardView* _face = nullptr;
  CardBack* _back = nullptr;
  Label* _badge = nullptr;
};
