// DeckBuilder: building the widgets (top bar, the three columns, bottom bar) on the shell's
// frame and the entry motion.
#include "cards/card_data.h"
#include "cards/deck_name.h"
#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "kit/juice.h"
#include "kit/mobile.h"
#include "kit/toast.h"
#include "kit/ui_style.h"
#include "menus/card_pool_filter.h"
#include "menus/deck_builder.h"
#include "menus/deck_builder_list.h"
#include "render/card_view.h"
#include "render/menu_background.h"

namespace {

constexpr int FRAME_MARGIN = 40;

PanelContainer* make_panel(Node* parent) {
  auto* p = new PanelContainer(parent);
  p->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 1, 6, 10));
  return p;
}

BoxContainer* vbox(Node* parent, int sep = 6) {
  auto* c = new BoxContainer(true, parent);
  c->set_separation(sep);
  return c;
}

// Lays children out horizontally, where vbox() stacks them. With a nullptr parent the caller has
// to add the row to a container, as _build() does with both bars.
BoxContainer* row(Node* parent, int sep = 8) {
  auto* r = new BoxContainer(false, parent);
  r->set_separation(sep);
  return r;
}

}  // namespace

Control* DeckBuilder::make_backdrop(Node* parent) {
  return new MenuBackground(parent);
}

// Expects _deck to be loaded already and creates the widgets that the refresh and focus calls in
// build() use.
void DeckBuilder::_build() {
  BoxContainer* main = begin_column(FRAME_MARGIN, 10);
  main->add_child(_build_top());
  auto* middle = row(main, 12);
  middle->set_v_size_flags(SIZE_EXPAND_FILL);
  // A braced list is evaluated left to right, so the pool, deck and detail columns are built in
  // that order. Their index here is also their place on the screen, which _entry_motion() relies
  // on.
  _columns = {_build_pool(), _build_deck(), _build_detail()};
  for (Control* c : _columns) middle->add_child(c);
  main->add_child(_build_bottom());

  toast()->set_plain_font();
  toast()->set_wrap(true);  // beside a dialog as tall as the screen it has a narrow column
  // Wiring waits until the column builders have created all three lists.
  for (int i = 0; i < 3; ++i) _wire_list(i);
}

Control* DeckBuilder::_build_top() {
  auto* top = row(nullptr, 16);
  auto* left = vbox(top, 2);
  _title = UI::label(::tr("EDITAR MAZO"), 34, UI::GOLD, true);
  left->add_child(_title);
  _tag = UI::label(left, "", 15, UI::TEXT_DIM);
  // Takes up the free width, which pushes the name field and the badge to the right edge; it
  // ignores the mouse because it is only a gap.
  auto* spacer = new Control(top);
  spacer->set_h_size_flags(SIZE_EXPAND_FILL);
  spacer->set_mouse_filter(MouseFilter::Ignore);
  // The first text is given before the signal is connected, so opening the screen does not mark
  // the deck dirty.
  _name = new LineEdit(DeckName::shown(_deck.deck_name), top);
  _name->set_placeholder(::tr("Nombre del mazo"));
  _name->set_max_length(NAME_CHARS);
  _name->set_custom_minimum_size(QSizeF(320, 44));
  _name->set_v_size_flags(SIZE_SHRINK_CENTER);
  connect(_name, &LineEdit::text_changed, this, [this](const QString& t) {
    // Text set by _set_name_field() is not an edit. Anything else goes into the working copy at
    // once, but reaches the stored deck only through save().
    if (_naming) return;
    _deck.deck_name = t.toStdString();
    mark_dirty();
  });
  // Enter hands the keyboard to the pool, where left and right cycle the lists again.
  connect(_name, &LineEdit::text_submitted, this,
          [this](const QString&) { _lists[POOL]->grab_focus(); });
  _badge_panel = new PanelContainer(top);
  _badge_panel->set_v_size_flags(SIZE_SHRINK_CENTER);
  _badge = UI::label("", 18, UI::TEXT);
  _badge->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  _badge->set_custom_minimum_size(QSizeF(170, 28));
  _badge_panel->add_child(_badge);
  return top;
}

Control* DeckBuilder::_build_pool() {
  _pool_panel = make_panel(nullptr);
  _pool_panel->set_custom_minimum_size(QSizeF(370, 0));
  auto* c = vbox(_pool_panel);
  auto* head = row(c);
  UI::label(head, ::tr("TUS CARTAS"), 20, UI::GOLD);
  // Pushes the note about the copy limit to the right end of the header.
  auto* fill = new Control(head);
  fill->set_h_size_flags(SIZE_EXPAND_FILL);
  Label* note = UI::label(head, ::tr("⚠n = máx. de copias"), 13, UI::TEXT_DIM);
  note->set_v_size_flags(SIZE_SHRINK_CENTER);
  _filter = new CardPoolFilter(this);
  c->add_child(_filter);
  _lists[POOL] = new DeckBuilderList(c);
  _lists[POOL]->set_v_size_flags(SIZE_EXPAND_FILL);
  return _pool_panel;
}

Control* DeckBuilder::_build_deck() {
  _deck_panel = make_panel(nullptr);
  _deck_panel->set_custom_minimum_size(QSizeF(345, 0));
  auto* c = vbox(_deck_panel);
  _main_head = UI::label(c, "", 18, UI::GOLD);
  _lists[MAIN] = new DeckBuilderList(c);
  _lists[MAIN]->set_v_size_flags(SIZE_EXPAND_FILL);
  // Both lists expand, the main deck with a weight of 3. The Extra Deck keeps its default weight
  // but never asks for less than 92 px, so it stays usable in a short column.
  _lists[MAIN]->set_stretch_ratio(3);
  _extra_head = UI::label(c, "", 18, UI::GOLD);
  _lists[EXTRA] = new DeckBuilderList(c);
  _lists[EXTRA]->set_custom_minimum_size(QSizeF(0, 92));
  _lists[EXTRA]->set_v_size_flags(SIZE_EXPAND_FILL);
  return _deck_panel;
}

// The card and its lines share the upper row, with the deck's summary and problems below. The
// labels start empty and are filled by the code that shows a card or refreshes the deck.
Control* DeckBuilder::_build_detail() {
  auto* p = make_panel(nullptr);
  p->set_h_size_flags(SIZE_EXPAND_FILL);
  auto* c = vbox(p, 8);
  auto* top = row(c, 10);
  _view = new CardView(top);
  _view->set_variant_auto(true);
  _view->set_custom_minimum_size(QSizeF(205, 298));
  // The shrink flags keep the card at its minimum of 205 by 298 px, and the text column beside it
  // takes the remaining width.
  _view->set_h_size_flags(SIZE_SHRINK_BEGIN);
  _view->set_v_size_flags(SIZE_SHRINK_BEGIN);
  auto* lines = vbox(top, 6);
  lines->set_h_size_flags(SIZE_EXPAND_FILL);
  _type = UI::label(lines, "", 15, UI::TEXT);
  _type->set_wrap(true);
  _stats = UI::label(lines, "", 15, UI::TEXT);
  _text = UI::label(lines, "", 14, UI::TEXT_DIM);
  _text->set_wrap(true);
  // Caps a long card text at ten lines, so that it cannot push the summary and problems ever
  // further down.
  _text->set_max_lines(10);
  auto* rule = new Control(c);
  rule->set_custom_minimum_size(QSizeF(0, 1));
  _summary = UI::label(c, "", 14, UI::TEXT);
  _summary->set_wrap(true);
  _problems = UI::label(c, "", 14, UI::TEXT);
  _problems->set_wrap(true);
  // Outside mobile these buttons are not created and both pointers stay null, so code using
  // touch_add() or touch_remove() has to check them.
  if (Mobile::is_mobile()) {
    auto* buttons = row(c, 10);
    _touch_add = UI::menu_button(::tr("+ AL MAZO"), 20);
    _touch_remove = UI::menu_button(::tr("− DEL MAZO"), 20);
    for (Button* b : {_touch_add, _touch_remove}) {
      b->set_custom_minimum_size(QSizeF(0, 64));
      b->set_h_size_flags(SIZE_EXPAND_FILL);
      buttons->add_child(b);
    }
    // Both buttons act on the card in the detail panel, not on a list's selection, and do nothing
    // while the panel is empty.
    connect(_touch_add, &BaseButton::pressed, this, [this] {
      if (_shown) add_card(_shown->id);
    });
    connect(_touch_remove, &BaseButton::pressed, this, [this] {
      if (_shown) remove_card(_shown->id);
    });
  }
  return UI::guard(p);
}

Control* DeckBuilder::_build_bottom() {
  auto* bar = row(nullptr, 10);
  // A null entry stands for save(), which returns bool and so does not fit a table of void
  // methods.
  const std::pair<const char*, void (DeckBuilder::*)()> commands[] = {
      {"GUARDAR", nullptr},
      {"RESTABLECER", &DeckBuilder::revert},
      {"VACIAR", &DeckBuilder::empty_deck},
      {"MIS MAZOS", &DeckBuilder::open_manager},
  };
  for (const auto& [caption, fn] : commands) {
    Button* b = UI::menu_button(::tr(caption), 18);
    // The untranslated caption becomes the object name, so command("GUARDAR") finds the button in
    // any language.
    b->setObjectName(QString::fromUtf8(caption));
    bar->add_child(b);
    _commands.push_back(b);
    // The fn = fn capture makes a plain copy, since a structured binding could not be captured
    // directly before C++20. The copy also outlives the local table.
    connect(b, &BaseButton::pressed, this, [this, fn = fn] {
      if (fn)
        (this->*fn)();
      else
        save();
    });
  }
  auto* fill = new Control(bar);
  fill->set_h_size_flags(SIZE_EXPAND_FILL);
  fill->set_mouse_filter(MouseFilter::Ignore);
  Game* g = Game::get();
  const std::string hint = ::tr(
      "Enter: añadir/quitar    ◄ ►: listas    Ctrl+F: filtros    Ctrl+S: guardar    Esc: salir");
  // Without a Game the hint is shown exactly as translated.
  _hint = UI::label(bar, g ? g->hint(hint) : hint, 13, UI::TEXT_DIM);
  _hint->set_v_size_flags(SIZE_SHRINK_CENTER);
  return bar;
}

// Compares object names, not the visible text; an unknown caption gives nullptr.
Button* DeckBuilder::command(const std::string& caption) const {
  for (Button* b : _commands)
    if (b->objectName().toStdString() == caption) return b;
  return nullptr;
}

// Needs the columns that _build() stores, so it runs at the end of build().
void DeckBuilder::_entry_motion() {
  Juice::fade_in(this, 0, 0.3);
  // The third argument is 0, 0.08 and 0.16 for the three columns, which staggers them from left to
  // right.
  for (int i = 0; i < 3; ++i) Juice::slide_in(_columns[i], QPointF(), 0.08 * i, 0.4);
}
