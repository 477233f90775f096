#include "menus/stats_screen.h"

#include <algorithm>
#include <cmath>

#include "cards/card_data.h"
#include "cards/deck_name.h"
#include "cards/deck_stats.h"
#include "core/game.h"
#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/stage.h"
#include "render/menu_background.h"

namespace {
constexpr const char* HINT = "◄ ►: cambiar pestaña     Esc: volver";
constexpr Color CHIP_FILL = Color(0.1f, 0.08f, 0.2f, 0.8f);
constexpr Color ROW_FILL = Color(0.1f, 0.08f, 0.2f, 0.6f);
constexpr Color ROW_BORDER = Color(0.3f, 0.24f, 0.48f);

// Attribute value → bar colour.
constexpr std::pair<int, uint32_t> ATTRIBUTE_COLORS[] = {
    {1, 0x8a5ad0}, {2, 0xf0d860}, {3, 0xb08850}, {4, 0x4aa0e0},
    {5, 0xe0603a}, {6, 0x6ad0a0}, {0, 0x8a8aa0}};

// "OSCURIDAD" → "Oscuridad": first letter upper case, the rest lower case.
std::string capitalised(const std::string& s) {
  const std::string low = Utf8::lower(s);
  const std::string first = Utf8::cut(low, 1);
  return Utf8::upper(first) + low.substr(first.size());
}

PanelContainer* row_box(Node* parent) {
  return UI::boxed(UI::box(ROW_FILL, ROW_BORDER, 1, 3, 6), parent);
}

int64_t tally_at(const Record& tally, size_t i) {
  return tally.is_array() && tally.size() > i ? as_int(tally[i], 0, 0, INT32_MAX) : 0;
}

void collect_texts(const Node* n, std::vector<std::string>& out) {
  for (Node* c : n->children()) {
    if (auto* l = dynamic_cast<Label*>(c)) out.push_back(l->text());
    if (auto* b = dynamic_cast<Button*>(c)) out.push_back(b->text());
    collect_texts(c, out);
  }
}
}  // namespace

const std::vector<std::pair<std::string, std::string>>& StatsScreen::TABS() {
  static const std::vector<std::pair<std::string, std::string>> t = {
      {"history", "HISTORIAL"}, {"decks", "MAZOS"}, {"rivals", "RIVALES"}};
  return t;
}

const std::vector<std::pair<std::string, std::string>>& StatsScreen::MODE_NAMES() {
  static const std::vector<std::pair<std::string, std::string>> t = {
      {"free", "Duelo libre"},  {"story", "Historia"},        {"survival", "Supervivencia"},
      {"tournament", "Torneo"}, {"draft", "Draft"},           {"boss", "Jefe"},
      {"daily", "Reto diario"}, {"expedition", "Expedición"}, {"league", "Liga"}};
  return t;
}

std::string StatsScreen::mode_name(const std::string& key) {
  for (const auto& [k, text] : MODE_NAMES())
    if (k == key) return text;
  return "Duelo libre";
}

std::vector<std::pair<std::string, std::string>> StatsScreen::summary_chips(int64_t wins,
                                                                            int64_t losses,
                                                                            int64_t best) {
  const int64_t duels = wins + losses;
  const int64_t pct = duels > 0 ? std::llround(100.0 * wins / duels) : 0;
  return {{"Duelos", std::to_string(duels)},
          {"Victorias", std::to_string(wins)},
          {"Derrotas", std::to_string(losses)},
          {"% de victorias", fmt("%d%%", pct)},
          {"Mejor racha", std::to_string(best)}};
}

std::vector<Bars::Row> StatsScreen::level_rows(const Record& a) {
  const Record& levels = get_obj(a, "levels");
  std::vector<Bars::Row> rows;
  for (int lv = 1; lv <= 12; ++lv) {
    const int n = static_cast<int>(get_int(levels, std::to_string(lv), 0, 0, 1 << 20));
    if (lv <= 8 || n > 0) rows.push_back({::tr("Nivel") + fmt(" %d", lv), n, UI::GOLD});
  }
  return rows;
}

Color StatsScreen::attribute_color(int attribute) {
  for (const auto& [value, rgb] : ATTRIBUTE_COLORS)
    if (value == attribute) return Color::hex(rgb);
  return UI::GOLD;
}

std::vector<Bars::Row> StatsScreen::attribute_rows(const Record& a) {
  std::vector<Bars::Row> rows;
  const Record& attrs = get_obj(a, "attrs");
  for (auto it = attrs.begin(); it != attrs.end(); ++it) {
    int value = 0;
    try {
      value = std::stoi(it.key());
    } catch (...) {
      continue;
    }
    if (value < 0 || value > 6) continue;
    const int n = static_cast<int>(get_int(attrs, it.key(), 0, 0, 1 << 20));
    if (n <= 0) continue;
    const std::string name(CardData::name_of(static_cast<Attribute>(value)));
    rows.push_back({capitalised(::tr(name)), n, attribute_color(value)});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Bars::Row& x, const Bars::Row& y) {
    return x.value != y.value ? x.value > y.value : x.label < y.label;
  });
  return rows;
}

Color StatsScreen::rate_color(int rate) {
  return rate >= 50 ? WIN : LOSS;
}

std::vector<std::string> StatsScreen::rival_order(const Record& rival_stats) {
  std::vector<std::pair<int, std::string>> rows;
  if (rival_stats.is_object())
    for (auto it = rival_stats.begin(); it != rival_stats.end(); ++it)
      rows.push_back({DeckStats::games(DeckStats::record(rival_stats, it.key())), it.key()});
  std::sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) {
    return x.first != y.first ? x.first > y.first : x.second < y.second;
  });
  std::vector<std::string> out;
  for (auto& r : rows) out.push_back(std::move(r.second));
  return out;
}

std::pair<std::string, Color> StatsScreen::result_text(int res) {
  if (res == 0) return {"VICTORIA", WIN};
  if (res == 1) return {"DERROTA", LOSS};
  return {"EMPATE", UI::TEXT_DIM};
}

StatsScreen::StatsScreen(Node* parent) : ScreenShell(parent) {}

Control* StatsScreen::make_backdrop(Node* parent) {
  return new MenuBackground(parent);
}

void StatsScreen::build() {
  capture_input();
  _tab = 0;
  _deck = 0;
  _build();
}

void StatsScreen::show_tab(int i) {
  _tab = std::clamp(i, 0, static_cast<int>(TABS().size()) - 1);
  _build();
}

void StatsScreen::select_deck(int i) {
  _deck = i;
  _build();
}

std::vector<std::string> StatsScreen::body_texts() const {
  std::vector<std::string> out;
  if (_body) collect_texts(_body, out);
  return out;
}

void StatsScreen::_build() {
  _tab_buttons.clear();
  _deck_buttons.clear();
  _levels = _attrs = nullptr;
  BoxContainer* col = begin_column();
  BoxContainer* top = top_bar(::tr("ESTADÍSTICAS"), 8);
  for (size_t i = 0; i < TABS().size(); ++i) {
    Button* b = UI::menu_button(::tr(TABS()[i].second), 18, 8);
    b->set_toggle_mode(true);
    b->set_pressed(static_cast<int>(i) == _tab);
    b->set_v_size_flags(SIZE_SHRINK_CENTER);
    connect(b, &Button::pressed, this, [this, i] {
      sfx("accept");
      show_tab(static_cast<int>(i));
    });
    top->add_child(b);
    _tab_buttons.push_back(b);
  }
  add_back_button(top, 18);

  PanelContainer* panel =
      UI::boxed(UI::glow_box(UI::PANEL_BG, UI::GOLD, UI::GOLD.with_alpha(0.15f)), col);
  panel->set_v_size_flags(SIZE_EXPAND_FILL);
  _panel = panel;
  _body = UI::stack(true, 12, panel);
  const std::string& key = TABS()[_tab].first;
  if (key == "history")
    _build_history();
  else if (key == "decks")
    _build_decks();
  else
    _build_rivals();

  PanelContainer* hint_panel = UI::boxed(UI::box(UI::PANEL_BG, UI::GOLD_DIM, 1, 4, 8), col);
  Game* g = Game::get();
  UI::label(hint_panel, g ? g->hint(::tr(HINT)) : ::tr(HINT), 18, UI::TEXT_DIM);
  if (Mobile::is_mobile()) hint_panel->set_visible(false);  // no keys to name on touch
  _tab_buttons[_tab]->grab_focus_deferred();
}

void StatsScreen::_build_history() {
  Game* g = Game::get();
  BoxContainer* chips = UI::stack(false, 12, _body);
  for (const auto& [caption, value] :
       summary_chips(g ? g->won_duels() : 0, g ? g->lost_duels() : 0,
                     g ? g->stat("best_streak") : 0)) {
    PanelContainer* chip = UI::boxed(UI::box(CHIP_FILL, UI::GOLD_DIM, 1, 4, 8), chips);
    BoxContainer* col = UI::stack(true, 2, chip);
    UI::label(col, ::tr(caption), 14, UI::TEXT_DIM);
    UI::label(col, value, 24, UI::GOLD_LIGHT, true);
  }
  const Record empty = Record::array();
  const Record& history = g && g->history.is_array() ? g->history : empty;
  if (history.empty()) {
    Label* l =
        UI::label(_body, ::tr("Aún no hay duelos en el historial. Juega uno y aparecerá aquí."), 22,
                  UI::TEXT_DIM);
    l->set_wrap(true);
    return;
  }
  auto* scroll = new ScrollContainer(_body);
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  scroll->set_v_size_flags(SIZE_EXPAND_FILL);
  BoxContainer* list = UI::stack(true, 5, scroll);
  list->set_h_size_flags(SIZE_EXPAND_FILL);
  for (const Record& e : history) {
    PanelContainer* row = row_box(list);
    BoxContainer* line = UI::stack(false, 14, row);
    const auto [res, res_color] = result_text(static_cast<int>(get_int(e, "res", 0, 0, 2)));
    Label* r = UI::label(line, ::tr(res), 17, res_color, true);
    r->set_custom_minimum_size(QSizeF(110, 0));
    Label* opp = UI::label(line, get_str(e, "opp", ""), 18, UI::TEXT);
    opp->set_h_size_flags(SIZE_EXPAND_FILL);
    opp->set_clip_text(true);
    Label* mode = UI::label(line, ::tr(mode_name(get_str(e, "mode", ""))), 16, UI::TEXT_DIM);
    mode->set_custom_minimum_size(QSizeF(130, 0));
    Label* deck = UI::label(line, get_str(e, "deck", ""), 16, UI::GOLD_DIM);
    deck->set_custom_minimum_size(QSizeF(170, 0));
    deck->set_clip_text(true);
    Label* turns = UI::label(line,
                             ::tr("Turnos") + fmt(" %d   LP %d", get_int(e, "turns", 0, 0, 99999),
                                                  get_int(e, "lp", 0, -999999, 999999)),
                             15, UI::TEXT_DIM);
    turns->set_custom_minimum_size(QSizeF(150, 0));
  }
}

void StatsScreen::_build_decks() {
  Game* g = Game::get();
  BoxContainer* cols = UI::stack(false, 24, _body);
  cols->set_v_size_flags(SIZE_EXPAND_FILL);
  BoxContainer* left = UI::stack(true, 8, cols);
  left->set_custom_minimum_size(QSizeF(380, 0));
  UI::label(left, ::tr("TUS MAZOS"), 22, UI::TEXT_DIM, true);
  const int n = g ? g->deck_count() : 0;
  _deck = std::clamp(_deck, 0, std::max(0, n - 1));
  for (int i = 0; i < n; ++i) {
    const std::string& name = g->deck_at(i)->deck_name;
    const Record rec =
        DeckStats::record(g->deck_stats, Utf8::cut(name, DeckStats::TALLY_KEY_CHARS));
    Button* b = UI::menu_button(
        trf("%s   ·   %dV-%dD", DeckName::shown(name), tally_at(rec, 0), tally_at(rec, 1)), 17, 8);
    b->set_toggle_mode(true);
    b->set_pressed(i == _deck);
    connect(b, &Button::pressed, this, [this, i] {
      sfx("accept");
      select_deck(i);
    });
    left->add_child(b);
    _deck_buttons.push_back(b);
  }
  BoxContainer* right = UI::stack(true, 8, cols);
  right->set_h_size_flags(SIZE_EXPAND_FILL);
  if (n == 0) {
    UI::label(right, ::tr("No tienes mazos."), 22, UI::TEXT_DIM);
    return;
  }
  _build_deck_detail(right);
}

void StatsScreen::_build_deck_detail(BoxContainer* col) {
  Game* g = Game::get();
  const DeckData& deck = *g->deck_at(_deck);
  const Record a = DeckStats::analyze(deck);
  const Record rec =
      DeckStats::record(g->deck_stats, Utf8::cut(deck.deck_name, DeckStats::TALLY_KEY_CHARS));
  UI::label(col, DeckName::shown(deck.deck_name), 28, UI::GOLD, true);
  UI::label(col,
            fmt("%s: %d   ·   %s: %d   ·   %s: %d%%", ::tr("Victorias"), tally_at(rec, 0),
                ::tr("Derrotas"), tally_at(rec, 1), ::tr("Efectividad"), DeckStats::rate(rec)),
            19, UI::GOLD_LIGHT);
  const int64_t monsters = get_int(a, "monsters", 0, 0, 1 << 20);
  UI::label(col,
            fmt("%s %d  ·  %s %d  ·  %s %d  ·  Extra %d", ::tr("Monstruos"), monsters,
                ::tr("Mágicas"), get_int(a, "spells", 0, 0, 1 << 20), ::tr("Trampas"),
                get_int(a, "traps", 0, 0, 1 << 20), get_int(a, "extra", 0, 0, 1 << 20)),
            18, UI::TEXT);
  if (monsters > 0)
    UI::label(col,
              fmt("ATK %s %d   DEF %s %d", ::tr("prom."), get_int(a, "avg_atk", 0, 0, 1 << 20),
                  ::tr("prom."), get_int(a, "avg_def", 0, 0, 1 << 20)),
              17, UI::TEXT_DIM);
  BoxContainer* charts = UI::stack(false, 24, col);
  charts->set_v_size_flags(SIZE_EXPAND_FILL);
  auto chart = [&](const std::string& heading, std::vector<Bars::Row> rows) {
    BoxContainer* c = UI::stack(true, 6, charts);
    c->set_h_size_flags(SIZE_EXPAND_FILL);
    UI::label(c, ::tr(heading), 16, UI::TEXT_DIM, true);
    int maxv = 1;
    for (const Bars::Row& r : rows) maxv = std::max(maxv, r.value);
    auto* bars = new Bars(std::move(rows), maxv, c);
    bars->set_h_size_flags(SIZE_EXPAND_FILL);
    return bars;
  };
  _levels = chart("CURVA DE NIVEL", level_rows(a));
  _attrs = chart("ATRIBUTOS", attribute_rows(a));
  UI::label(col, ::tr("CONSEJOS"), 16, UI::TEXT_DIM, true);
  for (const std::string& tip : get_str_list(a, "tips", 16)) {
    Label* l = UI::label(col, "• " + ::tr(tip), 17, UI::TEXT);
    l->set_wrap(true);
  }
}

void StatsScreen::_build_rivals() {
  Game* g = Game::get();
  const Record empty = Record::object();
  const Record& stats = g && g->rival_stats.is_object() ? g->rival_stats : empty;
  if (stats.empty()) {
    UI::label(_body, ::tr("Aún no te has enfrentado a nadie."), 22, UI::TEXT_DIM);
    return;
  }
  UI::label(_body, ::tr("RIVALES MÁS ENFRENTADOS"), 18, UI::TEXT_DIM, true);
  auto* scroll = new ScrollContainer(_body);
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  scroll->set_v_size_flags(SIZE_EXPAND_FILL);
  BoxContainer* list = UI::stack(true, 5, scroll);
  list->set_h_size_flags(SIZE_EXPAND_FILL);
  for (const std::string& name : rival_order(stats)) {
    const Record rec = DeckStats::record(stats, name);
    PanelContainer* row = row_box(list);
    BoxContainer* line = UI::stack(false, 14, row);
    Label* n = UI::label(line, name, 19, UI::TEXT);
    n->set_h_size_flags(SIZE_EXPAND_FILL);
    UI::label(line, trf("%dV  %dD  %dE", tally_at(rec, 0), tally_at(rec, 1), tally_at(rec, 2)), 18,
              UI::GOLD_LIGHT);
    const int rate = DeckStats::rate(rec);
    Label* r = UI::label(line, fmt("%d%%", rate), 20, rate_color(rate), true);
    r->set_custom_minimum_size(QSizeF(70, 0));
  }
}

bool StatsScreen::input(const InputEvent& ev) {
  Stage* s = stage();
  if (!s || ev.is_pointer()) return false;
  const InputMap& m = s->input_map();
  const int step = m.is_action_pressed(ev, "ui_left")    ? -1
                   : m.is_action_pressed(ev, "ui_right") ? 1
                                                         : 0;
  if (step == 0) return false;
  const int to = _tab + step;
  if (to < 0 || to >= static_cast<int>(TABS().size())) return false;
  sfx("accept");
  show_tab(to);
  return true;
}

