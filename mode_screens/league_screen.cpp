/*
 * Shows the player's league standing and next opponent, and turns the buttons into duels, claims
 * and dialogs. ready() syncs the season before the base class's ready() runs, then adds the
 * season-end dialog if one is due. build() fills both panels from League and, along the way, keeps
 * the rival, the stake, the next-rank line, the bar value and the claim buttons in fields.
 * search() starts a duel with the kept rival, while claim() passes on a row index and rebuilds the
 * screen when the claim succeeds. The static functions only format text and touch no screen state.
 */
#include "league_screen.h"

#include <algorithm>

#include "cards/card_db.h"
#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_container.h"
#include "kit/shell_modal.h"
#include "kit/ui_style.h"
#include "mode_screens/rival_row.h"
#include "modes/league.h"
#include "modes/mode_host.h"

namespace {
constexpr const char* HINT = "Flechas: mover     Enter: elegir     Esc: volver";
constexpr const char* NO_HISTORY =
    "Aún no has cerrado ninguna temporada. Juega duelos de Liga y vuelve cuando termine la "
    "actual.";
constexpr const char* NOTE =
    "Al cerrar la temporada cobras DP y (desde Oro) una carta según tu rango; tus PL se "
    "reducen a la mitad.";

Color rank_color(int rank) {
  return ModeScreen::record_color({{"color", League::rank_color(rank)}}, UI::GOLD);
}

// Reads a count with 0 as both fallback and lower bound, so the texts built from it need no case
// for a missing field.
int64_t num(const Record& r, const char* key) {
  return get_int(r, key, 0, 0, 1000000000);
}

// Gives "" both for an empty id and for one the card database doesn't know; callers take "" as no
// card and leave that part of the text out.
std::string card_name(const std::string& id) {
  if (id.empty()) return "";
  const CardData* c = CardDB::get().get_card(id);
  return c ? c->card_name() : "";
}
}  // namespace

// The loss shown can't exceed the PL the player has: with 5 PL and a larger LOSS_PL it reads −5,
// and at 0 PL it reads −0.
std::string LeagueScreen::stake_text(int64_t streak, int64_t pl) {
  return trf("Victoria: +%d PL    Derrota: −%d PL", League::win_gain(streak),
             std::min<int64_t>(League::LOSS_PL, std::max<int64_t>(0, pl)));
}

// Seasons are stored from 0 and shown from 1, so a stored 3 reads "Temporada 4". The pl argument
// is the balance the new season starts with, separate from the closing PL in the record.
std::string LeagueScreen::season_end_text(const Record& last, int64_t pl) {
  std::string t = trf("Temporada %d", num(last, "season") + 1) + ": " +
                  League::rank_name(static_cast<int>(get_int(last, "rank", 0, 0, 6))) +
                  trf(" · %d PL", num(last, "pl")) + "\n";
  t += ::tr("Victorias") + fmt(": %d   ", num(last, "wins")) + ::tr("Derrotas") +
       fmt(": %d", num(last, "losses")) + "\n";
  t += fmt("+%d DP", num(last, "dp"));
  const std::string card = card_name(get_str(last, "card", "", 32));
  if (!card.empty()) {
    t += "\n";
    t += trf("Carta nueva: %s", card);
  }
  t += "\n";
  t += trf("Empiezas la nueva temporada con %d PL.", pl);
  return t;
}

// Ranks are indexed from 0, so the top one must return before RANKS() is read at rank + 1, which
// would be past the end. If the next rank began at 500 PL, a player with 420 would read 80
// missing.
std::string LeagueScreen::next_rank_text(int64_t pl) {
  const int rank = League::rank_of(pl);
  if (rank >= League::RANK_COUNT - 1) return ::tr("¡Rango máximo!");
  const int64_t low = get_int(League::RANKS()[static_cast<size_t>(rank + 1)], "pl", 0, 0, 1000000);
  return trf("Faltan %d PL para %s", std::max<int64_t>(0, low - pl), League::rank_name(rank + 1));
}

// Returns five texts in the order of the five column settings in open_history(), so the two must
// change together. The title is worked out from the season's closing PL, not from its stored rank.
std::vector<std::string> LeagueScreen::history_line(const Record& e) {
  std::string prize = fmt("+%d DP", num(e, "dp"));
  const std::string card = card_name(get_str(e, "card", "", 32));
  if (!card.empty()) prize += "  ·  " + card;
  return {trf("Temporada %d", num(e, "season") + 1), League::title_of(num(e, "pl")),
          trf("%d PL", num(e, "pl")), fmt("%d-%d", num(e, "wins"), num(e, "losses")), prize};
}

LeagueScreen::LeagueScreen(Node* parent) : ModeScreen(parent) {}

// sync() runs first so that the base ready() and the check after it see the current season. A
// missing "seen" flag counts as seen, so data without one opens no summary.
void LeagueScreen::ready() {
  League::sync();
  if (Game* g = Game::get()) g->league_after = Record::object();
  ModeScreen::ready();
  if (!get_bool(League::data(), "seen", true)) _season_end();
}

// The old button pointers are dropped before the panels are made again: _left() refills _quests
// and sets _search, and _right() picks the rival.
void LeagueScreen::build() {
  _quests.clear();
  _search = nullptr;
  BoxContainer* content =
      begin_panels(::tr("LIGA") + "  ·  " + trf("Temporada %d", League::season() + 1));
  _left(content);
  _right(content);
  end_panels(content, ::tr(HINT));
  if (_search) _search->grab_focus_deferred();
}

void LeagueScreen::_left(BoxContainer* content) {
  const Record& d = League::data();
  const int64_t pl = League::pl();
  const int rank = League::rank();
  const Color rc = rank_color(rank);
  PanelContainer* panel = glow_panel(content, rc, 0.22f);
  panel->set_custom_minimum_size(QSizeF(450, 0));
  BoxContainer* list = UI::column(panel, 6);
  Label* name =
      UI::label(list, Utf8::upper(League::rank_name(rank)), 44, rc.lightened(0.25f), true);
  name->set_outline(6, Color::black());
  BoxContainer* row = UI::row(list, 12);
  UI::label(row, trf("%d PL", pl), 30, UI::GOLD_LIGHT, true);
  UI::label(row, trf("« %s »", League::title_of(pl)), 22, rc.lightened(0.15f))
      ->set_v_size_flags(SIZE_SHRINK_END);
  auto* bar = new ProgressBar(list);
  bar->set_custom_minimum_size(QSizeF(0, 22));
  bar->set_show_percentage(false);
  bar->set_range(0, 1);
  _bar = League::progress();
  bar->set_value(_bar);
  bar->set_style_override("background", UI::box(Color(0, 0, 0, 0.5f), UI::GOLD_DIM, 1, 6, 0));
  bar->set_style_override("fill", UI::box(rc, rc, 0, 6, 0));
  _next = next_rank_text(pl);
  UI::label(list, _next, 18, UI::TEXT_DIM);
  // The long lines wrap inside the panel, so larger text never widens it past its column.
  for (Label* l :
       {UI::label(list,
                  ::tr("Victorias") + fmt(": %d    ", num(d, "wins")) + ::tr("Derrotas") +
                      fmt(": %d    ", num(d, "losses")) + trf("Racha: %d", num(d, "streak")),
                  19, UI::TEXT),
        UI::label(list,
                  ::tr("Mejor") + trf(": %d PL   ·   ", num(d, "best_pl")) +
                      trf("La temporada termina en %d días", League::days_left()),
                  16, UI::TEXT_DIM)}) {
    l->set_wrap(true);
    l->set_custom_minimum_size(QSizeF(400, 0));
  }
  UI::label(list, ::tr("MISIONES DE LA SEMANA"), 18, UI::TEXT_DIM, true);
  const Record quests = League::quests();
  // index is the position in League::quests() that claim() later hands to quest_claim(), so an
  // entry left out of the list would still have to be counted.
  int index = 0;
  if (quests.is_array())
    for (const Record& q : quests) _quest_row(list, q, index++);
  filler(list);
  _search = UI::menu_button(::tr("BUSCAR DUELO"), 24);
  connect(_search, &Button::pressed, this, [this] { search(); });
  list->add_child(_search);
  BoxContainer* pair = UI::row(list, 10);
  add_deck_button(pair, 18, 8)->set_h_size_flags(SIZE_EXPAND_FILL);
  Button* hist = UI::menu_button(::tr("HISTORIAL"), 18);
  hist->set_h_size_flags(SIZE_EXPAND_FILL);
  connect(hist, &Button::pressed, this, [this] { open_history(); });
  pair->add_child(hist);
  add_column_back(list, 22, 8);
}

// The claim button works only for a finished, unclaimed mission; otherwise it is disabled and
// taken out of keyboard focus. It joins _quests either way, so quest_buttons() has one entry per
// mission.
void LeagueScreen::_quest_row(BoxContainer* list, const Record& q, int index) {
  const bool claimed = get_bool(q, "claimed", false);
  const bool done = League::quest_done(q);
  BoxContainer* row = UI::row(list, 8);
  BoxContainer* texts = UI::column(row, 2);
  texts->set_h_size_flags(SIZE_EXPAND_FILL);
  Label* text = UI::label(texts, League::quest_text(q), 17, claimed ? UI::TEXT_DIM : UI::TEXT);
  text->set_clip_text(true);
  UI::label(texts,
            fmt("%d/%d   ·   +%d DP", League::quest_progress(q), get_int(q, "goal", 1, 0, 1000000),
                League::quest_dp(q)),
            14, UI::TEXT_DIM);
  Button* b = UI::menu_button(claimed ? "✔" : ::tr("COBRAR"), 16);
  b->set_custom_minimum_size(QSizeF(96, 0));
  b->set_v_size_flags(SIZE_SHRINK_CENTER);
  b->set_disabled(claimed || !done);
  if (b->is_disabled()) b->set_focus_mode(FocusMode::None);
  connect(b, &Button::pressed, this, [this, index] { claim(index); });
  row->add_child(b);
  _quests.push_back(b);
}

// Keeps the rival it draws in _rival, so search() starts the duel with the one on screen. _stake
// is cleared first, or a build with no rival would keep the previous line.
void LeagueScreen::_right(BoxContainer* content) {
  _rival = League::next_rival();
  const Color color = _rival.empty() ? UI::GOLD : record_color(_rival, UI::GOLD);
  PanelContainer* panel = glow_panel(content, color, 0.22f);
  panel->set_h_size_flags(SIZE_EXPAND_FILL);
  BoxContainer* list = UI::column(panel, 8);
  UI::label(list, ::tr("PRÓXIMO RIVAL"), 22, UI::TEXT_DIM, true);
  _stake.clear();
  if (!_rival.empty()) {
    list->add_child(new RivalRow(_rival, "portrait_surv_" + get_str(_rival, "theme", "", 32)));
    _stake = stake_text(num(League::data(), "streak"), League::pl());
    UI::label(list, _stake, 20, UI::GOLD, true);
  }
  auto* rule = new ColorRect(UI::GOLD_DIM, list);
  rule->set_custom_minimum_size(QSizeF(0, 2));
  UI::label(list, ::tr("RANGOS Y PREMIOS DE ASCENSO"), 20, UI::TEXT_DIM, true);
  auto* grid = new GridContainer(4, list);
  grid->set_constant_override("h_separation", 22);
  grid->set_constant_override("v_separation", 0);
  const int current = League::rank();
  const Record& ranks = League::RANKS();
  for (int i = 0; i < static_cast<int>(ranks.size()); ++i) {
    const Record& r = ranks[static_cast<size_t>(i)];
    // Ranks reached so far take their own colour and later ones are dim: with current at 2, rows 0
    // to 2 are coloured and only row 2 gets the arrow.
    const Color c = i <= current ? rank_color(i).lightened(0.2f) : UI::TEXT_DIM;
    const int64_t dp = num(r, "dp");
    UI::label(grid, i == current ? "▶" : "", 20, c);
    UI::label(grid, League::rank_name(i), 20, c, i == current);
    UI::label(grid, trf("%d PL", num(r, "pl")), 20, c);
    UI::label(grid, dp > 0 ? fmt("+%d DP", dp) : "", 20, c);
  }
  UI::label(list, ::tr(NOTE), 17, UI::TEXT_DIM)->set_wrap(true);
}

Control* LeagueScreen::refocus_target() {
  return _search;
}

void LeagueScreen::search() {
  if (deck_refused()) return;
  // Without a rival pool the duel would be a free one the league never records.
  if (_rival.empty()) {
    refuse(::tr(NO_RIVALS));
    return;
  }
  start_duel(_rival);
}

// quest_claim() gives an empty text on success and otherwise the reason to show. A refusal leaves
// the screen as it is; a success redraws it, so the row shows its claimed state.
void LeagueScreen::claim(int index) {
  const std::string why = League::quest_claim(index);
  if (!why.empty()) {
    refuse(why);
    return;
  }
  sfx("buy");
  build();
  show_toast(::tr("¡Misión de Liga cobrada!"));
}

void LeagueScreen::open_history() {
  if (modal()) return;
  sfx("accept");
  auto* m = new ShellModal(::tr("HISTORIAL DE TEMPORADAS"), ShellModal::Look::Record);
  m->column()->set_custom_minimum_size(QSizeF(880, 0));
  const int best = League::best_rank();
  Label* head =
      UI::label(m->column(),
                ::tr("Mejor rango") + ": " + League::rank_name(best) + "     " +
                    ::tr("Victorias totales") + fmt(": %d", num(League::data(), "total_wins")),
                20, rank_color(best).lightened(0.2f), true);
  head->set_alignment(Qt::AlignHCenter);
  // The list scrolls inside a fixed height of 340, so a long history doesn't stretch the dialog
  // and push the close button away.
  auto* scroll = new ScrollContainer(m->column());
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  scroll->set_custom_minimum_size(QSizeF(0, 340));
  BoxContainer* lines = UI::column(scroll, 4);
  lines->set_h_size_flags(SIZE_EXPAND_FILL);
  const Record hist = League::history();
  if (!hist.is_array() || hist.empty())
    UI::label(lines, ::tr(NO_HISTORY), 20, UI::TEXT_DIM)->set_wrap(true);
  else
    for (const Record& e : hist) {
      const auto t = history_line(e);
      BoxContainer* row = UI::row(lines, 8);
      const Color ec = rank_color(static_cast<int>(get_int(e, "rank", 0, 0, 6))).lightened(0.25f);
      // One entry per text of history_line(), read with the same index; a sixth text without an
      // entry here would read past the end. Width 0 marks the prize column, which takes the
      // remaining space and clips.
      const struct {
        int size;
        Color color;
        bool title;
        double width;
      } cols[] = {{20, UI::TEXT_DIM, false, 150},
                  {20, ec, true, 140},
                  {20, UI::GOLD_LIGHT, false, 90},
                  {20, UI::TEXT, false, 70},
                  {17, UI::TEXT_DIM, false, 0}};
      for (size_t i = 0; i < t.size(); ++i) {
        Label* l = UI::label(row, t[i], cols[i].size, cols[i].color, cols[i].title);
        if (cols[i].width > 0)
          l->set_custom_minimum_size(QSizeF(cols[i].width, 0));
        else {
          l->set_h_size_flags(SIZE_EXPAND_FILL);
          l->set_clip_text(true);
        }
      }
    }
  Button* close = m->add_button(::tr("CERRAR"));
  connect(close, &Button::pressed, this, [this] { close_modal(false); });
  open_modal(m);
}

void LeagueScreen::_season_end() {
  // A reference, so setting "seen" below writes into the league's own data. The flag is set and
  // saved before the dialog opens, so quitting while it is up doesn't bring the same summary back.
  Record& d = League::data();
  const std::string text = season_end_text(get_obj(d, "last"), League::pl());
  d["seen"] = true;
  ModeHost::get().save_profile();
  sfx("win");
  open_result(::tr("FIN DE TEMPORADA"), text);
}
