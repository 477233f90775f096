/*
 * Shows a tutorial one page at a time, with _page choosing the title and body pair from the
 * TUTORIAL table. The constructor builds the labels and buttons and ends with _show; afterwards go
 * changes _page and calls _show again, which refills title, body and counter together. Closing and
 * practising are only emitted as signals, so the owner of the widget decides what follows.
 */
#include "menus/how_to_play.h"

#include <algorithm>

#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/main_menu.h"

// The entries are untranslated and go through tr each time they are shown. Their order matters:
// page_text fills key names into index 1, so the turn page must stay second. PAGES must not exceed
// the number of entries, because the table is indexed without a range check.
const std::vector<std::pair<std::string, std::string>>& HowToPlay::TUTORIAL() {
  static const std::vector<std::pair<std::string, std::string>> t = {
      {"OBJETIVO",
       "Cada duelista empieza con 8000 LP. Ganas cuando dejas a tu rival en 0 LP o cuando le toca "
       "robar y su mazo ya no tiene cartas.\nEn la mano caben como mucho 6 cartas: quien roba y se "
       "pasa de ese número descarta hasta quedarse con 6. Usa Flechas para elegir y Enter para "
       "aceptar."},
      {"EL TURNO",
       "Cada turno recorre sus fases en orden: robo, fase principal 1, batalla, fase principal 2 y "
       "final. Pulsa %s para pasar a la fase siguiente y %s para terminar el turno.\nQuien empieza "
       "el duelo no puede atacar en su primer turno: aprovéchalo para preparar tu campo."},
      {"INVOCAR MONSTRUOS",
       "Tienes una invocación normal por turno. Los monstruos de nivel 1 a 4 no piden tributo; los "
       "de nivel 5 y 6 piden uno, y los de nivel 7 o más, dos.\nAl invocarlo decides cómo queda: "
       "boca arriba en posición de ataque o boca abajo en posición de defensa."},
      {"BATALLA",
       "En la fase de batalla, cada monstruo en posición de ataque puede atacar a un monstruo "
       "rival, o directamente al rival cuando este no tiene monstruos.\nAtaque contra ataque: el "
       "más débil se destruye y su dueño pierde la diferencia en LP. Contra un monstruo en "
       "defensa, "
       "un ataque mayor que su defensa lo destruye."},
      {"MAGIAS Y TRAMPAS",
       "Las magias se activan en tu propio turno. Las trampas se colocan boca abajo y se activan "
       "cuando se cumple su condición, también en el turno del rival.\nLas activaciones forman una "
       "cadena, y la última carta añadida es la primera en resolverse."},
      {"FUSIÓN Y RITUAL",
       "Fusión: la magia de fusión adecuada, con los materiales que nombra en tu mano o en tu "
       "campo, invoca al monstruo de fusión.\nRitual: una magia de ritual y, como tributo, "
       "monstruos con nivel suficiente invocan al monstruo de ritual."},
      {"TIENDA Y EDITOR",
       "Los DP se ganan en los duelos y se gastan en la tienda en sobres; cuanto más rara es una "
       "carta, más espectacular es su aparición.\nLas cartas salen de los sobres de la tienda, la "
       "colección te las enseña todas y en el editor de mazos armas tus mazos. Esc te devuelve al "
       "menú."},
  };
  return t;
}

// A page out of range shows the nearest existing one. Without a Game the translated text comes
// back as it is, with the %s marks of the turn page still in it.
std::string HowToPlay::page_text(int page) {
  page = std::clamp(page, 0, PAGES - 1);
  Game* g = Game::get();
  std::string text = ::tr(TUTORIAL()[page].second);
  if (!g) return text;
  text = g->hint(text);
  // This page alone has placeholders, two of them, and a translation must keep both in the same
  // order: next phase, then end of turn. Filling them after hint means the key names are not run
  // through hint themselves.
  if (page == 1) text = fmt(text, g->key_name("duel_phase"), g->key_name("duel_end"));
  return text;
}

HowToPlay::HowToPlay(Node* parent) : BoxContainer(true, parent) {
  set_separation(12);
  set_custom_minimum_size(QSizeF(560, 0));
  _title = UI::label("", 26, UI::GOLD_LIGHT, true);
  add_child(_title);
  _body = UI::label("", 20, UI::TEXT);
  _body->set_wrap(true);
  // The minimum height stops a shorter page from pulling the counter and buttons upwards.
  _body->set_custom_minimum_size(QSizeF(560, 190));
  add_child(_body);
  _counter = UI::label("", 16, UI::TEXT_DIM);
  _counter->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  add_child(_counter);
  auto* row = new BoxContainer(false, this);
  row->set_separation(10);
  _prev = MainMenu::make_modal_button("◄");
  _close = MainMenu::make_modal_button(::tr("CERRAR"));
  _next = MainMenu::make_modal_button("►");
  for (Button* b : {_prev, _close, _next}) {
    b->set_h_size_flags(SIZE_EXPAND_FILL);
    row->add_child(b);
  }
  _practice = MainMenu::make_modal_button(::tr("PRACTICAR"));
  add_child(_practice);
  connect(_prev, &Button::pressed, this, [this] { go(-1); });
  connect(_next, &Button::pressed, this, [this] { go(1); });
  connect(_close, &Button::pressed, this, [this] { emit close_requested(); });
  connect(_practice, &Button::pressed, this, [this] { emit practice_requested(); });
  // The labels were created empty, so this first call has to come after all three exist.
  _show();
}

// Pages stop at both ends instead of wrapping: a step of -1 on page 0 stays there, though the
// sound still plays.
void HowToPlay::go(int step) {
  _page = std::clamp(_page + step, 0, PAGES - 1);
  if (Game* g = Game::get()) g->play_sfx("move");
  _show();
}

void HowToPlay::_show() {
  _title->set_text(::tr(TUTORIAL()[_page].first));
  _body->set_text(page_text(_page));
  // _page counts from 0, so the first page reads 1.
  _counter->set_text(fmt("%d / %d", _page + 1, PAGES));
}
