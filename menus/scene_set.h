#pragma once
// The painters of the menu scenes, one per scene (MenuScene picks them by entry id). Each
// draws its layers from back to front with a ScenePainter; the gradient and the frame are
// MenuScene's.
class ScenePainter;

namespace scene_set {
void swords(ScenePainter& p);
void calendar(ScenePainter& p);
void book(ScenePainter& p);
void skull_flames(ScenePainter& p);
void cup_wreath(ScenePainter& p);
void boss(ScenePainter& p);
void mountains(ScenePainter& p);
void bracket(ScenePainter& p);
void card_fan(ScenePainter& p, bool draft);
void pack(ScenePainter& p);
void binder(ScenePainter& p);
void painting(ScenePainter& p);
void gears(ScenePainter& p);
void door(ScenePainter& p);
}  // namespace scene_set
