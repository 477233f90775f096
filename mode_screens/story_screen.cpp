/*
 * Runs the campaign hub as a chain of coroutines that share one busy flag. The first build()
 * starts _boot(), which awaits its dialogue lists one after another and then calls _build_list();
 * later builds go straight to the list. Focusing a node button leads through select_node() to
 * _fill_detail(), and pressing it leads through play_node() to _play(), which ends in
 * start_duel(). The duel's outcome comes back through Game::story_after when the screen is next
 * entered. While _busy is set, new plays and leaving are refused, and cancel() can only reach the
 * dialogue that _lines() has open.
 */
#include "story_screen.h"

#include <algorithm>

#include "cards/card_db.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/await.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/stage.h"
#include "engine/ui/tween.h"
#include "mode_screens/lock_mark.h"
#include "mode_screens/story_dialogue.h"
#include "modes/mode_host.h"
#include "modes/story.h"
#include "catalog/cosmetics.h"

namespace {
constexpr const char* HINT = "Flechas: mover     Enter: elegir     Esc: volver";
constexpr const char* LOCK = "🔒 ";
constexpr double LIST_WIDTH = 470;

Color color_of(const Record& rec, Color def) {
  return ModeScreen::record_color(rec, def);
}

// Returns a live reference into the profile, so writes through it change the stored section
// directly; they are followed by save_profile() to persist them.
Record& progress() {
  return ModeHost::get().section(ModeSection::STORY);
}

// Chapter 0 is open from the start and chapter n needs chapter n-1 done, so ci - 1 is never
// evaluated for index 0.
bool chapter_unlocked(int ci) {
  return ci == 0 || Story::chapter_done(ci - 1);
}
}  // namespace

std::string StoryScreen::node_caption(const std::string& name, bool done, bool unlocked, bool boss,
                                      bool lock_glyph) {
  // Done wins over unlocked for the tag, while the name depends on unlocked alone. Without a lock
  // glyph in the font, four spaces hold the place where _node_button() puts a drawn LockMark. A
  // beaten boss "Ana" reads "✓ ANA   ★".
  std::string s = done ? "✓ " : unlocked ? "▶ " : (lock_glyph ? LOCK : "    ");
  s += unlocked ? Utf8::upper(name) : "???";
  if (boss) s += "   ★";
  return s;
}

std::string StoryScreen::chapter_heading(int index, const std::string& title, bool unlocked) {
  return fmt("%s %d  ·  %s", ::tr("CAPÍTULO"), index + 1, unlocked ? title : std::string("???"));
}

int64_t StoryScreen::win_dp(const Record& node) {
  const int64_t dp = get_int(node, "dp", 0, 0, 1000000);
  if (!Story::is_done(get_str(node, "id", "", 64))) return dp;
  // Adding 99 before the integer division rounds up, so a small prize does not drop to zero. At
  // the quarter rate, 50 DP gives (1250 + 99) / 100 = 13, and 1 DP still gives 1.
  return (dp * Story::REPEAT_PCT + 99) / 100;
}

StoryScreen::StoryScreen(Node* parent) : ModeScreen(parent) {}

void StoryScreen::build() {
  // The first call builds no list: it caches the chapters, preselects the next node and hands over
  // to _boot(). The flag is set before the coroutine starts, so a later build() cannot replay the
  // entry sequence.
  if (!_booted) {
    _booted = true;
    _chapters = Story::chapters();
    const Record next = Story::next_node();
    _selected = get_str(next, "id", "", 64);
    start(_boot());
    return;
  }
  _build_list();
}

Task<> StoryScreen::_boot() {
  // Waiting a frame lets build() return before any dialogue is added to the screen.
  co_await Await::next_frame();
  _busy = true;
  Record& p = progress();
  if (!get_bool(p, "prologue", false)) {
    const Record lines = get_arr(Story::data(), "prologue", 400);
    co_await _lines(lines, std::string(), StoryDialogue::RIVAL_DEFAULT, std::string());
    // The flag is stored only after the lines have played, so leaving during the prologue shows it
    // again next time. The section is fetched anew here instead of using p, which was taken before
    // the wait.
    progress()["prologue"] = true;
    ModeHost::get().save_profile();
  }
  Game* g = Game::get();
  if (g && g->story_after.is_object() && !g->story_after.empty()) {
    const Record after = g->story_after;
    // The result is copied and then emptied before the first wait, so it is consumed once even if
    // the screen goes away while the reaction is playing.
    g->story_after = Record::object();
    const std::string id = get_str(after, "id", "", 64);
    const bool won = get_bool(after, "won", false);
    co_await _after(id, won);
  }
  _busy = false;
  _build_list();
}

// Plays one list of lines and resumes its caller when the dialogue ends. Arguments are taken by
// value because the coroutine keeps using them across suspensions. An empty or non-array list
// returns at once, so callers pass optional lists without checking them.
Task<> StoryScreen::_lines(Record lines, std::string rival, Color color, std::string node_id) {
  if (!lines.is_array() || lines.empty()) co_return;
  auto* d = new StoryDialogue(this);
  _dialogue = d;
  co_await d->play(std::move(lines), std::move(rival), color, std::move(node_id));
  // Cleared before the node is removed, so cancel() and dialogue() cannot reach a dialogue that is
  // on its way out.
  _dialogue = nullptr;
  remove_child(d);
  d->queue_free();
}

// A loss plays the "lose" lines and stops there. A win plays "win", and goes on to the outro and
// the ending only for a boss node whose chapter is complete. An id that no longer names a node
// ends the sequence quietly.
Task<> StoryScreen::_after(std::string id, bool won) {
  const Record node = Story::node(id);
  if (node.empty()) co_return;
  const Record rival = get_obj(node, "rival");
  const std::string name = get_str(rival, "name", "?", 64);
  const Color col = color_of(rival, StoryDialogue::RIVAL_DEFAULT);
  if (!won) {
    const Record lose = get_arr(node, "lose", 200);
    co_await _lines(lose, name, col, id);
    co_return;
  }
  const Record win = get_arr(node, "win", 200);
  co_await _lines(win, name, col, id);
  const int64_t ci = get_int(node, "chapter", 0, 0, 1000);
  if (!get_bool(node, "boss", false) || !Story::chapter_done(ci)) co_return;
  const Record chapters = Story::chapters();
  // The chapter number comes from the node's record, so it is checked against the list before
  // indexing; out of range skips the outro but still allows the ending.
  if (ci < static_cast<int64_t>(chapters.size())) {
    const Record outro = get_arr(chapters[ci], "outro", 200);
    co_await _lines(outro, std::string(), StoryDialogue::RIVAL_DEFAULT, std::string());
  }
  if (Story::cleared()) co_await _show_ending();
}

Task<> StoryScreen::_show_ending() {
  auto* cover = new Control(this);
  cover->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  cover->set_z(200);
  // The cover takes the mouse for the whole stage, while the black rectangle on it ignores the
  // mouse and leaves the events to the cover.
  cover->set_mouse_filter(MouseFilter::Stop);
  auto* black = new ColorRect(Color::black(), cover);
  black->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  black->set_mouse_filter(MouseFilter::Ignore);
  Label* fin = UI::label(::tr("FIN"), 90, UI::GOLD, true);
  fin->set_alignment(Qt::AlignCenter);
  fin->set_rect(QRectF(0, Stage::HEIGHT / 2.0 - 70, Stage::WIDTH, 140));
  cover->add_child(fin);
  Label* thanks = UI::label(::tr("Gracias por leer hasta el final."), 24, UI::TEXT_DIM);
  thanks->set_alignment(Qt::AlignCenter);
  thanks->set_rect(QRectF(0, Stage::HEIGHT - 160 - 30, Stage::WIDTH, 30));
  cover->add_child(thanks);
  // Starts invisible and fades in, labels included, for 1.5 s, then holds for 4 s. The caller's
  // _busy stays set for those 5.5 s, and with no dialogue open cancel() swallows the key.
  cover->set_alpha(0);
  _ending = cover;
  ++_endings;
  auto fade = Tween::create(cover);
  fade->alpha(cover, 1.0, ENDING_FADE);
  co_await Await::tween(fade);
  co_await Await::seconds(ENDING_HOLD);
  _ending = nullptr;
  remove_child(cover);
  cover->queue_free();
}

void StoryScreen::play_node(const std::string& id) {
  // These refusals come before the deck check, and none of them touches _busy, so a refused play
  // leaves the list usable.
  if (_busy || !Story::is_unlocked(id) || Story::node(id).empty()) return;
  if (deck_refused()) return;
  start(_play(id));
}

// Holds _busy from the accept sound until just before the scene change. The id is a copy because
// the coroutine outlives the play_node() call that passed a reference.
Task<> StoryScreen::_play(std::string id) {
  _busy = true;
  sfx("accept");
  const Record node = Story::node(id);
  const int64_t ci = get_int(node, "chapter", 0, 0, 1000);
  if (get_int(node, "index", 0, 0, 1000) == 0) {
    Record& p = progress();
    // "seen" holds the numbers of chapters whose intro was started. Anything that is not an array
    // is replaced by an empty one, so the loop and push_back() below always work on an array.
    if (!p["seen"].is_array()) p["seen"] = Record::array();
    bool seen = false;
    for (const Record& v : p["seen"])
      if (v.is_number_integer() && v.get<int64_t>() == ci) seen = true;
    if (!seen) {
      p["seen"].push_back(ci);
      ModeHost::get().save_profile();
      const Record chapters = Story::chapters();
      if (ci < static_cast<int64_t>(chapters.size())) {
        const Record intro = get_arr(chapters[ci], "intro", 200);
        co_await _lines(intro, std::string(), StoryDialogue::RIVAL_DEFAULT, std::string());
      }
    }
  }
  const Record rival = get_obj(node, "rival");
  const Record pre = get_arr(node, "pre", 200);
  co_await _lines(pre, get_str(rival, "name", "?", 64),
                  color_of(rival, StoryDialogue::RIVAL_DEFAULT), id);
  _busy = false;
  start_duel(Story::rival_dict(node), "");
}

bool StoryScreen::cancel() {
  // An open dialogue is skipped and the key counts as handled. Otherwise the result is _busy
  // itself: true swallows the key during a wait or the ending, false passes it on.
  if (_dialogue) {
    _dialogue->skip();
    return true;
  }
  return _busy;
}

Control* StoryScreen::refocus_target() {
  if (Button* b = node_button(_selected)) return b;
  return back_button();
}

Button* StoryScreen::node_button(const std::string& id) const {
  for (const auto& [nid, b] : _nodes)
    if (nid == id) return b;
  return nullptr;
}

Button* StoryScreen::_node_button(const Record& node, int chapter) {
  (void)chapter;
  const std::string id = get_str(node, "id", "", 64);
  const bool done = Story::is_done(id), unlocked = Story::is_unlocked(id);
  const Record rival = get_obj(node, "rival");
  const bool glyph = LockMark::has_lock_glyph(UI::title_font());
  Button* b = UI::menu_button(node_caption(get_str(rival, "name", "?", 64), done, unlocked,
                                           get_bool(node, "boss", false), glyph),
                              19, 8);
  b->set_text_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  b->set_custom_minimum_size(QSizeF(0, 44));
  if (done) b->set_color_override("font_color", UI::GOLD_LIGHT);
  if (!unlocked) {
    b->set_disabled(true);
    b->set_focus_mode(FocusMode::None);
    if (!glyph) {
      // Fills the gap left by the four spaces in the caption. At the minimum height of 44 the mark
      // is centred: 12 above, 20 tall, 12 below.
      auto* mark = new LockMark(UI::TEXT_DIM, b);
      mark->set_rect(QRectF(10, 12, 18, 20));
    }
  }
  // Both handlers capture the id by value, since the node record is only a reference valid during
  // this call.
  connect(b, &Control::focus_entered, this, [this, id] { select_node(id); });
  connect(b, &Button::pressed, this, [this, id] { play_node(id); });
  _nodes.emplace_back(id, b);
  return b;
}

void StoryScreen::_build_list() {
  _built = true;
  // The old pairs point at buttons of the previous list, so they are dropped before _node_button()
  // fills the vector again.
  _nodes.clear();
  BoxContainer* col = begin_frame(::tr("MODO HISTORIA"));
  Game* g = Game::get();
  dp_label()->set_text(fmt("%d / %d     DP  %d", Story::completed(),
                           static_cast<int64_t>(Story::nodes().size()),
                           g ? g->dp() : int64_t(0)));
  BoxContainer* content = UI::row(col, 24);
  content->set_v_size_flags(SIZE_EXPAND_FILL);
  auto* frame = new PanelContainer(content);
  frame->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 2, 6, 12));
  frame->set_custom_minimum_size(QSizeF(LIST_WIDTH, 0));
  auto* scroll = new ScrollContainer(frame);
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  _list = UI::column(scroll, 6);
  _list->set_h_size_flags(SIZE_EXPAND_FILL);
  for (size_t ci = 0; ci < _chapters.size(); ++ci) {
    const Record& ch = _chapters[ci];
    const bool open = chapter_unlocked(static_cast<int>(ci));
    Label* h = UI::label(_list,
                         chapter_heading(static_cast<int>(ci),
                                         ch.contains("title") ? Story::txt(ch["title"]) : "", open),
                         20, open ? color_of(ch, UI::GOLD) : UI::TEXT_DIM, true);
    // A long heading wraps inside the panel (larger text would widen the list past it).
    h->set_wrap(true);
    h->set_custom_minimum_size(QSizeF(LIST_WIDTH - 60, 0));
    // A locked chapter contributes its heading only; its nodes get no entry in _nodes, so
    // node_button() returns nullptr for them.
    if (!open) continue;
    for (const Record& n : get_arr(ch, "nodes", 200))
      _list->add_child(_node_button(n, static_cast<int>(ci)));
  }
  // The two buttons belong to the scrolled column, after the last chapter, and so move with the
  // list.
  BoxContainer* buttons = UI::row(_list, 10);
  Button* back = UI::menu_button(::tr("VOLVER"), 18, 8);
  connect(back, &Button::pressed, this, [this] {
    if (!_busy) leave();
  });
  buttons->add_child(back);
  Button* decks = UI::menu_button(::tr("EDITAR MAZOS"), 18, 8);
  connect(decks, &Button::pressed, this, [this] {
    if (_busy) return;
    sfx("accept");
    go_to("deck_builder");
  });
  buttons->add_child(decks);
  _detail = UI::column(content, 12);
  _detail->set_h_size_flags(SIZE_EXPAND_FILL);
  UI::guard_all(content);
  add_hint_row(::tr(HINT), false);
  // The preselected id may be empty or belong to a chapter that has no buttons. The first enabled
  // node is then taken; if there is none, _selected stays as it is and focus goes to the back
  // button below.
  if (!node_button(_selected) && !_nodes.empty()) {
    for (const auto& [id, b] : _nodes)
      if (!b->is_disabled()) {
        _selected = id;
        break;
      }
  }
  // Filled before focus is requested, so the focus_entered that follows finds the same id and a
  // filled column, and select_node() returns early.
  _fill_detail();
  if (Button* b = node_button(_selected))
    b->grab_focus_deferred();
  else
    back->grab_focus_deferred();
}

void StoryScreen::select_node(const std::string& id) {
  // The test for children lets the same id through when the column is still empty.
  if (id == _selected && _detail && !_detail->children().empty()) return;
  _selected = id;
  _fill_detail();
}

void StoryScreen::_fill_detail() {
  if (!_detail) return;
  for (Node* c : _detail->children()) {
    _detail->remove_child(c);
    c->queue_free();
  }
  const Record node = Story::node(_selected);
  if (node.empty()) return;
  const Record rival = get_obj(node, "rival");
  const Color col = color_of(rival, StoryDialogue::RIVAL_DEFAULT);
  PanelContainer* panel = glow_panel(_detail, col, 0.25f);
  BoxContainer* body = UI::column(panel, 10);
  const int64_t ci = get_int(node, "chapter", 0, 0, 1000);
  if (ci < static_cast<int64_t>(_chapters.size()) && _chapters[ci].contains("place"))
    UI::label(body, Story::txt(_chapters[ci]["place"]), 18, UI::TEXT_DIM);
  BoxContainer* info = rival_card(body, rival, col, "portrait_" + _selected, 140, 32);
  UI::label(info, fmt("+%d DP", win_dp(node)), 18, UI::GOLD);
  const std::string id = _selected;
  // Before the first win the one-time rewards are listed: the card if CardDB knows it, and each
  // cosmetic whose id parses and that the player does not own yet. After it, the win count stored
  // under "done" takes their place.
  if (!Story::is_done(id)) {
    const std::string card = get_str(node, "reward_card", "", 16);
    if (!card.empty())
      if (const CardData* cd = CardDB::get().get_card(card))
        UI::label(body, ::tr("Primera victoria") + ": " + cd->card_name(), 17, UI::GOLD_LIGHT);
    for (const std::string& cos : get_str_list(node, "cosmetics", 32)) {
      std::string kind, cid;
      if (!Cosmetics::parse_id(cos, kind, cid)) continue;
      Game* g = Game::get();
      if (g && g->owns_cosmetic(kind, cid)) continue;
      const Record& item = Cosmetics::item(kind, cid);
      UI::label(body, ::tr("Primera victoria") + ": " + ::tr(get_str(item, "name", cid, 64)), 17,
                UI::GOLD_LIGHT);
    }
  } else {
    const int64_t wins = get_int(get_obj(progress(), "done"), id, 0, 0, 1 << 30);
    UI::label(body, ::tr("Completado") + fmt(" (×%d)", wins), 17, UI::TEXT_DIM);
  }
  if (get_bool(rival, "mirror", false))
    UI::label(body, ::tr("Juega con tu propio mazo."), 17, MIRROR);
  // The first line said before the duel doubles as a teaser quote here.
  const Record pre = get_arr(node, "pre", 200);
  if (!pre.empty()) {
    Label* quote = UI::label(body, trf("«%s»", Story::line_text(pre[0])), 18, UI::TEXT_DIM);
    quote->set_wrap(true);
  }
  Button* duel = UI::menu_button(::tr("DUELAR"), 22, 10);
  // Takes focus by click only, which keeps keyboard focus on the node buttons; pressing a node
  // there does the same as this button.
  duel->set_focus_mode(FocusMode::Click);
  connect(duel, &Button::pressed, this, [this, id] { play_node(id); });
  body->add_child(duel);
}

std::vector<std::string> StoryScreen::list_texts() const {
  return texts_below(_list);
}

std::vector<std::string> StoryScreen::detail_texts() const {
  return texts_below(_detail);
}
