/*
 * Draws the style box over the control's whole rectangle and passes on its overdraw.
 */
#include "engine/ui/panel.h"

#include "engine/ui/canvas.h"

Panel::Panel(Node* parent) : Control(parent) {}

void Panel::draw(Canvas& c) { style("panel").draw(c, rect()); }

float Panel::overdraw() const { return style("panel").overdraw(); }
