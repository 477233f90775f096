/*
 * Runs the draft hub, whose content follows the phase of the current run: rules when there is
 * none, card offers while picking, then the next rival. build() reads the state from Draft and
 * remakes both panels, and the actions that change the run call it again rather than patching
 * widgets. Member pointers therefore hold for one build and are cleared at its start. _first
 * carries the control to focus from the panel builders back to build(). Actions do nothing while a
 * dialog is open.
 */
#include "draft_screen.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/deck_stats.h"
#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "kit/access.h"
#include "kit/shell_modal.h"
#include "kit/ui_style.h"
#include "modes/draft.h"
#include "modes/mode_host.h"
#include "modes/story.h"
#include "modes/survival.h"
#include "render/card_view.h"
#include "render/portrait.h"

namespace {
constexpr double LEFT_WIDTH = 380;  // the record panel at normal text size
constexpr const char* HINT = "Flechas: mover     Enter: elegir     Esc: volver";
// The figures in this text and in HOW are written out, while prizes_text() and the counters read
// Draft's constants. A change to those constants needs a matching edit here and in the
// translations, which are looked up by this text.
constexpr const char* RULES_SHORT =
    "Eliges 1 carta de 5 en cada sobre (llevas 2 copias) hasta tener 40 cartas, y 3 del Extra "
    "Deck. Luego juegas hasta 3 victorias o 2 derrotas.";
constexpr const char* HOW[] = {
    "• Pagas la entrada y empiezas a elegir: cada sobre ofrece 5 cartas; tú te quedas con una (y "
    "su segunda copia).",
    "• Todas las cartas del juego pueden salir, tengas o no en tu colección.",
    "• Al final eliges 3 monstruos de Extra Deck y juegas la mini-liga.",
    "• Premio según tus victorias: de 40 DP a 650 DP.",
};
constexpr Color CARD_FILL = Color(0.08f, 0.06f, 0.16f, 0.6f);
constexpr Color CARD_BORDER = Color(0.3f, 0.24f, 0.48f);
constexpr Color CARD_ACTIVE = Color(0.3f, 0.21f, 0.07f, 0.8f);

// `width` is a minimum that gives the text a line length to wrap at; the height of 0 leaves the
// number of lines to the text.
Label* wrapped(Node* parent, const std::string& text, int size, Color color, double width) {
  Label* l = UI::label(text, size, color);
  l->set_wrap(true);
  l->set_custom_minimum_size(QSizeF(width, 0));
  parent->add_child(l);
  return l;
}

// An id without card data is shown as it is, so a deck list still has an entry for it.
std::string card_name_of(const std::string& id) {
  const CardData* c = CardDB::get().get_card(id);
  return c ? c->card_name() : id;
}
}  // namespace

std::vector<Bars::Row> DraftScreen::level_rows(const Record& analysis) {
  const Record levels = get_obj(analysis, "levels");
  std::vector<Bars::Row> rows;
  // Levels without cards get a row with 0 as well, so the chart keeps the same rows throughout the
  // draft. The counts are keyed by the level written as text, such as "4".
  for (int lv = 1; lv <= LEVELS; ++lv)
    rows.push_back({::tr("Nivel") + fmt(" %d", lv),
                    static_cast<int>(get_int(levels, std::to_string(lv), 0, 0, 1000)), UI::GOLD});
  return rows;
}

int DraftScreen::level_max(const std::vector<Bars::Row>& rows) {
  // Starts at 1 so that the scale is not zero for an empty deck. Counts of 0, 4 and 7 give 7; all
  // zeros give 1.
  int m = 1;
  for (const Bars::Row& r : rows) m = std::max(m, r.value);
  return m;
}

std::string DraftScreen::prizes_text() {
  std::string s = ::tr("Premios") + ":  ";
  for (size_t i = 0; i < Draft::PRIZES.size(); ++i) {
    if (i > 0) s.append("   ·   ");
    // The index is the number of wins, so the list opens with the prize for 0 wins.
    s.append(trf("%dV: %d DP", static_cast<int64_t>(i), Draft::PRIZES[i]));
  }
  return s;
}

// Counts the copies of a card, then sorts the groups by name. A main deck of a, a, b and an extra
// deck of c give three lines, with ×2 on the line for a.
std::vector<DraftScreen::DeckLine> DraftScreen::deck_lines(const std::vector<std::string>& main,
                                                           const std::vector<std::string>& extra) {
  struct Entry {
    std::string name;
    int copies = 0;
    bool extra = false;
  };
  // The flag in the key keeps main and extra apart: the same id in both lists would give two
  // lines, not one with a summed count.
  std::map<std::pair<bool, std::string>, Entry> by_id;
  for (const auto* list : {&main, &extra})
    for (const std::string& id : *list) {
      // Comparing addresses tells which of the two lists is being read, even if their contents are
      // equal.
      Entry& e = by_id[{list == &extra, id}];
      e.name = card_name_of(id);
      e.extra = list == &extra;
      ++e.copies;
    }
  std::vector<Entry> entries;
  for (const auto& [key, e] : by_id) entries.push_back(e);
  // Stable, so equal names keep the map's order: main deck before extra deck, then by id.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.name < b.name; });
  std::vector<DeckLine> out;
  for (const Entry& e : entries) out.push_back({fmt("×%d   ", e.copies) + e.name, e.extra});
  return out;
}

std::string DraftScreen::type_text(const CardData& c) {
  std::string s = c.type_line();
  // Level, ATK and DEF appear for monsters alone; the type line and the rarity are given for all
  // cards.
  if (c.is_monster())
    s.append("   ·   ")
        .append(::tr("Nivel"))
        .append(fmt(" %d   ATK %d  DEF %d", c.level, c.atk, c.def));
  s.append("   ·   ").append(::tr(std::string(CardData::name_of(c.rarity))));
  return s;
}

DraftScreen::DraftScreen(Node* parent) : ModeScreen(parent) {}

void DraftScreen::build() {
  // build() runs again after a pick, a start or an abandon, but the after-duel result is taken
  // from Game on the first run alone.
  if (!_entered) {
    _entered = true;
    if (Game* g = Game::get()) {
      _taken = g->draft_after.is_object() ? g->draft_after : Record::object();
      g->draft_after = Record::object();
    }
  }
  // Cleared because a phase creates just some of these widgets. The rest must be null, since
  // _show_card(), details() and refocus_target() rely on these pointers to tell what is on screen.
  _cards.clear();
  _offer.clear();
  _name = _type = _desc = nullptr;
  _play = _new = _deck = _abandon = nullptr;
  _bars = nullptr;
  _first = nullptr;
  // Both panels receive the same copy of the run, so they describe the same state.
  const Record run = Draft::run();
  BoxContainer* content = begin_panels(::tr("MODO DRAFT"));
  _left(content, run);
  _right(content, run);
  end_panels(content, ::tr(HINT));
  // Still null if the pick view had no cards to offer.
  if (_first) _first->grab_focus_deferred();
  if (get_bool(_taken, "over", false)) {
    // Copied and emptied before the dialog opens, so a later build() cannot show the same result
    // twice. The dialog comes last, over finished panels.
    const Record result = _taken;
    _taken = Record::object();
    _end_dialog(result);
  }
  _taken = Record::object();
}

void DraftScreen::_left(BoxContainer* content, const Record& run) {
  PanelContainer* panel = glow_panel(content, UI::GOLD, 0.2f);
  // Between drafts the other panel holds only text, so this one widens with larger text
  // to keep its heading and buttons inside; during a draft the offered cards need the room.
  const double scale = run.empty() ? Access::text_scale() : 1.0;
  // At a text scale of 1.25 the panel is 475 wide between drafts; during a draft it stays at 380.
  panel->set_custom_minimum_size(QSizeF(std::round(LEFT_WIDTH * scale), 0));
  _left_panel = panel;
  // Tight rows: the record, counts, eight level bars and four buttons fit without scrolling.
  BoxContainer* body = UI::column(panel, 6);
  if (!run.empty()) {
    const DeckData deck = Draft::deck();
    // The analysis covers the cards drafted so far, so the counts and bars grow as build() runs
    // after a pick.
    const Record a = DeckStats::analyze(deck);
    UI::label(body,
              fmt("%s %d - %d", ::tr("Récord"), get_int(run, "wins", 0, 0, 99),
                  get_int(run, "losses", 0, 0, 99)),
              30, UI::GOLD_LIGHT, true);
    UI::label(
        body,
        ::tr("Mazo") +
            fmt(": %d / %d", static_cast<int64_t>(deck.main.size()), Draft::MAIN_TARGET) +
            fmt("   Extra: %d / %d", static_cast<int64_t>(deck.extra.size()), Draft::EXTRA_PICKS),
        18, UI::TEXT);
    // Wrapped: under larger text the line would widen the panel past its column.
    wrapped(body,
            fmt("%s %d  ·  %s %d  ·  %s %d", ::tr("Monstruos"), get_int(a, "monsters", 0, 0, 999),
                ::tr("Mágicas"), get_int(a, "spells", 0, 0, 999), ::tr("Trampas"),
                get_int(a, "traps", 0, 0, 999)),
            16, UI::TEXT_DIM, 310);
    const std::vector<Bars::Row> rows = level_rows(a);
    _bars = new Bars(rows, level_max(rows), body);
  } else {
    UI::label(body, ::tr("Sin draft en curso"), 28, UI::TEXT_DIM, true);
    wrapped(body, ::tr(RULES_SHORT), 18, UI::TEXT_DIM, 340);
    const Record last = get_obj(ModeHost::get().section(ModeSection::DRAFT), "last");
    if (!last.empty())
      UI::label(body,
                ::tr("Último draft") + trf(": %dV - %dD", get_int(last, "wins", 0, 0, 99),
                                           get_int(last, "losses", 0, 0, 99)),
                20, UI::TEXT);
    // A best of 0 is shown as "—", the same as having no record.
    const int64_t best = Draft::best();
    UI::label(body,
              ::tr("Mejor") + ": " +
                  (best > 0 ? std::to_string(best) + " " + ::tr("victorias") : std::string("—")),
              22, UI::GOLD, true);
    UI::label(body,
              ::tr("Drafts jugados") +
                  fmt(": %d",
                      get_int(ModeHost::get().section(ModeSection::DRAFT), "runs", 0, 0, 1000000)),
              18, UI::TEXT_DIM);
  }
  filler(body);
  if (!run.empty()) {
    // While cards are still being picked there is no play button, and _first is left for
    // _pick_view() to set. That works because _right() runs after _left().
    if (Draft::phase() == "play") {
      _play = UI::menu_button(::tr("JUGAR PARTIDA"), 24, 6);
      connect(_play, &Button::pressed, this, [this] { play(); });
      body->add_child(_play);
      _first = _play;
    }
    // Viewing the deck and abandoning are offered in the picking phases as well as between
    // matches.
    _deck = UI::menu_button(::tr("VER MAZO"), 20, 6);
    connect(_deck, &Button::pressed, this, [this] { show_deck(); });
    body->add_child(_deck);
    _abandon = UI::menu_button(::tr("ABANDONAR DRAFT"), 20, 6);
    connect(_abandon, &Button::pressed, this, [this] { ask_abandon(); });
    body->add_child(_abandon);
  } else {
    _new = UI::menu_button(::tr("NUEVO DRAFT") + fmt(" (%d DP)", Draft::FEE), 24, 10);
    connect(_new, &Button::pressed, this, [this] { new_draft(); });
    body->add_child(_new);
    _first = _new;
  }
  add_column_back(body, 22, 6);
}

void DraftScreen::_right(BoxContainer* content, const Record& run) {
  PanelContainer* panel = glow_panel(content, UI::GOLD_DIM, 0.2f);
  panel->set_h_size_flags(SIZE_EXPAND_FILL);
  _right_panel = panel;
  BoxContainer* body = UI::column(panel, 12);
  const std::string phase = Draft::phase();
  if (phase == "main" || phase == "extra")
    _pick_view(body, run);
  else if (phase == "play")
    _rival_view(body, run);
  else
    _rules_view(body);
}

void DraftScreen::_pick_view(BoxContainer* body, const Record& run) {
  const bool extra = Draft::phase() == "extra";
  // The count comes from the stored run, from the list that matches the phase, and is shown
  // against that list's own target.
  const int64_t have = static_cast<int64_t>(get_arr(run, extra ? "extra" : "main", 1000).size());
  UI::label(body,
            ::tr(extra ? "ELIGE UNA CARTA DE EXTRA DECK" : "ELIGE UNA CARTA") +
                fmt("   (%d/%d)", have, extra ? Draft::EXTRA_PICKS : Draft::MAIN_TARGET),
            24, UI::GOLD_LIGHT, true);
  BoxContainer* row = UI::row(body, 10);
  row->set_alignment(BoxContainer::Align::Center);
  // _offer, _cards and the index given to Draft::pick() share one order: button i shows card i and
  // picks it.
  _offer = Draft::offer();
  const StyleBox rest = UI::box(CARD_FILL, CARD_BORDER, 1, 4, 0);
  const StyleBox active = UI::box(CARD_ACTIVE, UI::GOLD, 3, 4, 0);
  for (size_t i = 0; i < _offer.size(); ++i) {
    auto* b = new Button("", row);
    b->set_custom_minimum_size(QSizeF(CARD_W, CARD_H));
    b->set_clip_contents(true);
    b->set_style_override("normal", rest);
    // Hover, press and focus share one look, so mouse and keyboard mark a card in the same way.
    for (const char* k : {"hover", "pressed", "focus"}) b->set_style_override(k, active);
    auto* face = new CardView(b);
    face->set_custom_minimum_size(QSizeF(FACE_W, FACE_H));
    face->set_rect(QRectF(6, 10, FACE_W, FACE_H));
    // The card face covers most of the button; ignoring the mouse lets hover and clicks reach the
    // button beneath it.
    face->set_mouse_filter(MouseFilter::Ignore);
    face->set_card(_offer[i]);
    const int idx = static_cast<int>(i);
    connect(b, &Button::pressed, this, [this, idx] { pick(idx); });
    // Focus and hover both update the text below the row, so it describes whichever card was
    // reached last.
    connect(b, &Control::focus_entered, this, [this, i] { _show_card(i); });
    connect(b, &Control::mouse_entered, this, [this, i] { _show_card(i); });
    _cards.push_back(b);
  }
  // Left and right moves wrap around the row.
  if (_cards.size() > 1) {
    _cards.front()->set_focus_neighbor(Side::LEFT, _cards.back());
    _cards.back()->set_focus_neighbor(Side::RIGHT, _cards.front());
  }
  // These start empty and are filled by _show_card(). They are created after the buttons to stand
  // under the row.
  _name = UI::label(body, "", 26, UI::GOLD, true);
  _type = UI::label(body, "", 18, UI::GOLD_LIGHT);
  _type->set_wrap(true);
  _desc = UI::label(body, "", 17, UI::TEXT);
  _desc->set_wrap(true);
  _desc->set_custom_minimum_size(QSizeF(560, 0));
  // The first card's text is filled in at once, because focus is set later, at the end of build().
  if (!_cards.empty()) {
    _first = _cards.front();
    _show_card(0);
  }
}

void DraftScreen::_show_card(size_t i) {
  // _name is null outside the pick view, and the index may exceed an offer that has since changed;
  // both cases leave the text alone.
  if (i >= _offer.size() || !_name) return;
  const CardData& c = *_offer[i];
  _name->set_text(c.card_name());
  _type->set_text(type_text(c));
  _desc->set_text(c.display_text());
}

void DraftScreen::_rival_view(BoxContainer* body, const Record& run) {
  UI::label(body, ::tr("PRÓXIMO RIVAL"), 22, UI::TEXT_DIM, true);
  const Record rival = Draft::rival();
  // Without a rival the panel says so and still shows the goal and the prizes. play() makes the
  // same test again when pressed.
  if (rival.empty()) {
    wrapped(body, ::tr(NO_RIVALS), 20, UI::TEXT_DIM, 560);
  } else {
    const Color col = record_color(rival, UI::GOLD);
    BoxContainer* row = UI::row(body, 18);
    const std::string name = get_str(rival, "name", "?", 64);
    // Cuts by character rather than byte, so a name starting with "Á" keeps its whole first
    // letter.
    auto* face = new Portrait(col, Utf8::upper(Utf8::cut(name, 1)),
                              "portrait_surv_" + get_str(rival, "theme", "", 32), row);
    face->set_custom_minimum_size(QSizeF(120, 120));
    face->set_v_size_flags(SIZE_SHRINK_CENTER);
    BoxContainer* info = UI::column(row, 4);
    info->set_h_size_flags(SIZE_EXPAND_FILL);
    info->set_v_size_flags(SIZE_SHRINK_CENTER);
    UI::label(info, name, 34, UI::GOLD_LIGHT, true)->set_clip_text(true);
    if (rival.contains("title"))
      UI::label(info, Story::txt(rival["title"]), 20, col.lightened(0.3f))->set_clip_text(true);
    UI::label(info, ::tr("Dificultad") + ": " + stars(get_num(rival, "skill", 0.5, 0, 1)), 20,
              UI::TEXT);
  }
  wrapped(body,
          ::tr("Tu mazo está listo. Con 3 victorias terminas con el premio máximo; con 2 "
               "derrotas, se acaba."),
          20, UI::TEXT_DIM, 560);
  wrapped(body, prizes_text(), 17, UI::GOLD_LIGHT, 560);
  const int64_t wins = get_int(run, "wins", 0, 0, 99), losses = get_int(run, "losses", 0, 0, 99);
  // Before the first match the score would be 0 - 0, so the line is left out.
  if (wins + losses > 0)
    UI::label(body, ::tr("Llevas") + trf(" %dV - %dD", wins, losses), 22, UI::TEXT);
}

void DraftScreen::_rules_view(BoxContainer* body) {
  UI::label(body, ::tr("Cómo funciona"), 24, UI::GOLD_LIGHT, true);
  for (const char* line : HOW) wrapped(body, ::tr(line), 20, UI::TEXT_DIM, 560);
}

void DraftScreen::new_draft() {
  // A second press during a draft must not reach Draft::start(), which is where the fee is
  // charged.
  if (modal() || Draft::active()) return;
  // Without a rival pool the entry would pay for a draft that cannot be played.
  if (Survival::decks().empty()) {
    refuse(::tr(NO_RIVALS));
    return;
  }
  // An empty string means the draft has started; any text means it was refused.
  const std::string why = Draft::start();
  if (!why.empty()) {
    sfx("deny");
    Game* g = Game::get();
    // Shows the shortfall, not the price: with a fee of 100 and 30 DP it says 70. Without a Game
    // the balance counts as 0.
    show_toast(trf("Te faltan %d DP.", Draft::FEE - (g ? g->dp() : 0)));
    return;
  }
  sfx("accept");
  // The phase has changed, so the rebuild replaces the rules with the first offer.
  build();
}

void DraftScreen::play() {
  // The phase is tested again because this method is public and can be called without the button.
  if (modal() || Draft::phase() != "play") return;
  const Record rival = Draft::rival();
  if (rival.empty()) {
    refuse(::tr(NO_RIVALS));
    return;
  }
  start_duel(rival);
}

void DraftScreen::pick(int i) {
  if (modal()) return;
  // Draft::pick() also answers with an empty string on success. A refusal leaves the current offer
  // on screen.
  if (!Draft::pick(i).empty()) {
    sfx("deny");
    return;
  }
  sfx("accept");
  // Brings the next offer, or the next phase's view once the picks are complete.
  build();
}

// Buttons join the column in call order, so callers add the dialog's body first.
Button* DraftScreen::_dialog_button(ShellModal* m, const std::string& text) {
  Button* b = UI::menu_button(text, 22, 8);
  m->column()->add_child(b);
  return b;
}

// Returns a dialog that is not open yet: the caller adds body and buttons, then passes it to
// open_modal().
ShellModal* DraftScreen::_dialog(const std::string& title) {
  auto* m = new ShellModal("", LOOK);
  BoxContainer* col = m->column();
  col->set_separation(14);
  col->set_custom_minimum_size(QSizeF(560, 0));
  Label* heading = UI::label(title, 32, UI::GOLD, true);
  heading->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  col->add_child(heading);
  return m;
}

void DraftScreen::_end_dialog(const Record& result) {
  ShellModal* m = _dialog(::tr("DRAFT TERMINADO"));
  std::string text = fmt("%s %d - %d\n+%d DP", ::tr("Resultado"), get_int(result, "wins", 0, 0, 99),
                         get_int(result, "losses", 0, 0, 99), get_int(result, "dp", 0, 0, 99999));
  // The record line is added only if the result carries the flag; the screen does not compare with
  // Draft::best() itself.
  if (get_bool(result, "new_best", false)) text.append("\n").append(::tr("¡Nuevo récord!"));
  Label* body = UI::label(text, 22, UI::TEXT);
  body->set_wrap(true);
  body->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  m->column()->add_child(body);
  connect(_dialog_button(m, ::tr("ACEPTAR")), &Button::pressed, this, [this] { close_modal(); });
  open_modal(m);
}

void DraftScreen::show_deck() {
  if (modal() || !Draft::active()) return;
  sfx("accept");
  ShellModal* m = _dialog(::tr("TU MAZO"));
  const DeckData deck = Draft::deck();
  const std::vector<DeckLine> lines = deck_lines(deck.main, deck.extra);
  // Happens when the deck is opened before the first pick.
  if (lines.empty()) {
    m->column()->add_child(UI::label(::tr("Aún no has elegido ninguna carta."), 18, UI::TEXT_DIM));
  } else {
    auto* scroll = new ScrollContainer(m->column());
    scroll->set_custom_minimum_size(QSizeF(520, 340));
    // With sideways scrolling off, the list fills the 520 width and a long deck scrolls downwards
    // within 340.
    scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
    BoxContainer* list = UI::column(scroll, 4);
    list->set_h_size_flags(SIZE_EXPAND_FILL);
    for (const DeckLine& l : lines)
      UI::label(list, l.text, 18, l.extra ? UI::GOLD_LIGHT : UI::TEXT);
  }
  connect(_dialog_button(m, ::tr("CERRAR")), &Button::pressed, this, [this] { close_modal(); });
  open_modal(m);
}

void DraftScreen::ask_abandon() {
  // Draft::active() is tested here, before the question, so the confirm step below acts on a draft
  // that exists.
  if (modal() || !Draft::active()) return;
  sfx("accept");
  ShellModal* m = _dialog(::tr("¿ABANDONAR EL DRAFT?"));
  Label* body = UI::label(::tr("Perderás el mazo y la entrada que pagaste."), 22, UI::TEXT);
  body->set_wrap(true);
  body->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  m->column()->add_child(body);
  // Cancel is added first and so stands above the button that discards the draft.
  connect(_dialog_button(m, ::tr("CANCELAR")), &Button::pressed, this, [this] { close_modal(); });
  connect(_dialog_button(m, ::tr("ABANDONAR")), &Button::pressed, this, [this] {
    // The run is dropped before build() so that the rebuild finds none and shows the rules and the
    // new draft button. The dialog is closed first too, and build() then chooses the focus through
    // _first.
    Draft::abandon();
    close_modal(false);
    sfx("accept");
    build();
  });
  open_modal(m);
}

Control* DraftScreen::refocus_target() {
  // The control build() focuses: the play button, the new draft button or the first card offered.
  return _first;
}

std::vector<std::string> DraftScreen::details() const {
  // Testing _name is enough for all three labels, since build() clears them together and
  // _pick_view() creates them together.
  if (!_name) return {};
  return {_name->text(), _type->text(), _desc->text()};
}

std::vector<std::string> DraftScreen::modal_texts() const {
  return texts_below(modal());
}
