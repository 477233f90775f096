#pragma once
// MissionsScreen: the scene "misiones", the day's three missions beside the week's two with
// their progress bars, their claim buttons and the daily bonus row, and how long until each
// list renews (computed from the clock and the zone offset when the screen is built, not
// updated while it stays open). A claim plays "accept" and rebuilds the whole screen; a
// refused one plays "deny" and shows the reason as a toast. Focus goes, at the next frame,
// to the first enabled claim button in build order, else to VOLVER. Missions are never on
// the disabled list.
#include <cstdint>
#include <string>
#include <vector>

#include "mode_screens/mode_screen.h"
#include "kit/ui_style.h"

class MissionsScreen : public ModeScreen {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "misiones";
  static constexpr Color DONE_GREEN = Color::hex(0x5fd08a);
  static constexpr Color WEEKLY_BORDER = Color::hex(0x8fb4ff);

  /// Seconds until the list renews: local midnight, or for the weekly list the midnight
  /// that ends Sunday. `unix_seconds` is the time, `zone_offset` the local offset in seconds.
  static int64_t seconds_left(int64_t unix_seconds, int64_t zone_offset, bool weekly);
  /// "%dd %02dh" with days left, else "%dh %02dm".
  static std::string time_left_text(int64_t seconds);
  /// The zone offset in seconds at that Unix time.
  static int64_t zone_offset(int64_t unix_seconds);
  /// A mission's button caption: "COBRADA", "COBRAR" or "EN CURSO".
  static std::string claim_caption(bool done, bool claimed);
  /// The bonus button's caption: "COBRADO", "COBRAR" or "BLOQUEADO".
  static std::string bonus_caption(bool ready, bool paid);

  /// The bar of a mission row: a dark track, a fill of value (clamped to 0..1), an outline.
  class Bar : public Control {
   public:
    static constexpr Color TRACK = Color(0.08f, 0.06f, 0.16f, 0.95f);
    explicit Bar(double value, Color color = UI::GOLD, Node* parent = nullptr);
    double value() const { return _value; }
    Color color() const { return _color; }
    void draw(Canvas& c) override;

   private:
    double _value;
    Color _color;
  };

  explicit MissionsScreen(Node* parent = nullptr);

  /// The claim buttons of the daily rows, of the weekly rows, and the bonus button.
  const std::vector<Button*>& daily_buttons() const { return _daily; }
  const std::vector<Button*>& weekly_buttons() const { return _weekly; }
  Button* bonus_button() const { return _bonus; }
  /// The bars in build order (daily, then weekly).
  const std::vector<Bar*>& bars() const { return _bars; }
  /// The two heads' time texts (daily, weekly) as shown.
  const std::string& daily_left() const { return _daily_left; }
  const std::string& weekly_left() const { return _weekly_left; }
  /// The bonus row's panel (its border turns gold when ready).
  Control* bonus_row() const { return _bonus_row; }
  /// How many times the screen was built.
  int builds() const { return _builds; }
  /// Claims a mission (weekly, index) or, with index −1, the bonus, as its button does.
  void claim(bool weekly, int index);

 protected:
  void build() override;
  Control* refocus_target() override;

 private:
  Control* _panel(bool weekly);
  void _row(BoxContainer* list, const Record& entry, bool weekly, int index);
  void _bonus_line(BoxContainer* list);
  Button* _claim_button(const std::string& caption, bool enabled);

  std::vector<Button*> _daily, _weekly;
  std::vector<Bar*> _bars;
  Button* _bonus = nullptr;
  Control* _bonus_row = nullptr;
  std::string _daily_left, _weekly_left;
  int64_t _now = 0, _offset = 0;
  int _builds = 0;
};
