// ShopScreen: the purchase dialog (a ShellModal of the offer look), the card detail popup and
// the card grid of the detail panel.
#include <algorithm>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "kit/shell_modal.h"
#include "render/card_view.h"
#include "shop/press_catcher.h"
#include "shop/shop_format.h"
#include "shop/shop_screen.h"

namespace {
// Spans the whole stage but ignores the pointer itself, so input is left to the children put into
// it.
Control* full_layer(Node* parent) {
  auto* layer = new Control(parent);
  layer->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  layer->set_mouse_filter(Control::MouseFilter::Ignore);
  return layer;
}
}  // namespace

// --- purchase dialog ---

void ShopScreen::ask_to_buy(int i) {
  // An open dialog or a running reveal blocks a new purchase, and the index is checked before
  // _packs is read.
  if (modal() || _reveal || i < 0 || i >= static_cast<int>(_packs.size())) return;
  Game* g = Game::get();
  if (!g) return;
  const PackData& pack = _packs[i];
  // Too little for a single pack ends here with a toast, before any dialog state is touched.
  if (g->dp() < pack.price) {
    sfx("deny");
    show_toast(ShopFormat::missing_text(g->dp(), pack.price));
    return;
  }
  // _refresh_dialog() reads these three, so they are set before it runs. _choice is an index into
  // _options, not a quantity.
  _modal_pack = i;
  _options = ShopFormat::qty_options(g->dp(), pack.price);
  _choice = 0;
  auto* m = new ShellModal(ShopFormat::dialog_title(_options.size()), ShellModal::Look::Offer);
  m->set_closing_sound("");
  BoxContainer* body = UI::column(m->column(), 12);
  _question = UI::label("", 19, UI::TEXT);
  _question->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  _question->set_wrap(true);
  _question->set_custom_minimum_size(QSizeF(440, 0));  // a sane wrapped height from the start
  body->add_child(_question);
  auto* qty_row = new BoxContainer(false, body);
  qty_row->set_separation(10);
  qty_row->set_alignment(BoxContainer::Align::Center);
  _less = UI::menu_button("◄", 20, 6);
  _qty = UI::label("", 24, UI::GOLD_LIGHT, true);
  _qty->set_custom_minimum_size(QSizeF(150, 0));
  _qty->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  _more = UI::menu_button("►", 20, 6);
  qty_row->add_child(_less);
  qty_row->add_child(_qty);
  qty_row->add_child(_more);
  // With fewer than two options there is nothing to step through, so the row is hidden; its
  // widgets are still made because _modal_pack_valid() requires them.
  qty_row->set_visible(_options.size() > 1);
  connect(_less, &Button::pressed, this, [this] { step_quantity(-1); });
  connect(_more, &Button::pressed, this, [this] { step_quantity(1); });
  auto* buttons = new BoxContainer(false, body);
  buttons->set_separation(12);
  buttons->set_alignment(BoxContainer::Align::Center);
  Button* cancel = UI::menu_button(::tr("CANCELAR"), 20, 8);
  _buy = UI::menu_button(::tr("COMPRAR"), 20, 8);
  for (Button* b : {cancel, _buy}) {
    b->set_h_size_flags(SIZE_EXPAND_FILL);
    buttons->add_child(b);
  }
  connect(cancel, &Button::pressed, this, [this] { close_modal(false); });
  connect(_buy, &Button::pressed, this, [this] { confirm_purchase(); });
  // Has to follow the creation of the labels and arrows: called earlier, it would return without
  // filling in anything.
  _refresh_dialog();
  m->set_first(_buy);
  open_modal(m);
  sfx("accept");
}

Label* ShopScreen::modal_title() const {
  return modal() ? modal()->title_label() : nullptr;
}

void ShopScreen::_refresh_dialog() {
  if (!_modal_pack_valid()) return;
  const PackData& pack = _packs[_modal_pack];
  Game* g = Game::get();
  const int n = _options[_choice];
  _qty->set_text(trf("×%d", n));
  // The arrows switch off at the ends of the list. With three options, choice 0 disables the left
  // one and choice 2 the right one, since 2 + 1 >= 3.
  _less->set_disabled(_choice == 0);
  _more->set_disabled(_choice + 1 >= static_cast<int>(_options.size()));
  _question->set_text(ShopFormat::question(n, pack.pack_name, pack.price, g ? g->dp() : 0));
}

// Guards _refresh_dialog() against a missing pack, an empty option list and widgets that
// modal_closed() has already set to null.
bool ShopScreen::_modal_pack_valid() const {
  return _modal_pack >= 0 && _modal_pack < static_cast<int>(_packs.size()) && !_options.empty() &&
         _question && _qty && _less && _more;
}

void ShopScreen::step_quantity(int step) {
  if (!modal() || _options.empty()) return;
  // Clamping keeps _choice a valid index. With four options, a step of 1 from index 3 gives
  // clamp(4, 0, 3) = 3, the current choice, so neither sound nor refresh follows.
  const int next = std::clamp(_choice + step, 0, static_cast<int>(_options.size()) - 1);
  if (next == _choice) return;
  _choice = next;
  sfx("move");
  _refresh_dialog();
}

void ShopScreen::confirm_purchase() {
  if (!modal() || _options.empty()) return;
  // modal_closed() resets both values, so they are copied to locals before the dialog is closed
  // and the purchase uses the copies.
  const int pack = _modal_pack, count = _options[_choice];
  close_modal(false);
  purchase(pack, count);
}

// Forgets the dialog's widgets and choice together, so that a later step_quantity() or
// _refresh_dialog() returns early instead of using pointers to a closed dialog.
void ShopScreen::modal_closed() {
  _question = _qty = nullptr;
  _less = _more = _buy = nullptr;
  _options.clear();
  _modal_pack = -1;
  restore_list_focus();
}

// --- card detail popup ---

void ShopScreen::show_card_info(const std::string& id, const std::string& variant, Node* parent) {
  // One popup at a time: further requests are ignored until close_card_info() sets the pointer
  // back to null.
  if (_card_info) return;
  CardDB* db = &CardDB::get();
  const CardData* card = db ? db->get_card(id) : nullptr;
  // An id without a card returns before the sound and before any node is made.
  if (!card) return;
  sfx("move");
  // The popup hangs under the given parent, or under this screen if there is none.
  // close_card_info() asks the layer for its parent, so both cases close the same way.
  Node* host = parent ? parent : this;
  _card_info = full_layer(host);
  _card_info->set_z(80);
  // The catcher fills the layer around the box, and a left or right press on it closes the popup.
  // The shade and the centring container ignore the pointer so that they don't take those presses.
  auto* dim = new PressCatcher(_card_info);
  dim->set_anchors_preset(Preset::FullRect);
  auto* shade = new ColorRect(Color(0.01f, 0.0f, 0.04f, 0.9f), dim);
  shade->set_anchors_preset(Preset::FullRect);
  shade->set_mouse_filter(MouseFilter::Ignore);
  connect(dim, &PressCatcher::pressed, this, [this](int button) {
    if (button == Qt::LeftButton || button == Qt::RightButton) close_card_info();
  });
  auto* centre = new CenterContainer(_card_info);
  centre->set_anchors_preset(Preset::FullRect);
  centre->set_mouse_filter(MouseFilter::Ignore);
  centre->add_child(_popup_box(*card, variant));
}

Control* ShopScreen::_popup_box(const CardData& card, const std::string& variant) {
  PanelContainer* box = UI::boxed(UI::box(UI::PANEL_BG, UI::GOLD_DIM, 2, 6, 24));
  // Keeps a press on the box from going on to the catcher behind it, which would close the popup.
  box->set_mouse_filter(MouseFilter::Stop);
  auto* row = new BoxContainer(false, box);
  row->set_separation(28);
  auto* view = new CardView(row);
  view->set_card(&card);
  view->set_variant_id(variant);
  view->set_custom_minimum_size(QSizeF(290, 422));
  view->set_mouse_filter(MouseFilter::Ignore);
  view->set_v_size_flags(SIZE_SHRINK_CENTER);
  auto* col = new BoxContainer(true, row);
  col->set_separation(12);
  col->set_custom_minimum_size(QSizeF(430, 0));
  Label* name = UI::label(card.card_name(), 32, UI::GOLD, true);
  // Wrapped text needs a width to break at, so the name gets the column's 430 as its minimum; the
  // card text below does the same.
  name->set_wrap(true);
  name->set_custom_minimum_size(QSizeF(430, 0));
  col->add_child(name);
  auto* line = new ColorRect(UI::GOLD_DIM, col);
  line->set_custom_minimum_size(QSizeF(0, 2));
  col->add_child(UI::label(card.type_line(), 20, UI::GOLD_LIGHT, true));
  // Spells and traps go without this block, and the tribute line is added only for a monster that
  // needs at least one.
  if (card.is_monster()) {
    std::string stats =
        trf("Atributo %s     Nivel %d\nATK %d     DEF %d",
            ::tr(std::string(CardData::name_of(card.attribute))), card.level, card.atk, card.def);
    if (card.tribute_count() > 0) stats += trf("\nRequiere %d tributo(s)", card.tribute_count());
    col->add_child(UI::label(stats, 20, UI::TEXT));
  }
  Label* text = UI::label(card.display_text(), 20, UI::TEXT);
  text->set_wrap(true);
  text->set_custom_minimum_size(QSizeF(430, 0));
  col->add_child(text);
  col->add_child(
      UI::label(trf("Rareza: %s", ShopFormat::rarity_name(card.rarity)), 17, UI::TEXT_DIM));
  col->add_child(UI::label(::tr("Clic o Esc para cerrar"), 16, UI::TEXT_DIM));
  return box;
}

void ShopScreen::close_card_info() {
  if (!_card_info) return;
  // queue_free() deletes later, so the layer is taken out of the tree first and disappears at
  // once. Clearing the pointer then lets the next popup open.
  if (Node* p = _card_info->parent_node()) p->remove_child(_card_info);
  _card_info->queue_free();
  _card_info = nullptr;
}

// --- card grid ---

int ShopScreen::grid_sections() const {
  // _rebuild_grid() adds one child per rarity, so the child count is the number of sections.
  return _grid_box ? _grid_box->child_count() : 0;
}

std::vector<Control*> ShopScreen::grid_holders() const {
  std::vector<Control*> out;
  if (!_grid_box) return out;
  // A section holds a head row and a grid; the cast passes over the head. The holders come out in
  // the order of the sorted pool.
  for (Node* section : _grid_box->children())
    for (Node* n : section->children())
      if (auto* grid = dynamic_cast<GridContainer*>(n))
        for (Node* h : grid->children())
          if (auto* c = dynamic_cast<Control*>(h)) out.push_back(c);
  return out;
}

void ShopScreen::_rebuild_grid(const PackData& pack) {
  ++_grid_builds;
  // Sizes are settled once, after every cell is in.
  const Control::MinimumBatch batch;
  // Old sections leave the box now rather than at their later deletion, so grid_sections() and
  // grid_holders() count only the new ones.
  for (Node* n : _grid_box->children()) {
    _grid_box->remove_child(n);
    n->queue_free();
  }
  std::vector<const CardData*> pool = pack.obtainable();
  // Rarest first, then by name. The loop below turns each run of equal rarities into a section, so
  // without this order one rarity could be split over several.
  std::stable_sort(pool.begin(), pool.end(), [](const CardData* a, const CardData* b) {
    if (a->rarity != b->rarity) return a->rarity > b->rarity;
    return a->card_name() < b->card_name();
  });
  Game* g = Game::get();
  size_t at = 0;
  while (at < pool.size()) {
    const Rarity r = pool[at]->rarity;
    size_t end = at;
    int owned = 0;
    // Finds the run [at, end) of one rarity. A pool of two super and three rare cards gives [0, 2)
    // and then [2, 5).
    while (end < pool.size() && pool[end]->rarity == r) {
      // Counts different cards the player has, not copies: three copies of one card add 1.
      if (g && g->owned_copies(pool[end]->id) > 0) ++owned;
      ++end;
    }
    const Color col = ShopFormat::rarity_color(r);
    auto* section = new BoxContainer(true, _grid_box);
    section->set_separation(8);
    auto* head = new BoxContainer(false, section);
    head->set_separation(10);
    head->add_child(UI::label("◆", 16, col));
    head->add_child(UI::label(Utf8::upper(ShopFormat::rarity_name(r)), 18, col, true));
    Label* count = UI::label(trf("%d cartas  ·  tienes %d", static_cast<int64_t>(end - at), owned),
                             15, UI::TEXT_DIM);
    count->set_v_size_flags(SIZE_SHRINK_END);
    head->add_child(count);
    auto* line = new ColorRect(col.with_alpha(0.45f), head);
    line->set_custom_minimum_size(QSizeF(0, 2));
    line->set_h_size_flags(SIZE_EXPAND_FILL);
    line->set_v_size_flags(SIZE_SHRINK_CENTER);
    auto* grid = new GridContainer(GRID_COLUMNS, section);
    grid->set_constant_override("h_separation", GRID_GAP);
    grid->set_constant_override("v_separation", GRID_GAP);
    for (size_t k = at; k < end; ++k) {
      const CardData* card = pool[k];
      auto* holder = new PressCatcher(grid);
      holder->set_name(card->id);
      holder->set_custom_minimum_size(QSizeF(GRID_CARD_W, GRID_CARD_H));
      holder->set_cursor(Qt::PointingHandCursor);
      auto* view = new CardView(holder);
      view->set_card(card);
      view->set_custom_minimum_size(QSizeF(0, 0));  // the holder sets the size
      view->set_rect(QRectF(0, 0, GRID_CARD_W, GRID_CARD_H));
      // Leaves the pointer to the holder, whose press signal opens the popup.
      view->set_mouse_filter(MouseFilter::Ignore);
      if (!g || g->owned_copies(card->id) == 0) view->set_modulate(Color(0.5f, 0.5f, 0.55f));
      // The handler keeps its own copy of the id and show_card_info() looks the card up again, so
      // no pointer from the pool is held.
      const std::string id = card->id;
      connect(holder, &PressCatcher::pressed, this, [this, id](int button) {
        // Tested at the press, not when the grid is built, because a dialog or a reveal can start
        // in between.
        if (button == Qt::LeftButton && !modal() && !_reveal) show_card_info(id, "");
      });
    }
    // end has moved by at least one, since the card at the start of the run matches its own
    // rarity, so the loop cannot stall.
    at = end;
  }
}
