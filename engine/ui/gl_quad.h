#pragma once
// GlQuad: draws a quad through a fragment program inside QPainter's native GL painting
// (ShaderRect and the stage's post-process pass). Programs are compiled once per source
// text and GL context; a copy of the framebuffer can be bound as the screen texture.
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <map>
#include <string>

#include "engine/ui/color.h"

class GlQuad {
 public:
  struct Params {
    std::string body;          // defines vec4 shade(vec2 uv)
    std::map<std::string, float> floats;
    std::map<std::string, Color> vecs;
    float time = 0, phase = 0, alpha = 1;
    bool additive = false;
    bool screen = false;       // bind a copy of the framebuffer as u_screen
  };
  /// True when the painter paints through OpenGL.
  static bool is_gl(QPainter* p);
  /// Draws rect (local coordinates of the painter) with the program; "" or the reason.
  static std::string draw(QPainter* p, const QRectF& rect, const Params& params);
  /// The full fragment source for a body (what draw() compiles).
  static std::string fragment_source(const std::string& body, bool screen);
};
