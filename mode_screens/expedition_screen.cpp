/*
 * Shows the expedition either as a title page or as a running map, and passes the player's choices
 * to Expedition, which holds the run. build() is the single refresh: it drops the old controls,
 * reads the run again, picks a view and reopens the dialog of a node still waiting for a choice.
 * new_run(), press_node() and the abandon dialog first change the run and then call build(), in
 * that order, since the screen keeps no copy of the run. The static text helpers only format
 * values, and the view code feeds them from the run.
 */
#include "expedition_screen.h"

#include <algorithm>

#include "cards/card_data.h"
#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "kit/shell_modal.h"
#include "kit/ui_style.h"
#include "mode_screens/expedition_map.h"
#include "modes/expedition.h"
#include "modes/mode_host.h"
#include "modes/survival.h"

namespace {
// This text and the hints below are translation keys, passed to ::tr() where they are shown, so
// changing a character here also changes the key.
constexpr const char* RULES =
    "Recorre un mapa de 8 pisos eligiendo tu ruta: duelos, élites, eventos, tiendas, descansos "
    "y tesoros, hasta el jefe final. Juegas con tu mazo activo más las cartas que ganes en el "
    "camino, con 3 vidas, oro y reliquias que te hacen más fuerte. Si pierdes todas tus vidas, "
    "la run termina.";
constexpr const char* MAP_HINT = "Flechas: mover     Enter: elegir     Esc: menú";
constexpr const char* TITLE_HINT = "Flechas: mover     Enter: elegir     Esc: volver";
// Indexed by the integer value of Rarity. Each mark carries its own leading space, so it can be
// appended straight to a card name.
constexpr const char* RARITY_MARKS[] = {"", " ★", " ★★", " ★★★", " ✦", " ✦✦", " ✦✦✦"};
// The relic bonuses in the order the duel dialog lists them, with their unit texts.
constexpr std::pair<const char*, const char*> BONUSES[] = {
    {"lp", "LP"}, {"atk", "ATK"}, {"draw", "carta/turno"}, {"regen", "LP/turno"}};

Label* placed(Control* layer, const std::string& text, int size, Color color, QPointF at) {
  Label* l = UI::label(text, size, color);
  layer->add_child(l);
  l->set_position(at);
  return l;
}
}  // namespace

// hearts(2, 3) gives "♥♥♡". Both loops stop at 20 symbols, which bounds the header's width, and
// lives above max_lives simply add no empty hearts.
std::string ExpeditionScreen::hearts(int64_t lives, int64_t max_lives) {
  lives = std::clamp<int64_t>(lives, 0, 20);
  std::string s;
  for (int64_t i = 0; i < lives; ++i) s += "♥";
  for (int64_t i = lives; i < std::min<int64_t>(max_lives, 20); ++i) s += "♡";
  return s;
}

std::string ExpeditionScreen::status_text(int64_t lives, int64_t max_lives, int64_t gold) {
  std::string s = hearts(lives, max_lives);
  s.append("    ").append(::tr("Oro")).append(fmt(" %d", gold));
  return s;
}

// The order comes from BONUSES, not from the record: lp 500 and draw 1 give "+500 LP, +1
// carta/turno" after the heading. Callers rely on the empty result to leave the line out.
std::string ExpeditionScreen::relic_line(const Record& pmods) {
  std::string parts;
  for (const auto& [key, unit] : BONUSES) {
    const int64_t v = get_int(pmods, key, 0, -100000, 100000);
    if (v == 0) continue;
    if (!parts.empty()) parts.append(", ");
    parts.append(fmt("+%d ", v)).append(::tr(unit));
  }
  if (parts.empty()) return "";
  return ::tr("Tus reliquias:") + " " + parts;
}

std::string ExpeditionScreen::rarity_mark(Rarity r) {
  // The upper bound is the last index of RARITY_MARKS; both must change together if a rarity is
  // added.
  const int i = std::clamp(static_cast<int>(r), 0, 6);
  return RARITY_MARKS[i];
}

std::string ExpeditionScreen::card_line(const CardData& c) {
  std::string s = c.card_name() + rarity_mark(c.rarity);
  s.append("   [").append(::tr(std::string(CardData::name_of(c.kind))));
  if (c.is_monster()) s.append(fmt("   ATK %d / DEF %d", c.atk, c.def));
  s.append("]");
  return s;
}

std::string ExpeditionScreen::stock_line(const Record& item, int64_t price) {
  const std::string t = get_str(item, "t", "", 16);
  std::string s;
  if (t == "relic") {
    const Record relic = Expedition::relic(get_str(item, "id", "", 32));
    s = ::tr(get_str(relic, "name", "?", 80)) + " — " + ::tr(get_str(relic, "desc", "", 200));
  } else if (t == "heal") {
    s = ::tr("Curar: +1 vida");
  } else {
    // Any type other than "relic" or "heal" is shown as a card pack, of 3 cards when the item
    // gives no number.
    s = trf("Pack de %d cartas para la run", get_int(item, "n", 3, 0, 16));
  }
  // A sold item returns here, before the price is added.
  if (get_bool(item, "sold", false)) return "✓ " + s;
  s.append(fmt("   [%d ", price)).append(::tr("oro")).append("]");
  return s;
}

std::string ExpeditionScreen::info_text(int64_t run_cards, int64_t floor) {
  std::string s = trf("Tu mazo + %d cartas de la run", run_cards);
  s.append("  ·  ").append(::tr("Piso"));
  // Floors count from 0 in the run but from 1 on screen: floor 2 reads "Piso 3". The cap keeps a
  // run whose floor equals FLOORS from showing one floor too many.
  s.append(fmt(" %d", std::min<int64_t>(floor + 1, Expedition::FLOORS)));
  return s;
}

// Lines are joined with "\n": name, life, a warning for elite or boss nodes, then the relic
// bonuses if there are any. Other node types get no warning line.
std::string ExpeditionScreen::duel_text(const Record& rival, const std::string& type,
                                        const Record& pmods) {
  std::string s = get_str(rival, "name", "?", 80);
  s.append("\n").append(::tr("Vida del rival"));
  s.append(fmt(": %d LP", get_int(rival, "lp", 8000, 1, 999999)));
  if (type == "elite")
    s.append("\n").append(::tr("Sus monstruos tienen +200 ATK. Premio: una reliquia."));
  if (type == "boss") s.append("\n").append(::tr("Se vuelve más peligroso en cada fase."));
  const std::string relics = relic_line(pmods);
  if (!relics.empty()) s.append("\n").append(relics);
  return s;
}

ExpeditionScreen::ExpeditionScreen(Node* parent) : ModeScreen(parent) {}

void ExpeditionScreen::build() {
  // The old frame's controls go with it: nothing may take the focus back to them.
  _map = nullptr;
  // The getters return these pointers, so those that the next view does not create must read as
  // null.
  _new = _menu = _abandon = nullptr;
  _status = _info = nullptr;
  _relics = nullptr;
  _first = nullptr;
  // Closed before the new view exists, so that modal() below tells only of a dialog opened by this
  // build.
  close_modal(false);
  Control* layer = begin_layer();
  const Record run = Expedition::run();
  _header(layer, run);
  if (run.empty()) {
    _title_view(layer);
  } else {
    _run_view(layer, run);
    // A run left in the middle of a node comes back with its dialog open.
    if (Expedition::state() == "node") _open_pending();
  }
  // An open dialog keeps the focus; otherwise the view's preferred control gets it, once the
  // layout code has finished.
  if (!modal() && _first) _first->grab_focus_deferred();
}

void ExpeditionScreen::_header(Control* layer, const Record& run) {
  BoxContainer* top = UI::row(layer, 12);
  top->set_rect(QRectF(32, 24, Stage::WIDTH - 64, 64));
  BoxContainer* heading = UI::column(top, 4);
  heading->set_h_size_flags(SIZE_EXPAND_FILL);
  heading->set_v_size_flags(SIZE_SHRINK_CENTER);
  UI::label(heading, ::tr("EXPEDICIÓN"), 34, UI::GOLD, true);
  auto* rule = new ColorRect(UI::GOLD_DIM, heading);
  rule->set_custom_minimum_size(QSizeF(0, 2));
  rule->set_mouse_filter(MouseFilter::Ignore);
  auto* chip = new PanelContainer(top);
  chip->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 2, 14, 8));
  chip->set_v_size_flags(SIZE_SHRINK_CENTER);
  // Without a run the chip shows the player's DP instead of lives and gold, and _status stays
  // null.
  if (run.empty()) {
    Game* g = Game::get();
    UI::label(chip, dp_text(g ? g->dp() : 0), 22, UI::GOLD_LIGHT, true);
    return;
  }
  _status =
      UI::label(chip, status_text(Expedition::lives(), Expedition::max_lives(), Expedition::gold()),
                22, UI::GOLD_LIGHT);
}

void ExpeditionScreen::_title_view(Control* layer) {
  auto* centre = new CenterContainer(layer);
  centre->set_rect(QRectF(0, 96, Stage::WIDTH, 560));
  centre->set_mouse_filter(MouseFilter::Ignore);
  PanelContainer* panel = glow_panel(centre, UI::GOLD, 0.2f);
  BoxContainer* body = UI::column(panel, 16);
  body->set_custom_minimum_size(QSizeF(760, 0));
  Label* rules = UI::label(body, ::tr(RULES), 20, UI::TEXT);
  rules->set_wrap(true);
  // These totals come from the saved mode section, not from a run, so they can be shown when none
  // exists.
  const Record& s = ModeHost::get().section(ModeSection::EXPEDITION);
  UI::label(
      body,
      trf("Mejor piso: %d / %d     Expediciones: %d     Completadas: %d", Expedition::best(),
          Expedition::FLOORS, get_int(s, "runs", 0, 0, 100000), get_int(s, "wins", 0, 0, 100000)),
      20, UI::GOLD_LIGHT)
      ->set_wrap(true);
  _new = UI::menu_button(::tr("NUEVA EXPEDICIÓN"), 26, 10);
  connect(_new, &Button::pressed, this, [this] { new_run(); });
  body->add_child(_new);
  add_column_back(body, 22, 8);
  _first = _new;
  Game* g = Game::get();
  placed(layer, g ? g->hint(::tr(TITLE_HINT)) : ::tr(TITLE_HINT), 17, UI::TEXT_DIM,
         QPointF(40, 680));
}

// Expects a non-empty run. The info line and the buttons have fixed positions below the map's 400
// px area, so a change to the map's height or place must move them too.
void ExpeditionScreen::_run_view(Control* layer, const Record& run) {
  _relic_row(layer, run);
  _map = new ExpeditionMap(run, Expedition::available(), layer);
  // The map only reports the press; press_node() decides whether it enters a node or reopens a
  // dialog.
  _map->on_press = [this](int floor, int idx) { press_node(floor, idx); };
  _info = placed(layer,
                 info_text(static_cast<int64_t>(get_arr(run, "cards", 1000).size()),
                           get_int(run, "floor", 0, 0, Expedition::FLOORS)),
                 18, UI::TEXT_DIM, QPointF(40, 565));
  BoxContainer* buttons = UI::row(layer, 14);
  buttons->set_position(QPointF(300, 610));
  _menu = UI::menu_button(::tr("MENÚ"), 20, 8);
  connect(_menu, &Button::pressed, this, [this] { leave(); });
  buttons->add_child(_menu);
  _abandon = UI::menu_button(::tr("ABANDONAR"), 20, 8);
  connect(_abandon, &Button::pressed, this, [this] { ask_abandon(); });
  buttons->add_child(_abandon);
  Game* g = Game::get();
  placed(layer, g ? g->hint(::tr(MAP_HINT)) : ::tr(MAP_HINT), 17, UI::TEXT_DIM, QPointF(40, 680));
  // Focus goes to a node that can be entered, else to the open node, else to MENÚ, so the keyboard
  // has a starting point even when no node is live.
  _first = _map->first_enterable();
  if (!_first) _first = _map->open_button();
  if (!_first) _first = _menu;
}

void ExpeditionScreen::_relic_row(Control* layer, const Record& run) {
  BoxContainer* row = UI::row(layer, 10);
  row->set_position(QPointF(40, 100));
  _relics = row;
  // The heading is a plain Label, not a PanelContainer, which is how relic_tips() tells it from
  // the chips.
  UI::label(row, ::tr("Reliquias:"), 18, UI::TEXT_DIM)->set_v_size_flags(SIZE_SHRINK_CENTER);
  const Record held = get_arr(run, "relics", 64);
  if (held.empty()) {
    UI::label(row, "—", 18, UI::TEXT_DIM);
    return;
  }
  for (const Record& id : held) {
    if (!id.is_string()) continue;
    const Record relic = Expedition::relic(id.get<std::string>());
    auto* chip = new PanelContainer(row);
    chip->set_style_override("panel",
                             UI::box(Color(0.04f, 0.06f, 0.1f, 0.92f), RELIC_BORDER, 1, 4, 6));
    // The chip has to receive the mouse itself for its tooltip to appear.
    chip->set_mouse_filter(MouseFilter::Stop);
    chip->set_tooltip(::tr(get_str(relic, "desc", "", 200)));
    UI::label(chip, ::tr(get_str(relic, "name", "?", 80)), 16, RELIC_TEXT);
  }
}

void ExpeditionScreen::new_run() {
  // Starting over an active run is refused; it must be finished or abandoned first.
  if (modal() || Expedition::active()) return;
  // Both this check and the next come before Expedition::start(), so a refusal leaves the mode as
  // it was.
  if (deck_refused(::tr("Arregla tu mazo primero: "))) return;
  // Without a rival pool every duel of the run would have no rival: start nothing.
  if (Survival::themes() == 0) {
    refuse(::tr(NO_RIVALS));
    return;
  }
  sfx("start");
  Expedition::start();
  // Rebuilding swaps the title view for the map of the run just started.
  build();
}

void ExpeditionScreen::press_node(int floor, int idx) {
  // The title view has no map, so there is nothing to press.
  if (modal() || !_map) return;
  if (_map->look_of(floor, idx) == ExpeditionMap::Look::Open) {
    // A dialog closed with cancel (the shop) leaves its node open: reopen it.
    sfx("accept");
    _open_pending();
    return;
  }
  // enter() takes only an index, so the floor must be compared first: index 1 of a later floor
  // would otherwise enter index 1 of the current one. The || skips enter() when the floors differ.
  if (get_int(Expedition::run(), "floor", -1, -1, 99) != floor || !Expedition::enter(idx)) {
    sfx("deny");
    return;
  }
  sfx("accept");
  // Entering changes the run, so the map's looks are made anew and build() opens the node's dialog
  // if one is due.
  build();
}

void ExpeditionScreen::ask_abandon() {
  if (modal() || !Expedition::active()) return;
  sfx("accept");
  ShellModal* m = _dialog("abandon", ::tr("¿ABANDONAR?"),
                          ::tr("La run terminará y recibirás un premio menor según el piso "
                               "alcanzado."));
  connect(_option(m, ::tr("SÍ, ABANDONAR")), &Button::pressed, this, [this] {
    // The run must end before build() reads it, or the map would be shown again.
    Expedition::abandon();
    sfx("accept");
    build();
  });
  connect(_option(m, ::tr("SEGUIR")), &Button::pressed, this, [this] { close_modal(); });
  // Closable, since backing out of this question changes nothing in the run.
  _show(m, true);
}

Control* ExpeditionScreen::refocus_target() {
  return _first;
}

std::string ExpeditionScreen::modal_kind() const {
  // _modal_kind is not relied on to be cleared when a dialog closes, so the open dialog decides
  // whether it counts.
  return modal() ? _modal_kind : std::string();
}

Label* ExpeditionScreen::detail() const {
  // The QPointer turns null when its label is destroyed, so this does not return a dangling
  // pointer.
  return modal() ? _detail.data() : nullptr;
}

std::vector<std::string> ExpeditionScreen::modal_texts() const {
  return texts_below(modal());
}

std::vector<std::string> ExpeditionScreen::relic_texts() const {
  return texts_below(_relics);
}

std::vector<std::string> ExpeditionScreen::relic_tips() const {
  std::vector<std::string> out;
  if (!_relics) return out;
  for (Node* c : _relics->children())
    if (auto* chip = dynamic_cast<PanelContainer*>(c)) out.push_back(chip->tooltip());
  return out;
}

bool ExpeditionScreen::unhandled_input(const InputEvent& ev) {
  Stage* s = stage();
  // Only cancel is handled; other input is reported as unused and does not reach ModeScreen from
  // here.
  if (!s || !s->input_map().is_action_pressed(ev, "ui_cancel")) return false;
  // Returning true swallows the key, so that cancel neither closes the dialog nor leaves the
  // screen behind it.
  if (modal() && !_closable) return true;  // a node's choice must be taken
  return ModeScreen::unhandled_input(ev);
}
