/*
 * Plays story lines as a coroutine that wakes once a frame. input() only raises the _skip and
 * _advance flags, process() adds up the frame time in _clock, and play() reads both to type a
 * line, hold it and go on. play() takes a stage capture at its start and gives it back at its end;
 * the destructor removes it too. The constructor builds the overlay with its dim layer
 * transparent, and the portrait is replaced for each line shown.
 */
#include "story_dialogue.h"

#include <algorithm>

#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/await.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "engine/ui/tween.h"
#include "modes/story.h"
#include "render/portrait.h"

namespace {
constexpr const char* HINT = "Enter: seguir     Esc: saltar";
constexpr double SIDE = 80, TOP_FROM_BOTTOM = 270, BOTTOM_FROM_BOTTOM = 50, FACE = 150;
}  // namespace

// node_id matters only for "R": the id "n3" gives the slot "portrait_n3". An unknown code still
// shows a portrait, with an empty name.
StoryDialogue::Speaker StoryDialogue::speaker(const std::string& w, const std::string& player,
                                              const std::string& slot, const std::string& rival,
                                              Color rival_color, const std::string& node_id) {
  if (w == "T") return {player, UI::GOLD, slot, true};
  if (w == "R") return {rival, rival_color, "portrait_" + node_id, true};
  if (w == "V") return {::tr("La Voz"), VOICE, "", true};
  if (w == "N") return {"", UI::GOLD_DIM, "", false};
  return {"", OTHER, "", true};
}

// 40 characters take 1 s; 4 would take 0.1 s and get 0.3, and 200 would take 5 s and get 3. The
// minimum also keeps play() from dividing by zero on an empty line.
double StoryDialogue::type_time(int chars) {
  return std::clamp(chars * SECONDS_PER_CHAR, MIN_LINE, MAX_LINE);
}

StoryDialogue::StoryDialogue(Node* parent) : Control(parent) {
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  set_z(50);
  set_mouse_filter(MouseFilter::Ignore);
  auto* dim = new ColorRect(Color::black(), this);
  dim->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  dim->set_mouse_filter(MouseFilter::Stop);
  dim->set_alpha(0);
  _dim = dim;
  _panel = new PanelContainer(this);
  _panel->set_rect(QRectF(SIDE, Stage::HEIGHT - TOP_FROM_BOTTOM, Stage::WIDTH - 2 * SIDE,
                          TOP_FROM_BOTTOM - BOTTOM_FROM_BOTTOM));
  auto* row = new BoxContainer(false, _panel);
  row->set_separation(20);
  row->set_mouse_filter(MouseFilter::Ignore);
  _face = new Control(row);
  _face->set_custom_minimum_size(QSizeF(FACE, FACE));
  _face->set_mouse_filter(MouseFilter::Ignore);
  _face->set_v_size_flags(SIZE_SHRINK_CENTER);
  auto* col = new BoxContainer(true, row);
  col->set_separation(8);
  col->set_mouse_filter(MouseFilter::Ignore);
  col->set_h_size_flags(SIZE_EXPAND_FILL);
  _name = UI::label("", 26, UI::GOLD_LIGHT, true);
  col->add_child(_name);
  _body = UI::label("", 24, UI::TEXT);
  _body->set_wrap(true);
  // A wrapping label needs its width up front, else its first height stretches the panel.
  _body->set_custom_minimum_size(QSizeF(Stage::WIDTH - 2 * SIDE - FACE - 80, 0));
  _body->set_v_size_flags(SIZE_EXPAND_FILL);
  col->add_child(_body);
  Game* g = Game::get();
  Label* hint = UI::label(g ? g->hint(::tr(HINT)) : ::tr(HINT), 16, UI::TEXT_DIM);
  hint->set_alignment(Qt::AlignRight | Qt::AlignVCenter);
  col->add_child(hint);
  set_process(true);
}

// Covers an overlay destroyed while a list is still playing, when play() has not reached its own
// remove_capture().
StoryDialogue::~StoryDialogue() {
  if (Stage* s = Stage::instance()) s->remove_capture(this);
}

void StoryDialogue::process(double dt) {
  _clock += dt;
}

// Answers true for each event, including those that trigger nothing; cancel is tested before
// accept.
bool StoryDialogue::input(const InputEvent& ev) {
  Stage* s = stage();
  if (!s) return true;
  const InputMap& m = s->input_map();
  if (m.is_action_pressed(ev, "ui_cancel"))
    skip();
  else if ((ev.is_mouse_button() && ev.pressed) || m.is_action_pressed(ev, "ui_accept"))
    advance();
  return true;
}

void StoryDialogue::_show_speaker(const Speaker& sp) {
  if (_portrait) {
    _portrait->queue_free();
    _portrait = nullptr;
  }
  if (sp.portrait) {
    const std::string first = sp.name.empty() ? "?" : Utf8::upper(Utf8::cut(sp.name, 1));
    _portrait = new Portrait(sp.color, first, sp.slot, _face);
    _portrait->set_rect(QRectF(0, 0, FACE, FACE));
    _panel->set_style_override("panel", UI::glow_box(Color(0.06f, 0.05f, 0.13f, 0.96f), sp.color,
                                                     sp.color.with_alpha(0.3f)));
  } else {
    _panel->set_style_override("panel",
                               UI::box(Color(0.06f, 0.05f, 0.13f, 0.96f), UI::GOLD_DIM, 2, 6, 16));
  }
  _name->set_text(Utf8::upper(sp.name));
  if (sp.name.empty() && sp.portrait) _name->set_text("");
}

// −1 lifts the limit once the whole line is visible; an empty line reaches that at 0.
void StoryDialogue::_set_visible(int n) {
  _visible = std::clamp(n, 0, _length);
  _body->set_visible_characters(_visible >= _length ? -1 : _visible);
}

// The arguments are taken by value because the coroutine still reads them after suspending, when
// the caller's own may be gone.
Task<> StoryDialogue::play(Record lines, std::string rival, Color rival_color,
                           std::string node_id) {
  if (!lines.is_array() || lines.empty()) co_return;
  _skip = false;
  _advance = false;
  Stage* s = stage();
  if (s) {
    if (Control* f = s->focused()) f->release_focus();
    s->push_capture(this, true);
  }
  auto fade = Tween::create(_dim);
  fade->alpha(_dim, DIM_ALPHA, DIM_IN);
  Game* g = Game::get();
  const std::string player = g ? g->display_name() : std::string("?");
  const std::string slot = g ? g->player_slot() : std::string();
  _line = -1;
  for (const Record& line : lines) {
    if (_skip) break;
    ++_line;
    _show_speaker(speaker(get_str(line, "w", "N", 4), player, slot, rival, rival_color, node_id));
    const std::string text = Story::line_text(line);
    _body->set_text(text);
    // Counted in characters, not bytes, so an accented letter counts once in both timing and
    // reveal.
    _length = static_cast<int>(Utf8::length(text));
    _set_visible(0);
    const double total = type_time(_length);
    const double start = _clock;
    while (!_skip && !_advance) {
      // With 40 characters and 0.5 s gone, share is 0.5 and 20 characters show.
      const double share = (_clock - start) / total;
      if (share >= 1) break;
      _set_visible(static_cast<int>(share * _length));
      co_await Await::next_frame();
    }
    _set_visible(_length);
    // Clears the press that completed the typing, or it would also end the hold below and the full
    // line would vanish at once.
    _advance = false;
    while (!_skip && !_advance) co_await Await::next_frame();
    // Clears the press that ended the hold, so the next line starts typing instead of appearing
    // whole.
    _advance = false;
  }
  if (s) s->remove_capture(this);
  _skip = false;
}
