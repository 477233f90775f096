#pragma once
// MatLive: the animated surface of a live duel mat, a white rectangle that ignores the mouse
// and carries the live mat shader (LiveShaders' Mat family, six modes: nebula, lava, sea,
// snow, rain and any other value the neon grid). It lies exactly over the area where the
// still mat is drawn (MatArt::draw_mat). The shader measures its patterns in pixels of the
// layer (`sz`, pushed on every resize and after a new material), so a wider layer shows more
// of the pattern rather than a stretched one. The layer starts hidden and shows itself only
// when set_mat names a live mat, animated shine is on (Gfx::shine_ok, read only there) and
// the program can run (a GL stage); on the raster viewport, and once its program turns out
// not to compile, it stays hidden and running_changed() tells the owner to draw the mat's
// fallback pattern. One material per shown id: setting the same live mat again keeps the
// material and its phase.
#include <QSizeF>
#include <string>

#include "engine/ui/shader_rect.h"
#include "render/live_shaders.h"

class MatLive : public ShaderRect {
  Q_OBJECT
 public:
  explicit MatLive(Node* parent = nullptr);
  /// Shows the live animation of a mat, or hides the layer (static or unknown mats).
  void set_mat(const std::string& id);
  /// The mat shown ("" while hidden).
  const std::string& shown_id() const { return _shown; }
  /// The current material (meaningful while a mat is shown).
  const LiveShaders::Material& material() const { return _material; }
  /// The size pushed to the shader (0 × 0 before the first material).
  QSizeF sz() const { return _sz; }
  /// True when the layer is shown and its program runs, so the mat leaves its pattern out.
  bool live_running() const;
  /// The GLSL of the six modes (without the shared prelude).
  static const std::string& modes_glsl();

  void process(double dt) override;
  std::string theme_class() const override { return "MatLive"; }

 signals:
  /// live_running() changed (the owner redraws its still mat).
  void running_changed(bool on);

 protected:
  void size_changed() override;

 private:
  void _push_size();
  void _set_shown(bool on);

  std::string _shown;
  LiveShaders::Material _material;
  QSizeF _sz{0, 0};
  bool _has_material = false;
  bool _was_running = false;
};
