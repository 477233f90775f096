#pragma once
// SceneWipe: the drawing of the scene-change wipe over the whole stage. At progress p from
// 0 (open) to 1 (closed) the screen stays uncovered inside a diamond around its centre
// (horizontal distances count 1.6 times the vertical ones) that shrinks with p; outside it
// the cover is dark violet, with a thin golden rim along the border. Nothing is drawn
// while p is below 0.001. On the GL viewport a fragment program draws it with its soft
// border; on the raster viewport the same shape is drawn as polygons with a drawn rim.
#include "engine/ui/node.h"

class ShaderRect;

class SceneWipe : public Node {
  Q_OBJECT
 public:
  explicit SceneWipe(Node* parent = nullptr);
  /// Sets the progress 0..1 and redraws.
  void set_progress(double p);
  double progress() const { return _progress; }
  /// Half-width and half-height in pixels of the uncovered diamond at a progress.
  static QPointF window_half_size(double p);
  void draw(Canvas& c) override;
  /// The fragment program of the GL drawing.
  static const char* SHADER;

 private:
  double _progress = 0;
  ShaderRect* _shader = nullptr;
};
