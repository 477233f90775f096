#pragma once
// CardArt: the large card-shaped illustration of the hub's info panel. It shows the selected
// entry as a gently bobbing card edged in the entry's colour: a title plate, a picture
// window and a box of ruled lines. The window shows, in this order, the player's picture for
// the entry (image slot "menu_<id>"), the packaged two-layer illustration (both
// "menu_art/menu_<id>_bg.png" and "_fg.png" present; looked up once per id for the whole run,
// a missing pair remembered too), the entry's drawn scene (MenuScene), or the pulsing
// diamonds. Everything is drawn every frame from the fields and the animation time; with
// reduced motion the time stops and the card stands at rest. It holds no children and
// ignores the mouse.
#include <QFont>
#include <QImage>
#include <QRectF>
#include <string>

#include "engine/ui/color.h"
#include "engine/ui/control.h"
#include "kit/ui_style.h"

class CardArt : public Control {
  Q_OBJECT
 public:
  enum class Picture { Player, Packaged, Scene, Pattern };
  static constexpr Color BODY = Color::hex(0x0d0a1c);
  static constexpr double MIN_W = 250, MIN_H = 360;
  static constexpr double WINDOW_H = 170;

  explicit CardArt(Node* parent = nullptr);

  /// Shows an entry: its id picks slot, illustration and scene; the title is translated at
  /// each draw.
  void set_entry(const std::string& id, const std::string& title);
  const std::string& art_id() const { return _art_id; }
  const std::string& art_slot() const { return _art_slot; }
  const std::string& title() const { return _title; }
  /// The entry colour (the hub tweens it over 0.3 s between entries).
  void set_accent(Color c);
  Color accent() const { return _accent; }
  /// The title plate's font (no title is drawn until one is set).
  void set_title_font(const QFont& f);
  /// The animation time in seconds (counted up every frame; held with reduced motion, when
  /// the card stands still at rest).
  double time() const { return _t; }
  bool still() const { return _still; }
  void set_time(double t);

  /// What the window shows now.
  Picture picture() const;
  /// The card rectangle (the widget inset by 6 px, before the bob) and its parts.
  QRectF card_rect() const;
  QRectF window_rect() const;
  QRectF text_box_rect() const;
  /// The ruled lines' y positions in the text box and whether each is a short one.
  static std::vector<std::pair<double, bool>> ruled_lines(const QRectF& box);
  /// Forgets the packaged pairs looked up so far (tests).
  static void clear_cache();
  /// How many times the disk has been asked for a pair (tests).
  static int lookups();

  void draw(Canvas& c) override;

 protected:
  void process(double dt) override;

 private:
  void _draw_window(Canvas& c, const QRectF& w) const;
  void _draw_packaged(Canvas& c, const QRectF& w, const QImage& bg, const QImage& fg) const;
  void _draw_pattern(Canvas& c, const QRectF& w) const;

  std::string _art_id, _art_slot, _title;
  Color _accent = UI::GOLD;
  QFont _font;
  bool _has_font = false;
  double _t = 0;
  bool _still = false;
};
