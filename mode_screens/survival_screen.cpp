/*
 * Shows the current survival run and starts its duels, keeping the run itself in Survival and only
 * widget pointers and the returned result here. build() reads that state afresh each time, filling
 * the left panel from the run and the right one from preview_rival(). The first build also takes
 * Game::survival_after, which decides whether the run-over modal opens. press_main() checks
 * everything first, starts a run if needed and only then asks for the rival, because the rival is
 * derived from the run.
 */
#include "survival_screen.h"

#include <algorithm>

#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "kit/shell_modal.h"
#include "kit/ui_style.h"
#include "modes/mode_host.h"
#include "modes/survival.h"

namespace {
constexpr const char* HINT = "Flechas: mover     Enter: elegir     Esc: volver";

// Returns the label so that callers can chain a minimum width, which gives the wrapped text a
// width to break at.
Label* wrapped(Node* parent, const std::string& text, int size, Color color) {
  Label* l = UI::label(text, size, color);
  l->set_wrap(true);
  parent->add_child(l);
  return l;
}
}  // namespace

std::string SurvivalScreen::hearts(int64_t lives) {
  // The clamp bounds the string: a negative count shows only empty hearts and a huge one stops at
  // 99. With 3 starting lives, 1 gives one filled and two empty hearts, and 5 gives five filled,
  // as the second loop does not run.
  lives = std::clamp<int64_t>(lives, 0, 99);
  std::string s;
  for (int64_t i = 0; i < lives; ++i) s += "♥ ";
  for (int64_t i = lives; i < Survival::LIVES; ++i) s += "♡ ";
  return s;
}

// The rival is worked out from the run's round and seed on each call rather than cached, so the
// panel and press_main() ask with the same inputs as long as the run is unchanged. The seed may be
// any 64-bit value, negative ones included.
Record SurvivalScreen::preview_rival() {
  const Record run = Survival::run();
  if (run.empty()) return Record::object();
  return Survival::rival(get_int(run, "round", 1, 1, INT64_MAX),
                         get_int(run, "seed", 1, INT64_MIN, INT64_MAX));
}

SurvivalScreen::SurvivalScreen(Node* parent) : ModeScreen(parent) {}

void SurvivalScreen::build() {
  // build() runs again after a run is abandoned, so the duel's result is taken on the first pass
  // only. Emptying the Game field keeps a later visit from seeing the same result again.
  if (!_entered) {
    _entered = true;
    if (Game* g = Game::get()) {
      _taken = g->survival_after;
      g->survival_after = Record::object();
    }
  }
  BoxContainer* content = begin_panels(::tr("MODO SUPERVIVENCIA"));
  _left(content);
  _right(content);
  end_panels(content, ::tr(HINT));
  _main->grab_focus_deferred();
  if (get_bool(_taken, "over", false)) {
    // _taken is emptied before the modal opens, so a rebuild does not announce the same run end
    // twice; the copy keeps the record for the call.
    const Record result = _taken;
    _taken = Record::object();
    _run_over(result);
  }
}

void SurvivalScreen::_left(BoxContainer* content) {
  PanelContainer* panel = glow_panel(content, UI::GOLD, 0.2f);
  panel->set_custom_minimum_size(QSizeF(450, 0));
  _left_panel = panel;
  BoxContainer* body = UI::column(panel, 10);
  const Record run = Survival::run();
  const Record& s = ModeHost::get().section(ModeSection::SURVIVAL);
  // An empty record means no run. This one flag picks the texts, the main button's caption and
  // whether the abandon button exists.
  const bool active = !run.empty();
  if (active) {
    UI::label(body, fmt("%s %d", ::tr("RONDA"), get_int(run, "round", 1, 1, INT64_MAX)), 40,
              UI::GOLD_LIGHT, true);
    UI::label(body, hearts(get_int(run, "lives", Survival::LIVES, 0, 99)), 34, HEART);
    UI::label(body,
              ::tr("Victorias en la racha") + fmt(": %d", get_int(run, "wins", 0, 0, INT64_MAX)),
              20, UI::TEXT);
  } else {
    UI::label(body, ::tr("Sin racha en curso"), 28, UI::TEXT_DIM, true);
    wrapped(
        body,
        trf("Empieza una racha con %d vidas. Cada derrota cuesta una; cada 5 rondas hay un jefe "
            "con premio.",
            Survival::LIVES),
        18, UI::TEXT_DIM)
        ->set_custom_minimum_size(QSizeF(410, 0));
    const Record last = get_obj(s, "last");
    if (!last.empty())
      UI::label(body, trf("Última racha: ronda %d", get_int(last, "round", 0, 0, INT64_MAX)), 20,
                UI::TEXT);
  }
  const int64_t best = Survival::best();
  // A best of 0 means no record yet and is shown as a dash.
  UI::label(body, ::tr("Récord") + ": " + (best > 0 ? std::to_string(best) : std::string("—")), 24,
            UI::GOLD, true);
  UI::label(body, ::tr("Rachas jugadas") + fmt(": %d", get_int(s, "runs", 0, 0, INT64_MAX)), 18,
            UI::TEXT_DIM);
  filler(body);
  _main = UI::menu_button(::tr(active ? "CONTINUAR RACHA" : "NUEVA RACHA"), 22, 10);
  connect(_main, &Button::pressed, this, [this] { press_main(); });
  body->add_child(_main);
  // Reset on each build, because the pointer would otherwise still name the button of the previous
  // panel when no run is left.
  _abandon = nullptr;
  if (active) {
    _abandon = UI::menu_button(::tr("ABANDONAR RACHA"), 18, 8);
    connect(_abandon, &Button::pressed, this, [this] { ask_abandon(); });
    body->add_child(_abandon);
  }
  add_deck_button(body, 18, 8, "accept");
  add_column_back(body, 18, 8);
}

void SurvivalScreen::_right(BoxContainer* content) {
  const Record rival = preview_rival();
  const Color col = record_color(rival, UI::GOLD);
  PanelContainer* panel = glow_panel(content, col, 0.25f);
  panel->set_h_size_flags(SIZE_EXPAND_FILL);
  _right_panel = panel;
  BoxContainer* body = UI::column(panel, 10);
  // Empty when there is no run, and also when a run exists but no rival could be made for it. Both
  // cases show the rules and return before anything reads the rival's fields.
  if (rival.empty()) {
    UI::label(body, ::tr("PRÓXIMO RIVAL"), 22, UI::TEXT_DIM, true);
    wrapped(body,
            ::tr("Aparecerá al empezar la racha. Cuanto más avances, más fuertes y más listos "
                 "serán."),
            22, UI::TEXT)
        ->set_custom_minimum_size(QSizeF(560, 0));
    for (const char* line : {"• Premio de DP en cada victoria (sube con la ronda).",
                             "• Cada 5 rondas: jefe con más LP, carta nueva y +1 vida.",
                             "• Tu récord se guarda aunque pierdas la racha."})
      wrapped(body, ::tr(line), 20, UI::TEXT_DIM)->set_custom_minimum_size(QSizeF(560, 0));
    return;
  }
  const int64_t round = get_int(Survival::run(), "round", 1, 1, INT64_MAX);
  // The boss test uses the run's round, the same number preview_rival() passes on, so the heading
  // and the prize line agree with the rival on the card.
  const bool boss = Survival::is_boss(round);
  std::string head = ::tr("PRÓXIMO RIVAL");
  if (boss) head += "   ★ " + ::tr("JEFE");
  UI::label(body, head, 22, boss ? UI::GOLD_LIGHT : UI::TEXT_DIM, true);
  BoxContainer* info = rival_card(
      body, rival, col, "portrait_surv_" + get_str(rival, "theme", "", 32), 150, 34);
  UI::label(info, fmt("+%d DP", get_int(rival, "reward_win", 0, 0, 999999)), 24, UI::GOLD);
  if (boss) UI::label(info, ::tr("Premio de jefe: carta nueva y +1 vida"), 18, UI::GOLD_LIGHT);
  filler(body);
  UI::label(body, trf("Siguientes: ronda %d en adelante son más duras.", round + 1), 18,
            UI::TEXT_DIM);
}

void SurvivalScreen::press_main() {
  if (modal()) return;
  // The deck and the rival pool are checked before Survival::start(), so a refusal does not leave
  // a new run behind.
  if (deck_refused()) return;
  // A missing or damaged pool would give an empty record, which the duel would play as a
  // free duel the run never records: refuse before anything starts.
  if (Survival::themes() == 0 || (Survival::active() && preview_rival().empty())) {
    refuse(::tr(NO_RIVALS));
    return;
  }
  // The run has to exist before preview_rival() is called, since without one it returns an empty
  // record. A run in progress is continued with its stored round and seed.
  if (!Survival::active()) Survival::start();
  start_duel(preview_rival());
}

// Makes the frame and wrapped text shared by both modals. The caller adds its own buttons and then
// passes the result to open_modal().
ShellModal* SurvivalScreen::_dialog(const std::string& title, const std::string& body) {
  auto* m = new ShellModal(title, ShellModal::Look::Firm);
  m->column()->set_custom_minimum_size(QSizeF(560, 0));
  Label* text = UI::label(body, 22, UI::TEXT);
  text->set_wrap(true);
  text->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  text->set_custom_minimum_size(QSizeF(560, 0));
  m->column()->add_child(text);
  return m;
}

void SurvivalScreen::_run_over(const Record& result) {
  (void)result;
  // The figures come from the "last" record in the saved section, not from the result handed over
  // by the duel, which only triggers the modal.
  const Record last = get_obj(ModeHost::get().section(ModeSection::SURVIVAL), "last");
  ShellModal* m =
      _dialog(::tr("FIN DE LA RACHA"),
              trf("Llegaste a la ronda %d con %d victorias.",
                  get_int(last, "round", 0, 0, INT64_MAX), get_int(last, "wins", 0, 0, INT64_MAX)) +
                  "\n" + ::tr("Récord") + fmt(": %d", Survival::best()));
  Button* ok = m->add_button(::tr("ACEPTAR"));
  connect(ok, &Button::pressed, this, [this] { close_modal(); });
  open_modal(m);
}

void SurvivalScreen::ask_abandon() {
  // Does nothing over an open modal, so two dialogs cannot stack, or when there is no run to drop.
  if (modal() || !Survival::active()) return;
  sfx("accept");
  ShellModal* m = _dialog(::tr("¿ABANDONAR LA RACHA?"),
                          ::tr("Perderás el avance de esta racha (tu récord se conserva)."));
  Button* keep = m->add_button(::tr("CANCELAR"));
  connect(keep, &Button::pressed, this, [this] { close_modal(); });
  Button* drop = m->add_button(::tr("ABANDONAR"));
  connect(drop, &Button::pressed, this, [this] {
    // The run is dropped before build(), because both panels read it there. By now _entered is set
    // and _taken is empty, so the rebuild shows the invitation to a new run without a run-over
    // modal.
    Survival::abandon();
    close_modal(false);
    sfx("accept");
    build();
  });
  open_modal(m);
}

Control* SurvivalScreen::refocus_target() {
  // _left() replaces this pointer on each build, so focus returns to the button now on screen.
  return _main;
}
