/*
 * Shows the daily and weekly missions side by side, with a bonus line under the daily ones, and
 * pays out finished ones. build() reads the clock once and works out both countdown texts, then
 * _panel() lays out each list from Missions and collects the claim buttons. A successful claim()
 * ends in another build(), which redraws the rows and moves focus to the first button that can
 * still be claimed.
 */
#include "missions_screen.h"

#include <algorithm>
#include <ctime>

#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/base/clock.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "modes/missions.h"
#include "modes/mode_host.h"

namespace {
constexpr const char* HINT = "Flechas: mover     Enter: cobrar     Esc: volver";
constexpr int64_t DAY = 86400;
constexpr Color ROW_FILL = Color(0.1f, 0.08f, 0.2f, 0.75f);
constexpr Color ROW_FILL_CLAIMED = Color(0.06f, 0.12f, 0.08f, 0.75f);
constexpr Color ROW_BORDER = Color(0.3f, 0.24f, 0.48f);
constexpr Color BONUS_FILL = Color(0.16f, 0.11f, 0.04f, 0.8f);

// C++ remainders take the sign of the dividend, so times before 1970 need this: with b = 86400, -1
// gives 86399, and floor_div() gives -1. b must be positive.
int64_t floor_mod(int64_t a, int64_t b) {
  const int64_t m = a % b;
  return m < 0 ? m + b : m;
}

int64_t floor_div(int64_t a, int64_t b) {
  return (a - floor_mod(a, b)) / b;
}

}  // namespace

// Counts to the next local midnight, or for weekly to the midnight that starts Monday; exactly at
// midnight it gives the full day, not 0. Local time 0 is a Thursday: 86400 to midnight, weekday (0
// + 3) % 7 = 3, plus (6 - 3) * 86400, makes 345600, or four days.
int64_t MissionsScreen::seconds_left(int64_t unix_seconds, int64_t zone_offset, bool weekly) {
  const int64_t now = unix_seconds + zone_offset;
  int64_t secs = DAY - floor_mod(now, DAY);
  if (weekly) {
    const int64_t weekday = floor_mod(floor_div(now, DAY) + 3, 7);  // 0 Monday … 6 Sunday
    secs += (6 - weekday) * DAY;
  }
  return secs;
}

// Shows two units and rounds down: 345600 reads "4d 00h" and 3661 reads "1h 01m". Negative input
// counts as 0.
std::string MissionsScreen::time_left_text(int64_t secs) {
  secs = std::max<int64_t>(0, secs);
  const int64_t days = secs / DAY, hours = (secs % DAY) / 3600, minutes = (secs % 3600) / 60;
  auto two = [](int64_t v) {
    std::string out = v < 10 ? "0" : "";
    out += std::to_string(v);
    return out;
  };
  if (days > 0) return fmt("%dd %sh", days, two(hours));
  return fmt("%dh %sm", hours, two(minutes));
}

// tm_gmtoff holds seconds east of UTC with daylight saving included, so adding it to Unix time
// gives local time for that moment.
int64_t MissionsScreen::zone_offset(int64_t unix_seconds) {
  std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int64_t>(local.tm_gmtoff);
}

// claimed is tested first, so it wins over done. The result is a translation key that
// _claim_button() passes through tr().
std::string MissionsScreen::claim_caption(bool done, bool claimed) {
  return claimed ? "COBRADA" : done ? "COBRAR" : "EN CURSO";
}

std::string MissionsScreen::bonus_caption(bool ready, bool paid) {
  return paid ? "COBRADO" : ready ? "COBRAR" : "BLOQUEADO";
}

MissionsScreen::Bar::Bar(double value, Color color, Node* parent)
    : Control(parent), _value(std::clamp(value, 0.0, 1.0)), _color(color) {
  set_custom_minimum_size(QSizeF(0, 12));
  set_mouse_filter(MouseFilter::Ignore);
}

void MissionsScreen::Bar::draw(Canvas& c) {
  const QRectF r(0, 0, size().width(), size().height());
  c.rect(r, TRACK);
  if (_value > 0) c.rect(QRectF(0, 0, r.width() * _value, r.height()), _color);
  c.rect_outline(r, UI::GOLD_DIM.with_alpha(0.9f), 1);
}

MissionsScreen::MissionsScreen(Node* parent) : ModeScreen(parent) {}

void MissionsScreen::build() {
  // Only the screen's first build refreshes the missions; the rebuild after a claim doesn't.
  if (_builds == 0) Missions::refresh();
  ++_builds;
  _daily.clear();
  _weekly.clear();
  _bars.clear();
  _bonus = nullptr;
  _bonus_row = nullptr;
  _now = Clock::unix_time();
  _offset = zone_offset(_now);
  // Both texts must be set before _panel() runs, since it prints them, and they share one clock
  // reading so they can't disagree.
  _daily_left = time_left_text(seconds_left(_now, _offset, false));
  _weekly_left = time_left_text(seconds_left(_now, _offset, true));

  BoxContainer* content = begin_panels(::tr("MISIONES"));
  content->add_child(_panel(false));
  content->add_child(_panel(true));
  UI::guard_all(content);
  add_hint_row(::tr(HINT));
  if (Control* f = refocus_target()) f->grab_focus_deferred();
}

Control* MissionsScreen::_panel(bool weekly) {
  const Color border = weekly ? WEEKLY_BORDER : UI::GOLD;
  auto* panel = new PanelContainer();
  panel->set_style_override("panel",
                            UI::glow_box(UI::PANEL_BG, border, UI::GOLD.with_alpha(0.15f)));
  panel->set_h_size_flags(SIZE_EXPAND_FILL);
  panel->set_v_size_flags(SIZE_EXPAND_FILL);
  BoxContainer* list = UI::column(panel, 12);
  BoxContainer* head = UI::row(list, 8);
  Label* name = UI::label(head, ::tr(weekly ? "SEMANALES" : "DIARIAS"), 26, UI::GOLD_LIGHT, true);
  name->set_h_size_flags(SIZE_EXPAND_FILL);
  Label* left = UI::label(
      head, ::tr("Se renuevan en") + " " + (weekly ? _weekly_left : _daily_left), 17, UI::TEXT_DIM);
  left->set_v_size_flags(SIZE_SHRINK_CENTER);
  const Record entries = Missions::list(weekly);
  int index = 0;
  if (entries.is_array())
    for (const Record& e : entries) _row(list, e, weekly, index++);
  if (!weekly) _bonus_line(list);
  filler(list);
  return panel;
}

Button* MissionsScreen::_claim_button(const std::string& caption, bool enabled) {
  Button* b = UI::menu_button(::tr(caption), 18, 8);
  b->set_custom_minimum_size(QSizeF(130, 0));
  b->set_v_size_flags(SIZE_SHRINK_CENTER);
  b->set_disabled(!enabled);
  if (!enabled) b->set_focus_mode(FocusMode::None);
  return b;
}

void MissionsScreen::_row(BoxContainer* list, const Record& entry, bool weekly, int index) {
  const bool done = Missions::done(entry);
  const bool claimed = get_bool(entry, "claimed", false);
  const bool ready = done && !claimed;
  PanelContainer* row = UI::boxed(UI::box(claimed ? ROW_FILL_CLAIMED : ROW_FILL,
                                          ready ? UI::GOLD : ROW_BORDER, ready ? 2 : 1, 4, 10),
                                  list);
  BoxContainer* line = UI::row(row, 12);
  BoxContainer* left = UI::column(line, 6);
  left->set_h_size_flags(SIZE_EXPAND_FILL);
  Label* text = UI::label(left, Missions::text(entry), 21, claimed ? UI::TEXT_DIM : UI::TEXT);
  text->set_wrap(true);
  // A goal of at least 1 keeps the division below valid, and the clamped progress can't overfill
  // the bar: 7 of 5 is shown as 5 / 5.
  const int64_t goal = std::max<int64_t>(1, get_int(entry, "goal", 1, 1, 1000000000));
  const int64_t progress = std::clamp<int64_t>(Missions::progress(entry), 0, goal);
  auto* bar = new Bar(static_cast<double>(progress) / static_cast<double>(goal),
                      done ? DONE_GREEN : UI::GOLD, left);
  _bars.push_back(bar);
  UI::label(left, fmt("%d / %d     +%d DP", progress, goal, Missions::reward_dp(entry, weekly)), 16,
            UI::TEXT_DIM);
  Button* b = _claim_button(claim_caption(done, claimed), ready);
  connect(b, &Button::pressed, this, [this, weekly, index] { claim(weekly, index); });
  line->add_child(b);
  (weekly ? _weekly : _daily).push_back(b);
}

void MissionsScreen::_bonus_line(BoxContainer* list) {
  const bool ready = Missions::bonus_ready();
  const bool paid = get_bool(ModeHost::get().section(ModeSection::MISSIONS), "bonus", false);
  PanelContainer* row =
      UI::boxed(UI::box(BONUS_FILL, ready ? UI::GOLD : UI::GOLD_DIM, ready ? 2 : 1, 4, 10), list);
  _bonus_row = row;
  BoxContainer* line = UI::row(row, 12);
  Label* text =
      UI::label(line, ::tr("BONUS: cobra las 3 del día") + "\n" + fmt("+%d DP", Missions::BONUS_DP),
                19, UI::GOLD_LIGHT);
  text->set_h_size_flags(SIZE_EXPAND_FILL);
  _bonus = _claim_button(bonus_caption(ready, paid), ready);
  connect(_bonus, &Button::pressed, this, [this] { claim(false, -1); });
  line->add_child(_bonus);
}

// Tries the daily buttons, then the bonus, then the weekly ones, and falls back to the back button
// when nothing can be claimed. The null check covers _bonus before its line is made.
Control* MissionsScreen::refocus_target() {
  auto enabled = [](Button* b) { return b && !b->is_disabled(); };
  for (Button* b : _daily)
    if (enabled(b)) return b;
  if (enabled(_bonus)) return _bonus;
  for (Button* b : _weekly)
    if (enabled(b)) return b;
  return back_button();
}

// A negative index stands for the bonus, and weekly is then ignored; the bonus button passes -1. A
// refusal shows its reason and leaves the rows as they are.
void MissionsScreen::claim(bool weekly, int index) {
  const std::string why = index < 0 ? Missions::claim_bonus() : Missions::claim(weekly, index);
  if (!why.empty()) {
    refuse(why);
    return;
  }
  sfx("accept");
  build();
}
