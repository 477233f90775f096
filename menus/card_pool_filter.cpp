/*
 * Turns a category chip, a name search and the advanced options into one sorted list of owned
 * cards. The state is _category, _search and _adv: the handlers change it and call the screen's
 * refresh_pool(), and pool() reads it all. OPTIONS() ties each dropdown to a field name that
 * field() and set_field() resolve. The widgets made by make_dialog() live only as long as that
 * dialog, and _options and _count are dropped when it is destroyed.
 */
#include "menus/card_pool_filter.h"

#include <algorithm>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/deck_data.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/option_button.h"
#include "menus/deck_builder.h"
#include "menus/deck_builder_cats.h"
#include "menus/deck_builder_dialog.h"
#include "menus/deck_builder_list.h"
#include "menus/deck_builder_rows.h"
#include "render/rarity_badge.h"

namespace {

using Choices = std::vector<std::pair<std::string, int>>;

// Makes one choice per map entry behind a leading entry with id -1, which stands for no
// restriction.
template <typename Map>
Choices names(const Map& map, const std::string& any, bool capitalised) {
  Choices out{{any, -1}};
  for (const auto& [value, name] : map) {
    // Both tests are needed: a value of 0 with a real name remains a choice.
    if (static_cast<int>(value) == 0 && (name == "—")) continue;  // NONE
    const std::string text = ::tr(name);
    out.push_back(
        {capitalised ? DeckBuilderCats::capitalised(text) : text, static_cast<int>(value)});
  }
  return out;
}

// Includes the upper end when the step reaches it: 0 to 4000 by 500 gives "—" and nine numbers.
Choices numbers(int from, int to, int step) {
  Choices out{{"—", -1}};
  for (int v = from; v <= to; v += step) out.push_back({std::to_string(v), v});
  return out;
}

// The rarity names; the option shows each with its badge picture (see _fill).
Choices rarities() {
  // These names are left untranslated because _fill() passes each caption through tr().
  Choices out{{"Todas", -1}};
  for (const auto& [value, name] : CardData::RARITY_NAMES) out.push_back({std::string(name), static_cast<int>(value)});
  return out;
}

}  // namespace

// The second string must also be in the tables of field() and set_field(). Otherwise the dropdown
// reads -1 and its choice is stored nowhere.
const std::vector<CardPoolFilter::Option>& CardPoolFilter::OPTIONS() {
  static const std::vector<Option> v = {
      {"Atributo", "attribute", names(CardData::ATTRIBUTE_NAMES, "Todos", true)},
      {"Tipo (raza)", "race", names(CardData::RACE_NAMES, "Todas", false)},
      {"Nivel mínimo", "level_min", numbers(1, 12, 1)},
      {"Nivel máximo", "level_max", numbers(1, 12, 1)},
      {"ATK mínimo", "atk_min", numbers(0, 4000, 500)},
      {"ATK máximo", "atk_max", numbers(500, 4000, 500)},
      {"DEF mínima", "def_min", numbers(0, 4000, 500)},
      {"DEF máxima", "def_max", numbers(500, 4000, 500)},
      {"Tipo de Mágica/Trampa", "spell_type", names(CardData::TYPE_NAMES, "Todos", false)},
      {"Rareza", "rarity", rarities()},
  };
  return v;
}

// Each inner list becomes one row of buttons. The key "all" turns the category test in pool() off;
// the others are compared with DeckBuilderCats::category().
const std::vector<std::vector<std::pair<std::string, std::string>>>& CardPoolFilter::CHIPS() {
  static const std::vector<std::vector<std::pair<std::string, std::string>>> v = {
      {{"TODAS", "all"}, {"NORMALES", "normal"}, {"EFECTO", "effect"}, {"RITUAL", "ritual"}},
      {{"FUSIÓN", "fusion"}, {"MÁGICAS", "spell"}, {"TRAMPAS", "trap"}},
  };
  return v;
}

CardPoolFilter::CardPoolFilter(DeckBuilder* screen) : BoxContainer(true), _screen(screen) {
  set_separation(6);
  _build_chips();
  _build_search();
  // Has to come last, as it writes to _button and _summary, which _build_search() creates.
  update_button();
}

void CardPoolFilter::_build_chips() {
  for (const auto& line : CHIPS()) {
    auto* row = new BoxContainer(false, this);
    row->set_separation(4);
    for (const auto& [caption, key] : line) {
      Button* chip = UI::menu_button(::tr(caption), 14, 4);
      chip->set_toggle_mode(true);
      chip->set_pressed(key == "all");
      chip->set_h_size_flags(SIZE_EXPAND_FILL);
      chip->set_color_override("font_color",
                               key == "all" ? UI::TEXT_DIM : DeckBuilderCats::color_of(key));
      row->add_child(chip);
      _chips.push_back(chip);
      // Grows in step with _chips, so one index serves both in set_category() and clear_all().
      _chip_keys.push_back(key);
      connect(chip, &BaseButton::pressed, this, [this, key = key] { set_category(key); });
    }
  }
}

void CardPoolFilter::_build_search() {
  auto* row = new BoxContainer(false, this);
  row->set_separation(4);
  _field = new LineEdit("", row);
  _field->set_placeholder(::tr("Buscar por nombre..."));
  _field->set_h_size_flags(SIZE_EXPAND_FILL);
  // _quiet is set while clear_all() empties the field, which then does a single refresh of its
  // own.
  connect(_field, &LineEdit::text_changed, this, [this](const QString& t) {
    if (!_quiet) set_search(t.toStdString());
  });
  // Enter moves the focus to the pool list, so the results can be used straight after typing.
  connect(_field, &LineEdit::text_submitted, this,
          [this](const QString&) { _screen->list(DeckBuilder::POOL)->grab_focus(); });
  Button* clear = UI::menu_button("✕", 14, 4);
  row->add_child(clear);
  connect(clear, &BaseButton::pressed, this, [this] {
    _field->set_text("");
    set_search("");
  });
  _button = UI::menu_button(::tr("FILTROS"), 14, 4);
  row->add_child(_button);
  connect(_button, &BaseButton::pressed, this, [this] { _screen->open_search(); });
  _summary = UI::label("", 12, UI::GOLD_LIGHT);
  _summary->set_wrap(true);
  add_child(_summary);
}

// Keeps the cards that are owned, fit the chip and pass the advanced filter, then sorts them. The
// sorts are stable, so equal cards keep the database's order. Without a Game the result is empty.
std::vector<const CardData*> CardPoolFilter::pool(const DeckData& deck) {
  // The search text enters the filter only here, so set_search() just has to change _search.
  _adv.text = _search;
  const Game* g = Game::get();
  std::vector<const CardData*> out;
  if (!g) return out;
  const auto owned = g->owned_counts();
  const CardCounts in_deck = deck.counts();
  for (const CardData* c : CardDB::get().all()) {
    auto o = owned.find(c->id);
    if (o == owned.end() || o->second <= 0) continue;
    if (_category != "all" && DeckBuilderCats::category(*c) != _category) continue;
    if (!_adv.matches(*c, static_cast<int>(get_int(in_deck, c->id, 0, 0, 1000)))) continue;
    out.push_back(c);
  }
  // This order comes from DeckBuilderCats::less(), which sees nothing but the two cards; the other
  // keys go through _adv.less(), which has the filter's own settings at hand.
  if (_adv.sort_key == "cat") {
    std::stable_sort(out.begin(), out.end(), [](const CardData* a, const CardData* b) {
      return DeckBuilderCats::less(*a, *b);
    });
  } else {
    std::stable_sort(out.begin(), out.end(),
                     [this](const CardData* a, const CardData* b) { return _adv.less(*a, *b); });
  }
  return out;
}

void CardPoolFilter::set_category(const std::string& key) {
  _category = key;
  // Sets every chip, so the row acts as a radio group whatever state the click left its button in.
  for (size_t i = 0; i < _chips.size(); ++i) _chips[i]->set_pressed(_chip_keys[i] == key);
  if (Game* g = Game::get()) g->play_sfx("accept");
  _screen->refresh_pool();
}

void CardPoolFilter::set_search(const std::string& text) {
  _search = text;
  _screen->refresh_pool();
}

// Looks the name up in a table of pointers to the filter's members. An unknown name gives -1, the
// same id as the unrestricted choice.
int CardPoolFilter::field(const std::string& f) const {
  const std::pair<const char*, const int*> fields[] = {
      {"attribute", &_adv.attribute}, {"race", &_adv.race},
      {"rarity", &_adv.rarity},       {"spell_type", &_adv.spell_type},
      {"level_min", &_adv.level_min}, {"level_max", &_adv.level_max},
      {"atk_min", &_adv.atk_min},     {"atk_max", &_adv.atk_max},
      {"def_min", &_adv.def_min},     {"def_max", &_adv.def_max}};
  for (const auto& [name, p] : fields)
    if (f == name) return *p;
  return -1;
}

// The table mirrors the one in field(), and a new field belongs in both. An unknown name stores
// nothing, but the pool is still refreshed.
void CardPoolFilter::set_field(const std::string& f, int value) {
  const std::pair<const char*, int*> fields[] = {
      {"attribute", &_adv.attribute}, {"race", &_adv.race},
      {"rarity", &_adv.rarity},       {"spell_type", &_adv.spell_type},
      {"level_min", &_adv.level_min}, {"level_max", &_adv.level_max},
      {"atk_min", &_adv.atk_min},     {"atk_max", &_adv.atk_max},
      {"def_min", &_adv.def_min},     {"def_max", &_adv.def_max}};
  for (const auto& [name, p] : fields)
    if (f == name) *p = value;
  _screen->refresh_pool();
}

// set_field() and clear_all() do not call this themselves; it has to run after a change of _adv
// for the caption and the summary to follow.
void CardPoolFilter::update_button() {
  const int n = _adv.active_count();
  _button->set_text(n > 0 ? trf("FILTROS (%d)", n) : ::tr("FILTROS"));
  _button->set_color_override("font_color", n > 0 ? UI::GOLD_LIGHT : UI::TEXT);
  _summary->set_text(n > 0 ? _adv.summary() : "");
  _summary->set_visible(n > 0);
}

void CardPoolFilter::update_count(int cards) {
  // The label exists only while a dialog does; without one the count is ignored.
  if (_count)
    _count->set_text(trf(cards == 1 ? "%d carta encontrada" : "%d cartas encontradas", cards));
}

// Can be run again on a live dropdown, since it empties the list and restores the selection at the
// end.
void CardPoolFilter::_fill(OptionButton* b, const Option& o) {
  b->clear();
  for (const auto& [caption, value] : o.choices) {
    // The "Todas" entry has id -1 and therefore no badge to look up.
    if (o.field != "rarity" || value < 0) {
      b->add_item(::tr(caption), value);
      continue;
    }
    // The badge picture with the name; its tag stands in while the pictures are not built.
    const QImage badge = RarityBadge::icon(value);
    if (badge.isNull()) b->add_item(fmt("%s · %s", RarityBadge::tag(value), ::tr(caption)), value);
    else b->add_item(::tr(caption), value, badge);
  }
  // clear() came before the refill, so the choice is selected anew from the filter. Items were
  // added in the order of o.choices, so index i means the same in both.
  const int now = field(o.field);
  for (int i = 0; i < b->item_count(); ++i)
    if (o.choices[i].second == now) b->select(i);
}

// Buttons are stored in the order of OPTIONS(), so one index fits both lists. With no dialog
// _options is empty and nothing happens.
void CardPoolFilter::update_badges() {
  for (size_t i = 0; i < _options.size() && i < OPTIONS().size(); ++i)
    if (OPTIONS()[i].field == "rarity") _fill(_options[i], OPTIONS()[i]);
}

OptionButton* CardPoolFilter::_option(const Option& o) {
  auto* b = new OptionButton();
  _fill(b, o);
  // Connected after _fill(), so selecting the current value there cannot reach set_field(). The
  // field name is copied into the handler, and b is the sender itself, hence alive whenever it
  // runs.
  connect(b, &OptionButton::item_selected, this, [this, b, f = o.field](int) {
    if (Game* g = Game::get()) g->play_sfx("move");
    set_field(f, b->selected_id());
  });
  _options.push_back(b);
  return b;
}

// The row is returned without a parent; make_dialog() puts it into the dialog's body.
Control* CardPoolFilter::_sort_row() {
  auto* row = new BoxContainer(false);
  row->set_separation(8);
  row->add_child(UI::label(::tr("Ordenar por"), 15, UI::TEXT));
  auto* sort = new OptionButton(row);
  for (size_t i = 0; i < CardFilter::SORTS.size(); ++i) {
    sort->add_item(::tr(CardFilter::SORTS[i].second), static_cast<int>(i));
    if (CardFilter::SORTS[i].first == _adv.sort_key) sort->select(static_cast<int>(i));
  }
  sort->setObjectName(QStringLiteral("sort"));
  connect(sort, &OptionButton::item_selected, this, [this](int i) {
    if (Game* g = Game::get()) g->play_sfx("move");
    // The index is valid for SORTS because the items were added in that table's order; a
    // reordering must keep the two alike.
    _adv.sort_key = std::string(CardFilter::SORTS[i].first);
    _screen->refresh_pool();
  });
  auto* desc = new CheckBox(::tr("De mayor a menor"), row);
  desc->setObjectName(QStringLiteral("descending"));
  desc->set_switch_style(true);
  desc->set_pressed(_adv.descending);
  connect(desc, &BaseButton::toggled, this, [this](bool on) {
    _adv.descending = on;
    _screen->refresh_pool();
  });
  return row;
}

// Builds each widget from the present filter values, so a reopened dialog shows what is in force.
DeckBuilderDialog* CardPoolFilter::make_dialog() {
  // Buttons of an earlier dialog may still be listed while its deletion is pending; left in, they
  // would shift the indices that update_badges() relies on.
  _options.clear();
  auto* d = new DeckBuilderDialog(::tr("BÚSQUEDA AVANZADA"), 640);
  _dialog = d;
  // "LIMPIAR FILTROS" opens the next dialog before this one is deleted (deferred): only
  // the dialog the widgets belong to forgets them.
  connect(d, &QObject::destroyed, this, [this](QObject* gone) {
    // When destroyed() is emitted the derived parts are already gone, so the pointer is compared
    // and not used.
    if (gone != _dialog) return;
    _dialog = nullptr;
    _options.clear();
    _count = nullptr;
  });
  auto* grid = new GridContainer(4, d->body());
  for (const Option& o : OPTIONS()) {
    grid->add_child(UI::label(::tr(o.label), 15, UI::TEXT));
    OptionButton* b = _option(o);
    b->set_h_size_flags(SIZE_EXPAND_FILL);
    grid->add_child(b);
  }
  d->set_first(_options.front());
  auto* show = new BoxContainer(false, d->body());
  show->set_separation(8);
  show->add_child(UI::label(::tr("Mostrar"), 15, UI::TEXT));
  auto* avail = new OptionButton(show);
  avail->setObjectName(QStringLiteral("avail"));
  for (size_t i = 0; i < CardFilter::AVAIL.size(); ++i) {
    avail->add_item(::tr(CardFilter::AVAIL[i].second), static_cast<int>(i));
    if (CardFilter::AVAIL[i].first == _adv.avail) avail->select(static_cast<int>(i));
  }
  connect(avail, &OptionButton::item_selected, this, [this](int i) {
    if (Game* g = Game::get()) g->play_sfx("move");
    _adv.avail = std::string(CardFilter::AVAIL[i].first);
    _screen->refresh_pool();
  });
  d->body()->add_child(_sort_row());
  auto* text = new CheckBox(::tr("Buscar también en el texto del efecto"), d->body());
  text->setObjectName(QStringLiteral("text_too"));
  text->set_pressed(_adv.text_too);
  connect(text, &BaseButton::toggled, this, [this](bool on) {
    _adv.text_too = on;
    _screen->refresh_pool();
  });
  _count = UI::label("", 16, UI::GOLD_LIGHT);
  _count->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  d->body()->add_child(_count);
  auto* buttons = new BoxContainer(false, d->body());
  buttons->set_separation(10);
  buttons->set_alignment(Align::Center);
  d->add_button(
      ::tr("LIMPIAR FILTROS"), [this] { clear_all(); }, buttons);
  d->add_button(
      ::tr("LISTO"), [this] { _screen->close_dialog(); }, buttons);
  d->set_first(_options.front());
  // The pool list is already filtered, so its rows are counted instead of running pool() again.
  // Headings are rows too and are taken off: 43 rows with 3 headings give 40 cards.
  update_count(_screen->list(DeckBuilder::POOL)->row_count() - [this] {
    int headers = 0;
    auto* l = _screen->list(DeckBuilder::POOL);
    for (int i = 0; i < l->row_count(); ++i) headers += l->is_header(i);
    return headers;
  }());
  return d;
}

// Resets all the state first, so that one refresh is enough, then swaps the dialog for a new one:
// the open one would go on showing the old choices, as its widgets read _adv only when built.
void CardPoolFilter::clear_all() {
  _adv.reset();
  _category = "all";
  for (size_t i = 0; i < _chips.size(); ++i) _chips[i]->set_pressed(_chip_keys[i] == "all");
  _search.clear();
  _quiet = true;
  _field->set_text("");
  _quiet = false;
  _screen->refresh_pool();
  _screen->close_dialog(false);
  _screen->open_search();
}
