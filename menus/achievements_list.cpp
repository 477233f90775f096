/*
 * Turns the active achievement definitions and the player's progress into rows, then builds a
 * scrolling column from them. rows() and unlocked_text() are static and create no widgets; the
 * constructor calls them once and keeps the rows in _rows, so the list is a snapshot that does not
 * follow later progress. The close button only emits a signal, and whoever owns the dialog has to
 * act on it.
 */
#include "menus/achievements_list.h"

#include <algorithm>

#include "core/achievements.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "menus/main_menu.h"

std::vector<AchievementsList::Row> AchievementsList::rows(const Game& g) {
  // Counted once before the loop, since the same figure serves every definition.
  const int64_t owned = g.distinct_cards();
  std::vector<Row> out;
  for (const Record& def : Achievements::active()) {
    Row r;
    r.id = get_str(def, "id");
    r.name = get_str(def, "name");
    r.desc = get_str(def, "desc");
    r.goal = get_int(def, "goal", 1, 0, INT32_MAX);
    // Progress past the goal is cut: 12 against a goal of 10 is stored as 10 and shown as "10 /
    // 10".
    r.value = std::min(Achievements::value_of(def, g.stats, g.won_duels(), owned), r.goal);
    r.unlocked = g.has_achievement(r.id);
    out.push_back(r);
  }
  return out;
}

std::string AchievementsList::unlocked_text(const std::vector<Row>& rows) {
  const auto n = std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.unlocked; });
  return trf("Desbloqueados: %d / %d", static_cast<int64_t>(n), static_cast<int64_t>(rows.size()));
}

AchievementsList::AchievementsList(Node* parent) : BoxContainer(true, parent) {
  set_separation(8);
  Game* g = Game::get();
  // Without a Game the rows stay empty: the count reads 0 / 0, the counters line is left out and
  // the column has no panels.
  if (g) _rows = rows(*g);
  _count = UI::label(unlocked_text(_rows), 20, UI::GOLD_LIGHT);
  add_child(_count);
  if (g)
    add_child(
        UI::label(trf("Duelos: %d     Victorias: %d     Mejor racha: %d     Sobres: %d",
                      g->stat("duels"), g->won_duels(), g->stat("best_streak"), g->stat("packs")),
                  17, UI::TEXT_DIM));
  auto* scroll = new ScrollContainer(this);
  scroll->set_custom_minimum_size(QSizeF(640, 330));
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  auto* list = new BoxContainer(true, scroll);
  list->set_separation(6);
  list->set_h_size_flags(SIZE_EXPAND_FILL);
  for (const Row& r : _rows) {
    auto* panel = new PanelContainer(list);
    panel->set_style_override(
        "panel", r.unlocked ? UI::box(Color(0.2f, 0.15f, 0.05f, 0.9f), UI::GOLD, 1, 3, 8)
                            : UI::box(Color(0.08f, 0.07f, 0.14f, 0.8f), UI::GOLD_DIM, 1, 3, 8));
    panel->set_h_size_flags(SIZE_EXPAND_FILL);
    auto* row = new BoxContainer(false, panel);
    row->set_separation(10);
    row->add_child(
        UI::label(r.unlocked ? "★" : "☆", 26, r.unlocked ? UI::GOLD_LIGHT : UI::TEXT_DIM));
    auto* text = new BoxContainer(true, row);
    text->set_h_size_flags(SIZE_EXPAND_FILL);
    // Rows hold the texts as defined; they are translated here, when the label is made.
    text->add_child(UI::label(::tr(r.name), 20, r.unlocked ? UI::TEXT : UI::TEXT_DIM));
    Label* desc = UI::label(::tr(r.desc), 15, UI::TEXT_DIM);
    desc->set_wrap(true);
    text->add_child(desc);
    Label* progress =
        UI::label(fmt("%d / %d", r.value, r.goal), 17, r.unlocked ? UI::GOLD_LIGHT : UI::TEXT_DIM);
    progress->set_v_size_flags(SIZE_SHRINK_CENTER);
    row->add_child(progress);
  }
  _close = MainMenu::make_modal_button(::tr("CERRAR"));
  add_child(_close);
  connect(_close, &Button::pressed, this, [this] { emit close_requested(); });
}
