/*
 * Shows a searchable card list beside a panel with the selected card's details. A chip or the
 * search field changes _filter or _query and calls refresh_list, which stores the matches in
 * _visible; _fill_rows turns them into rows and show_row fills the panel from one of them. Row
 * numbers are indexes into _visible, so the two must change together. Copies owned are read from
 * Game again on each refill and selection. Thumbnails finished later arrive through _on_thumb, and
 * the variant arrows and the album work on top of this.
 */
#include "menus/collection_screen.h"

#include <QFontMetricsF>
#include <algorithm>
#include <unordered_map>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/variants_data.h"
#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/input_map.h"
#include "engine/ui/item_list.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "kit/access.h"
#include "kit/juice.h"
#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "menus/album.h"
#include "menus/card_thumbs.h"
#include "render/card_view.h"
#include "render/menu_background.h"
#include "render/rarity_badge.h"

namespace {
constexpr const char* HINT = "Flechas: elegir carta     Tab: filtros y búsqueda     Esc: volver";

// Parses bare hexadecimal digits, so "ff8000" becomes 0xff8000. Text that does not start with a
// number gives 0.
Color hex_color(const std::string& rgb) {
  return Color::hex(static_cast<uint32_t>(std::strtoul(rgb.c_str(), nullptr, 16)));
}

// Without a Game the map is empty, and each card is then listed as not owned.
OwnedCounts owned_counts() {
  const Game* g = Game::get();
  return g ? g->owned_counts() : OwnedCounts();
}

int64_t owned_of(const std::string& id) {
  Game* g = Game::get();
  return g ? g->owned_copies(id) : 0;
}
}  // namespace

// Each entry is a caption, a kind and a frame, where -1 leaves that criterion out of the search.
// RITUAL {0, 2} limits both, while MÁGICAS {1, -1} limits the kind alone. The order fixes the chip
// order and the meaning of _filter.
const std::vector<CollectionScreen::Filter>& CollectionScreen::FILTERS() {
  static const std::vector<Filter> t = {{"TODAS", -1, -1}, {"NORMALES", 0, 0}, {"EFECTO", 0, 1},
                                        {"RITUAL", 0, 2},  {"FUSIÓN", 0, 3},   {"MÁGICAS", 1, -1},
                                        {"TRAMPAS", 2, -1}};
  return t;
}

std::string CollectionScreen::row_text(const CardData& card, int64_t owned) {
  return owned > 0 ? fmt("%s   ×%d", card.card_name(), owned) : card.card_name();
}

std::string CollectionScreen::stats_text(const CardData& card) {
  if (!card.is_monster()) return "";
  std::string s = trf("Atributo %s     Nivel %d\nATK %d     DEF %d",
                      ::tr(CardData::name_of(card.attribute)), card.level, card.atk, card.def);
  if (card.tribute_count() > 0) s += trf("\nRequiere %d tributo(s)", card.tribute_count());
  return s;
}

std::string CollectionScreen::meta_text(const CardData& card, int64_t owned, int64_t foils) {
  std::string s = trf("Tienes: %d     Máx. por mazo: %d\nRareza: %s     ID: %s", owned, card.limit,
                      ::tr(CardData::name_of(card.rarity)), card.id);
  // The foil count is capped at the copies owned, so 5 foils recorded against 3 copies read "3 de
  // 3".
  if (foils > 0) s += trf("\nCon brillo: %d de %d", std::min(foils, owned), owned);
  return s;
}

std::string CollectionScreen::variant_label(const std::string& card_id, int64_t owned) {
  return variant_label(card_id, Variants::current(card_id), owned);
}

// Takes the variant as an argument instead of looking up the current one, so _update_variant_row
// can measure the text of variants that are not in use. The number of copies with the variant is
// capped at the copies owned.
std::string CollectionScreen::variant_label(const std::string& card_id, const std::string& use,
                                            int64_t owned) {
  if (use.empty()) return trf("Variante: %s", ::tr("Normal"));
  const int64_t n = std::min<int64_t>(Variants::count(card_id, use), owned);
  return trf("Variante: %s  (%d de %d)", Variants::name_of(use), n, owned);
}

// Counts ids, not copies: three copies of one card add 1. Entries with no copies left, or with an
// id the database does not have, are skipped.
int CollectionScreen::owned_distinct() {
  const auto owned = owned_counts();
  const CardDB& db = CardDB::get();
  int n = 0;
  for (const auto& [id, copies] : owned)
    if (copies > 0 && db.has_card(id)) ++n;
  return n;
}

CollectionScreen::CollectionScreen(Node* parent) : ScreenShell(parent) {}

CollectionScreen::~CollectionScreen() = default;

Control* CollectionScreen::make_backdrop(Node* parent) {
  return new MenuBackground(parent);
}

// The order matters: refresh_list asks _thumbs for icons and writes to the counter, the list and
// the detail labels, so the thumbnails object and those widgets must exist before it runs.
void CollectionScreen::build() {
  _thumbs = new CardThumbs([this](const std::string& id, const QImage& img) { _on_thumb(id, img); },
                           this);
  BoxContainer* column = begin_column(40);
  _build_top();
  BoxContainer* row = UI::stack(false, 24, column);
  row->set_v_size_flags(SIZE_EXPAND_FILL);
  Control* left = _build_list(row);
  Control* right = _build_detail(row);
  UI::guard_all(row);
  _build_bottom(column);
  _filter = 0;
  _query.clear();
  refresh_list();
  _list->grab_focus_deferred();
  // Once the wait ends, the rows are filled again from the same _visible, without a new search,
  // and the selected row is kept. With no selection, a negative index becomes row 0.
  if (!RarityBadge::is_ready())
    _thumbs->start_badge_wait([this] { _fill_rows(std::max(0, _list->selected())); });
  set_alpha(0);
  Juice::fade_in(this, 0, 0.3);
  Juice::slide_in(left, {}, 0);
  Juice::slide_in(right, {}, 0.08);
}

void CollectionScreen::_build_top() {
  BoxContainer* top = top_bar(::tr("COLECCIÓN"), 16);
  PanelContainer* counter = UI::boxed(UI::box(UI::PANEL_BG, UI::GOLD_DIM, 2, 6, 10), top);
  counter->set_v_size_flags(SIZE_SHRINK_CENTER);
  _counter = UI::label(counter, "", 22, UI::GOLD_LIGHT, true);
}

Control* CollectionScreen::_build_list(BoxContainer* row) {
  PanelContainer* panel =
      UI::boxed(UI::glow_box(UI::PANEL_BG, UI::GOLD, UI::GOLD.with_alpha(0.15f)), row);
  panel->set_custom_minimum_size(QSizeF(450, 0));
  BoxContainer* col = UI::stack(true, 8, panel);
  // One row of seven; two rows where touch or a larger text makes the chips wider.
  const bool roomy = Mobile::is_mobile() || Access::text_scale() > 1.05;
  // Four columns put the seven chips in rows of four and three.
  auto* chips = new GridContainer(roomy ? 4 : static_cast<int>(FILTERS().size()), col);
  chips->set_constant_override("h_separation", 4);
  chips->set_constant_override("v_separation", 4);
  for (size_t i = 0; i < FILTERS().size(); ++i) {
    Button* b = UI::menu_button(::tr(FILTERS()[i].caption), 12, 4);
    b->set_toggle_mode(true);
    b->set_focus_mode(FocusMode::All);
    b->set_h_size_flags(SIZE_EXPAND_FILL);
    connect(b, &Button::pressed, this, [this, i] {
      sfx("move");
      set_filter(static_cast<int>(i));
    });
    chips->add_child(b);
    // A chip's position here equals its index in FILTERS, which refresh_list relies on to press
    // the right one.
    _chips.push_back(b);
  }
  BoxContainer* search_row = UI::stack(false, 6, col);
  _search = new LineEdit("", search_row);
  _search->set_placeholder(::tr("Buscar por nombre..."));
  _search->set_focus_mode(FocusMode::All);
  _search->set_h_size_flags(SIZE_EXPAND_FILL);
  // Typing and the set_text call in set_search both come through here, so the query follows the
  // field on each change.
  connect(_search, &LineEdit::text_changed, this, [this](const QString& t) {
    _query = t.toStdString();
    refresh_list();
  });
  Button* clear = UI::menu_button("✕", 16, 6);
  // Without focus of its own, the button leaves the keyboard where it was when pressed.
  clear->set_focus_mode(FocusMode::None);
  connect(clear, &Button::pressed, this, [this] { set_search(""); });
  search_row->add_child(clear);
  _list = new ItemList(col);
  _list->set_focus_mode(FocusMode::All);
  _list->set_v_size_flags(SIZE_EXPAND_FILL);
  connect(_list, &ItemList::item_selected, this, [this](int i) {
    sfx("move");
    show_row(i);
  });
  return panel;
}

Control* CollectionScreen::_build_detail(BoxContainer* row) {
  PanelContainer* panel = UI::boxed(UI::box(UI::PANEL_BG, UI::GOLD_DIM, 2, 6, 16), row);
  panel->set_h_size_flags(SIZE_EXPAND_FILL);
  BoxContainer* line = UI::stack(false, 18, panel);
  _view = new CardView(line);
  _view->set_variant_auto(true);
  _view->set_foil_ok(true);
  _view->set_custom_minimum_size(QSizeF(CardView::W, CardView::H));
  _view->set_v_size_flags(SIZE_SHRINK_BEGIN);
  BoxContainer* info = UI::stack(true, 6, line);
  info->set_h_size_flags(SIZE_EXPAND_FILL);
  _name = UI::label(info, "", 34, UI::GOLD, true);
  _name->set_wrap(true);
  auto* rule = new ColorRect(UI::GOLD_DIM, info);
  rule->set_custom_minimum_size(QSizeF(0, 1));
  rule->set_mouse_filter(MouseFilter::Ignore);
  _type = UI::label(info, "", 17, UI::GOLD_LIGHT);
  _type->set_wrap(true);
  _stats = UI::label(info, "", 17, UI::TEXT);
  _stats->set_wrap(true);
  _text = UI::label(info, "", 16, UI::TEXT);
  _text->set_wrap(true);
  _meta = UI::label(info, "", 15, UI::TEXT_DIM);
  _meta->set_wrap(true);
  BoxContainer* vrow = UI::stack(false, 8, info);
  // Kept so that the arrows and the label can be hidden together for a card without variants.
  _variant_row = vrow;
  Button* prev = UI::menu_button("◄", 16, 6);
  connect(prev, &Button::pressed, this, [this] { cycle_variant(-1); });
  vrow->add_child(prev);
  _variant_label = UI::label(vrow, "", 16, UI::TEXT_DIM);
  _variant_label->set_v_size_flags(SIZE_SHRINK_CENTER);
  Button* next = UI::menu_button("►", 16, 6);
  connect(next, &Button::pressed, this, [this] { cycle_variant(1); });
  vrow->add_child(next);
  _album_button = UI::menu_button(::tr("BRILLOS Y VARIANTES"), 17, 8);
  _album_button->set_h_size_flags(SIZE_SHRINK_BEGIN);
  connect(_album_button, &Button::pressed, this, [this] { open_album(); });
  info->add_child(_album_button);
  return panel;
}

void CollectionScreen::_build_bottom(BoxContainer* column) {
  PanelContainer* bottom = UI::boxed(UI::box(UI::PANEL_BG, UI::GOLD_DIM, 1, 4, 8), column);
  BoxContainer* line = UI::stack(false, 20, bottom);
  Game* g = Game::get();
  Label* who = UI::label(line, g ? fmt("%s     DP %d", g->display_name(), g->dp()) : "", 17,
                         UI::GOLD_LIGHT);
  who->set_h_size_flags(SIZE_EXPAND_FILL);
  Label* hint = UI::label(line, g ? g->hint(::tr(HINT)) : ::tr(HINT), 17, UI::TEXT_DIM);
  if (Mobile::is_mobile()) hint->set_visible(false);
}

// An index out of range is pulled to the nearest chip: 9 becomes 6, the last one, and -1 becomes
// 0.
void CollectionScreen::set_filter(int i) {
  _filter = std::clamp(i, 0, static_cast<int>(FILTERS().size()) - 1);
  refresh_list();
}

// If the field takes the text, its change handler has already updated the query and the list, and
// the early return avoids a second search. The lines after it serve a field that already held the
// text or did not pass it on unchanged.
void CollectionScreen::set_search(const std::string& text) {
  if (_search->text() != text) {
    _search->set_text(text);  // announces the change, which refreshes the list
    if (_query == text) return;
  }
  _query = text;
  refresh_list();
}

void CollectionScreen::refresh_list() {
  for (size_t i = 0; i < _chips.size(); ++i) {
    // Signals are blocked so that setting the chips from code is not announced as a change by the
    // player. Setting them all also presses the active chip again after a click has toggled it
    // off.
    const QSignalBlocker quiet(_chips[i]);
    _chips[i]->set_pressed(static_cast<int>(i) == _filter);
  }
  Record options = Record::object();
  options["name"] = _query;
  const Filter& f = FILTERS()[_filter];
  // A negative kind or frame is not put in the record at all, so TODAS searches by name alone.
  if (f.kind >= 0) options["kind"] = f.kind;
  if (f.frame >= 0) options["frame"] = f.frame;
  _visible = CardDB::get().search(options);
  _fill_rows(0);
}

// Rebuilds the rows from _visible without searching, which lets the badge wait refresh the icons
// and keep the selection. It also updates the counter and the detail panel, so callers need not do
// either.
void CollectionScreen::_fill_rows(int select) {
  const CardDB& db = CardDB::get();
  const auto owned = owned_counts();
  _list->clear();
  _row_of.clear();
  for (const CardData* c : _visible) {
    const auto found = owned.find(c->id);
    const int64_t copies = found == owned.end() ? 0 : found->second;
    // The icon may be a placeholder for now. Recording the row under the card's id lets _on_thumb
    // swap in the picture when it is built.
    const int row = _list->add_item(row_text(*c, copies), _thumbs->icon(*c));
    _row_of[c->id] = row;
    // Cards without copies stay in the list and are told apart by colour.
    if (copies <= 0) _list->set_item_color(row, UNOWNED);
  }
  _counter->set_text(trf("OBTENIDAS  %d / %d", owned_distinct(), db.count()));
  // An empty result must return here: the clamp below would get an upper bound of -1, under its
  // lower bound of 0.
  if (_visible.empty()) {
    show_row(-1);
    return;
  }
  select = std::clamp(select, 0, static_cast<int>(_visible.size()) - 1);
  _list->select(select);
  // Called directly, so the panel is filled without depending on a selection signal from the list.
  show_row(select);
}

// A card filtered out since its build was queued has no row, and its picture is ignored here.
// CardThumbs has stored it already, so a later fill finds it.
void CollectionScreen::_on_thumb(const std::string& id, const QImage& img) {
  const auto found = _row_of.find(id);
  if (found != _row_of.end()) _list->set_item_icon(found->second, img);
}

// An index outside _visible, such as the -1 passed for an empty result, shows the "Sin resultados"
// texts. The swap animation plays just when the card differs from the one shown, so refilling the
// list around the same card does not replay it.
void CollectionScreen::show_row(int i) {
  const CardData* card = i >= 0 && i < static_cast<int>(_visible.size()) ? _visible[i] : nullptr;
  if (card != _shown) Juice::card_swap(_view);
  _shown = card;
  if (!card) {
    _view->set_dimmed(false);
    _view->set_card(nullptr);
    _name->set_text(::tr("Sin resultados"));
    _type->set_text("");
    _stats->set_text("");
    _text->set_text(::tr("Ninguna carta coincide con la búsqueda."));
    _meta->set_text("");
    _variant_row->set_visible(false);
    return;
  }
  const int64_t owned = owned_of(card->id);
  Game* g = Game::get();
  // A card without copies can still be read in full, but its picture is dimmed.
  _view->set_dimmed(owned <= 0);
  _view->set_card(card);
  _name->set_text(card->card_name());
  _type->set_text(card->type_line());
  _stats->set_text(stats_text(*card));
  _text->set_text(card->display_text());
  _meta->set_text(meta_text(*card, owned, g ? g->foil_count(card->id) : 0));
  _update_variant_row();
}

// Runs after each card change and each variant step, since the text, the width and the colour all
// depend on the card and its variant in use.
void CollectionScreen::_update_variant_row() {
  const bool any = _shown && !Variants::have(_shown->id).empty();
  _variant_row->set_visible(any);
  if (!any) return;
  const int64_t owned = owned_of(_shown->id);
  _variant_label->set_text(variant_label(_shown->id, owned));
  // The label is as wide as the card's widest variant line, so ◄ and ► stay under the
  // pointer while the player steps through them.
  const QFontMetricsF fm(_variant_label->font());
  // Measuring starts with the plain "Normal" line, which the empty variant name gives, because the
  // player can have that one in use too.
  double widest =
      fm.horizontalAdvance(QString::fromStdString(variant_label(_shown->id, "", owned)));
  for (const std::string& v : Variants::have(_shown->id))
    widest = std::max(
        widest, fm.horizontalAdvance(QString::fromStdString(variant_label(_shown->id, v, owned))));
  // The width is rounded up, so a line measuring 131.2 gets 132 and is not cut short by a
  // fraction.
  _variant_label->set_custom_minimum_size(QSizeF(std::ceil(widest), 0));
  _variant_label->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  const std::string use = Variants::current(_shown->id);
  _variant_label->set_color_override(
      "font_color",
      use.empty() ? UI::TEXT_DIM : hex_color(Variants::color_of(use)).lightened(0.15f));
}

// The choice changes first, then the profile is saved, then the card and its label are redrawn
// from the new choice. Without a Game the variant still changes on screen, but nothing is saved
// and no sound plays.
void CollectionScreen::cycle_variant(int step) {
  if (!_shown || Variants::have(_shown->id).empty()) return;
  Variants::cycle(_shown->id, step);
  Game* g = Game::get();
  if (g) {
    g->save_profile();
    sfx("move");
  }
  _view->refresh();
  _update_variant_row();
}

void CollectionScreen::open_album() {
  // _album doubles as the open flag, so a second request while the album is showing does nothing.
  if (_album) return;
  sfx("accept");
  _album = new Album(this);
  _album->set_z(50);
  connect(_album, &Album::closed, this, [this] { close_album(); });
}

void CollectionScreen::close_album() {
  if (!_album) return;
  // The album leaves the screen at once but is deleted later, because this can run inside its own
  // closed signal. Clearing the pointer lets open_album work again, and the list gets the keyboard
  // back.
  remove_child(_album);
  _album->queue_free();
  _album = nullptr;
  _list->grab_focus();
}

// Undoes one layer per call: an open album closes first, then a focused search field gives the
// keyboard to the list with its text kept. False means there was nothing to undo here, leaving the
// cancel to the caller.
bool CollectionScreen::cancel() {
  if (_album) {
    sfx("back");
    close_album();
  } else if (_search->has_focus()) {
    _list->grab_focus();
  } else {
    return false;
  }
  return true;
}
