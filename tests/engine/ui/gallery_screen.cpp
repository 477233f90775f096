/*
 * Builds one screen that shows the engine's controls side by side in many of their states. The
 * constructor lays out a backdrop, a title and a grid of titled sections; a control joins the tree
 * by being given its parent when it is created. Some states do not come from construction: hover,
 * focus, a scrolled view and an open popup. For these the constructor keeps pointers to the
 * controls, or a name in the case of the scroll view, and show_states() applies them afterwards,
 * so it has to be called on a finished gallery.
 */
#include "tests/engine/ui/gallery_screen.h"

#include <QImage>
#include <QPainter>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/check_box.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/item_list.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/option_button.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/popup_menu.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/slider.h"
#include "engine/ui/spin_box.h"
#include "engine/ui/texture_rect.h"

namespace {

// Draws the picture that the icon, list and texture samples share, so no image file is needed. The
// opaque gradient covers the whole image, which matters because a new QImage starts with undefined
// pixels.
QImage sample_picture() {
  QImage img(96, 64, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  QLinearGradient g(0, 0, 96, 64);
  g.setColorAt(0, QColor(40, 30, 120));
  g.setColorAt(1, QColor(220, 170, 60));
  p.fillRect(img.rect(), g);
  // An alpha of 200 out of 255 lets some of the gradient show through the disc.
  p.setBrush(QColor(255, 255, 255, 200));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(48, 32), 18, 18);
  return img;
}

// Makes a small, dimmed label for notes between the samples, so that they stand apart from the
// section titles.
Label* caption(Node* parent, const std::string& text) {
  auto* l = new Label(text, parent);
  l->set_font_size_override(13);
  l->set_color_override("font_color", Color(0.6f, 0.6f, 0.7f));
  return l;
}

// A titled section panel holding a column.
BoxContainer* section(Node* parent, const std::string& title) {
  // The panel expands both ways to fill its grid cell. Callers get the inner column back, not the
  // panel, so what they add lands below the title.
  auto* panel = new PanelContainer(parent);
  panel->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  panel->set_v_size_flags(Control::SIZE_EXPAND_FILL);
  auto* col = new BoxContainer(true, panel);
  col->set_separation(6);
  auto* t = new Label(title, col);
  t->set_font_size_override(16);
  t->set_color_override("font_color", Color::hex(0xf3da85));
  return col;
}

}  // namespace

GalleryScreen::GalleryScreen() {
  set_name("gallery");
  set_anchors_preset(Preset::FullRect);
  // Created before the other children so that they are drawn over it. It ignores the mouse because
  // it is just a backdrop.
  auto* bg = new ColorRect(Color(0.05f, 0.05f, 0.08f), this);
  bg->set_anchors_preset(Preset::FullRect);
  bg->set_mouse_filter(MouseFilter::Ignore);
  auto* margin = new MarginContainer(this);
  margin->set_anchors_preset(Preset::FullRect);
  margin->set_margin_all(16);
  auto* outer = new BoxContainer(true, margin);
  outer->set_separation(10);
  // Accented letters and symbols in one line show whether the font, or its fallback, has these
  // glyphs.
  auto* title = new Label("Galería de controles  ★ ♥ ✦ ✓ ◆ → −", outer);
  title->set_font_size_override(30);
  title->set_outline(4, Color(0.2f, 0.1f, 0.3f));
  title->set_shadow(QPointF(2, 3));
  // Four columns, so the eight sections below fill two rows in the order they are created. The
  // grid takes the height left under the title.
  auto* grid = new GridContainer(4, outer);
  grid->set_v_size_flags(SIZE_EXPAND_FILL);
  grid->set_constant_override("h_separation", 10);
  grid->set_constant_override("v_separation", 10);

  BoxContainer* buttons = section(grid, "Botones");
  new Button("Normal", buttons);
  // Looks like a normal button until show_states() marks it as hovered.
  _hover = new Button("Encima", buttons);
  auto* pressed = new Button("Pulsado", buttons);
  // A toggle button can stay pressed with no pointer holding it down, which lets the pressed look
  // be shown.
  pressed->set_toggle_mode(true);
  pressed->set_pressed(true);
  auto* disabled = new Button("Desactivado", buttons);
  disabled->set_disabled(true);
  _focus = new Button("Con foco", buttons);
  auto* flat = new Button("Plano", buttons);
  flat->set_flat(true);
  auto* icon = new Button("Con icono", buttons);
  // 24 by 16 keeps the 3:2 shape of the 96 by 64 picture; scaled() would otherwise distort it.
  icon->set_icon(sample_picture().scaled(24, 16));

  BoxContainer* toggles = section(grid, "Casillas y opciones");
  new CheckBox("Apagada", toggles);
  auto* on = new CheckBox("Encendida", toggles);
  on->set_pressed(true);
  auto* sw = new CheckBox("Interruptor", toggles);
  // The same class as the check boxes above, with another look.
  sw->set_switch_style(true);
  sw->set_pressed(true);
  auto* opt = new OptionButton(toggles);
  for (const char* s : {"Baja", "Media", "Alta"}) opt->add_item(s);
  opt->select(2);
  auto* spin = new SpinBox(toggles);
  // Steps of 30 give 0, 30, 60, 90 and 120, so the value 60 set next falls on a step.
  spin->set_range(0, 120, 30);
  spin->set_value(60);
  spin->set_suffix("fps");
  auto* slider = new Slider(toggles);
  slider->set_range(0, 100, 1);
  slider->set_value(70);
  auto* bar = new ProgressBar(toggles);
  bar->set_value(42);

  BoxContainer* text = section(grid, "Texto");
  auto* edit = new LineEdit("Texto escrito", text);
  edit->set_h_size_flags(SIZE_EXPAND_FILL);
  // Left empty so that the placeholder is visible.
  auto* empty = new LineEdit("", text);
  empty->set_placeholder("Nombre del mazo…");
  auto* secret = new LineEdit("clave", text);
  secret->set_secret(true);
  auto* wrapped = new Label("Una etiqueta larga que se ajusta en varias líneas y se corta tras la tercera línea de texto.", text);
  wrapped->set_wrap(true);
  // The text is long on purpose: if it fits into three lines, the cut is no longer shown.
  wrapped->set_max_lines(3);
  wrapped->set_font_size_override(14);
  auto* reveal = new Label("Revelado letra a letra", text);
  // The first ten characters are "Revelado l", so the text stops inside the second word.
  reveal->set_visible_characters(10);
  auto* rich = new RichTextLabel("[b]Negrita[/b], [i]cursiva[/i] y [color=#e05050]color[/color].", text);
  rich->set_fit_content(true);

  BoxContainer* lists = section(grid, "Listas");
  auto* list = new ItemList(lists);
  // Asks for a height alone; a width of 0 leaves the width to the column.
  list->set_custom_minimum_size(QSizeF(0, 150));
  // Just the second row has a picture and the others pass an empty image, so rows with and without
  // an icon can be compared.
  for (int i = 1; i <= 12; ++i) list->add_item("Elemento " + std::to_string(i), i == 2 ? sample_picture() : QImage());
  // Rows are counted from 0 and their names from 1: row 3 is "Elemento 4", and the selected row 1
  // is "Elemento 2", the one with the picture.
  list->set_item_disabled(3, true);
  list->select(1);
  caption(lists, "Menú emergente abierto:");
  // Has no parent, so the column does not lay it out; show_states() opens it at a position of its
  // own.
  _popup = new PopupMenu();
  for (const char* s : {"Equipar", "Vender", "Detalles"}) _popup->add_item(s);
  _popup->add_separator();
  _popup->add_item("No disponible", -1, true);

  BoxContainer* boxes = section(grid, "Contenedores: fila, columna, rejilla");
  auto* row = new BoxContainer(false, boxes);
  for (int i = 0; i < 4; ++i) {
    // Hues 0, 0.25, 0.5 and 0.75 keep the four boxes easy to tell apart.
    auto* c = new ColorRect(Color::from_hsv(i / 4.0f, 0.6f, 0.8f), row);
    c->set_custom_minimum_size(QSizeF(24, 24));
    // The last box takes the width that the three 24 pixel boxes leave, which shows how expanding
    // works in a row.
    if (i == 3) c->set_h_size_flags(SIZE_EXPAND_FILL);
  }
  auto* small_grid = new GridContainer(3, boxes);
  for (int i = 0; i < 6; ++i) {
    // Six cells in three columns make two rows; saturation rises from 0.3 to 0.8, so the picture
    // shows the order in which the cells are filled.
    auto* c = new ColorRect(Color::from_hsv(0.6f, 0.3f + i * 0.1f, 0.7f), small_grid);
    c->set_custom_minimum_size(QSizeF(40, 16));
  }
  auto* flow = new FlowContainer(boxes);
  // The buttons have different widths, and their number is what makes the flow break into a new
  // line.
  for (const char* s : {"flujo", "que", "salta", "de", "línea", "al", "llenarse"}) {
    auto* b = new Button(s, flow);
    b->set_font_size_override(12);
  }

  BoxContainer* more = section(grid, "Margen, centro, desplazamiento");
  auto* m = new MarginContainer(more);
  // Eight pixels on each side of a box 20 high make this container at least 36 high.
  m->set_margin_all(8);
  auto* mr = new ColorRect(Color(0.3f, 0.5f, 0.3f), m);
  mr->set_custom_minimum_size(QSizeF(0, 20));
  auto* cc = new CenterContainer(more);
  // Ten pixels taller than the 30 pixel box inside, so centring leaves 5 above and 5 below at the
  // minimum height.
  cc->set_custom_minimum_size(QSizeF(0, 40));
  auto* dot = new ColorRect(Color(0.8f, 0.4f, 0.2f), cc);
  dot->set_custom_minimum_size(QSizeF(30, 30));
  auto* scroll = new ScrollContainer(more);
  // Lower than the ten lines it holds, so there is something to scroll; show_states() depends on
  // that.
  scroll->set_custom_minimum_size(QSizeF(0, 90));
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  auto* scroll_col = new BoxContainer(true, scroll);
  for (int i = 1; i <= 10; ++i) new Label("Línea desplazable " + std::to_string(i), scroll_col);
  // show_states() looks the view up by this name, so the two strings must match.
  scroll->set_name("scroll");

  BoxContainer* pics = section(grid, "Imágenes y paneles");
  auto* tex = new TextureRect(sample_picture(), pics);
  tex->set_custom_minimum_size(QSizeF(0, 60));
  // This picture and the next are the same, so the difference between them comes from the stretch
  // mode and the height.
  tex->set_stretch(TextureRect::Stretch::KeepAspect);
  auto* cover = new TextureRect(sample_picture(), pics);
  cover->set_custom_minimum_size(QSizeF(0, 40));
  cover->set_stretch(TextureRect::Stretch::KeepAspectCovered);
  auto* plain = new Panel(pics);
  plain->set_custom_minimum_size(QSizeF(0, 30));

  BoxContainer* styles = section(grid, "Cajas de estilo");
  auto* glow = new PanelContainer(styles);
  StyleBox gs = StyleBox::flat(Color(0.1f, 0.08f, 0.2f), Color::hex(0xd4af37), 2, 6, 12);
  // The border's gold at half opacity, which makes the shadow look like a glow.
  gs.set_shadow(Color::hex(0xd4af37, 0.5f), 12);
  glow->set_style_override("panel", gs);
  new Label("Sombra y brillo", glow);
  auto* rounded = new PanelContainer(styles);
  StyleBox rs = StyleBox::flat(Color(0.15f, 0.3f, 0.35f), Color(0.5f, 0.8f, 0.9f), 0, 0, 10);
  // Setting one border and two opposite corners by field gives a box whose sides and corners
  // differ.
  rs.border_bottom = 4;
  rs.radius_tl = rs.radius_br = 14;
  rounded->set_style_override("panel", rs);
  new Label("Bordes distintos", rounded);
  auto* tinted = new Button("Tinte 2,2,2", styles);
  tinted->set_modulate(Color(1.6f, 1.6f, 1.6f));
}

// Applies the states that need an existing tree. It moves neither the pointer nor real input: the
// states are set directly on the controls.
void GalleryScreen::show_states() {
  _hover->set_hovered(true);
  // If no scroll container has that name the step is skipped without an error, and the picture
  // then shows the list unscrolled.
  if (auto* sc = dynamic_cast<ScrollContainer*>(find("scroll"))) sc->set_scroll_v(40);
  // Brings the layout up to date before the popup is opened and the focus is set.
  Control::flush_layout();
  // The position is fixed and not taken from the caption it belongs to, so moving the list section
  // means changing these numbers too.
  _popup->popup(QPointF(980, 560), 140);
  _popup->set_highlighted(1);
  _focus->grab_focus();
}
