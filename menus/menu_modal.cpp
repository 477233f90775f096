#include "menus/menu_modal.h"

#include "kit/juice.h"
#include "kit/ui_style.h"
#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "engine/ui/tween.h"

Control* MenuModal::open(Node* parent, const std::string& title, Control* body) {
  auto* modal = new Control(parent);
  modal->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  modal->set_z(20);
  modal->set_mouse_filter(Control::MouseFilter::Ignore);
  auto* dim = new ColorRect(Color(0, 0, 0, 0.6f), modal);
  dim->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  dim->set_mouse_filter(Control::MouseFilter::Stop);
  auto* centre = new CenterContainer(modal);
  centre->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  centre->set_mouse_filter(Control::MouseFilter::Ignore);
  auto* panel = new PanelContainer(centre);
  panel->set_style_override("panel", UI::glow_box(Color(0.06f, 0.05f, 0.13f, 0.97f), UI::GOLD,
                                                  UI::GOLD.with_alpha(0.25f)));
  auto* column = new BoxContainer(true, panel);
  column->set_separation(18);
  column->set_custom_minimum_size(QSizeF(420, 0));
  Label* heading = UI::label(title, 32, UI::GOLD, true);
  heading->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  column->add_child(heading);
  column->add_child(body);
  modal->set_alpha(0);
  auto fade = Tween::create(modal);
  fade->alpha(modal, 1.0, 0.15);
  Juice::pop_in(panel, 0, 0.9, 0.25);
  return modal;
}
