#pragma once
// StartScreen: what the game shows until the title screen and its menus exist. It stands on
// the menu backdrop (slot "bg_title") and shows the game's name, a monster, a spell and a
// trap of the packaged cards in the player's equipped frame (with their foil shine and
// variants, variant_auto) beside a card back in the equipped sleeve, the player's name with
// its badge chip, a line on what this build does not offer yet, and the cancel key to quit.
// It is registered under the title screen's name (and the main menu's, until those exist), so
// start-up already goes through Game's scene change. Its focused "PERSONALIZAR" button (Enter
// or a click) opens the customisation screen.
#include <string>
#include <vector>

#include "engine/ui/control.h"

class CardBack;
class CardData;
class CardDB;
class CardView;
class Button;
class Label;
class MenuBackground;

class StartScreen : public Control {
  Q_OBJECT
 public:
  explicit StartScreen(Node* parent = nullptr);

  /// The sample cards shown: the first ULTRA-or-rarer monster (else the first monster), the
  /// first spell and the first trap of the database, in file order; missing kinds are left out.
  static std::vector<const CardData*> sample_cards(const CardDB& db);

  MenuBackground* backdrop() const { return _bg; }
  const std::vector<CardView*>& faces() const { return _faces; }
  CardBack* back() const { return _back; }
  Label* name_label() const { return _name; }
  Button* customize_button() const { return _customize; }

 protected:
  void ready() override;
  bool unhandled_input(const InputEvent& ev) override;

 private:
  MenuBackground* _bg = nullptr;
  std::vector<CardView*> _faces;
  CardBack* _back = nullptr;
  Label* _name = nullptr;
  Button* _customize = nullptr;
};
