#pragma once
// Avatar: the round player picture at the front of the hub's profile badge. Each time it
// draws it shows the first that applies: the player's portrait (the image slot of the
// player's avatar), the favourite card's art, or the initial of the name on a dark disc;
// always under a gold ring. Pictures are looked up at each draw, so a new portrait shows the
// next time the widget is drawn. Ignores the mouse.
#include <QImage>
#include <string>

#include "engine/ui/color.h"
#include "engine/ui/control.h"
#include "kit/ui_style.h"

class Avatar : public Control {
  Q_OBJECT
 public:
  enum class Source { Portrait, FavouriteCard, Initial };
  static constexpr Color RING = UI::GOLD;
  static constexpr Color DISC = Color::hex(0x34174f);
  static constexpr Color LETTER = UI::GOLD_LIGHT;
  static constexpr double MIN_SIDE = 32;

  /// The name gives the letter (its first character, upper case; "?" when empty).
  explicit Avatar(const std::string& name = "?", Node* parent = nullptr);
  const std::string& letter() const { return _letter; }
  /// What the next draw shows, with the picture it uses (null for the initial).
  Source source(QImage* picture = nullptr) const;
  void draw(Canvas& c) override;

 private:
  std::string _letter;
};
