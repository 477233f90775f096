/*
 * Shows today's challenge beside the player's streak and starts its duel on request. build()
 * empties the stored result, then fills the left panel with streak, calendar and milestones and
 * the right one with the twist, the rival and the button. Nearly all the data is read from Daily
 * at build time, and the panels do not refresh themselves. press_challenge() reads the day and its
 * rival again. The right panel must exist before focus is set, because it creates _challenge.
 */
#include "daily_screen.h"

#include <algorithm>

#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/base/clock.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "modes/daily.h"
#include "modes/story.h"
#include "catalog/cosmetics.h"
#include "render/portrait.h"

namespace {
constexpr const char* HINT = "Flechas: mover     Enter: elegir     Esc: volver";

// Checks the same 14 days that the strip draws, oldest first and today included: for today = 100
// it covers days 87 to 100.
std::vector<int64_t> won_days(int64_t today) {
  std::vector<int64_t> out;
  for (int64_t d = today - DailyScreen::Cal::DAYS + 1; d <= today; ++d)
    if (Daily::did(d)) out.push_back(d);
  return out;
}
}  // namespace

std::vector<DailyScreen::Cal::Box> DailyScreen::Cal::boxes(int64_t today, double width,
                                                           const std::vector<int64_t>& won) {
  // Fourteen boxes have 13 gaps between them, so the gaps take 78. A width of 358 leaves 280, or
  // 20 a box; box i then starts at 26 * i and the last one ends at 338 + 20 = 358.
  const double w = (width - GAP * (DAYS - 1)) / DAYS;
  std::vector<Box> out;
  for (int i = 0; i < DAYS; ++i) {
    // Index 0 is the oldest day, today - 13, and index 13 is today. Days in `won` outside this
    // window match no box and are ignored.
    const int64_t day = today - (DAYS - 1) + i;
    const bool is_won = std::find(won.begin(), won.end(), day) != won.end();
    out.push_back({day, QRectF(i * (w + GAP), 0, w, BOX_H), is_won, day == today, month_day(day)});
  }
  return out;
}

int DailyScreen::Cal::month_day(int64_t day) {
  // 86400 is the number of seconds in a day, so the product is the second at which that UTC day
  // begins: day 10 becomes 864000.
  return Clock::utc_date(day * 86400).day;
}

// The strip keeps its own list of won days, taken at construction; a win recorded later shows up
// only in a newly made strip.
DailyScreen::Cal::Cal(int64_t today, std::vector<int64_t> won, Node* parent)
    : Control(parent), _today(today), _won(std::move(won)) {
  // No minimum width of its own: the boxes are divided from whatever width the layout grants.
  set_custom_minimum_size(QSizeF(0, 56));
  set_mouse_filter(MouseFilter::Ignore);
}

void DailyScreen::Cal::draw(Canvas& c) {
  QFont f = UI::title_font();
  // Recomputed from the current size at each draw, so a resize leaves no stored rectangles out of
  // date.
  for (const Box& b : boxes(_today, size().width(), _won)) {
    c.rect(b.rect, b.won ? WON : DARK);
    c.rect_outline(b.rect, b.today ? TODAY_BORDER : BORDER, b.today ? 2 : 1);
    Canvas::TextStyle ts;
    ts.font = f;
    ts.font.setPixelSize(13);
    ts.color = NUMBER;
    ts.align = Qt::AlignHCenter | Qt::AlignVCenter;
    // The number's area is 4 wider than the box on both sides, which gives two digits room under a
    // narrow box. It spans y 43 to 61, below the box that ends at 34.
    c.text(QRectF(b.rect.left() - 4, 52 - 9, b.rect.width() + 8, 18), std::to_string(b.month_day),
           ts);
    if (b.won) {
      // The tick reuses the number's style, so size and colour may change only after the number
      // has been drawn.
      ts.font.setPixelSize(20);
      ts.color = TICK;
      c.text(QRectF(b.rect.left(), 26 - 14, b.rect.width(), 28), "✓", ts);
    }
  }
}

// A row is an array of days, DP and an optional cosmetic id. Missing parts count as 0 or are left
// out, so a malformed row still gives a line. An unclaimed [1, 50] reads "· 1 día:  +50 DP", with
// the singular chosen for exactly one day.
std::string DailyScreen::milestone_line(const Record& row) {
  const int64_t days = row.is_array() && !row.empty() ? as_int(row[0], 0, 0, 100000) : 0;
  const int64_t dp = row.is_array() && row.size() > 1 ? as_int(row[1], 0, 0, 1000000) : 0;
  std::string s = Daily::claimed(days) ? "✓ " : "· ";
  s += trf(days == 1 ? "%d día" : "%d días", days) + fmt(":  +%d DP", dp);
  const std::string cos = row.is_array() && row.size() > 2 && row[2].is_string()
                              ? row[2].get<std::string>()
                              : std::string();
  if (!cos.empty()) {
    std::string kind, id;
    // The raw id is the fallback: it stays if it cannot be parsed or if the item has no name.
    std::string name = cos;
    if (Cosmetics::parse_id(cos, kind, id)) {
      const std::string n = get_str(Cosmetics::item(kind, id), "name", "", 64);
      if (!n.empty()) name = ::tr(n);
    }
    s += "  · " + name;
  }
  return s;
}

std::string DailyScreen::reward_line(int64_t day) {
  // The done line depends on today's win, not on `day`, which serves the DP amount below. The
  // number after the arrow comes from Daily::streak_after(), not from the current streak.
  if (Daily::won_today())
    return ::tr("Reto de hoy cumplido ✓") + "  ·  " + ::tr("Puedes repetirlo sin premio.");
  return ::tr("Premio") + fmt(": +%d DP · ", Daily::reward_dp(day)) + ::tr("Racha") +
         fmt(" → %d", Daily::streak_after());
}

DailyScreen::DailyScreen(Node* parent) : ModeScreen(parent) {}

void DailyScreen::build() {
  if (Game* g = Game::get()) g->daily_after = Record::object();
  BoxContainer* content = begin_panels(::tr("RETO DIARIO"));
  _left(content);
  _right(content);
  end_panels(content, ::tr(HINT));
  // _challenge is set in _right(), so this must follow it.
  _challenge->grab_focus_deferred();
}

void DailyScreen::_left(BoxContainer* content) {
  PanelContainer* panel = glow_panel(content, UI::GOLD, 0.18f);
  panel->set_custom_minimum_size(QSizeF(430, 0));
  panel->set_clip_contents(true);
  _left_panel = panel;
  BoxContainer* body = UI::column(panel, 8);
  UI::label(body, ::tr("RACHA"), 22, UI::TEXT_DIM, true);
  BoxContainer* row = UI::row(body, 12);
  const int64_t streak = Daily::streak();
  UI::label(row, std::to_string(streak), 56, UI::GOLD, true);
  BoxContainer* side = UI::column(row, 2);
  side->set_v_size_flags(SIZE_SHRINK_CENTER);
  UI::label(side, ::tr("días seguidos"), 20, UI::TEXT);
  UI::label(side, ::tr("Mejor") + fmt(": %d", Daily::best()), 18, UI::TEXT_DIM);
  // With a streak of 0 there is nothing to lose, and after today's win nothing is at risk, so both
  // cases skip the warning.
  if (streak > 0 && !Daily::won_today()) {
    Label* warn = UI::label(body, ::tr("¡Gana hoy para mantener la racha!"), 17, WARNING);
    warn->set_wrap(true);
    warn->set_custom_minimum_size(QSizeF(390, 0));
  }
  // Read once, so that the list of wins and the strip end on the same day.
  const int64_t today = Daily::today();
  _cal = new Cal(today, won_days(today), body);
  // Replaces the strip's own zero minimum width. At 390 a box is (390 - 78) / 14, about 22.3 wide.
  _cal->set_custom_minimum_size(QSizeF(390, 56));
  UI::label(body, ::tr("HITOS"), 18, UI::TEXT_DIM, true);
  for (const Record& m : Daily::MILESTONES()) {
    // Reads the day count with the same limits as milestone_line(), so the gold colour and the
    // tick agree.
    const bool paid = m.is_array() && !m.empty() && Daily::claimed(as_int(m[0], 0, 0, 100000));
    UI::label(body, milestone_line(m), 16, paid ? UI::GOLD_LIGHT : UI::TEXT)->set_clip_text(true);
  }
  filler(body);
  add_deck_button(body, 20, 8);
  add_column_back(body, 22, 10);
}

void DailyScreen::_right(BoxContainer* content) {
  // One reading of the day serves the date, twist, rival and reward, so they cannot fall on two
  // sides of midnight.
  const int64_t day = Daily::today();
  const Record mod = Daily::mod_of(day);
  const Record rival = Daily::rival(day);
  const Color col = record_color(rival, UI::GOLD);
  PanelContainer* panel = glow_panel(content, col, 0.25f);
  panel->set_h_size_flags(SIZE_EXPAND_FILL);
  panel->set_clip_contents(true);
  _right_panel = panel;
  BoxContainer* body = UI::column(panel, 10);
  UI::label(body, Daily::date_text(day), 18, UI::TEXT_DIM);
  UI::label(body, Utf8::upper(::tr(get_str(mod, "name", "", 64))), 30, UI::GOLD_LIGHT, true)
      ->set_clip_text(true);
  Label* desc = UI::label(body, ::tr(get_str(mod, "desc", "", 400)), 19, UI::TEXT);
  desc->set_wrap(true);
  desc->set_custom_minimum_size(QSizeF(600, 0));
  BoxContainer* row = UI::row(body, 18);
  const std::string name = get_str(rival, "name", "?", 64);
  // The "?" default above covers a missing name; this test covers one that is present but empty,
  // which would leave the portrait without a letter.
  auto* face = new Portrait(col, name.empty() ? "?" : Utf8::upper(Utf8::cut(name, 1)),
                            "portrait_surv_" + get_str(rival, "theme", "", 32), row);
  face->set_custom_minimum_size(QSizeF(140, 140));
  face->set_v_size_flags(SIZE_SHRINK_CENTER);
  BoxContainer* info = UI::column(row, 4);
  info->set_h_size_flags(SIZE_EXPAND_FILL);
  UI::label(info, ::tr("RIVAL DE HOY"), 16, UI::TEXT_DIM);
  UI::label(info, name, 26, UI::GOLD_LIGHT, true)->set_clip_text(true);
  if (rival.contains("title"))
    UI::label(info, Story::txt(rival["title"]), 18, col.lightened(0.3f))->set_clip_text(true);
  UI::label(info, ::tr("Dificultad") + ": " + stars(get_num(rival, "skill", 0.5, 0, 1)), 18,
            UI::TEXT);
  UI::label(info,
            fmt("LP: %d   vs   %d", get_int(rival, "lp_player", 8000, 1, 999999),
                get_int(rival, "lp", 8000, 1, 999999)),
            18, UI::TEXT);
  Label* reward = UI::label(body, reward_line(day), 18, UI::GOLD_LIGHT);
  reward->set_wrap(true);
  reward->set_custom_minimum_size(QSizeF(600, 0));
  if (Daily::tries_today() > 0)
    UI::label(body, ::tr("Intentos hoy") + fmt(": %d", Daily::tries_today()), 16, UI::TEXT_DIM);
  filler(body);
  // A win changes the label but does not disable the button: the challenge can be repeated without
  // a prize.
  _challenge = UI::menu_button(
      ::tr(Daily::won_today() ? "REPETIR (SIN PREMIO)" : "ACEPTAR EL RETO"), 26, 12);
  connect(_challenge, &Button::pressed, this, [this] { press_challenge(); });
  body->add_child(_challenge);
}

void DailyScreen::press_challenge() {
  if (deck_refused()) return;
  // Built for the current day, not the day the screen was built.
  const Record rival = Daily::rival(Daily::today());
  if (rival.empty()) {
    sfx("deny");
    return;
  }
  start_duel(rival);
}

Control* DailyScreen::refocus_target() {
  return _challenge;
}
