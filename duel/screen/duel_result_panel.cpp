/*
 * Lays the result out once, in the constructor, from a finished Content record, and afterwards
 * reports button codes through `on_button`. It computes no rewards or records itself: the caller
 * passes the totals and the mode line ready-made.
 */
#include "duel/screen/duel_result_panel.h"

#include "core/achievement_notice.h"
#include "kit/juice.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_depth.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "modes/mode_duels.h"

namespace {

constexpr Color LOSS_RED = Color::hex(0xff7a6a);

/// Modes whose line keeps to one row.
bool unwrapped(const std::string& mode) {
  return mode == "story" || mode == "survival";
}

}  // namespace

DuelResultPanel::DuelResultPanel(const Content& content, Node* parent) : Control(parent) {
  set_name("DuelResult");
  set_z(DuelDepth::RESULT);
  set_anchors_preset(Preset::FullRect);
  _build(content);
}

// Fills in the last "%d" and leaves the first for the counting animation: a total of 1500 gives
// "+%d DP     (total: 1500 DP)". If a translation has a single "%d", it is left untouched for the
// reward.
std::string DuelResultPanel::reward_format(int64_t total) {
  std::string f = ::tr("+%d DP     (total: %d DP)");
  const size_t at = f.rfind("%d");
  if (at != std::string::npos && at != f.find("%d")) f.replace(at, 2, std::to_string(total));
  return f;
}

std::string DuelResultPanel::line_for(const std::string& mode, const Record& results) {
  return ModeDuels::line(mode, results);
}

void DuelResultPanel::_build(const Content& c) {
  auto* dim = new ColorRect(Color(0, 0, 0, static_cast<float>(DIM)), this);
  dim->set_anchors_preset(Preset::FullRect);
  auto* centre = new CenterContainer(this);
  centre->set_anchors_preset(Preset::FullRect);
  auto* col = new BoxContainer(true, centre);
  col->set_separation(ROW_GAP);
  col->set_meta(AchievementNotice::KEEP_CLEAR, true);

  static const char* TITLES[] = {"¡VICTORIA!", "DERROTA", "EMPATE"};
  const Color colours[] = {UI::GOLD_LIGHT, LOSS_RED, UI::TEXT};
  // 0 is a win for side 0, 1 a loss and 2 a draw; a value outside that range shows as a draw,
  // which keeps the array index valid.
  const int w = c.winner >= 0 && c.winner <= 2 ? c.winner : 2;
  title = UI::label(::tr(TITLES[w]), 72, colours[w], true);
  title->set_outline(8, Color::black());
  reason = UI::label(c.reason, 22, UI::TEXT);
  reward_line = UI::label("", 28, UI::GOLD);
  record_line =
      UI::label(trf("Victorias: %d     Derrotas: %d", c.wins, c.losses), 20, UI::TEXT_DIM);
  for (Label* l : {title, reason, reward_line, record_line}) {
    l->set_alignment(Qt::AlignCenter);
    col->add_child(l);
  }
  Juice::count_up(reward_line, c.reward, reward_format(c.total), COUNT_DELAY, COUNT_TIME);
  // A story duel without a line gets no row at all, so `mode_line` can stay null and must be
  // tested before use.
  if (!c.mode.empty() && !(c.mode == "story" && c.line.empty())) {
    mode_line = UI::label(c.line, 22, UI::GOLD_LIGHT);
    mode_line->set_alignment(Qt::AlignCenter);
    if (!unwrapped(c.mode)) {
      mode_line->set_wrap(true);
      mode_line->set_custom_minimum_size(QSizeF(LINE_WIDTH, 0));
    }
    col->add_child(mode_line);
  }
  for (const auto& [label, code] : c.buttons) {
    Button* b = UI::menu_button(::tr(label), 22, 10);
    b->set_custom_minimum_size(QSizeF(BUTTON_WIDTH, 0));
    b->set_h_size_flags(SIZE_SHRINK_CENTER);
    const int code_copy = code;
    connect(b, &BaseButton::pressed, this, [this, code_copy] {
      // Looked up at the press, so the owner can set `on_button` after construction; until then a
      // press does nothing.
      if (on_button) on_button(code_copy);
    });
    col->add_child(b);
    buttons.push_back(b);
  }
  // The arrow keys stay among the panel's buttons (wrapping), never reaching the board
  // under the dim.
  const size_t n = buttons.size();
  // With three buttons, up from the first gives (0 + 3 - 1) % 3 = 2, the last, and down from the
  // last gives 0. A single button is its own neighbour. Left and right stay put.
  for (size_t i = 0; i < n; ++i) {
    Button* b = buttons[i];
    b->set_focus_neighbor(TOP, buttons[(i + n - 1) % n]);
    b->set_focus_neighbor(BOTTOM, buttons[(i + 1) % n]);
    b->set_focus_neighbor(LEFT, b);
    b->set_focus_neighbor(RIGHT, b);
  }
}

void DuelResultPanel::focus_first() {
  if (!buttons.empty()) buttons.front()->grab_focus();
}
