/*
 * Draws one textured or shaded quad with raw GL calls in the middle of a QPainter's work. A draw
 * builds the fragment source from the caller's body, fetches or compiles the program for the
 * current context, maps the rectangle to clip space, optionally copies the framebuffer, then sets
 * uniforms and blending and draws a strip. Programs and screen textures sit in two static maps
 * keyed by context, and both are cleared when that context goes away. All GL work must stay
 * between beginNativePainting and endNativePainting.
 */
#include "engine/ui/gl_quad.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QPaintEngine>
#include <QPointer>
#include <map>

namespace {

// Positions arrive already in clip space, so no matrix is applied here.
const char* VERTEX = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
varying vec2 v_uv;
void main() {
  v_uv = a_uv;
  gl_Position = vec4(a_pos, 0.0, 1.0);
}
)";

// Holds a program or the reason there is none. Failures are kept too, so a broken source is not
// compiled again in every frame. The QPointer turns null when the context deletes the program.
struct Compiled {
  QPointer<QOpenGLShaderProgram> program;
  std::string error;
};

std::map<std::pair<QOpenGLContext*, std::string>, Compiled>& programs() {
  static std::map<std::pair<QOpenGLContext*, std::string>, Compiled> m;
  return m;
}

std::map<QOpenGLContext*, GLuint>& screen_textures() {
  static std::map<QOpenGLContext*, GLuint> m;
  return m;
}

Compiled& program_for(QOpenGLContext* ctx, const std::string& source) {
  auto key = std::make_pair(ctx, source);
  auto& all = programs();
  auto it = all.find(key);
  // An entry with neither program nor error has lost its program and falls through to a new
  // compile.
  if (it != all.end() && (it->second.program || !it->second.error.empty())) return it->second;
  Compiled c;
  // The program belongs to the context and dies with it.
  auto* prog = new QOpenGLShaderProgram(ctx);
  if (!prog->addShaderFromSourceCode(QOpenGLShader::Vertex, VERTEX) ||
      !prog->addShaderFromSourceCode(QOpenGLShader::Fragment, QString::fromStdString(source))) {
    c.error = prog->log().toStdString();
    if (c.error.empty()) c.error = "shader did not compile";
    delete prog;
  } else {
    // Locations take effect at link time, so they are bound before link(); draw() relies on 0 for
    // positions and 1 for uv.
    prog->bindAttributeLocation("a_pos", 0);
    prog->bindAttributeLocation("a_uv", 1);
    if (!prog->link()) {
      c.error = prog->log().toStdString();
      if (c.error.empty()) c.error = "shader did not link";
      delete prog;
    } else {
      c.program = prog;
    }
  }
  if (c.program || !c.error.empty()) {
    // A later context may get the same address, so entries left behind would be taken for its own.
    // draw() asks for the program before it makes a screen texture, so this hook is in place for
    // the texture entry too.
    QObject::connect(ctx, &QOpenGLContext::aboutToBeDestroyed, [ctx] {
      std::erase_if(programs(), [ctx](const auto& e) { return e.first.first == ctx; });
      screen_textures().erase(ctx);
    });
  }
  // The returned reference stays valid while other programs are added, as std::map does not move
  // its elements.
  return all[key] = c;
}

}  // namespace

bool GlQuad::is_gl(QPainter* p) {
  return p && p->paintEngine() && p->paintEngine()->type() == QPaintEngine::OpenGL2 && QOpenGLContext::currentContext();
}

// The common uniforms come before the body so that shade() can use them. Names passed in floats or
// vecs are not declared here: the body must declare them itself. u_screen and screen_uv() exist
// only when screen is set.
std::string GlQuad::fragment_source(const std::string& body, bool screen) {
  std::string s =
      "#ifdef GL_ES\nprecision mediump float;\n#endif\n"
      "varying vec2 v_uv;\nuniform float u_time;\nuniform float u_phase;\nuniform float u_alpha;\n"
      "uniform vec2 u_size;\nuniform vec2 u_viewport;\n";
  if (screen) s += "uniform sampler2D u_screen;\nvec2 screen_uv() { return gl_FragCoord.xy / u_viewport; }\n";
  s += body;
  s += "\nvoid main() {\n  vec4 c = shade(v_uv);\n  gl_FragColor = vec4(c.rgb, c.a * u_alpha);\n}\n";
  return s;
}

std::string GlQuad::draw(QPainter* p, const QRectF& rect, const Params& params) {
  if (!is_gl(p)) return "not an OpenGL painter";
  // Raw GL ignores the painter's transform and opacity, so both are read here and applied by hand
  // below.
  const QTransform dt = p->deviceTransform();
  const qreal opacity = p->opacity();
  p->beginNativePainting();
  QOpenGLContext* ctx = QOpenGLContext::currentContext();
  QOpenGLFunctions* f = ctx->functions();
  Compiled& c = program_for(ctx, fragment_source(params.body, params.screen));
  if (!c.program) {
    // Every exit after beginNativePainting has to hand the state back to the painter.
    p->endNativePainting();
    return c.error;
  }
  GLint vp[4];
  f->glGetIntegerv(GL_VIEWPORT, vp);
  const float vw = static_cast<float>(vp[2]), vh = static_cast<float>(vp[3]);
  // Strip order: the first three corners make one triangle and the last three the other. The uv
  // pairs follow the same order, with (0, 0) at the top left.
  const QPointF corners[4] = {dt.map(rect.topLeft()), dt.map(rect.topRight()), dt.map(rect.bottomLeft()),
                              dt.map(rect.bottomRight())};
  GLfloat pos[8], uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
  // Device pixels become clip coordinates with y turned upwards. In a 1280×720 viewport the point
  // (320, 180) gives x = 640 / 1280 - 1 = -0.5 and y = 1 - 360 / 720 = 0.5.
  for (int i = 0; i < 4; ++i) {
    pos[2 * i] = static_cast<GLfloat>(2 * corners[i].x() / vw - 1);
    pos[2 * i + 1] = static_cast<GLfloat>(1 - 2 * corners[i].y() / vh);
  }
  if (params.screen) {
    GLuint& tex = screen_textures()[ctx];
    // A new map entry starts at 0, which GL never hands out as a texture name, so one texture is
    // made per context and then reused.
    if (!tex) f->glGenTextures(1, &tex);
    f->glActiveTexture(GL_TEXTURE0);
    f->glBindTexture(GL_TEXTURE_2D, tex);
    // The default minifying filter expects mipmaps, which this texture lacks; without this line it
    // would be incomplete and could not be sampled.
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Copies what has been painted so far, before the quad covers it. The storage is defined anew
    // each time, so a changed viewport size needs no extra handling.
    f->glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, vp[0], vp[1], vp[2], vp[3], 0);
  }
  QOpenGLShaderProgram* prog = c.program;
  prog->bind();
  prog->setUniformValue("u_time", params.time);
  prog->setUniformValue("u_phase", params.phase);
  prog->setUniformValue("u_alpha", static_cast<GLfloat>(params.alpha * opacity));
  prog->setUniformValue("u_size", QVector2D(static_cast<float>(rect.width()), static_cast<float>(rect.height())));
  prog->setUniformValue("u_viewport", QVector2D(vw, vh));
  // The sampler takes a texture unit number, not a texture name: 0 matches GL_TEXTURE0 above.
  if (params.screen) prog->setUniformValue("u_screen", 0);
  for (const auto& [name, v] : params.floats) prog->setUniformValue(name.c_str(), v);
  for (const auto& [name, v] : params.vecs) prog->setUniformValue(name.c_str(), QVector4D(v.r, v.g, v.b, v.a));
  // With a buffer bound, the attribute pointers would be read as offsets into it; pos and uv are
  // plain arrays that must live until glDrawArrays.
  f->glBindBuffer(GL_ARRAY_BUFFER, 0);
  f->glEnable(GL_BLEND);
  // Additive drawing only brightens. Otherwise alpha has its own factors so that an opaque target
  // stays opaque: source alpha 0.5 over 1 gives 0.5 + 0.5 = 1, while the colour factors would give
  // 0.25 + 0.5 = 0.75.
  if (params.additive) f->glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  else f->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  prog->enableAttributeArray(0);
  prog->enableAttributeArray(1);
  prog->setAttributeArray(0, pos, 2);
  prog->setAttributeArray(1, uv, 2);
  f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  prog->disableAttributeArray(0);
  prog->disableAttributeArray(1);
  prog->release();
  p->endNativePainting();
  return "";
}
