#pragma once
// DuelCardNode: one card of a hand or of the field on the duel board. The node is moved and
// sized by the screen; its inner `body` (the node's size, pivot at its centre) carries the
// face and the back and is scaled, tinted and turned by the presentation, so the board
// synchronisation and the effects never fight over one property. An overlay above the body
// draws the highlight outline (turned with the card and lifted with it), the focus outline
// and, on field nodes only, the flat ATK/DEF strip. It emits `chosen` on a left press or the
// accept action while focused, and `hovered` when the mouse enters or it takes the focus.
#include <memory>
#include <string>

#include "duel/rules/duel_card.h"
#include "engine/ui/color.h"
#include "engine/ui/control.h"

class CardBack;
class CardView;
class Tween;

class DuelCardNode : public Control {
  Q_OBJECT
 public:
  /// Highlight styles.
  enum Highlight { NONE = 0, PICKABLE = 1, PICKED = 2, CAN_ATTACK = 3, PLAYABLE = 4 };
  /// Nodes at least this wide are hand cards and never show the stat strip.
  static constexpr double STRIP_MAX_WIDTH = 90;
  static constexpr double STRIP_HEIGHT = 21;

  explicit DuelCardNode(Node* parent = nullptr);

  /// Stores the card and sets up the face (foil and automatic variant for side 0 only).
  void bind(const DuelCard& card);
  /// Sets a face to the card in its owner's look: the frame, cosmetics and copy index of the
  /// instance, foil and automatic variant for side 0 only, then the card itself.
  static void dress(CardView& view, const DuelCard& card);
  const DuelCard& duel_card() const { return _card; }
  /// The back's sleeve.
  void set_sleeve(const std::string& sleeve);
  /// Redraws the overlay (shown only while it has an outline, the focus or the strip).
  void refresh();

  /// The outline style (Highlight); redraws.
  void set_highlight(int h);
  int highlight() const { return _highlight; }
  /// The tint of a hand card the player cannot use now.
  static constexpr Color DIM_TINT = Color(0.62f, 0.62f, 0.72f);
  static constexpr double DIM_FADE = 0.2;
  /// The input layer's "not usable now" mark: tints the face and the back by DIM_TINT (white
  /// again when cleared) over DIM_FADE seconds, at once while the node is outside the tree.
  void set_dim_state(bool on);
  bool dim_state() const { return _dim; }
  /// The stat strip's text ("" for none) and colour; redraws.
  void set_stat(const std::string& text, Color color);
  const std::string& stat_text() const { return _stat_text; }
  Color stat_color() const { return _stat_color; }
  /// Turn in radians (π/2 for defence); turns the body.
  void set_rot(double r);
  double rot() const { return _rot; }
  /// Lift in px; moves the body up.
  void set_raise(double px);
  double raise() const { return _raise; }
  /// Face up or the back.
  void set_show_face(bool on);
  bool show_face() const { return _show_face; }
  /// The animated part (face and back).
  Control* body() const { return _body; }
  /// The face, the back and the outline layer (tests, galleries).
  CardView* face() const { return _face; }
  CardBack* back() const { return _back; }
  Control* overlay() const { return _overlay; }
  /// The pulse value now: 0.65 + 0.35 sin(5 t) while animated, else 1.
  double pulse_value() const;
  /// True when the strip is drawn (text set, node narrower than STRIP_MAX_WIDTH).
  bool strip_shown() const;
  /// The strip's fill for a text.
  static Color strip_fill(const std::string& text);
  /// Inner and outer outline of a highlight at pulse u: {grow, colour, width} each.
  struct Outline {
    double grow;
    Color color;
    double width;
  };
  static std::array<Outline, 2> outlines(int highlight, double u);

  /// Left press or the accept action while focused: `chosen`.
  bool gui_input(const InputEvent& ev) override;
  /// Advances the pulse while a highlight shows and motion is allowed.
  void process(double dt) override;

  /// Draws the overlay (used by the overlay child).
  void draw_overlay(Canvas& c);

 signals:
  void chosen(DuelCardNode* node);
  void hovered(DuelCardNode* node);

 protected:
  void size_changed() override;

 private:
  void _lower();
  void _place_body();
  bool _pulsing() const;
  DuelCard _card;
  Control* _body = nullptr;
  CardView* _face = nullptr;
  CardBack* _back = nullptr;
  Control* _overlay = nullptr;
  int _highlight = NONE;
  bool _dim = false;
  std::shared_ptr<Tween> _dim_tween;
  std::string _stat_text;
  Color _stat_color = Color::white();
  double _rot = 0;
  double _raise = 0;
  bool _show_face = true;
  double _clock = 0;
};
