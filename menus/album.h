#pragma once
// Album: the overlay of the collection browser that shows the player's special copies, read
// only. Tab "BRILLOS" tiles every foil card (highest rarity first, then by name) with the
// foil finish forced on; tab "VARIANTES" lists all eight variant kinds, found or not, each
// with a heading (its copies, or "—") and the tiles of its cards drawn in that variant. A
// tile is a 110 × 160 card face with "×a de b" (b never below a) and the name. The overlay
// dims the screen; CERRAR has the focus and emits closed(), as the screen's cancel does.
#include <string>
#include <vector>

#include "engine/ui/control.h"

class BoxContainer;
class Button;
class CardData;
class CenterContainer;
class Label;
class ScrollContainer;

class Album : public Control {
  Q_OBJECT
 public:
  static constexpr double TILE_W = 110, TILE_H = 160;
  static constexpr int COLUMNS = 7;

  /// Foil cards the database holds with a count above 0: rarity high to low, then name.
  static std::vector<const CardData*> foil_cards();
  /// Cards held in a variant kind that the database holds, by name.
  static std::vector<const CardData*> variant_cards(const std::string& variant);
  /// "×a de b" with b = max(owned, held).
  static std::string count_text(int64_t held, int64_t owned);
  /// The explanation line of each tab.
  static std::string foil_explanation();
  static std::string variant_explanation();
  /// A variant kind's heading text (its copies or "—", then its description).
  static std::string variant_heading(const std::string& variant);

  /// The album on a tab (0 foils, 1 variants).
  explicit Album(Node* parent = nullptr, int tab = 0);
  void show_tab(int tab);
  int tab() const { return _tab; }
  const std::vector<Button*>& tabs() const { return _tabs; }
  Button* close_button() const { return _close; }
  Label* explanation() const { return _explain; }
  /// The tiles' card views now shown, in order.
  std::vector<Control*> tiles() const { return _tiles; }
  /// Every label text in the scrolling area, in tree order.
  std::vector<std::string> area_texts() const;

 signals:
  void closed();

 protected:
  void ready() override;

 private:
  Control* _tile(const CardData& card, const std::string& variant, bool foil, int64_t held);
  void _fill_foils();
  void _fill_variants();
  void _fit();

  int _tab = 0;
  std::vector<Button*> _tabs;
  std::vector<Control*> _tiles;
  Button* _close = nullptr;
  Label* _explain = nullptr;
  ScrollContainer* _scroll = nullptr;
  CenterContainer* _centre = nullptr;
  BoxContainer* _area = nullptr;
};
