/*
 * Lets the player pick a cup, draws its bracket and starts the next duel of a tournament. ready()
 * takes the result left in Game::tournament_after, settles which cup is selected and lets the base
 * class go on before it opens the end modal. build() recreates both panels from Tournament's
 * stored run and _selected, so a change of either is shown by calling it again. The bracket's
 * geometry lives in static functions of width and height, which the Bracket control calls each
 * time it draws. play() refuses first and creates a run only when a rival is certain to exist.
 */
#include "tournament_screen.h"

#include <QFontMetricsF>
#include <algorithm>

#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fonts.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "kit/shell_modal.h"
#include "kit/ui_style.h"
#include "mode_screens/lock_mark.h"
#include "mode_screens/rival_row.h"
#include "modes/tournament.h"

namespace {
constexpr const char* HINT = "Flechas: mover     Enter: elegir     Esc: volver";
constexpr const char* LOCKED = "Gana la copa anterior para desbloquear esta.";
const char* const RULES[] = {
    "• 8 duelistas: cuartos de final, semifinal y final.",
    "• Un solo combate por ronda: si pierdes, quedas fuera.",
    "• Premio de DP en cada victoria; al ganar la copa por primera vez: una carta nueva.",
    "• Ganar una copa desbloquea la siguiente.",
};
// Slots per column from the quarter-finals to the champion, 15 in all. bracket_slots() stores them
// column by column, so the columns begin at indices 0, 8, 12 and 14.
constexpr int SLOTS_PER_COLUMN[] = {8, 4, 2, 1};

std::string round_name(int64_t round) {
  const Record& names = Tournament::ROUND_NAMES();
  // The clamp keeps the index inside the three names. _end_modal() relies on it, as it lets
  // through rounds from -100 to 100.
  const size_t i = static_cast<size_t>(std::clamp<int64_t>(round, 0, 2));
  return ::tr(names[i].get<std::string>());
}

std::string cup_name(const std::string& id) {
  return ::tr(get_str(Tournament::cup(id), "name", "?", 64));
}

double column_width(double w) {
  // Four columns take at most 4 / 4.4 of the width, which leaves room for the connecting lines.
  // The cap of 160 applies from a width of 704.
  return std::min(160.0, w / 4.4);
}

double column_x(int col, double w) {
  // The last column is set flush with the right edge instead of following the 0.27 step. At a
  // width of 1000 the columns start at 0, 270, 540 and 840, each 160 wide.
  const double xs[] = {0, 0.27 * w, 0.54 * w, w - column_width(w)};
  return xs[col];
}

// Slot centres per column: eight evenly spaced, each later one midway between its feeders.
std::vector<std::vector<double>> centres(double h) {
  std::vector<std::vector<double>> out(4);
  // For a height of 320 the first column gives 20, 60, 100 and so on to 300; the next gives 40,
  // 120, 200, 280, then 80 and 240, and the last 160.
  for (int i = 0; i < 8; ++i) out[0].push_back(h / 8 * (i + 0.5));
  for (int c = 1; c < 4; ++c)
    for (size_t i = 0; i + 1 < out[c - 1].size(); i += 2)
      out[c].push_back((out[c - 1][i] + out[c - 1][i + 1]) / 2);
  return out;
}

// A null key means person 0, the player. Otherwise the bracket holds an index under the key; a
// missing key gives -1, and that or an index past the list shows a dash.
std::string person(const Record& bracket, const char* key) {
  const Record people = get_arr(bracket, "people", 8);
  const int64_t i = key ? get_int(bracket, key, -1, -1, 7) : 0;
  if (i < 0 || i >= static_cast<int64_t>(people.size())) return "—";
  return get_str(people[static_cast<size_t>(i)], "name", "?", 64);
}

}  // namespace

// progress is -1 with no run, otherwise the number of rounds already won. All 15 slots are laid
// out first with placeholders, then the later blocks overwrite the text and look of those already
// decided, so the order matters.
std::vector<TournamentScreen::Slot> TournamentScreen::bracket_slots(double w, double h,
                                                                    const Record& bracket,
                                                                    int progress) {
  const double cw = column_width(w);
  const auto ys = centres(h);
  const Record people = get_arr(bracket, "people", 8);
  std::vector<Slot> out;
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i < SLOTS_PER_COLUMN[c]; ++i) {
      Slot s;
      s.rect = QRectF(column_x(c, w), ys[c][i] - Bracket::SLOT_H / 2, cw, Bracket::SLOT_H);
      s.text = c == 3 ? "★" : "—";
      s.look = c == 3 ? Slot::Champion : Slot::Plain;
      out.push_back(s);
    }
  // Quarter-finals: the eight names, "?" with no run; slot 0 is the player's.
  for (int i = 0; i < 8; ++i) {
    Slot& s = out[i];
    if (progress < 0) {
      s.text = "?";
      continue;
    }
    s.text = i < static_cast<int>(people.size())
                 ? get_str(people[static_cast<size_t>(i)], "name", "?", 64)
                 : "—";
    if (i == 0) s.look = Slot::Player;
    // Slot 1 is the player's first opponent, so it is marked beaten once round 0 has been won.
    if (i == 1 && progress >= 1) s.look = Slot::Beaten;
  }
  if (progress >= 1) {
    // Semi-final slots 8 to 11. The player takes the first; the others come from the stored
    // winners, each placed in the slot fed by its pair, so "w23" goes to slot 9, midway between
    // slots 2 and 3.
    const char* keys[] = {nullptr, "w23", "w45", "w67"};
    for (int i = 0; i < 4; ++i) out[8 + i].text = person(bracket, keys[i]);
    out[8].look = Slot::Player;
  }
  // The final: the player in slot 12 and the winner of the other semi-final in slot 13.
  if (progress >= 2) {
    out[12].text = person(bracket, nullptr);
    out[12].look = Slot::Player;
    out[13].text = person(bracket, "w_sf2");
  }
  if (progress >= 3) out[14].text = person(bracket, nullptr);
  return out;
}

std::vector<TournamentScreen::Segment> TournamentScreen::bracket_lines(double w, double h) {
  const double cw = column_width(w);
  const auto ys = centres(h);
  std::vector<Segment> out;
  for (int c = 0; c < 3; ++c) {
    const double right = column_x(c, w) + cw, next = column_x(c + 1, w);
    const double mid = (right + next) / 2;
    // Each pair of slots gives four segments: a stub from either slot to the middle of the gap, a
    // vertical joining them, and one stub on to the next column. Seven pairs make 28 segments. At
    // a width of 1000 the first vertical stands at (160 + 270) / 2 = 215.
    for (size_t i = 0; i + 1 < ys[c].size(); i += 2) {
      const double y1 = ys[c][i], y2 = ys[c][i + 1], yf = ys[c + 1][i / 2];
      out.push_back({QPointF(right, y1), QPointF(mid, y1)});
      out.push_back({QPointF(right, y2), QPointF(mid, y2)});
      out.push_back({QPointF(mid, y1), QPointF(mid, y2)});
      out.push_back({QPointF(mid, yf), QPointF(next, yf)});
    }
  }
  return out;
}

std::string TournamentScreen::cup_caption(const std::string& name, bool locked, int64_t titles) {
  // The lock takes precedence over titles. One title shows a bare star and three show "★ ×3".
  if (locked) return name + "   🔒";
  if (titles <= 0) return name;
  return name + "   ★" + (titles > 1 ? fmt(" ×%d", titles) : std::string());
}

TournamentScreen::Bracket::Bracket(const Record& bracket, int progress, Node* parent)
    : Control(parent), _bracket(bracket), _progress(progress) {
  set_custom_minimum_size(QSizeF(560, 290));
  set_mouse_filter(MouseFilter::Ignore);
}

void TournamentScreen::Bracket::draw(Canvas& c) {
  const double w = size().width(), h = size().height();
  // Lines go first so that the slot boxes are painted over their ends.
  for (const Segment& s : bracket_lines(w, h)) c.line(s.a, s.b, UI::GOLD_DIM.with_alpha(0.8f), 2);
  Canvas::TextStyle st;
  st.font = Fonts::sized(UI::title_font(), 16);
  st.align = Qt::AlignLeft | Qt::AlignVCenter;
  const QFontMetricsF fm(st.font);
  for (const Slot& s : bracket_slots(w, h, _bracket, _progress)) {
    const bool player = s.look == Slot::Player;
    c.rect(s.rect, player ? PLAYER_FILL : SLOT_FILL);
    c.rect_outline(s.rect, player || s.look == Slot::Champion ? UI::GOLD : UI::GOLD_DIM,
                   player || s.look == Slot::Champion ? 2 : 1);
    st.color = player ? UI::GOLD_LIGHT : s.look == Slot::Beaten ? UI::TEXT_DIM : UI::TEXT;
    // The text area is 14 narrower than the slot: 8 of padding on the left and 6 on the right.
    // Names that do not fit are shortened with an ellipsis, and max() keeps the width from going
    // negative in a very narrow control.
    const double tw = s.rect.width() - 14;
    const QString text =
        fm.elidedText(QString::fromStdString(s.text), Qt::ElideRight, std::max(0.0, tw));
    c.text(QRectF(s.rect.x() + 8, s.rect.y(), tw, s.rect.height()), text.toStdString(), st);
  }
}

TournamentScreen::TournamentScreen(Node* parent) : ModeScreen(parent) {}

void TournamentScreen::ready() {
  if (Game* g = Game::get()) {
    _result = g->tournament_after.is_object() ? g->tournament_after : Record::object();
    // The result is moved out of Game, so entering the screen again does not show the same end
    // modal.
    g->tournament_after = Record::object();
  }
  const Record run = Tournament::run();
  const Record last = get_obj(ModeHost::get().section(ModeSection::TOURNAMENT), "last");
  const std::string rcup = get_str(_result, "cup", "", 32);
  const std::string lcup = get_str(last, "cup", "", 32);
  // A run in progress decides the cup, then the tournament just finished, then the last one
  // recorded. The last two count only if the cup exists and is unlocked; an id that is still not a
  // cup falls back to bronze.
  if (!run.empty())
    _selected = get_str(run, "cup", "bronze", 32);
  else if (!_result.empty() && Tournament::is_cup(rcup) && Tournament::unlocked(rcup))
    _selected = rcup;
  else if (!last.empty() && Tournament::is_cup(lcup) && Tournament::unlocked(lcup))
    _selected = lcup;
  if (!Tournament::is_cup(_selected)) _selected = "bronze";
  // _selected has to be settled before this call, since build() reads it for both panels. The
  // modal is opened afterwards, over the finished screen.
  ModeScreen::ready();
  if (get_bool(_result, "over", false) || get_bool(_result, "champion", false)) _end_modal(_result);
}

void TournamentScreen::build() {
  // The pointers refer to widgets of the previous build, and _abandon and _cups are used or filled
  // only conditionally, so they are reset before the panels are made again.
  _cups.clear();
  _play = _abandon = nullptr;
  _bracket = nullptr;
  // Read once and handed to both panels, so they agree on whether a tournament is running.
  const Record run = Tournament::run();
  BoxContainer* content = begin_panels(::tr("MODO TORNEO"));
  _left(content, run);
  _right(content, run);
  end_panels(content, ::tr(HINT));
  if (_play) _play->grab_focus_deferred();
}

void TournamentScreen::_left(BoxContainer* content, const Record& run) {
  PanelContainer* panel = glow_panel(content, UI::GOLD, 0.2f);
  panel->set_custom_minimum_size(QSizeF(450, 0));
  BoxContainer* list = UI::column(panel, 10);
  UI::label(list, ::tr("COPAS"), 22, UI::TEXT_DIM, true);
  const bool running = !run.empty();
  const Record& cups = Tournament::CUPS();
  for (const Record& cup : cups) {
    const std::string id = get_str(cup, "id", "", 32);
    const std::string text = cup_caption(::tr(get_str(cup, "name", "?", 64)),
                                         !Tournament::unlocked(id), Tournament::titles(id));
    Button* b = UI::menu_button(text, 22);
    b->set_text(LockMark::place(b, text));
    b->set_toggle_mode(true);
    // The toggle state mirrors _selected. Choosing another cup rebuilds the panel, which is what
    // releases the button pressed before.
    b->set_pressed(id == _selected);
    // During a run only its own cup stays enabled. With no run, locked cups can still be chosen to
    // look at their description and prizes.
    b->set_disabled(running && id != _selected);
    connect(b, &Button::pressed, this, [this, id] { choose_cup(id); });
    list->add_child(b);
    _cups.push_back(b);
  }
  Label* desc =
      UI::label(list, ::tr(get_str(Tournament::cup(_selected), "desc", "", 400)), 18, UI::TEXT_DIM);
  desc->set_wrap(true);
  if (running) {
    UI::label(list, round_name(get_int(run, "round", 0, 0, 2)), 30, UI::GOLD_LIGHT, true);
    UI::label(list, ::tr("Si pierdes, quedas eliminado."), 18, UI::TEXT_DIM);
  } else {
    const Record section = ModeHost::get().section(ModeSection::TOURNAMENT);
    const Record last = get_obj(section, "last");
    if (!last.empty()) {
      const std::string how =
          get_bool(last, "champion", false)
              ? ::tr("¡Campeón!")
              : trf("Eliminado en: %s", round_name(get_int(last, "round", 0, 0, 2)));
      Label* l = UI::label(
          list, ::tr("Último torneo") + ": " + cup_name(get_str(last, "cup", "", 32)) + " — " + how,
          18, UI::TEXT);
      l->set_wrap(true);
    }
    UI::label(list,
              ::tr("Torneos jugados") + fmt(": %d", get_int(section, "played", 0, 0, 1000000)), 18,
              UI::TEXT_DIM);
  }
  filler(list);
  _play = UI::menu_button(::tr(running ? "CONTINUAR TORNEO" : "JUGAR TORNEO"), 22);
  // A locked cup can be selected but not started. A run in progress can be continued whatever its
  // cup's lock state.
  _play->set_disabled(!running && !Tournament::unlocked(_selected));
  connect(_play, &Button::pressed, this, [this] { play(); });
  list->add_child(_play);
  if (running) {
    _abandon = UI::menu_button(::tr("ABANDONAR TORNEO"), 20);
    connect(_abandon, &Button::pressed, this, [this] { ask_abandon(); });
    list->add_child(_abandon);
  }
  add_deck_button(list, 20, 8);
  add_column_back(list, 22, 8);
}

void TournamentScreen::_right(BoxContainer* content, const Record& run) {
  const Record& cup = Tournament::cup(_selected);
  const Color color = record_color(cup, UI::GOLD);
  PanelContainer* panel = glow_panel(content, color, 0.22f);
  panel->set_h_size_flags(SIZE_EXPAND_FILL);
  BoxContainer* list = UI::column(panel, 12);
  UI::label(list, cup_name(_selected), 26, color.lightened(0.3f), true);
  const bool running = !run.empty();
  const int64_t seed = get_int(run, "seed", 0, INT64_MIN, INT64_MAX);
  const int64_t round = get_int(run, "round", 0, 0, 2);
  _bracket = new Bracket(running ? Tournament::bracket(_selected, seed) : Record::object(),
                         running ? static_cast<int>(round) : -1, list);
  if (running) {
    const Record rival = Tournament::rival(_selected, seed, round);
    if (!rival.empty())
      list->add_child(new RivalRow(rival, "portrait_surv_" + get_str(rival, "theme", "", 32)));
    return;
  }
  for (const char* rule : RULES) UI::label(list, ::tr(rule), 20, UI::TEXT_DIM)->set_wrap(true);
  std::string prizes;
  for (const Record& v : get_arr(cup, "dp", 3))
    prizes += (prizes.empty() ? "" : " / ") + std::to_string(v.is_number() ? v.get<int64_t>() : 0);
  UI::label(list, ::tr("Premios de DP") + ": " + prizes, 18, UI::GOLD_LIGHT)->set_wrap(true);
}

Control* TournamentScreen::refocus_target() {
  return _play;
}

void TournamentScreen::choose_cup(const std::string& id) {
  // The cup cannot change during a run, and unknown ids are ignored.
  if (Tournament::active() || !Tournament::is_cup(id)) return;
  _selected = id;
  // A locked cup is selected all the same; only the sound differs.
  sfx(Tournament::unlocked(id) ? "accept" : "deny");
  build();
  const Record& cups = Tournament::CUPS();
  // The rebuild has replaced the buttons and asked for focus on _play, so focus is requested again
  // for the chosen cup. _cups follows the order of CUPS(), which lets one index serve both.
  for (size_t i = 0; i < cups.size() && i < _cups.size(); ++i)
    if (get_str(cups[i], "id", "", 32) == id) _cups[i]->grab_focus_deferred();
}

void TournamentScreen::play() {
  const bool running = Tournament::active();
  if (!running && !Tournament::unlocked(_selected)) {
    refuse(::tr(LOCKED));
    return;
  }
  if (deck_refused()) return;
  // Without a rival pool the round would be a free duel the cup never records.
  const Record probe = running ? Tournament::run() : Record::object();
  const Record rival =
      Tournament::rival(_selected, running ? get_int(probe, "seed", 0, INT64_MIN, INT64_MAX) : 1,
                        running ? get_int(probe, "round", 0, 0, 2) : 0);
  if (rival.empty()) {
    refuse(::tr(NO_RIVALS));
    return;
  }
  if (!running) Tournament::start(_selected);
  // Read again after start(), because a new run brings its own seed. The rival for the duel is
  // then made from the stored cup, seed and round, as in _right().
  const Record r = Tournament::run();
  start_duel(Tournament::rival(get_str(r, "cup", _selected, 32),
                               get_int(r, "seed", 0, INT64_MIN, INT64_MAX),
                               get_int(r, "round", 0, 0, 2)));
}

void TournamentScreen::ask_abandon() {
  ShellModal* m =
      result_modal(::tr("¿ABANDONAR EL TORNEO?"), ::tr("Perderás el avance de este torneo."));
  BoxContainer* row = UI::row(m->column(), 14);
  Button* no = m->add_button(::tr("CANCELAR"), row);
  Button* yes = m->add_button(::tr("ABANDONAR"), row);
  connect(no, &Button::pressed, this, [this] { close_modal(false); });
  connect(yes, &Button::pressed, this, [this] {
    // The run is dropped before build(), which would otherwise show it as still in progress.
    Tournament::abandon();
    close_modal(false);
    build();
  });
  open_modal(m);
}

void TournamentScreen::_end_modal(const Record& result) {
  // The result's own cup is named, with the selected one as a fallback if the record lacks it. A
  // champion's text does not use the round.
  const std::string cup = get_str(result, "cup", _selected, 32);
  const bool champion = get_bool(result, "champion", false);
  const std::string title = ::tr(champion ? "¡CAMPEÓN!" : "ELIMINADO");
  const std::string text =
      champion ? trf("Ganaste la %s.", cup_name(cup))
               : trf("Caíste en: %s", round_name(get_int(result, "round", 0, -100, 100)));
  open_result(title, text);
}
