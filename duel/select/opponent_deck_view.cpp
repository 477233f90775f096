/*
 * Turns a record of card ids and copy counts into a sorted list, then builds a heading and a
 * scrolling grid from it. The constructor fills _entries first, since the total and the card faces
 * are both read from it. Later changes to the record or the database do not rebuild the grid.
 * Closing is only asked for through a signal, so the owner must take the view away.
 */
#include "duel/select/opponent_deck_view.h"

#include <algorithm>

#include "cards/card_db.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/input_event.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/stage.h"
#include "render/card_view.h"

namespace {
constexpr Color VEIL(0.02f, 0.02f, 0.05f, 1.0f);
constexpr int MAX_ENTRIES = 200;
}  // namespace

std::vector<std::pair<std::string, int>> OpponentDeckView::ordered(const CardDB& db,
                                                                   const Record& main) {
  struct Row {
    std::string id;
    int n;
    const CardData* card;
  };
  std::vector<Row> rows;
  if (main.is_object()) {
    for (const auto& [id, v] : main.items()) {
      // The cap counts accepted rows, so unknown ids and zero counts met on the way do not use it
      // up.
      if (rows.size() >= MAX_ENTRIES) break;
      const CardData* c = db.get_card(id);
      // The default of 0 makes an entry without a usable number fail the n > 0 test below.
      const int n = static_cast<int>(get_int(main, id, 0, 0, 99));
      if (c && n > 0) rows.push_back({id, n, c});
      (void)v;
    }
  }
  // Stable, so rows that tie on every key keep the order they had in the record.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    const bool ma = a.card->kind == Kind::MONSTER, mb = b.card->kind == Kind::MONSTER;
    if (ma != mb) return ma;
    // ATK is compared only between two monsters. For example, monsters of 1800 and 1200 come in
    // that order, and a non-monster follows both whatever its name.
    if (ma && a.card->atk != b.card->atk) return a.card->atk > b.card->atk;
    return a.card->card_name() < b.card->card_name();
  });
  std::vector<std::pair<std::string, int>> out;
  for (const Row& r : rows) out.emplace_back(r.id, r.n);
  return out;
}

// Adds copies, not entries: counts of 3, 1 and 2 give 6. An empty list gives 0.
int OpponentDeckView::total(const std::vector<std::pair<std::string, int>>& entries) {
  int t = 0;
  for (const auto& e : entries) t += e.second;
  return t;
}

OpponentDeckView::OpponentDeckView(const std::string& name, Color col, const Record& main,
                                   Node* parent)
    : Control(parent) {
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  set_mouse_filter(MouseFilter::Stop);
  set_z(50);
  CardDB& db = CardDB::get();
  _entries = ordered(db, main);
  _heading = fmt("%s — %s  (%d)", ::tr("MAZO DE"), name, total(_entries));

  auto* margin = new MarginContainer(this);
  margin->set_anchors_preset(Preset::FullRect);
  margin->set_margin_all(40);
  margin->set_mouse_filter(MouseFilter::Ignore);
  auto* col_box = new BoxContainer(true, margin);
  col_box->set_separation(12);
  col_box->set_mouse_filter(MouseFilter::Ignore);
  Label* head = UI::label(_heading, 28, col, true);
  col_box->add_child(head);
  auto* scroll = new ScrollContainer(col_box);
  scroll->set_v_size_flags(SIZE_EXPAND_FILL);
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  scroll->set_mouse_filter(MouseFilter::Pass);
  auto* grid = new GridContainer(COLUMNS, scroll);
  grid->set_constant_override("h_separation", 8);
  grid->set_constant_override("v_separation", 8);
  grid->set_mouse_filter(MouseFilter::Pass);
  for (const auto& [id, n] : _entries) {
    auto* face = new CardView(grid);
    face->set_custom_minimum_size(QSizeF(CARD_W, CARD_H));
    face->set_mouse_filter(MouseFilter::Pass);
    // The lookup uses the same database that ordered() checked, so ids without a card have already
    // been dropped.
    face->set_card(db.get_card(id));
    if (n > 1) {
      Label* count = UI::label(fmt("×%d", n), 18, Color::white(), true);
      count->set_outline(4, Color::black());
      count->set_mouse_filter(MouseFilter::Ignore);
      face->add_child(count);
      // On a face of 104 by 151 this starts the count near the lower right corner, with 38 px left
      // across and 29 down.
      count->set_position(QPointF(66, 122));
    }
  }
  Label* foot = UI::label(::tr("Esc / Enter / V: cerrar"), 18, UI::TEXT_DIM);
  col_box->add_child(foot);
}

bool OpponentDeckView::gui_input(const InputEvent& ev) {
  // Acts on the press, not the release, and only for buttons 1 and 2.
  if (ev.is_mouse_button() && ev.pressed && (ev.button == 1 || ev.button == 2)) {
    emit close_requested();
    return true;
  }
  // Other pointer events, such as moves, are reported as handled too; events that are not pointer
  // events return false.
  return ev.is_pointer();
}

void OpponentDeckView::draw(Canvas& c) {
  c.rect(rect(), VEIL);
}
