/*
 * Turns a ranking record into a widget tree in one pass: build lays out the stage-wide layers and
 * the panel, then fills one column from the title down to the close button. Each list entry goes
 * through row_of, which bounds what was sent before it is shown, while is_me reads the raw entry.
 * A row's place is its position in the list; ratings are neither compared nor sorted here. Nothing
 * remains after build returns except the widgets and the close action held by the button's
 * connection, so new data needs a new overlay.
 */
#include "online/ui/ranking_overlay.h"

#include <algorithm>

#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/stage.h"
#include "online/ui/medal.h"
#include "online/ui/online_ui.h"
#include "online/ui/rank_badge.h"
#include "catalog/name_tag.h"
#include "render/name_tag_chip.h"
#include "protocol/online_rank.h"

namespace {
constexpr size_t MAX_ROWS = 10;
constexpr size_t ROW_NAME_CHARS = 18;  // a longer sent name is cut so it never widens the panel
constexpr Color LINE_BG = Color(0.12f, 0.09f, 0.24f, 0.85f);
constexpr Color LINE_EDGE = Color(0.3f, 0.25f, 0.5f, 0.8f);
constexpr Color ME_BG = Color(0.2f, 0.45f, 0.3f, 0.35f);
constexpr Color ME_EDGE = Color::hex(0x7fe0a0);

struct Row {
  std::string name;
  int rating, w, l;
  Record badge;
};

// The limits given to get_int all fit an int, so the narrowing casts keep the value. The name is
// bounded to 64 on reading and then cut to ROW_NAME_CHARS for display.
Row row_of(const Record& r) {
  return Row{Utf8::cut(get_str(r, "name", "?", 64), ROW_NAME_CHARS),
             static_cast<int>(get_int(r, "rating", 0, -100000, 100000)),
             static_cast<int>(get_int(r, "w", 0, 0, 1000000000)),
             static_cast<int>(get_int(r, "l", 0, 0, 1000000000)),
             NameTag::clean(get_obj(r, "badge"))};
}

// The own-name test compares the row's sent name ("" when it sent none).
bool is_me(const Record& r, const std::string& my_name) {
  // Row::name would not do here: it is already cut and has "?" for a missing name. A player with a
  // 25-character name is still recognised because the uncut text is compared.
  return get_str(r, "name", "", 64) == my_name;
}

// Labels ignore the mouse so that the text never takes the pointer from what lies behind it.
Label* text(const std::string& t, int size, Color c, bool title = false) {
  Label* l = UI::label(t, size, c, title);
  l->set_mouse_filter(Control::MouseFilter::Ignore);
  return l;
}

// `place` must be 1 to 3, since it indexes BLOCK directly. The column stacks medal, name, rating
// and block.
Control* podium_column(const Record& r, int place, const std::string& my_name) {
  const Row row = row_of(r);
  const Color pc = RankingOverlay::medal_color(place - 1);
  auto* col = new BoxContainer(true);
  col->set_separation(3);
  // Columns are aligned at their lower ends, so the taller block of a better place lifts
  // everything above it: 56 for first, 36 for second, 26 for third.
  col->set_v_size_flags(Control::SIZE_SHRINK_END);
  col->set_custom_minimum_size(QSizeF(220, 0));
  auto* medal = new Medal(place, pc, col);
  medal->set_custom_minimum_size(QSizeF(44, 44));
  Label* name =
      text(row.name, 20, is_me(r, my_name) ? RankingOverlay::ME : UI::GOLD_LIGHT, true);
  name->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  name->set_clip_text(true);
  // The badge chip goes right after the name; a row keeps both centred.
  auto* name_row = new BoxContainer(false, col);
  name_row->set_alignment(BoxContainer::Align::Center);
  name_row->set_separation(6);
  name_row->add_child(name);
  NameTagChip::apply(name, row.badge, 14);
  Label* rating = text(std::to_string(row.rating), 18, Color::white(), true);
  rating->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  col->add_child(rating);
  StyleBox block = UI::box(pc.with_alpha(0.28f), pc, 2, 10, 4);
  // Without a lower border and lower rounding the block looks as if it stands on the ground.
  block.border_bottom = 0;
  block.radius_bl = block.radius_br = 0;
  PanelContainer* b = UI::boxed(block, col);
  b->set_custom_minimum_size(QSizeF(0, RankingOverlay::BLOCK[place - 1]));
  Label* line = text(trf("%s · %dV %dD", OnlineRank::tier_name(row.rating), row.w, row.l), 14,
                     RankingOverlay::tier_color(row.rating).lightened(0.3f));
  line->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  b->add_child(line);
  return col;
}

Control* podium(const Record& list, const std::string& my_name) {
  // With two rows in the list the loop gives second, then first; with one, only first. The list
  // must not be empty for a visible podium, which build ensures by showing a message instead.
  auto* row = new BoxContainer(false);
  row->set_alignment(BoxContainer::Align::Center);
  row->set_separation(16);
  // Second, first, third, left to right; a place without a row is left out.
  for (int place : {2, 1, 3})
    if (static_cast<size_t>(place) <= list.size())
      row->add_child(podium_column(list[place - 1], place, my_name));
  return row;
}

// The name takes the spare width while the texts after the chip have minimum widths and align
// right, so those columns line up from line to line.
Control* line_of(const Record& r, int place, const std::string& my_name) {
  const Row row = row_of(r);
  const bool me = is_me(r, my_name);
  StyleBox box = UI::box(me ? ME_BG : LINE_BG, me ? ME_EDGE : LINE_EDGE, 1, 8, 10);
  box.margin_top = box.margin_bottom = 2;
  PanelContainer* p = UI::boxed(box);
  p->set_mouse_filter(Control::MouseFilter::Ignore);
  auto* h = new BoxContainer(false, p);
  h->set_separation(12);
  Label* n = text(std::to_string(place), 17, UI::GOLD, true);
  n->set_custom_minimum_size(QSizeF(28, 0));
  h->add_child(n);
  Label* name = text(row.name, 17, Color::white());
  name->set_clip_text(true);
  name->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  h->add_child(name);
  PanelContainer* chip = RankingOverlay::tier_chip(row.rating);
  chip->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
  // A slimmer pill inside a line, so ten rows fit the screen.
  StyleBox pill = chip->style("panel");
  // `pill` is a copy of the chip's style; setting it as an override changes this chip alone, not
  // the chips built elsewhere.
  pill.margin_top = pill.margin_bottom = 1;
  chip->set_style_override("panel", pill);
  h->add_child(chip);
  Label* wl = text(trf("%dV %dD", row.w, row.l), 16, UI::TEXT);
  wl->set_alignment(Qt::AlignRight | Qt::AlignVCenter);
  wl->set_custom_minimum_size(QSizeF(110, 0));
  h->add_child(wl);
  Label* rating = text(std::to_string(row.rating), 17, UI::GOLD_LIGHT, true);
  rating->set_alignment(Qt::AlignRight | Qt::AlignVCenter);
  rating->set_custom_minimum_size(QSizeF(70, 0));
  h->add_child(rating);
  return p;
}

Control* own_panel(const Record& you) {
  const int yr = static_cast<int>(get_int(you, "rating", 1000, -100000, 100000));
  // A rank of 0 or -1 means no place yet and is shown as a dash.
  const int rank = static_cast<int>(get_int(you, "rank", 0, -1, 1000000000));
  const Color tc = RankingOverlay::tier_color(yr);
  StyleBox own = UI::box(UI::PANEL_BG.with_alpha(0.9f), tc, 2, 10, 12);
  own.margin_top = own.margin_bottom = 4;
  PanelContainer* p = UI::boxed(own);
  p->set_mouse_filter(Control::MouseFilter::Ignore);
  auto* h = new BoxContainer(false, p);
  h->set_separation(14);
  auto* holder = new Control(h);
  // Scaling changes how the badge is drawn, not its 110 x 124 rectangle, so a plain holder
  // reserves the space in the row: 110 x 0.62 is 68.2 and 124 x 0.62 is 76.9, which fit in 70 x
  // 78.
  holder->set_custom_minimum_size(QSizeF(70, 78));
  holder->set_mouse_filter(Control::MouseFilter::Ignore);
  auto* badge = new RankBadge(holder);
  badge->set_rect(QRectF(0, 0, 110, 124));
  badge->set_scale(QPointF(0.62, 0.62));
  badge->set_rating(yr);
  auto* col = new BoxContainer(true, h);
  col->set_separation(6);
  col->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  col->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
  col->add_child(text(trf("TU PUESTO: %s", rank > 0 ? std::to_string(rank) : std::string("—")), 20,
                      UI::GOLD_LIGHT, true));
  auto* bar = new ProgressBar(col);
  bar->set_range(0, 1);
  bar->set_show_percentage(false);
  // The bar's range is 0 to 1, so progress is passed as a fraction, not as rating points.
  bar->set_value(OnlineRank::progress(yr));
  bar->set_custom_minimum_size(QSizeF(0, 12));
  bar->set_style_override(
      "background", UI::box(Color(0.03f, 0.025f, 0.07f, 0.95f), tc.with_alpha(0.5f), 1, 6, 0));
  bar->set_style_override("fill", UI::box(tc, tc, 0, 6, 0));
  // Zero or less means there is no higher tier to reach, and the text for the top rank replaces
  // the countdown.
  const int to_next = OnlineRank::to_next(yr);
  col->add_child(
      text(to_next > 0 ? trf("%d puntos para el siguiente rango", to_next) : ::tr("¡Rango máximo!"),
           15, UI::TEXT));
  return p;
}
}  // namespace

Color RankingOverlay::medal_color(int place_index) {
  static constexpr Color COLORS[3] = {Color::hex(0xf1c94a), Color::hex(0xc8d0dc),
                                      Color::hex(0xc98b52)};
  return COLORS[std::clamp(place_index, 0, 2)];
}

Color RankingOverlay::tier_color(int rating) {
  // The colour text must start with hex digits, without "#": std::stoul throws when it finds no
  // number. "ff8000" becomes 0xff8000.
  return Color::hex(static_cast<uint32_t>(std::stoul(OnlineRank::color(rating), nullptr, 16)));
}

std::string RankingOverlay::season_text(int season) {
  // 202503 % 100 is 3 and 202503 / 100 is 2025, giving "03/2025".
  return fmt("%02d/%d", season % 100, season / 100);
}

PanelContainer* RankingOverlay::tier_chip(int rating) {
  return OnlineUI::chip(OnlineRank::tier_name(rating), tier_color(rating));
}

RankingOverlay::Built RankingOverlay::build(const Record& data, const std::string& my_name,
                                            std::function<void()> on_close) {
  Built out;
  // The root has no parent: the caller adds it to its tree and owns it from then on.
  auto* root = new Control();
  root->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  root->set_z(Z);
  root->set_mouse_filter(Control::MouseFilter::Ignore);
  auto* dim = new ColorRect(DIM, root);
  dim->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  // Only this layer stops the pointer; the root and the centring container ignore it, so a click
  // beside the panel ends here and does not reach the screen below.
  dim->set_mouse_filter(Control::MouseFilter::Stop);
  auto* centre = new CenterContainer(root);
  centre->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  centre->set_mouse_filter(Control::MouseFilter::Ignore);
  StyleBox panel_box = OnlineUI::card_style(UI::GOLD);
  // Narrower than the card's usual margin of 22, leaving more height for the rows.
  panel_box.set_content_margin_all(16);
  PanelContainer* panel = UI::boxed(panel_box, centre);
  panel->set_custom_minimum_size(QSizeF(MIN_WIDTH, 0));
  auto* col = new BoxContainer(true, panel);
  col->set_separation(6);
  col->add_child(OnlineUI::banner(::tr("RANKING ONLINE"), "", 38));

  auto* chips = new BoxContainer(false, col);
  chips->set_alignment(BoxContainer::Align::Center);
  chips->set_separation(10);
  const int season = static_cast<int>(get_int(data, "season", 0, 0, 99999912));
  const int days = static_cast<int>(get_int(data, "days_left", 0, 0, 366));
  chips->add_child(OnlineUI::chip(trf("Temporada %s", season_text(season)), SEASON));
  chips->add_child(
      OnlineUI::chip(days == 1 ? trf("termina en %d día", days) : trf("termina en %d días", days), DAYS));

  const Record list = get_arr(data, "list", MAX_ROWS);
  if (list.empty()) {
    Label* empty = text(::tr("Todavía no hay duelos puntuados."), 20, UI::TEXT_DIM, true);
    empty->set_alignment(Qt::AlignCenter);
    empty->set_custom_minimum_size(QSizeF(0, 120));
    col->add_child(empty);
  } else {
    col->add_child(podium(list, my_name));
    auto* lines = new BoxContainer(true, col);
    lines->set_separation(3);
    // Index 3 is fourth place, hence the + 1; with three rows or fewer the loop adds nothing.
    for (size_t i = 3; i < list.size(); ++i)
      lines->add_child(line_of(list[i], static_cast<int>(i) + 1, my_name));
  }
  col->add_child(own_panel(get_obj(data, "you")));

  auto* inset = new MarginContainer(col);
  inset->set_margins(150, 0, 150, 0);
  out.close = OnlineUI::gold_button(::tr("CERRAR"), 20, 6);
  out.close->set_focus_mode(Control::FocusMode::All);
  inset->add_child(out.close);
  // The lambda holds its own copy of the action, so it stays valid after build returns, and the
  // connection ends with the button. The test is needed because calling an empty std::function
  // throws.
  QObject::connect(out.close, &Button::pressed, out.close, [on_close] {
    if (on_close) on_close();
  });
  out.root = root;
  return out;
}
