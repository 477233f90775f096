/*
 * Prepares the practice duel, coaches the player through it and records how it ended. The static
 * functions build the rival and the deck and pay the reward; an instance is the overlay, created
 * by `attach`, which hooks it to the screen's events and to the duel's end. From then on `process`
 * drives it each frame: it tests the current step, may call `advance`, places the panel again and
 * asks for a redraw. `_step` selects what the panel, the outline and the test refer to. All ways
 * out meet in `finish`, and `_finished` stops everything afterwards.
 */
#include "duel/screen/tutorial_coach.h"

#include <QPointer>
#include <cmath>

#include "cards/card_db.h"
#include "cards/rivals_file.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_depth.h"
#include "duel/screen/duel_emotes.h"
#include "duel/screen/duel_end_state.h"
#include "duel/screen/duel_screen.h"
#include "duel/screen/tutorial_hand.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"

namespace {

constexpr Color PANEL_FILL = Color(0.05f, 0.04f, 0.12f, 0.98f);
constexpr float PANEL_MARGIN = 12;
constexpr double INNER_GROW = 4, OUTER_GROW = 8;
constexpr float INNER_WIDTH = 3, OUTER_WIDTH = 2;
constexpr double OUTER_SHARE = 0.4;
// Radians per second, so one pulse lasts 2π / 5, about 1.26 seconds.
constexpr double PULSE_RATE = 5;

}  // namespace

// ---- before and after the duel ----

Record TutorialCoach::monsters_only(const Record& main, const CardDB& db) {
  // Keeps the deck's total while replacing what is not a monster. With monsters A:3 and B:2 and a
  // spell:3, the three spare copies go to A, B and A, giving A:5 and B:3, still 8 cards. Ids the
  // database does not know count as spare copies too.
  std::vector<std::string> ids;
  int64_t others = 0;
  Record out = Record::object();
  for (const auto& [id, n] : main.items()) {
    const int64_t copies = as_int(n, 0, 0, 1000);
    const CardData* c = db.get_card(id);
    if (c && c->is_monster()) {
      ids.push_back(id);
      out[id] = copies;
    } else {
      others += copies;
    }
  }
  // A deck without monsters stays as it was.
  if (ids.empty()) return main;
  // `ids` has at least one entry here, so the remainder never divides by zero.
  for (int64_t i = 0; i < others; ++i) {
    Record& n = out[ids[static_cast<size_t>(i) % ids.size()]];
    n = n.get<int64_t>() + 1;
  }
  return out;
}

Record TutorialCoach::opponent() {
  Record r = {{"name", "Instructor"}, {"main", Record::object()}, {"extra", Record::object()}};
  const CardDB& db = CardDB::get();
  const Record list = RivalsFile::load(db).rivals;
  // Replaces the whole default record, so the tutorial's own values have to be written after it.
  if (!list.empty() && list[0].is_object()) r = list[0];
  r["name"] = "Instructor";
  r["skill"] = 0.12;
  r["lp"] = 8000;
  r["tutorial"] = true;
  r["reward_win"] = 0;
  r["reward_lose"] = 0;
  // With the key gone, `OpponentRecord::read` leaves `mirror` false.
  r.erase("mirror");
  r["main"] = monsters_only(get_obj(r, "main"), db);
  return r;
}

DeckData TutorialCoach::deck(const CardDB& db, const DeckData& fallback) {
  const std::optional<Record> file = db.read_json(STARTER_PATH);
  DeckData d;
  if (file && file->is_object())
    d = DeckData::from_counts(DECK_NAME, get_obj(*file, "main"), get_obj(*file, "extra"));
  // Every id must be known when the duel is set up.
  std::erase_if(d.main, [&](const std::string& id) { return !db.has_card(id); });
  std::erase_if(d.extra, [&](const std::string& id) { return !db.has_card(id); });
  // Tested after the unknown ids are dropped, so a starter deck with no known main card also ends
  // up here. The fallback then replaces the extra deck as well.
  if (d.main.empty()) {
    // No starter deck to read: the deck the duel would have chosen, under the tutorial's name.
    d = fallback;
    d.deck_name = DECK_NAME;
  }
  return d;
}

void TutorialCoach::stack_hand(DuelState& d) {
  TutorialHand::stack(d);
}

int TutorialCoach::grant(bool done) {
  Game* g = Game::get();
  if (!g) return 0;
  int paid = 0;
  // Must run before `stat_add` below: once the count is raised it is no longer 0 and the first
  // reward would not be paid.
  if (done && g->stat("tutorial_done") == 0) {
    g->add_dp(REWARD_DP);
    paid = REWARD_DP;
  }
  // Later completions still raise the count and check achievements, but pay nothing.
  if (done) {
    g->stat_add("tutorial_done");
    g->check_achievements();
  }
  // Set when the player leaves early too. Saving comes last so that it includes the DP and the
  // count.
  g->settings.values["tutorial_seen"] = true;
  g->save_profile();
  g->save_settings();
  return paid;
}

// ---- the overlay ----

TutorialCoach* TutorialCoach::attach(DuelScreen& s) {
  auto* coach = new TutorialCoach(s);
  // The hooks are stored outside the coach and may be called after it is destroyed; the QPointer
  // then reads as null and the call does nothing.
  QPointer<TutorialCoach> weak(coach);
  s.coach_event = [weak](const FxEvent& e) {
    if (weak) weak->on_event(e);
  };
  DuelEndState::of(s).tutorial_finish = [weak](bool won) {
    if (weak) weak->finish(won);
  };
  return coach;
}

TutorialCoach::TutorialCoach(DuelScreen& s)
    : Control(&s), _screen(s), _steps(TutorialSteps::all()) {
  set_name("TutorialCoach");
  set_rect(QRectF(0, 0, 1280, 720));
  set_z(DuelDepth::COACH);
  set_mouse_filter(MouseFilter::Ignore);
  // The outlines change every frame: a cached picture would only be redrawn and copied.
  setCacheMode(QGraphicsItem::NoCache);
}

// `_build` has to come first, because `_show` returns at once while there are no labels.
void TutorialCoach::ready() {
  _build();
  _show();
  set_process(true);
}

void TutorialCoach::_build() {
  _panel = new PanelContainer(this);
  _panel->set_name("TutorialPanel");
  StyleBox box = UI::box(PANEL_FILL, UI::GOLD, 2, 6, PANEL_MARGIN);
  box.set_shadow(UI::GOLD.with_alpha(0.25f), 12);
  _panel->set_style_override("panel", box);
  // The height of 0 is a placeholder; `_place_panel` sets it from the content.
  _panel->set_rect(QRectF(PANEL_POS, QSizeF(PANEL_W, 0)));
  auto* col = new BoxContainer(true, _panel);
  col->set_separation(8);
  _title = UI::label("", 20, UI::GOLD, true);
  _title->set_wrap(true);
  col->add_child(_title);
  _body = UI::label("", 16, UI::TEXT);
  _body->set_wrap(true);
  _body->set_custom_minimum_size(QSizeF(BODY_MIN_W, 0));
  col->add_child(_body);
  _counter = UI::label("", 14, UI::TEXT_DIM);
  col->add_child(_counter);
  _next = UI::menu_button(::tr("SIGUIENTE"), 18, 8);
  col->add_child(_next);
  _leave = UI::menu_button(::tr("SALIR DEL TUTORIAL"), 14, 5);
  col->add_child(_leave);
  connect(_next, &BaseButton::pressed, this, [this] { _on_next(); });
  // Leaving goes through `finish(false)`, so it pays no DP and does not count as a completion.
  connect(_leave, &BaseButton::pressed, this, [this] { finish(false); });
}

void TutorialCoach::_show() {
  // `advance` is public and may run before `ready`; the step then changes and `ready` shows it
  // later.
  if (!_title) return;
  const TutorialSteps::Step& st = _steps[static_cast<size_t>(_step)];
  Game* g = Game::get();
  const std::string body = ::tr(st.body);
  _title->set_text(::tr(st.title));
  _body->set_text(g ? g->hint(body) : body);
  _counter->set_text(trf("%d / %d", _step + 1, step_count()));
  // Act steps have no next button, since `process` moves them on when their test holds.
  _next->set_visible(!st.act);
  _next->set_text(st.last ? ::tr("FINALIZAR") : ::tr("SIGUIENTE"));
  _leave->set_visible(!st.last);
  // Drops the previous step's height, so that `_place_panel` can fit the panel to the new text.
  _panel->set_size(QSizeF(PANEL_W, 0));
  _place_panel();
  if (!st.act) _next->grab_focus_deferred();
  queue_redraw();
}

// Takes the preferred top of 352, moves up if the text would pass the bottom limit, and never goes
// above 8. With the limit at 592, a height of 200 stays at 352, 300 moves to 292, and 600 would
// give -8 and so stops at 8.
void TutorialCoach::_place_panel() {
  if (!_panel) return;
  const QSizeF m = _panel->minimum_size();
  const double h = std::max(m.height(), 1.0);
  // It stays above the phase box and, when there is one, the emote button over it.
  double bottom = PANEL_BOTTOM;
  if (_screen.emotes && _screen.emotes->button() && _screen.emotes->button()->is_visible_in_tree())
    bottom = std::min(bottom,
                      from_stage(_screen.emotes->button()->stage_rect().topLeft()).y() - PANEL_GAP);
  // Text too tall for the space keeps the title on the screen and covers what is below.
  const double y = std::max(PANEL_TOP, std::min(PANEL_POS.y(), bottom - h));
  // This runs every frame, so the rectangle is set only when the height or position has changed.
  if (_panel->size().height() != h || _panel->position().y() != y)
    _panel->set_rect(QRectF(QPointF(PANEL_POS.x(), y), QSizeF(PANEL_W, h)));
  // The action menu and the pick box sit under the panel's place: it makes way for them.
  const bool covered = (_screen.menu_box && _screen.menu_box->is_visible()) ||
                       (_screen.pick_box && _screen.pick_box->is_visible());
  // Visibility is decided afresh on each call, which brings the panel back once the menu or pick
  // box closes.
  _panel->set_visible(!_finished && !covered);
}

void TutorialCoach::_on_next() {
  if (_finished) return;
  const TutorialSteps::Step& st = _steps[static_cast<size_t>(_step)];
  if (st.act) return;
  if (st.last) {
    finish(true);
  } else {
    advance();
  }
}

void TutorialCoach::advance() {
  // `_step` counts from 0, so the last valid value is `step_count() - 1`; `_steps` is indexed with
  // it unchecked elsewhere.
  if (_finished || _step + 1 >= step_count()) return;
  ++_step;
  if (Game* g = Game::get()) g->play_sfx("move");
  _show();
}

void TutorialCoach::on_event(const FxEvent& e) {
  // The flag is not cleared between steps, so an attack seen during an earlier step still counts
  // for a later test.
  if (e.kind == "attack") _attack_seen = true;
}

void TutorialCoach::finish(bool done) {
  if (_finished) return;
  // Set before anything else, so a second call, such as the duel's end after the leave button,
  // cannot grant or change scene again.
  _finished = true;
  if (_panel) _panel->set_visible(false);
  queue_redraw();
  grant(done);
  if (Game* g = Game::get()) {
    g->play_sfx("accept");
    g->request_scene(Game::MAIN_MENU, Game::SceneAsk::GAME);
  }
}

void TutorialCoach::set_pulse(double p) {
  _pulse = p;
  queue_redraw();
}

double TutorialCoach::outline_alpha() const {
  // Swings between 0.10 and 1.00, so the outline dims but never disappears.
  return 0.55 + 0.45 * std::sin(PULSE_RATE * _pulse);
}

QRectF TutorialCoach::_button_area(const Control* b) const {
  // A hidden button gives an empty rectangle, which `draw` takes as nothing to outline.
  if (!b || !b->is_visible_in_tree()) return {};
  const QRectF r = b->stage_rect();
  return QRectF(from_stage(r.topLeft()), r.size());
}

QRectF TutorialCoach::highlight() const {
  if (_finished) return {};
  const TutorialSteps::Step& st = _steps[static_cast<size_t>(_step)];
  switch (st.mark) {
    case TutorialSteps::Mark::Area:
      return st.area;
    case TutorialSteps::Mark::EndButton:
      return _button_area(_screen.btn_end);
    case TutorialSteps::Mark::PhaseButton:
      return _button_area(_screen.btn_phase);
    case TutorialSteps::Mark::None:
      break;
  }
  return {};
}

void TutorialCoach::process(double dt) {
  if (_finished) return;
  _pulse += dt;
  const TutorialSteps::Step& st = _steps[static_cast<size_t>(_step)];
  // A single test per frame: when the next step's condition already holds, it passes on the
  // following frame, not in this one.
  if (st.act && _screen.state && TutorialSteps::holds(st.test, *_screen.state, _attack_seen))
    advance();
  // Repeated each frame because the emote button, the menu and the pick box can appear or go
  // without telling the coach.
  _place_panel();
  queue_redraw();
}

void TutorialCoach::draw(Canvas& c) {
  if (_finished) return;
  const QRectF r = highlight();
  if (r.width() <= 0) return;
  const double a = outline_alpha();
  const QRectF inner = r.adjusted(-INNER_GROW, -INNER_GROW, INNER_GROW, INNER_GROW);
  const QRectF outer = r.adjusted(-OUTER_GROW, -OUTER_GROW, OUTER_GROW, OUTER_GROW);
  c.rect_outline(inner, UI::GOLD_LIGHT.with_alpha(static_cast<float>(a)), INNER_WIDTH);
  // The outer line has 40% of the inner one's opacity, so it peaks at 0.4 and gives a soft glow.
  c.rect_outline(outer, UI::GOLD.with_alpha(static_cast<float>(a * OUTER_SHARE)), OUTER_WIDTH);
}
