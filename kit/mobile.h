#pragma once
// Mobile: the touch adaptation, the fourth global service. It decides once whether the
// game runs with the touch layout and then adapts every screen while it is built: larger
// touch targets and text, key hints hidden or stripped of their key tags, content clear
// of the display's notches, item lists that scroll by dragging with a fling, and a long
// press that acts as a right click (marked "long_press"). On every platform it also adds
// the packaged fallback font. Screens call the static helpers where they need them.
//
// The text enlargement rewrites the base size that Access scales from (see Access), so a
// control ends at round(round(base × 1.18) × text factor) in either order of arrival.
#include <QMarginsF>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/node.h"

class Control;
class ItemList;

class Mobile : public Node {
  Q_OBJECT
 public:
  static constexpr double LONG_PRESS_SECS = 0.45;
  static constexpr double MOVE_TOLERANCE = 14;
  static constexpr double TEXT_BOOST = 1.18;
  static constexpr int TEXT_BOOST_MAX = 21;
  static constexpr double TOUCH_MIN_HEIGHT = 56;
  static constexpr int HINT_MAX_CHARS = 120;
  static constexpr double FLING_STOP = 20;
  static constexpr double FLING_DECAY = 0.006;
  static constexpr const char* FALLBACK_FONT = "fonts/DejaVuSans.ttf";
  static constexpr const char* MARK_NO_TOUCH = "no_touch_size";
  static constexpr const char* MARK_BOOSTED = "boosted";
  static constexpr const char* LONG_PRESS = "long_press";

  Mobile();
  ~Mobile() override;
  /// The service (nullptr before it is made).
  static Mobile* get();

  /// True when the touch layout applies; decided on the first call and cached.
  static bool is_mobile();
  /// The decision from the command line and the value of MOVIL (the platform of this
  /// build is a desktop one).
  static bool decide(const std::vector<std::string>& args, const std::string& movil_env);
  /// Test use: overrides the cached decision (nullopt = decide again).
  static void force(std::optional<bool> on);
  /// Left, top, right, bottom margins in design pixels clear of notches (0 when not
  /// touch or headless).
  static QMarginsF safe_margins();
  /// The margins from a window size, the display's safe area and its full size.
  static QMarginsF margins_for(QSizeF window, QRectF safe_area, QSizeF screen);
  /// On touch devices the text without key tags; elsewhere unchanged.
  static std::string clean(const std::string& text);
  /// The text without key tags (" [E]").
  static std::string strip_key_tags(const std::string& text);
  /// True when the text contains a key hint ("Esc: volver").
  static bool is_key_hint(const std::string& text);
  /// Pins a screen's root control to 1280×720 in the middle of a larger viewport.
  static void center_stage(Control* c, QSizeF viewport);
  static void center_stage(Control* c);

  /// Adapts one button or label for touch (enlargement, key tags, hints, height).
  static void adapt_control(Control* c);
  /// Enlarges a control's text once (its remembered base when Access scaled it).
  static void boost_text(Control* c);
  /// Insets a full-width control directly under the root by the side margins.
  static void apply_margins(Control* c, const QMarginsF& m);

  /// Engine input seen by the service (drag scrolling and the long press).
  bool observe(const InputEvent& ev);
  void process(double dt) override;
  void entered() override;
  void exiting() override;

 signals:
  void long_pressed(QPointF pos);

 private:
  void _fire_long_press();
  ItemList* _list_at(QPointF p);
  std::vector<QPointer<ItemList>> _lists;
  int _hook = 0, _observer = 0;
  // Drag scrolling.
  int _drag_finger = -1;
  QPointF _drag_start, _drag_last;
  QPointer<ItemList> _drag_list;
  bool _scrolling = false;
  double _speed = 0;
  // Long press.
  int _press_finger = -1;
  QPointF _press_start;
  double _press_time = 0;
};
