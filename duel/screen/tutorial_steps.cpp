/*
 * Holds the fixed script of the practice duel and decides when a step that waits for the player is
 * done. The table pairs a step with a Test value, and holds() answers that test from the current
 * duel state, reading side 0 as the learner. It keeps no progress of its own, so it can be asked
 * repeatedly. The turn number backs up the tests on the learner's actions: once the moment for an
 * action has gone by, its step passes anyway.
 */
#include "duel/screen/tutorial_steps.h"

#include <algorithm>

#include "duel/rules/duel_state.h"

const std::vector<TutorialSteps::Step>& TutorialSteps::all() {
  using T = Test;
  using M = Mark;
  // Built on the first call and kept until the program ends, so references to steps stay valid.
  // Values follow the order of Step's fields: title, body, act, test, mark, area, last. The area
  // is left empty where the mark is not Area.
  static const std::vector<Step> steps = {
      {"¡Bienvenido!",
       "Este es un duelo de práctica contra el Instructor. En este recuadro te iré diciendo qué "
       "hacer en cada momento, y puedes salir del tutorial cuando quieras.",
       false,
       T::None,
       M::None,
       {},
       false},
      {"El campo",
       "Arriba juega el Instructor y abajo juegas tú. Los dos empezáis con 8000 LP y quien "
       "llega a 0 pierde. Las filas del centro son para los monstruos; las de fuera, para las "
       "mágicas y las trampas.",
       false, T::None, M::Area, BOARD_AREA, false},
      {"Tu mano",
       "Estas son tus cartas. Muévete entre ellas con Flechas o con el ratón: a la izquierda "
       "verás la carta entera, con su nivel y su efecto.",
       false, T::None, M::Area, HAND_AREA, false},
      {"Invoca un monstruo",
       "Elige un monstruo de tu mano, pulsa Enter (o haz clic en él) y toma «INVOCAR». Solo "
       "hay una Invocación Normal por turno, y los monstruos de nivel 1 a 4 no piden tributos.",
       true, T::MonsterSet, M::Area, HAND_AREA, false},
      {"Coloca una carta",
       "Ahora elige una mágica o una trampa y colócala boca abajo. Las trampas se activan "
       "solas cuando se cumple su condición; las mágicas se activan desde la mano en tu turno.",
       true, T::SpellTrapSet, M::Area, HAND_AREA, false},
      {"Termina el turno",
       "En el primer turno del duelo nadie puede atacar. Pulsa «FIN DEL TURNO» para pasarle "
       "el turno al Instructor.",
       true,
       T::TurnPassed,
       M::EndButton,
       {},
       false},
      {"Turno del Instructor",
       "Observa al Instructor: invocará, colocará cartas y puede que ataque. La lección sigue "
       "en tu próximo turno.",
       true,
       T::MyNextTurn,
       M::None,
       {},
       false},
      {"A la Fase de Batalla",
       "Ahora sí puedes atacar. Pulsa «A LA BATALLA» (o su tecla) para pasar de la Fase "
       "Principal a la Fase de Batalla.",
       true,
       T::Battle,
       M::PhaseButton,
       {},
       false},
      {"¡Ataca!",
       "Elige uno de tus monstruos y después su objetivo; si el Instructor no tiene monstruos, "
       "ataca directamente. Gana el de más ATK y la diferencia se resta de los LP.",
       true, T::Attacked, M::Area, ATTACK_AREA, false},
      {"¡Lo lograste!",
       "Ya sabes invocar, colocar, terminar el turno y atacar. Te quedan los tributos de los "
       "monstruos grandes, las cadenas de trampas, la fusión y el ritual: todo está explicado "
       "en «CÓMO JUGAR».",
       false,
       T::None,
       M::None,
       {},
       true},
  };
  return steps;
}

bool TutorialSteps::holds(Test t, const DuelState& d, bool attack_seen) {
  const Half& me = d.sides[0];
  // True when at least one slot of the row is occupied.
  auto any = [](const auto& row) {
    return std::any_of(row.begin(), row.end(), [](CardRef c) { return c != NO_CARD; });
  };
  switch (t) {
    case Test::MonsterSet:
      // A learner who ends turn 1 without summoning would otherwise be stuck here: from turn 2 on
      // the step passes with an empty row.
      return any(me.monsters) || d.turn >= 2;
    case Test::SpellTrapSet:
      // A field card has its own slot outside the spell row, so it is tested separately.
      return any(me.spells) || me.field != NO_CARD || d.turn >= 2;
    case Test::TurnPassed:
      return d.turn >= 2;
    case Test::MyNextTurn:
      // Turn number and turn player are not enough: the phase must have reached MAIN1, so the
      // lesson does not move on during the earlier phases. The comparison relies on the order of
      // the Phase values.
      return d.turn >= 3 && d.turn_player == 0 && d.phase >= Phase::MAIN1;
    case Test::Battle:
      // An attack already seen proves the Battle Phase was entered, even if it has ended since.
      // Turn 4 means the learner's turn 3 is over, so waiting longer would be pointless.
      return d.phase == Phase::BATTLE || attack_seen || d.turn >= 4;
    case Test::Attacked:
      // Being in the Battle Phase is not enough here; ending turn 3 without attacking also lets
      // the step pass.
      return attack_seen || d.turn >= 4;
    case Test::None:
      break;
  }
  return false;
}
