/*
 * Shows the foil and variant cards the player holds, on two tabs of a panel over a dimmed stage.
 * The constructor builds the fixed frame and calls show_tab(), which discards the old content area
 * and has _fill_foils() or _fill_variants() fill a new one. Those take their cards and counts from
 * the static methods, which read the holdings afresh at each call, so a tab shows them as they
 * were when it was last opened. _area and _tiles belong to the current fill, and _fit() places the
 * panel again after it.
 */
#include "menus/album.h"

#include <algorithm>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/variants_data.h"
#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/stage.h"
#include "kit/ui_style.h"
#include "render/card_view.h"

namespace {
// strtoul needs a terminated string, which a string_view does not promise, hence the copy.
// "ff8000" is read in base 16 as 0xff8000; text that does not start as a hex number gives 0.
Color hex_color(std::string_view rgb) {
  return Color::hex(static_cast<uint32_t>(std::strtoul(std::string(rgb).c_str(), nullptr, 16)));
}

int64_t foil_of(const std::string& id) {
  Game* g = Game::get();
  return g ? g->foil_count(id) : 0;
}

int64_t owned_of(const std::string& id) {
  Game* g = Game::get();
  return g ? g->owned_copies(id) : 0;
}

// Walks depth first, so the texts come out in tree order. The start node's own text is not
// included.
void collect_texts(const Node* n, std::vector<std::string>& out) {
  for (Node* c : n->children()) {
    if (auto* l = dynamic_cast<Label*>(c)) out.push_back(l->text());
    collect_texts(c, out);
  }
}
}  // namespace

std::vector<const CardData*> Album::foil_cards() {
  std::vector<const CardData*> out;
  Game* g = Game::get();
  // With no Game, or with foils that are not a JSON object, the list is empty and the tab shows
  // its hint instead of a grid.
  if (!g || !g->foils.is_object()) return out;
  const CardDB& db = CardDB::get();
  for (auto it = g->foils.begin(); it != g->foils.end(); ++it) {
    const CardData* c = db.get_card(it.key());
    // Ids that the card database does not know and cards with a count of zero are left out.
    if (c && foil_of(c->id) > 0) out.push_back(c);
  }
  std::sort(out.begin(), out.end(), [](const CardData* a, const CardData* b) {
    // The higher rarity value comes first; cards of equal rarity are ordered by name.
    if (a->rarity != b->rarity) return a->rarity > b->rarity;
    return a->card_name() < b->card_name();
  });
  return out;
}

std::vector<const CardData*> Album::variant_cards(const std::string& variant) {
  std::vector<const CardData*> out;
  Game* g = Game::get();
  if (!g || !g->variant_holdings.is_object()) return out;
  const CardDB& db = CardDB::get();
  for (auto it = g->variant_holdings.begin(); it != g->variant_holdings.end(); ++it) {
    const CardData* c = db.get_card(it.key());
    if (!c) continue;
    // Being a key in the holdings is not enough: the card is listed only if this variant is among
    // those reported for it.
    const auto have = Variants::have(c->id);
    if (std::find(have.begin(), have.end(), variant) != have.end()) out.push_back(c);
  }
  std::sort(out.begin(), out.end(),
            [](const CardData* a, const CardData* b) { return a->card_name() < b->card_name(); });
  return out;
}

std::string Album::count_text(int64_t held, int64_t owned) {
  // The total is never shown below the held number: 3 held with 2 owned reads 3 of 3.
  return trf("×%d de %d", held, std::max(owned, held));
}

std::string Album::foil_explanation() {
  int64_t total = 0;
  if (Game* g = Game::get(); g && g->foils.is_object())
    for (auto it = g->foils.begin(); it != g->foils.end(); ++it) total += foil_of(it.key());
  return ::tr("Cartas Ultra o mejores que salieron con brillo. Cada brillo es de una sola copia.") +
         "   " + trf("Brillos: %d", total);
}

std::string Album::variant_explanation() {
  // The chance is a fraction, so 0.05 would read "5.0". The percent sign after it comes from the
  // doubled one in the message.
  return trf("Cada carta de un sobre tiene un %s %% de salir como variante. Cada variante es de "
             "una sola copia.",
             fmt("%.1f", Variants::CHANCE * 100)) +
         "   " +
         trf("Tipos: %d / %d   ·   Cartas: %d", Variants::kinds_found(),
             static_cast<int>(Variants::LIST.size()), Variants::total_found());
}

std::string Album::variant_heading(const std::string& variant) {
  // Adds up copies, not cards: two cards with 2 and 1 copies give "×3". With no copies a dash
  // takes the place of the number.
  int64_t copies = 0;
  for (const CardData* c : variant_cards(variant)) copies += Variants::count(c->id, variant);
  std::string desc;
  for (const auto& d : Variants::LIST)
    if (d.id == variant) desc = ::tr(d.desc);
  return Variants::name_of(variant) + (copies > 0 ? fmt("   ×%d", copies) : std::string("   —")) +
         "   " + desc;
}

Album::Album(Node* parent, int tab) : Control(parent), _tab(tab) {
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  set_mouse_filter(MouseFilter::Stop);
  auto* dim = new ColorRect(Color(0, 0, 0, 0.8f), this);
  dim->set_anchors_preset(Preset::FullRect);
  _centre = new CenterContainer(this);
  _centre->set_mouse_filter(MouseFilter::Ignore);
  auto* panel = new PanelContainer(_centre);
  panel->set_style_override("panel",
                            UI::glow_box(UI::PANEL_BG, UI::GOLD, UI::GOLD.with_alpha(0.3f)));
  panel->set_custom_minimum_size(QSizeF(1000, 0));
  auto* col = new BoxContainer(true, panel);
  col->set_separation(10);
  Label* title = UI::label(col, ::tr("BRILLOS Y VARIANTES"), 30, UI::GOLD, true);
  title->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  auto* tabs = new BoxContainer(false, col);
  tabs->set_separation(8);
  tabs->set_h_size_flags(SIZE_SHRINK_CENTER);
  for (int i = 0; i < 2; ++i) {
    Button* b = UI::menu_button(::tr(i == 0 ? "BRILLOS" : "VARIANTES"), 18, 8);
    b->set_toggle_mode(true);
    // The index is captured by value because the loop variable is gone by the time the button is
    // pressed.
    connect(b, &Button::pressed, this, [this, i] {
      if (Game* g = Game::get()) g->play_sfx("move");
      show_tab(i);
    });
    tabs->add_child(b);
    _tabs.push_back(b);
  }
  _explain = UI::label(col, "", 15, UI::TEXT_DIM);
  _explain->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  _explain->set_wrap(true);
  // A wrapped label measures its height at its width: give it the panel's from the start.
  _explain->set_custom_minimum_size(QSizeF(960, 0));
  _scroll = new ScrollContainer(col);
  _scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  _scroll->set_custom_minimum_size(QSizeF(0, 380));
  _close = UI::menu_button(::tr("CERRAR"), 20, 8);
  _close->set_h_size_flags(SIZE_SHRINK_CENTER);
  connect(_close, &Button::pressed, this, [this] { emit closed(); });
  col->add_child(_close);
  // Has to come last: show_tab() uses _tabs, _explain, _scroll and _centre, which must exist by
  // then.
  show_tab(tab);
}

void Album::ready() {
  _fit();
  _close->grab_focus_deferred();
}

void Album::_fit() {
  // Placed again after each fill: a size once grown under a taller content never shrinks.
  Control::flush_layout();
  _centre->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
}

std::vector<std::string> Album::area_texts() const {
  std::vector<std::string> out;
  if (_area) collect_texts(_area, out);
  return out;
}

void Album::show_tab(int tab) {
  // An index out of range goes to the nearest tab: -1 opens the foils and 5 opens the variants.
  _tab = std::clamp(tab, 0, 1);
  for (size_t i = 0; i < _tabs.size(); ++i) {
    // Signals of the button are blocked until the end of this pass, so setting its state from code
    // cannot set off handlers connected to it.
    const QSignalBlocker quiet(_tabs[i]);
    _tabs[i]->set_pressed(static_cast<int>(i) == _tab);
  }
  // There is no area on the first call. Later the old one is detached at once, so that the scroll
  // container holds just the new one, and its deletion is left to the queue.
  if (_area) {
    _scroll->remove_child(_area);
    _area->queue_free();
  }
  // These pointers refer to card views inside the discarded area, so they must be dropped with it.
  _tiles.clear();
  _area = new BoxContainer(true, _scroll);
  _area->set_separation(10);
  _area->set_h_size_flags(SIZE_EXPAND_FILL);
  if (_tab == 0)
    _fill_foils();
  else
    _fill_variants();
  // The scroll container outlives its content, so the offset is reset to open the new tab at its
  // top.
  _scroll->set_scroll_v(0);
  _fit();
}

// Builds one tile without a parent, so the caller must add it to a grid. The tile's own children
// are the card view, the copy count and the name. The view is also noted in _tiles, which does not
// make it the owner.
Control* Album::_tile(const CardData& card, const std::string& variant, bool foil, int64_t held) {
  auto* tile = new BoxContainer(true);
  tile->set_separation(2);
  tile->set_mouse_filter(MouseFilter::Ignore);
  auto* view = new CardView(tile);
  view->set_foil_ok(false);
  view->set_variant_auto(false);
  view->set_variant_id(variant);
  view->set_foil(foil);
  view->set_custom_minimum_size(QSizeF(TILE_W, TILE_H));
  view->set_card(&card);
  _tiles.push_back(view);
  Label* count = UI::label(tile, count_text(held, owned_of(card.id)), 13, UI::GOLD_LIGHT);
  count->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  Label* name = UI::label(tile, card.card_name(), 12, UI::TEXT_DIM);
  name->set_wrap(true);
  name->set_custom_minimum_size(QSizeF(TILE_W, 0));
  name->set_alignment(Qt::AlignHCenter | Qt::AlignTop);
  return tile;
}

void Album::_fill_foils() {
  _explain->set_text(foil_explanation());
  const auto cards = foil_cards();
  if (cards.empty()) {
    Label* l = UI::label(_area,
                         ::tr("Aún no tienes ninguna carta con brillo. Salen de los sobres, solo "
                              "en cartas Ultra o mejores."),
                         18, UI::TEXT_DIM);
    l->set_wrap(true);
    l->set_custom_minimum_size(QSizeF(940, 0));
    // Leaves before the grid is made, so the hint stands alone in the area.
    return;
  }
  auto* grid = new GridContainer(COLUMNS, _area);
  grid->set_constant_override("h_separation", 12);
  grid->set_constant_override("v_separation", 12);
  // The empty variant id marks these tiles as foils only; the variants tab does the reverse and
  // passes an id with foil off.
  for (const CardData* c : cards) grid->add_child(_tile(*c, "", true, foil_of(c->id)));
}

void Album::_fill_variants() {
  _explain->set_text(variant_explanation());
  // Each kind gets a heading even when no card has it, in dim text and with a dash, so the player
  // also sees what is still to be found. Only kinds with cards get a grid below.
  for (const auto& d : Variants::LIST) {
    const std::string id(d.id);
    const auto cards = variant_cards(id);
    Label* head =
        UI::label(_area, variant_heading(id), 17,
                  cards.empty() ? UI::TEXT_DIM : hex_color(d.color).lightened(0.2f), true);
    head->set_wrap(true);
    head->set_custom_minimum_size(QSizeF(940, 0));
    if (cards.empty()) continue;
    auto* grid = new GridContainer(COLUMNS, _area);
    grid->set_constant_override("h_separation", 12);
    grid->set_constant_override("v_separation", 12);
    for (const CardData* c : cards)
      grid->add_child(_tile(*c, id, false, Variants::count(c->id, id)));
  }
}
