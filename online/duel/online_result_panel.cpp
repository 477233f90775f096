/*
 * Builds the whole result view in the constructor from one Content value and does not read the
 * duel again. _build stacks the banner, the duelist blocks, the rating row, the record chip and
 * the button grid in a centred card, then links the buttons for the arrow keys. Presses leave
 * through on_button, which the owner sets after construction, so it is tested at press time. The
 * constructor also borrows the parent duel screen's toast, and the destructor gives it back.
 */
#include "online/duel/online_result_panel.h"

#include <QString>
#include <algorithm>

#include "kit/access.h"
#include "core/achievement_notice.h"
#include "kit/juice.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_context.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "online/ui/online_ui.h"
#include "online/ui/rank_badge.h"
#include "catalog/name_tag.h"
#include "render/name_tag_chip.h"
#include "render/portrait.h"
#include "protocol/online_rank.h"

namespace {

constexpr double PORTRAIT = 110;
constexpr Color GAIN = Color::hex(0x7fe0a0), DROP = Color::hex(0xff8a7a);
constexpr Color FRIENDLY = Color::hex(0x8f7fe0);
constexpr int NAME_GAP = 6;  // between a name and its badge chip

std::string first_upper(const std::string& s) {
  QString q = QString::fromStdString(s);
  if (!q.isEmpty()) q[0] = q[0].toUpper();
  return q.toStdString();
}

// Depth-first search: a child that is a Label is returned at once, otherwise its subtree is
// searched before the next sibling. _build uses it to reach the label inside the record chip, and
// it gives nullptr when there is none.
Label* first_label(Node* n) {
  for (Node* child : n->children()) {
    if (auto* l = dynamic_cast<Label*>(child)) return l;
    if (Label* l = first_label(child)) return l;
  }
  return nullptr;
}

// The online record, each count with its own number.
std::string record_text(int64_t won, int64_t lost) {
  // Singular and plural are chosen for each count: 1 and 0 read "1 victoria · 0 derrotas".
  if (won == 1 && lost == 1) return trf("Online: %d victoria · %d derrota", won, lost);
  if (won == 1) return trf("Online: %d victoria · %d derrotas", won, lost);
  if (lost == 1) return trf("Online: %d victorias · %d derrota", won, lost);
  return trf("Online: %d victorias · %d derrotas", won, lost);
}

}  // namespace

OnlineResultPanel::OnlineResultPanel(const Content& content, Node* parent) : Control(parent) {
  set_name("OnlineResult");
  set_z(Z_PANEL);
  set_anchors_preset(Preset::FullRect);
  _build(content);
  _lift_screen_toast();
}

OnlineResultPanel::~OnlineResultPanel() {
  // Null when no toast was lifted or when the toast was destroyed before the panel; there is
  // nothing to restore in either case.
  if (!_toast) return;
  _toast->set_z(_toast_z);
  _toast->set_rect(_toast_rect);
}

QRectF OnlineResultPanel::card_rect() const {
  return _card ? _card->stage_rect() : QRectF();
}

QRectF OnlineResultPanel::notice_rect() {
  // With a band of 48 this gives y 678 and height 36, which leaves 6 above and below inside the
  // strip from 672 to 720.
  return QRectF(240, 720 - NOTICE_BAND + 6, 800, NOTICE_BAND - 12);
}

void OnlineResultPanel::_lift_screen_toast() {
  // The duel screen's toast is its sibling: raised above the panel and moved into the band
  // while the panel lives, so notices neither hide under the dim nor cover the buttons.
  auto* ctx = dynamic_cast<DuelContext*>(parent_node());
  // A parent that is not a DuelContext leaves _toast null, so the panel also works outside the
  // duel screen.
  if (!ctx || !ctx->toast) return;
  _toast = ctx->toast.data();
  _toast_rect = QRectF(_toast->position(), _toast->size());
  _toast_z = _toast->z();
  _toast->set_z(DuelDepth::RESULT_TOAST);
  _toast->set_rect(notice_rect());
}

Color OnlineResultPanel::accent_of(int winner) {
  return winner == 0 ? WIN : winner == 1 ? LOSS : DRAW;
}

std::string OnlineResultPanel::signed_change(int delta) {
  // Zero counts as a gain and gives "+0". The sign is written apart from the number, so -12 is
  // negated to 12 first and does not get a second, plain minus.
  return (delta >= 0 ? "+" : "\u2212") + std::to_string(delta >= 0 ? delta : -delta);
}

void OnlineResultPanel::_build(const Content& c) {
  auto* dim = new ColorRect(Color(0.01f, 0.0f, 0.04f, 0.84f), this);
  dim->set_anchors_preset(Preset::FullRect);
  // The card is centred above the notice band.
  auto* centre = new CenterContainer(this);
  centre->set_anchors_preset(Preset::FullRect);
  centre->set_offset(BOTTOM, -NOTICE_BAND);
  const Color accent = accent_of(c.winner);
  PanelContainer* card = OnlineUI::card(accent);
  card->set_custom_minimum_size(QSizeF(MIN_WIDTH, 0));
  centre->add_child(card);
  _card = card;
  card->set_meta(AchievementNotice::KEEP_CLEAR, true);
  auto* col = new BoxContainer(true, card);
  col->set_separation(ROW_GAP);

  static const char* TITLES[] = {"¡VICTORIA!", "DERROTA", "EMPATE", "SIN RESULTADO"};
  // A lost connection takes precedence over the winner. A winner outside 0 to 2 gets the draw
  // title at index 2.
  const int w = c.no_result ? 3 : c.winner >= 0 && c.winner <= 2 ? c.winner : 2;
  BoxContainer* banner = OnlineUI::banner(::tr(TITLES[w]), first_upper(c.reason), 52);
  // The wrapped reason takes a line's width from the start: measured narrower first, it
  // would stand one word a line and grow the panel for good.
  if (auto* reason = dynamic_cast<Label*>(banner->children().back()); reason && !c.reason.empty()) {
    reason->set_custom_minimum_size(QSizeF(REASON_WIDTH, 0));
    reason->set_rect(QRectF(0, 0, REASON_WIDTH, 0));
  }
  col->add_child(banner);

  auto* duel_row = new BoxContainer(false, col);
  duel_row->set_separation(26);
  duel_row->set_alignment(BoxContainer::Align::Center);
  // Winning and losing are passed as separate flags because a draw is neither: both are false
  // then, and both blocks take the DRAW colour.
  _duelist(duel_row, c.me, c.winner == 0, c.winner == 1);
  vs = UI::label("VS", 34, OnlineUI::GOLD_DEEP, true);
  vs->set_v_size_flags(SIZE_SHRINK_CENTER);
  duel_row->add_child(vs);
  _duelist(duel_row, c.rival, c.winner == 1, c.winner == 0);

  if (Control* r = _rating_row(c)) col->add_child(r);
  auto* rec_row = new BoxContainer(false, col);
  rec_row->set_alignment(BoxContainer::Align::Center);
  rec_row->add_child(
      OnlineUI::chip(record_text(c.won, c.lost), UI::GOLD));
  record = first_label(rec_row);

  // The order here decides the place in the grid, the gold style of the first entry and the order
  // in which focus_first tries the buttons. Without the report entry there are three, and the menu
  // stands alone in the second row.
  std::vector<std::pair<std::string, int>> list = {{"REVANCHA", REMATCH},
                                                   {"OTRO DUELO ONLINE", ANOTHER}};
  if (c.report) list.push_back({"REPORTAR AL RIVAL", REPORT});
  list.push_back({"MENÚ PRINCIPAL", MENU});
  // Two buttons to a row keep the signed-in panel (four buttons) on the screen.
  auto* bcol = new BoxContainer(true, col);
  bcol->set_separation(8);
  BoxContainer* brow = nullptr;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& [label, code] = list[i];
    if (i % 2 == 0) {
      brow = new BoxContainer(false, bcol);
      brow->set_separation(12);
      brow->set_alignment(BoxContainer::Align::Center);
    }
    Button* b = i == 0
                    ? OnlineUI::gold_button(::tr(label), 28, 12)
                    : OnlineUI::glass_button(::tr(label), 22, code == ANOTHER ? accent : DRAW, 10);
    b->set_custom_minimum_size(QSizeF(BUTTON_W, 0));
    b->set_v_size_flags(SIZE_SHRINK_CENTER);
    b->set_name("OnlineButton" + std::to_string(code));
    // The binding refers into list, a local that is gone when the button is pressed, so the
    // handler captures a copy.
    const int code_copy = code;
    connect(b, &BaseButton::pressed, this, [this, code_copy] {
      if (on_button) on_button(code_copy);
    });
    brow->add_child(b);
    buttons.push_back({code, b});
    if (code == REMATCH) rematch = b;
  }
  _link_buttons();
  // Off line the rematch button is disabled but keeps its place, so the grid holds its shape and
  // focus_first starts on the next button.
  if (rematch && !c.connected) rematch->set_disabled(true);
  Juice::pop_in(card);
}

void OnlineResultPanel::_link_buttons() {
  // Arrows move within the grid and wrap, so they never reach the board under the dim.
  const int n = static_cast<int>(buttons.size());
  auto at = [&](int i) { return buttons[static_cast<size_t>((i % n + n) % n)].second; };
  for (int i = 0; i < n; ++i) {
    Button* b = buttons[static_cast<size_t>(i)].second;
    const int row_start = i - i % 2, row_len = std::min(2, n - row_start);
    // The other column of the same row, wrapping: 0 leads to 1 and 1 to 0. In a row of one, such
    // as index 2 of three buttons, the mate is the button itself.
    const int mate = row_start + (i - row_start + 1) % row_len;
    b->set_focus_neighbor(LEFT, at(mate));
    b->set_focus_neighbor(RIGHT, at(mate));
    const int rows = (n + 1) / 2, row = i / 2;
    auto in_row = [&](int r) {
      // Adding rows keeps the index positive when wrapping upwards: with two rows, r = -1 becomes
      // row 1 and start is 2.
      const int start = ((r % rows) + rows) % rows * 2;
      // The clamp covers a short last row: with three buttons, down from index 1 asks for 3 and
      // lands on 2.
      return at(std::min(start + i % 2, n - 1));
    };
    b->set_focus_neighbor(TOP, in_row(row - 1));
    b->set_focus_neighbor(BOTTOM, in_row(row + 1));
  }
}

Control* OnlineResultPanel::_duelist(Control* row_parent, const Duelist& d, bool winner, bool loser) {
  const Color colour = winner ? WIN : loser ? LOSER : DRAW;
  auto* col = new BoxContainer(true, row_parent);
  col->set_custom_minimum_size(QSizeF(BLOCK_W, 0));
  col->set_separation(4);
  col->set_mouse_filter(MouseFilter::Ignore);
  auto* holder = new Control(col);
  holder->set_custom_minimum_size(QSizeF(PORTRAIT, PORTRAIT));
  holder->set_h_size_flags(SIZE_SHRINK_CENTER);
  holder->set_clip_contents(true);
  holder->set_mouse_filter(MouseFilter::Ignore);
  const std::string letter = QString::fromStdString(Utf8::cut(d.name, 1)).toUpper().toStdString();
  auto* p = new Portrait(colour, letter, d.slot, holder);
  // The portrait is laid out at its own MIN_SIDE and then scaled to PORTRAIT. The holder, not the
  // portrait, reserves the space in the column and clips what sticks out.
  p->set_rect(QRectF(0, 0, Portrait::MIN_SIDE, Portrait::MIN_SIDE));
  p->set_scale(QPointF(PORTRAIT / Portrait::MIN_SIDE, PORTRAIT / Portrait::MIN_SIDE));
  if (loser) p->set_modulate(Color(0.65f, 0.62f, 0.72f));
  // The name and its badge chip share one centred row.
  auto* row = new BoxContainer(false, col);
  row->set_alignment(BoxContainer::Align::Center);
  row->set_separation(NAME_GAP);
  row->set_mouse_filter(MouseFilter::Ignore);
  Label* name = UI::label(d.name, 24, winner ? UI::GOLD_LIGHT : UI::TEXT, true);
  name->set_alignment(Qt::AlignCenter);
  name->set_clip_text(true);
  row->add_child(name);
  // show_result cleans only the rival's badge before this point; this call covers both duelists.
  const Record badge = NameTag::clean(d.badge);
  Control* chip = badge.empty() ? nullptr : NameTagChip::apply(name, badge, 15);
  // The name takes what the badge leaves of the block's width.
  const double chip_w = chip ? chip->minimum_size().width() + NAME_GAP : 0;
  OnlineUI::fit_line(name, BLOCK_W - chip_w, 14);
  Label* tag = UI::label(d.tag, 14, colour, true);
  tag->set_alignment(Qt::AlignCenter);
  col->add_child(tag);
  return col;
}

// Friendly is tested first, so a rating that came with the verdict is not shown for a friendly
// duel. Both kinds of row are created without a parent, and _build adds the returned row to its
// column; nullptr means no row at all.
Control* OnlineResultPanel::_rating_row(const Content& c) {
  if (c.friendly) {
    auto* row = new BoxContainer(false);
    row->set_alignment(BoxContainer::Align::Center);
    friendly_chip = OnlineUI::chip(::tr("Duelo amistoso · no cuenta para el ranking"), FRIENDLY);
    row->add_child(friendly_chip);
    return row;
  }
  if (c.rating <= 0) return nullptr;
  auto* row = new BoxContainer(false);
  row->set_alignment(BoxContainer::Align::Center);
  row->set_separation(24);
  badge = new RankBadge(row);
  badge->set_rating(c.rating);
  badge->set_v_size_flags(SIZE_SHRINK_CENTER);
  auto* col = new BoxContainer(true, row);
  col->set_separation(4);
  change = UI::label(signed_change(c.delta), 56, c.delta >= 0 ? GAIN : DROP, true);
  change->set_outline(6, Color::black());
  col->add_child(change);
  col->add_child(UI::label(::tr("puntos de ranking"), 17, UI::TEXT_DIM));
  auto* bar = new ProgressBar(col);
  bar->set_custom_minimum_size(QSizeF(260, 12));
  bar->set_range(0, 1);
  bar->set_value(OnlineRank::progress(c.rating));
  bar->set_show_percentage(false);
  const Color tier = OnlineUI::tier_color(c.rating);
  StyleBox fill = UI::box(tier, tier, 0, 4, 0);
  StyleBox track = UI::box(Color(0.05f, 0.04f, 0.1f, 0.9f), tier.with_alpha(0.5f), 1, 4, 0);
  bar->set_style_override("fill", fill);
  bar->set_style_override("background", track);
  // A value of 0 or less selects the top-rank text.
  const int next = OnlineRank::to_next(c.rating);
  col->add_child(
      UI::label(next > 0 ? trf("%d puntos para el siguiente rango", next) : ::tr("¡Rango máximo!"),
                15, UI::TEXT));
  if (Juice::on()) Juice::slam(change, 2.2, 0.4);
  return row;
}

// Called when the panel appears and again when the rematch button is disabled while focused.
// Buttons are tried in list order, and the focus stays where it is if none is enabled.
void OnlineResultPanel::focus_first() {
  // A disabled button draws no focus ring, so the focus skips it (the rematch off line).
  for (auto& [code, b] : buttons) {
    if (b->is_disabled()) continue;
    b->grab_focus();
    return;
  }
}
