/*
 * Builds the boss hub from the boss list and the player's progress, and starts the chosen duel.
 * ready() settles _selected from the last duel's result, build() makes one button per boss, and
 * _right() makes the panel for the selected one. Focus and presses on the list lead to select(),
 * which swaps that panel, or to fight(), which checks the choice before the duel. _buttons[i] must
 * stay matched to boss i, since both use the index held in _selected.
 */
#include "boss_screen.h"

#include <algorithm>
#include <cmath>

#include "cards/card_db.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "mode_screens/lock_mark.h"
#include "modes/bosses.h"
#include "render/portrait.h"

namespace {
// The Spanish text is also what goes to ::tr() at the point of use, so rewording it here changes
// the translation lookup too.
constexpr const char* HINT = "Flechas: mover     Enter: elegir     Esc: volver";
constexpr const char* LOCKED = "Vence al jefe anterior para desbloquearlo.";

// Signed on purpose of the index arithmetic below: for an empty list, boss_count() - 1 is -1,
// where an unsigned size would wrap to a huge number.
int boss_count() {
  return static_cast<int>(Bosses::LIST().size());
}

// Precondition: 0 <= i < boss_count(). The cast to size_t would turn a negative index into a huge
// one.
const Record& boss_at(int i) {
  return Bosses::LIST()[static_cast<size_t>(i)];
}

std::string id_at(int i) {
  return get_str(boss_at(i), "id", "", 32);
}

}  // namespace

std::string BossScreen::boss_caption(const std::string& name, bool unlocked, int64_t kills) {
  if (!unlocked) return "???   🔒";
  if (kills <= 0) return name;
  return name + "   ★" + (kills > 1 ? fmt(" ×%d", kills) : std::string());
}

std::vector<std::string> BossScreen::phase_lines(const Record& boss) {
  std::vector<std::string> out = {"1.  " + ::tr("Normal") + " — " + ::tr("sin bonos")};
  int n = 2;
  for (const Record& p : get_arr(boss, "phases", 8)) {
    // The fraction is cut to a whole percentage, not rounded: 0.5 gives 50 and 0.335 gives 33.
    const int pct = static_cast<int>(get_num(p, "at", 0, 0, 1) * 100);
    out.push_back(fmt("%d.  %s (%d%% LP) — %s", n++, ::tr(get_str(p, "name", "", 64)), pct,
                      ::tr(get_str(p, "text", "", 200))));
  }
  return out;
}

std::string BossScreen::prize_line(const Record& boss, int64_t kills) {
  if (kills > 0)
    return ::tr("Derrotado") + fmt(" ×%d  ·  ", kills) + ::tr("Repetir") +
           fmt(": +%d DP", Bosses::reward_dp(boss));
  // Reached with no kills yet: the card is named for the first victory alone, and the repeat line
  // above leaves it out. An empty id skips the lookup, and an id without card data also ends as
  // "—".
  const std::string id = Bosses::reward_card(boss);
  const CardData* c = id.empty() ? nullptr : CardDB::get().get_card(id);
  return ::tr("Primera victoria") + fmt(": +%d DP · %s: %s", Bosses::reward_dp(boss), ::tr("Carta"),
                                        c ? c->card_name() : std::string("—"));
}

int BossScreen::entry_selection(const Record& result) {
  const int n = boss_count();
  if (n == 0) return 0;
  if (result.is_object() && !result.empty()) {
    // The clamp keeps an index outside the list usable: -1 would select the first boss.
    int i = std::clamp(Bosses::index_of(get_str(result, "id", "", 32)), 0, n - 1);
    // Moves on after a win if there is a next boss and it is open. With five bosses, a win at
    // index 1 goes to 2, a win at 4 stays at 4, and a loss stays where it was.
    if (get_bool(result, "won", false) && i + 1 < n && Bosses::unlocked(id_at(i + 1))) ++i;
    return i;
  }
  // No early exit: the highest open index wins, even if a locked boss sits below it. With 0, 1 and
  // 2 open the result is 2, and with none open it is 0.
  int last = 0;
  for (int i = 0; i < n; ++i)
    if (Bosses::unlocked(id_at(i))) last = i;
  return last;
}

BossScreen::BossScreen(Node* parent) : ModeScreen(parent) {}

void BossScreen::ready() {
  Record result = Record::object();
  if (Game* g = Game::get()) {
    result = g->bosses_after.is_object() ? g->bosses_after : Record::object();
    // The result is used up here, so a later entry without a new duel falls back to the last
    // unlocked boss.
    g->bosses_after = Record::object();
  }
  // Set before the base class's ready(), because build() and _right() both read _selected.
  _selected = entry_selection(result);
  ModeScreen::ready();
}

void BossScreen::build() {
  // Emptied first because the loop below appends: leftover entries would break the match between
  // button index and boss index.
  _buttons.clear();
  _fight = nullptr;
  _content = begin_panels(::tr("MODO JEFE"));
  PanelContainer* panel = glow_panel(_content, UI::GOLD, 0.18f);
  panel->set_custom_minimum_size(QSizeF(400, 0));
  BoxContainer* list = UI::column(panel, 8);
  UI::label(list, ::tr("JEFES") + fmt("   %d / %d", Bosses::defeated_count(), boss_count()), 22,
            UI::TEXT_DIM, true);
  for (int i = 0; i < boss_count(); ++i) {
    const std::string id = id_at(i);
    const std::string caption = boss_caption(::tr(get_str(boss_at(i), "name", "?", 64)),
                                             Bosses::unlocked(id), Bosses::kills(id));
    Button* b = UI::menu_button(caption, 22);
    b->set_text(LockMark::place(b, caption));
    b->set_toggle_mode(true);
    b->set_pressed(i == _selected);
    // Focus already selects the boss, so a press on the focused button finds i == _selected and
    // goes to the fight. The other branch serves a press that arrives while another boss is still
    // selected.
    connect(b, &Control::focus_entered, this, [this, i] { select(i); });
    connect(b, &Button::pressed, this, [this, i] {
      if (i == _selected)
        fight();
      else
        select(i);
    });
    list->add_child(b);
    _buttons.push_back(b);
  }
  filler(list);
  add_deck_button(list, 20, 8);
  add_column_back(list, 22, 8);
  UI::guard_all(_content);
  // _right() guards its own panel, so it can run after guard_all() here and by itself in select().
  _detail = _right();
  add_hint_row(::tr(HINT), false);
  if (Control* f = refocus_target()) f->grab_focus_deferred();
}

Control* BossScreen::_right() {
  const Record& boss = boss_at(std::clamp(_selected, 0, std::max(0, boss_count() - 1)));
  const std::string id = get_str(boss, "id", "", 32);
  const bool open = Bosses::unlocked(id);
  const Color color = open ? record_color(boss, UI::GOLD) : LOCKED_COLOR;
  const std::string name = get_str(boss, "name", "?", 64);
  PanelContainer* panel = glow_panel(nullptr, color, 0.25f);
  panel->set_h_size_flags(SIZE_EXPAND_FILL);
  BoxContainer* list = UI::column(panel, 10);
  BoxContainer* head = UI::row(list, 16);
  auto* portrait = new Portrait(color, open ? Utf8::upper(Utf8::cut(::tr(name), 1)) : "?",
                                open ? "portrait_boss_" + id : "", head);
  portrait->set_custom_minimum_size(QSizeF(110, 110));
  BoxContainer* lines = UI::column(head, 4);
  lines->set_h_size_flags(SIZE_EXPAND_FILL);
  UI::label(lines, open ? ::tr(name) : "???", 36, UI::GOLD_LIGHT, true);
  UI::label(lines, open ? ::tr(get_str(boss, "title", "", 64)) : ::tr("Jefe bloqueado"), 20,
            color.lightened(0.3f));
  // LP and difficulty are shown for a locked boss too; its name, title, portrait and phases are
  // held back.
  UI::label(lines,
            fmt("LP: %d     %s: %s", get_int(boss, "lp", 8000, 0, 1000000), ::tr("Dificultad"),
                stars(get_num(boss, "skill", 0.5, 0, 1))),
            20, UI::TEXT);
  if (!open) {
    UI::label(list, ::tr(LOCKED), 20, UI::TEXT_DIM)->set_wrap(true);
  } else {
    UI::label(list, ::tr(get_str(boss, "desc", "", 400)), 18, UI::TEXT_DIM)->set_wrap(true);
    UI::label(list, ::tr("FASES"), 18, UI::TEXT_DIM, true);
    const auto phases = phase_lines(boss);
    for (size_t i = 0; i < phases.size(); ++i)
      UI::label(list, phases[i], 18, i == 0 ? UI::TEXT : color.lightened(0.4f))->set_wrap(true);
    UI::label(list, prize_line(boss, Bosses::kills(id)), 17, UI::GOLD_LIGHT)->set_wrap(true);
    filler(list);
    // Created for an unlocked boss alone, so fight_button() is null while a locked one is
    // selected.
    _fight = UI::menu_button(::tr("ENFRENTAR"), 26);
    connect(_fight, &Button::pressed, this, [this] { fight(); });
    list->add_child(_fight);
  }
  // The wrapper, not the panel, is the child of _content, so it is what select() must later
  // remove.
  Control* g = UI::guard(panel);
  _content->add_child(g);
  return g;
}

Control* BossScreen::refocus_target() {
  return _selected >= 0 && _selected < static_cast<int>(_buttons.size()) ? _buttons[_selected]
                                                                         : back_button();
}

void BossScreen::select(int index) {
  // Leaving early on the current index keeps a repeated focus event from replaying the sound and
  // rebuilding the panel.
  if (index == _selected || index < 0 || index >= boss_count()) return;
  _selected = index;
  sfx("move");
  for (size_t i = 0; i < _buttons.size(); ++i)
    _buttons[i]->set_pressed(static_cast<int>(i) == index);
  // The old button belongs to the panel about to go, and a locked boss brings no new one, so the
  // pointer must not outlive it.
  _fight = nullptr;
  if (_detail) {
    // Detached before the new panel is added, so the two do not share the row while the old one
    // waits to be freed.
    _content->remove_child(_detail);
    _detail->queue_free();
  }
  _detail = _right();
}

void BossScreen::fight() {
  const std::string id = id_at(_selected);
  // Needed although a locked boss has no fight button: pressing its selected entry in the list
  // also leads here.
  if (!Bosses::unlocked(id)) {
    refuse(::tr(LOCKED));
    return;
  }
  if (deck_refused()) return;
  // Without a rival pool the boss would be a free duel the mode never records.
  const Record rival = Bosses::rival(id);
  if (rival.empty()) {
    refuse(::tr(NO_RIVALS));
    return;
  }
  start_duel(rival);
}
