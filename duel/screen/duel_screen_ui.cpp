// The duel screen's widgets: the painted backdrop, the panels, the player blocks, the
// preview, the status panel, the toast, the banner layer and the effect layer.
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "cards/card_db.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_depth.h"
#include "duel/presentation/duel_pile.h"
#include "duel/presentation/duel_slot.h"
#include "duel/presentation/duel_log.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/presentation/label_fit.h"
#include "duel/screen/duel_emotes.h"
#include "duel/screen/duel_end.h"
#include "duel/screen/duel_layout.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_screen.h"
#include "duel/screen/duel_turn_controls.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "duel/screen/duel_extension.h"
#include "render/aura_layer.h"
#include "render/card_back.h"
#include "render/card_view.h"
#include "catalog/cosmetics.h"
#include "catalog/name_tag.h"
#include "fx/duel_fx.h"
#include "render/mat_art.h"
#include "render/mat_live.h"
#include "render/name_tag_chip.h"
#include "render/portrait.h"

namespace {

struct PhaseRow {
  int phase;
  const char* chip;
  const char* title;
  const char* help;
};
constexpr PhaseRow PHASES[] = {
    {Phase::DRAW, "RB", "FASE DE ROBO", "Robas una carta."},
    {Phase::STANDBY, "MT", "FASE DE MANTENIMIENTO", "Se resuelven los costes de mantenimiento."},
    {Phase::MAIN1, "P1", "FASE PRINCIPAL 1",
     "Invoca monstruos, activa Mágicas y coloca Trampas. Después pasa a Batalla."},
    {Phase::BATTLE, "BT", "FASE DE BATALLA",
     "Elige un monstruo en ataque y su objetivo. Al terminar, pasa a Principal 2."},
    {Phase::MAIN2, "P2", "FASE PRINCIPAL 2",
     "Última ocasión de invocar, cambiar posiciones o colocar cartas."},
    {Phase::END, "FN", "FASE FINAL", "Se aplican los efectos de fin de turno y el límite de mano."},
};
constexpr Color RIVAL_NAME = Color::hex(0xff9a7a);
constexpr Color LP_GREEN = Color::hex(0x5fcf80);
constexpr double PANEL_W = 254, PANEL_H = 704, PORTRAIT = 64;
constexpr float PANEL_MARGIN = 8;
constexpr double BLOCK_H = 82, BAR_W = 238, TYPE_H = 96;
// The name plates: the name shrinks (down to NAME_BESIDE_MIN_PX) to leave room for its
// badge chip beside it, which takes at most half the row; a name still too long takes the
// whole row (down to NAME_MIN_PX, then on two lines) and its chip stands at the end of the LP
// line below. A chip's text shrinks down to CHIP_MIN_PX to fit the room it gets.
constexpr int NAME_PX = 17, NAME_BESIDE_MIN_PX = 13, NAME_MIN_PX = 11, NAME_WRAP_MIN_PX = 8;
constexpr int CHIP_PX = 13, CHIP_MIN_PX = 7;
constexpr double CHIP_GAP = 5, CHIP_MARGIN = 16, LP_ROW_MID = 20;
constexpr int LP_PX = 30, LP_MIN_PX = 16;
constexpr int PHASE_TITLE_PX = 17, PHASE_TITLE_MIN_PX = 12;
constexpr const char* LP_WIDEST = "88888";
// The top of the turn controls' boxes over the right column, and the gaps kept above them.
constexpr double CONTROLS_TOP = 576, CONTROLS_GAP = 6, COLUMN_GAP = 8;
constexpr int FOOT_BUTTON_GAP = 4;

Label* make_label(const std::string& text, int size, Color col, Node* parent, bool title = false) {
  auto* l = new Label(text, parent);
  if (title) l->set_font_override(UI::title_font());
  l->set_font_size_override(size);
  l->set_color_override("font_color", col);
  return l;
}

void centred(Canvas& c, const QRectF& r, const std::string& text, int size, Color col) {
  Canvas::TextStyle st;
  st.font = UI::title_font();
  st.font.setPixelSize(size);
  st.color = col;
  st.align = Qt::AlignCenter;
  c.text(r, text, st);
}

// A chip's tooltip: its (translated) phase title with each word capitalised ("Fase De Robo").
std::string tooltip_of(const std::string& title) {
  return DuelEnd::title_case(QString::fromStdString(title).toLower().toStdString());
}

// The rival's look of a kind the screen's extension gives ("" without one).
std::string rival_look(const DuelScreen& s, const char* kind) {
  return s.extension ? s.extension->rival_look(kind) : "";
}

}  // namespace

std::string DuelScreen::_sleeve_of(int side) const {
  const Game* g = Game::get();
  if (const std::string theirs = side == 1 ? rival_look(*this, "sleeve") : ""; !theirs.empty())
    return theirs;
  const std::string id = side == 0 ? (g ? g->equipped_cosmetic("sleeve") : "classic") : opp.sleeve;
  return Cosmetics::exists("sleeve", id) ? id : "classic";
}

void DuelScreen::_build_ui() {
  Game* g = Game::get();
  const std::string my_mat = g ? g->equipped_cosmetic("mat") : "classic";
  mats[0] = new MatLive(this);
  mats[0]->set_rect(QRectF(268, 292, 744, 428));
  mats[0]->set_mat(my_mat);
  mats[1] = new MatLive(this);
  mats[1]->set_rect(QRectF(268, 0, 744, 292));
  const std::string rival_mat = rival_look(*this, "mat");
  mats[1]->set_mat(rival_mat.empty() ? "classic" : rival_mat);
  for (MatLive* m : mats) m->set_mouse_filter(MouseFilter::Ignore);
  aura = new AuraLayer(this);
  aura->set_rect(QRectF(0, 0, 1280, 720));
  aura->set_mouse_filter(MouseFilter::Ignore);
  aura->set_kind(g ? g->equipped_cosmetic("aura") : "classic");
  aura->set_rects([this] { return _aura_rects(0); });
  if (const std::string rival_aura = rival_look(*this, "aura"); !rival_aura.empty()) {
    // The rival's own aura over the rival's cards.
    auto* theirs = new AuraLayer(this);
    theirs->set_name("RivalAura");
    theirs->set_rect(QRectF(0, 0, 1280, 720));
    theirs->set_mouse_filter(MouseFilter::Ignore);
    theirs->set_kind(rival_aura);
    theirs->set_rects([this] { return _aura_rects(1); });
  }

  // Left panel: the rival's block, the preview, the type line and text, the human's block.
  auto* left = new PanelContainer(this);
  left->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 2, 4, PANEL_MARGIN));
  left->set_rect(QRectF(8, 8, PANEL_W, PANEL_H));
  left->set_clip_contents(true);
  left_panel = left;
  // Inside the box the column is placed by hand, so the human's block keeps the bottom
  // whatever the card text holds (the text takes the height between and is clipped).
  auto* lcol = new Control(left);
  lcol->set_mouse_filter(MouseFilter::Ignore);
  const double inner_w = PANEL_W - 2 * PANEL_MARGIN, inner_h = PANEL_H - 2 * PANEL_MARGIN;
  auto block = [&](int side, double y) {
    const auto s = static_cast<size_t>(side);
    const Color pc =
        side == 0 ? UI::GOLD : Color::from_q(QColor(QString::fromStdString(opp.color)));
    const std::string letter = side == 0 ? "" : Utf8::cut(opp.name, 1);
    std::string slot = side == 0 ? (g ? g->player_slot() : "") : "portrait_" + opp.id;
    if (const std::string own = side == 1 && extension ? extension->rival_slot() : "";
        !own.empty())
      slot = own;
    // The bust is drawn at its own fixed measures: a 64 px holder shows it scaled down.
    auto* face = new Control(lcol);
    face->set_rect(QRectF(0, y, PORTRAIT, PORTRAIT));
    face->set_mouse_filter(MouseFilter::Ignore);
    face->set_clip_contents(true);
    portraits[s] = new Portrait(pc, letter, slot, face);
    portraits[s]->set_rect(QRectF(0, 0, Portrait::MIN_SIDE, Portrait::MIN_SIDE));
    portraits[s]->set_scale(QPointF(PORTRAIT / Portrait::MIN_SIDE, PORTRAIT / Portrait::MIN_SIDE));
    auto* name = make_label("", NAME_PX, side == 0 ? UI::GOLD : RIVAL_NAME, lcol, true);
    name->set_clip_text(true);
    name_rows[s] = QRectF(PORTRAIT + 6, y, inner_w - PORTRAIT - 6, 24);
    name->set_rect(name_rows[s]);
    name_labels[s] = name;
    const Record badge = side == 0 ? (g ? g->my_badge() : Record()) : opp.badge;
    if (badge.is_object() && !badge.empty())
      name_chips[s] = NameTagChip::apply(name, NameTag::clean(badge), CHIP_PX);
    auto* lp = make_label("8000", LP_PX, LP_GREEN, lcol, true);
    lp->set_clip_text(true);
    lp->set_rect(QRectF(PORTRAIT + 6, y + 24, inner_w - PORTRAIT - 6, 40));
    lp_labels[s] = lp;
    auto* bg = new ColorRect(Color(0, 0, 0, 0.6f), lcol);
    bg->set_rect(QRectF(0, y + PORTRAIT + 4, BAR_W, 14));
    auto* bar = new ColorRect(LP_GREEN, lcol);
    bar->set_rect(QRectF(0, y + PORTRAIT + 4, BAR_W, 14));
    lp_bars[s] = bar;
  };
  block(1, 0);
  const double pv_y = BLOCK_H + 4;
  preview = new CardView(lcol);
  preview->set_custom_minimum_size(QSizeF(0, 0));  // the panel sets the size
  preview->set_rect(QRectF((inner_w - 172) / 2, pv_y, 172, 250));
  preview_back = new CardBack(lcol);
  preview_back->set_custom_minimum_size(QSizeF(0, 0));
  preview_back->set_rect(QRectF((inner_w - 172) / 2, pv_y, 172, 250));
  preview_type = make_label("", 14, UI::GOLD_LIGHT, lcol);
  preview_type->set_wrap(true);
  preview_type->set_clip_text(true);
  preview_type->set_rect(QRectF(0, pv_y + 254, inner_w, TYPE_H));
  preview_text = make_label("", 14, UI::TEXT, lcol);
  preview_text->set_wrap(true);
  preview_text->set_clip_text(true);
  const double text_y = pv_y + 258 + TYPE_H, human_y = inner_h - BLOCK_H;
  preview_text->set_rect(QRectF(0, text_y, inner_w, human_y - 4 - text_y));
  block(0, human_y);
  _place_names();

  // Right panel: status, phase chips, phase title and help, facts, chain box, log.
  auto* right = new PanelContainer(this);
  right->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 2, 4, PANEL_MARGIN));
  right->set_rect(QRectF(1018, 8, PANEL_W, PANEL_H));
  right->set_clip_contents(true);
  right_panel = right;
  auto* rcol = new BoxContainer(true, right);
  rcol->set_separation(static_cast<int>(COLUMN_GAP));
  // No gap of its own (the pill's texts carry their spaces) and a 21 px turn number: the row
  // stays inside the column even at the largest text with the online turn clock.
  auto* srow = new BoxContainer(false, rcol);
  srow->set_separation(0);
  status = make_label("", 21, UI::GOLD, srow, true);
  status->set_h_size_flags(3);
  // The pill's box follows whose turn it is (DuelTurnControls::update styles it).
  auto* pill = new PanelContainer(srow);
  pill->set_name("TurnPill");
  pill->set_style_override("panel", UI::box(UI::GOLD, UI::GOLD, 1, 6, 1));
  pill->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
  pill->set_mouse_filter(MouseFilter::Ignore);
  turn_pill_box = pill;
  turn_pill = make_label("", 13, UI::TEXT, pill);
  auto* chips = new BoxContainer(false, rcol);
  chips->set_separation(2);
  for (const PhaseRow& r : PHASES) {
    auto* chip = new PanelContainer(chips);
    // The chip's own narrow box from the start: measured with the theme's wider panel margin,
    // the six chips would widen the column for good before the first status update.
    chip->set_style_override("panel",
                             UI::box(Color(0.1f, 0.08f, 0.2f, 0.6f), UI::GOLD_DIM, 1, 3, 2));
    chip->set_custom_minimum_size(QSizeF(36, 30));
    chip->set_h_size_flags(3);
    chip->set_tooltip(tooltip_of(::tr(r.title)));
    auto* l = make_label(::tr(r.chip), 14, UI::TEXT_DIM, chip, true);
    l->set_alignment(Qt::AlignCenter);
    phase_chips.emplace_back(r.phase, chip);
  }
  // Each title is fitted to the column as it is set, before any layout could widen the column.
  phase_title = make_label("", PHASE_TITLE_PX, UI::GOLD_LIGHT, rcol, true);
  phase_title->set_clip_text(true);
  phase_help = make_label("", 13, UI::TEXT_DIM, rcol);
  phase_help->set_wrap(true);
  facts = make_label("", 14, UI::TEXT, rcol);
  facts->set_wrap(true);
  auto* cbox = new BoxContainer(true, rcol);
  make_label("CADENA", 16, UI::GOLD, cbox, true);
  chain_list = new BoxContainer(true, cbox);
  cbox->set_visible(false);
  chain_box = cbox;
  auto* scroll = new ScrollContainer(rcol);
  scroll->set_v_size_flags(3);
  scroll->set_style_override("panel", UI::box(Color(0, 0, 0, 0.35f), Color(0, 0, 0, 0), 0, 4, 6));
  auto* logl = new DuelLog(scroll);
  logl->set_font_size_override(13);
  logl->set_color_override("font_color", UI::TEXT_DIM);
  logl->set_h_size_flags(3);
  log = logl;
  log_scroll = scroll;
  // The emote layer over the board; its button closes the right column. The rival talks
  // on its own only offline and outside the tutorial.
  emotes = new DuelEmotes(this);
  emotes->setup(this, opp.style, !opp.tutorial && !opp.online);
  // The wheel leaves the card facts and the chain box readable.
  emotes->keep_clear_above = [this] {
    double low = 0;
    for (Control* c : {static_cast<Control*>(facts), chain_box.data()})
      if (c && c->is_visible_in_tree())
        low = std::max(low, emotes->from_stage(c->to_stage(QPointF(0, c->size().height()))).y());
    return low;
  };
  // The emote button and, under it at a closer gap (the column is full), the pause button:
  // pointer and touch players reach the pause menu here (the keyboard has its cancel key).
  auto* buttons = UI::stack(true, FOOT_BUTTON_GAP, rcol);
  buttons->add_child(emotes->make_button());
  btn_pause = UI::menu_button(::tr("PAUSA / RENDIRSE"), 13, 4);
  btn_pause->set_name("PauseButton");
  btn_pause->set_focus_mode(FocusMode::None);
  QObject::connect(btn_pause, &BaseButton::pressed, btn_pause,
                   [this] { spawn(DuelModal::open_pause(*this)); });
  buttons->add_child(btn_pause);
  // The turn controls' boxes cover the column's foot: the log and the button end above them.
  auto* foot = new Control(rcol);
  foot->set_mouse_filter(MouseFilter::Ignore);
  foot->set_custom_minimum_size(
      QSizeF(0, 8 + PANEL_H - PANEL_MARGIN - (CONTROLS_TOP - CONTROLS_GAP) - COLUMN_GAP));

  // Piles and slots; the slots go to the very back.
  for (int side = 0; side < 2; ++side) {
    for (const char* kind : {"deck", "extra", "grave", "banished"}) {
      auto* pile = new DuelPile(kind, side, this);
      pile->set_rect(QRectF(DuelLayout::pile_pos(side, kind), DuelLayout::pile_size(kind)));
      pile->set_sleeve(_sleeve_of(side));
      pile->update_pile(0);
      piles[std::to_string(side) + ":" + kind] = pile;
    }
    for (int k = -1; k < SLOTS * 2; ++k) {
      const bool field = k < 0;
      const bool mon = k >= 0 && k < SLOTS;
      const int zone = field ? Zone::FIELD : mon ? Zone::MONSTER : Zone::SPELL;
      const int slot = field ? -1 : k % SLOTS;
      auto* s = new DuelSlot(zone, side, slot, this);
      s->set_rect(
          QRectF(field ? DuelLayout::field_pos(side) : DuelLayout::slot_pos(side, mon, slot),
                 QSizeF(DuelLayout::CW, DuelLayout::CH)));
      move_child(s, 0);
      zone_slots.push_back(s);
    }
  }

  auto* t = make_label("", 20, UI::GOLD_LIGHT, this);
  t->set_outline(6);
  t->set_alignment(Qt::AlignCenter);
  t->set_rect(QRectF(270, 520, 740, 30));
  t->set_alpha(0);
  t->set_mouse_filter(MouseFilter::Ignore);
  toast = t;

  auto* b = new Control(this);
  b->set_rect(QRectF(0, 0, 1280, 720));
  b->set_z(DuelDepth::BANNER);
  b->set_alpha(0);
  b->set_mouse_filter(MouseFilter::Ignore);
  auto* view = new CardView(b);
  view->set_custom_minimum_size(QSizeF(0, 0));
  view->set_rect(QRectF(545, 150, 190, 276));
  view->set_visible(false);
  auto* bl = make_label("", 44, UI::GOLD_LIGHT, b, true);
  bl->set_outline(10);
  bl->set_alignment(Qt::AlignCenter);
  bl->set_clip_text(true);
  bl->set_rect(QRectF(270, 320, 740, 70));
  auto* bs = make_label("", 20, UI::TEXT, b);
  bs->set_outline(8);
  bs->set_wrap(true);
  bs->set_alignment(Qt::AlignHCenter);
  bs->set_rect(QRectF(300, 496, 680, 90));
  banner = b;
  banner_label = bl;
  banner_view = view;
  banner_sub = bs;
  _show_preview(NO_CARD);
}

namespace {

// The width the LP label needs for the longest LP it shows.
double lp_room(const Label* lp) {
  if (!lp) return 0;
  return QFontMetricsF(lp->font()).horizontalAdvance(QString::fromStdString(LP_WIDEST));
}

// The chip's text sized to fit `room` (the chip's own margins taken off); the chip's size,
// which stays wider than the room when its text cannot shrink enough.
QSizeF fit_chip(Control& chip, double room) {
  for (Node* n : chip.children()) {
    if (auto* text = dynamic_cast<Label*>(n))
      LabelFit::shrink(*text, LabelFit::scaled(*text, CHIP_PX), CHIP_MIN_PX, room - CHIP_MARGIN);
  }
  return chip.minimum_size();
}

}  // namespace

void DuelScreen::_place_names() {
  for (size_t s = 0; s < 2; ++s) {
    Label* name = name_labels[s];
    if (!name) continue;
    const QRectF row = name_rows[s];
    Control* chip = name_chips[s];
    const QSizeF chip_size = chip ? fit_chip(*chip, row.width() / 2) : QSizeF();
    name->set_wrap(false);
    const int top = LabelFit::scaled(*name, NAME_PX);
    // Beside the chip while the name keeps a readable size there.
    const double beside = row.width() - (chip ? chip_size.width() + CHIP_GAP : 0);
    LabelFit::shrink(*name, top, NAME_BESIDE_MIN_PX, beside);
    const bool on_row = LabelFit::text_width(*name) <= beside;
    if (!on_row) {
      // The name takes the whole row, on two lines when one is still too narrow.
      LabelFit::shrink(*name, top, NAME_MIN_PX, row.width());
      if (LabelFit::text_width(*name) > row.width()) {
        name->set_wrap(true);
        name->set_max_lines(2);
        name->apply_anchors();
        for (int px = NAME_MIN_PX; px > NAME_WRAP_MIN_PX && !name->text_overflow().empty(); --px) {
          name->set_font_size_override(px - 1);
          name->apply_anchors();
        }
      }
    }
    name->set_rect(row);  // the fitted text no longer stretches it
    if (!chip) continue;
    if (on_row) {
      const double x = row.left() + LabelFit::text_width(*name) + CHIP_GAP;
      chip->set_rect(QRectF(QPointF(x, row.center().y() - chip_size.height() / 2), chip_size));
      continue;
    }
    // Otherwise the chip stands at the end of the LP line below, in the room the LP leaves
    // for five digits; a chip still too wide there makes the LP smaller.
    QSizeF size = fit_chip(*chip, row.width() - lp_room(lp_labels[s]) - CHIP_GAP);
    if (Label* lp = lp_labels[s]; lp && lp_room(lp) + CHIP_GAP + size.width() > row.width()) {
      const std::string shown = lp->text();
      lp->set_text(LP_WIDEST);
      LabelFit::shrink(*lp, LabelFit::scaled(*lp, LP_PX), LP_MIN_PX,
                       row.width() - size.width() - CHIP_GAP);
      lp->set_text(shown);
      size = fit_chip(*chip, row.width() - lp_room(lp) - CHIP_GAP);
    }
    chip->set_rect(QRectF(QPointF(row.right() - size.width(), row.bottom() + LP_ROW_MID -
                                                                  size.height() / 2),
                          size));
  }
}

void DuelScreen::_make_fx_layer() {
  const Game* g = Game::get();
  auto* f = new DuelFX(this);
  f->set_rect(QRectF(0, 0, 1280, 720));
  f->set_z(DuelDepth::FX);
  f->set_mouse_filter(MouseFilter::Ignore);
  f->enabled = true;
  const std::string id = g ? g->equipped_cosmetic("fx") : "classic";
  f->tint = Color::from_q(Cosmetics::fx_tint(id));
  f->style = Cosmetics::fx_style(id);
  if (const std::string theirs = rival_look(*this, "fx"); !theirs.empty()) {
    f->opp_tint = Color::from_q(Cosmetics::fx_tint(theirs));
    f->opp_style = Cosmetics::fx_style(theirs);
  }
  fxl = f;
}

void DuelScreen::draw(Canvas& c) {
  const Game* g = Game::get();
  const std::string mine = g ? g->equipped_cosmetic("mat") : "classic";
  const std::string rival_mat = rival_look(*this, "mat");
  const std::string theirs = rival_mat.empty() ? "classic" : rival_mat;
  const bool live0 = mats[0] && mats[0]->live_running(), live1 = mats[1] && mats[1]->live_running();
  const std::string key =
      mine + "|" + theirs + "|" + (live0 ? "1" : "0") + (live1 ? "1" : "0") + ::tr("CAMPO");
  if (key != _backdrop_key || _backdrop.isNull()) {
    _backdrop = QImage(1280, 720, QImage::Format_ARGB32_Premultiplied);
    _backdrop.fill(Qt::transparent);
    QPainter p(&_backdrop);
    Canvas bc(p);
    _paint_backdrop(bc, mine, theirs, live0, live1);
    _backdrop_key = key;
  }
  c.texture(_backdrop, QRectF(0, 0, 1280, 720));
}

void DuelScreen::_paint_backdrop(Canvas& c, const std::string& mine, const std::string& theirs,
                                 bool live0, bool live1) {
  const Record& mi = Cosmetics::item("mat", mine);
  const Record& ti = Cosmetics::item("mat", theirs);
  const Color m1 = Color::from_q(Cosmetics::color_of(get_str(mi, "c1", "#1a1530"))).darkened(0.4f);
  const Color t1 = Color::from_q(Cosmetics::color_of(get_str(ti, "c1", "#1a1530"))).darkened(0.4f);
  c.rect(QRectF(0, 0, 1280, 720), m1);
  c.rect(QRectF(0, 0, 1280, 292), t1);
  MatArt::draw_mat(c, theirs, QRectF(268, 0, 744, 292), live1);
  MatArt::draw_mat(c, mine, QRectF(268, 292, 744, 428), live0);
  const Color ml = MatArt::line_color(mine), tl = MatArt::line_color(theirs);
  c.rect(QRectF(268, 288, 744, 8), ml.with_alpha(0.1f));
  c.line(QPointF(268, 292), QPointF(1012, 292), ml.with_alpha(0.35f), 1.5);
  c.rect_outline(QRectF(268, 0, 744, 292), tl.with_alpha(0.55f), 2);
  c.rect_outline(QRectF(268, 292, 744, 428), ml.with_alpha(0.55f), 2);
  const Color red = Color::hex(0xc0392b), green = Color::hex(0x27ae60);
  for (int side = 0; side < 2; ++side) {
    const Color lc = side == 0 ? ml : tl;
    const QSizeF z(DuelLayout::CW, DuelLayout::CH);
    for (int k = 0; k < SLOTS; ++k) {
      for (bool mon : {true, false}) {
        const QRectF r(DuelLayout::slot_pos(side, mon, k), z);
        c.rect(r, Color(0, 0, 0, 0.22f));
        c.rect_outline(r, lc.with_alpha(0.38f), 1.5);
      }
    }
    const QRectF fr(DuelLayout::field_pos(side), z);
    c.rect(fr, Color(0, 0, 0, 0.22f));
    c.rect_outline(fr, green.with_alpha(0.55f), 1.5);
    centred(c, fr.translated(0, 4), ::tr("CAMPO"), 12, green.with_alpha(0.75f));
    const std::pair<const char*, const char*> words[] = {
        {"deck", "DECK"}, {"extra", "EXTRA"}, {"grave", "CEMENT."}};
    for (const auto& [kind, word] : words) {
      const QRectF r(DuelLayout::pile_pos(side, kind), z);
      c.rect(r, Color(0, 0, 0, 0.22f));
      c.rect_outline(r, lc.with_alpha(0.38f), 1.5);
      centred(c, r, ::tr(word), 12, lc.with_alpha(0.6f));
    }
    const QRectF br(DuelLayout::pile_pos(side, "banished"), DuelLayout::pile_size("banished"));
    c.rect(br, Color(0, 0, 0, 0.22f));
    c.rect_outline(br, red.with_alpha(0.55f), 1.5);
    centred(c, br, ::tr("DEST."), 10, red.with_alpha(0.8f));
  }
}

int DuelScreen::shown_turn_player() const {
  if (!state) return 0;
  return state->turn < 1 ? state->first_player : state->turn_player;
}

int DuelScreen::shown_phase() const {
  if (!state) return Phase::DRAW;
  // Before the first turn, and from a turn's start until its first phase begins, the state
  // still holds the last turn's End Phase (or none): the panel shows the coming Draw Phase.
  if (state->turn < 1 || _phase_turn != state->turn) return Phase::DRAW;
  return state->phase;
}

void DuelScreen::_update_status() {
  if (!status) return;
  if (!state) {
    status->set_text("");
    turn_pill->set_text("");
    return;
  }
  const DuelState& d = *state;
  status->set_text(trf("Turno %d", std::max(1, d.turn)));
  if (d.winner >= 0) turn_pill->set_text(::tr("FIN"));
  const int phase = shown_phase();
  for (const PhaseRow& r : PHASES) {
    if (r.phase != phase) continue;
    LabelFit::set_text(*phase_title, ::tr(r.title), LabelFit::scaled(*phase_title, PHASE_TITLE_PX),
                       PHASE_TITLE_MIN_PX, PANEL_W - 2 * PANEL_MARGIN);
    phase_help->set_text(::tr(r.help));
  }
  DuelTurnControls::update(*this);
}

std::string DuelScreen::stat_text(int now, int printed) {
  if (now == printed) return std::to_string(now);
  const int diff = now - printed;
  return std::to_string(now) + " (" + (diff > 0 ? "+" : "") + std::to_string(diff) + ")";
}

std::string DuelScreen::_stat_text(const DuelCard& c, bool atk) const {
  if (!c.data) return "";
  const int printed = atk ? c.data->atk : c.data->def;
  if (!_is_live(c)) return stat_text(printed, printed);
  return stat_text(atk ? state->atk_of(c.uid) : state->def_of(c.uid), printed);
}

bool DuelScreen::_is_live(const DuelCard& c) const {
  return state && c.data && c.data->is_monster() && c.zone == Zone::MONSTER && c.face_up;
}

void DuelScreen::_show_preview(CardRef c) {
  if (!preview) return;
  const DuelCard* card = state && state->valid_card(c) ? &state->card(c) : nullptr;
  preview_c = card ? c : NO_CARD;
  if (!card || !card->data) {
    preview->set_visible(false);
    preview_back->set_visible(true);
    preview_back->set_sleeve_id(_sleeve_of(0));
    preview_type->set_text("");
    preview_text->set_text("");
    return;
  }
  const bool known = card->owner == 0 || card->face_up || card->zone == Zone::GRAVE;
  preview->set_visible(known);
  preview_back->set_visible(!known);
  preview_back->set_sleeve_id(_sleeve_of(card->owner));
  if (!known) {
    preview_type->set_text(::tr("Carta boca abajo"));
    preview_text->set_text("");
    return;
  }
  DuelCardNode::dress(*preview, *card);
  const bool live = _is_live(*card);
  preview->set_atk_now(live ? state->atk_of(c) : card->data->atk);
  preview->set_def_now(live ? state->def_of(c) : card->data->def);
  std::string type = card->title() + "\n";
  if (card->data->is_monster()) {
    const std::string pos =
        live ? trf("\nPosición: %s", card->defense ? ::tr("DEFENSA") : ::tr("ATAQUE"))
             : std::string();
    type += trf("%s\nNivel %d  ·  ATK %s  ·  DEF %s%s", card->data->type_line(), card->data->level,
                _stat_text(*card, true), _stat_text(*card, false), pos);
  } else {
    type += card->data->type_line();
  }
  preview_type->set_text(type);
  preview_text->set_text(card->data->display_text());
}

void DuelScreen::_on_node_hovered(DuelCardNode* n) {
  if (!n || !state) return;
  const CardRef uid = n->duel_card().uid;
  _show_preview(uid);
  const DuelCard& c = state->card(uid);
  if (c.zone != Zone::HAND || c.owner != 0) return;
  for (CardRef h : state->sides[0].hand) {
    if (DuelCardNode* other = node_of(h)) other->set_raise(other == n ? HAND_LIFT : 0);
  }
}
