#include "app/start_screen.h"

#include <QCoreApplication>

#include "core/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"

// Inside a QObject class, tr() means QObject::tr; ::tr is the game's translation lookup.

StartScreen::StartScreen(Node* parent) : Control(parent) {
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  set_process_unhandled_input(true);
}

void StartScreen::ready() {
  auto* column = new BoxContainer(true, this);
  column->set_alignment(BoxContainer::Align::Center);
  column->set_separation(18);
  column->set_anchors_preset(Preset::FullRect);
  Label* title = UI::label("ORVANDE", 96, UI::GOLD, true);
  title->set_alignment(Qt::AlignHCenter);
  title->set_outline(8, Color(0, 0, 0, 0.85f));
  column->add_child(title);
  Label* line = UI::label(::tr("Duelos de cartas con su propio servidor"), 28, UI::TEXT);
  line->set_alignment(Qt::AlignHCenter);
  column->add_child(line);
  Label* note = UI::label(::tr("Esta versión aún no tiene menús ni duelos en pantalla."), 20,
                          UI::TEXT_DIM);
  note->set_alignment(Qt::AlignHCenter);
  column->add_child(note);
  Label* hint = UI::label(::tr("Esc: salir"), 18, UI::TEXT_DIM);
  hint->set_alignment(Qt::AlignHCenter);
  column->add_child(hint);
}

bool StartScreen::unhandled_input(const InputEvent& ev) {
  Stage* s = stage();
  if (s && s->input_map().is_action_pressed(ev, "ui_cancel")) {
    QCoreApplication::quit();
    return true;
  }
  return false;
}
