// The GLSL of the live mat's six modes, over the shared prelude of LiveShaders. Positions are
// pixels of the layer (u_sz_w × u_sz_h, 744 × 720 until pushed), y down.
#include "render/mat_live.h"

namespace {

// Work starts in shade(): it turns uv into layer pixels, lets one mode paint and clamps the alpha.
// A size under 1 in either direction falls back to 744 × 720, which covers the time before
// MatLive::_push_size has set the two uniforms; their names must match the ones used there. Adding
// speed * t to p.y moves a motif up, as with the lava sparks; subtracting it moves it down, as
// with snow and rain. The sea has 26 lines, 28 px apart around y = 18 to 718, so below about 727
// only its light net remains.
const char* MAT = R"(
uniform float u_sz_w;
uniform float u_sz_h;
vec2 mat_px(vec2 uv) {
  vec2 s = vec2(u_sz_w, u_sz_h);
  if (s.x < 1.0 || s.y < 1.0) s = vec2(744.0, 720.0);
  return uv * s;
}
vec4 nebula(vec2 p, float t) {
  float n1 = noise((p + vec2(4.0 * t, -4.0 * t)) / 170.0);
  float n2 = noise((p - vec2(2.0 * t, 0.0)) / 65.0 + 17.0);
  float d = 0.6 * n1 + 0.4 * n2;
  float a = 0.55 * d * d;
  vec3 col = mix(vec3(0.3, 0.1, 0.65), vec3(0.1, 0.45, 0.95), noise(p / 250.0 + 31.0));
  vec2 cell = floor(p / 14.0);
  float h = hash(cell);
  float star = step(0.93, h) * fade(0.0, 4.0, length(p - (cell + 0.5) * 14.0));
  float tw = 0.5 + 0.5 * sin(t * TAU / 2.9 + h * 60.0);
  star *= tw * tw * tw;
  return vec4(mix(col, vec3(1.0), star), max(a, star));
}
vec4 lava(vec2 p, float t) {
  float f1 = noise((p + vec2(4.0 * t, 4.0 * t)) / 85.0);
  float f2 = noise((p - vec2(1.5 * t, 0.0)) / 50.0 + 13.0);
  float crack = max(fade(0.0, 0.035, abs(f1 - 0.5)), 0.7 * fade(0.0, 0.025, abs(f2 - 0.5)));
  float pulse = 0.75 + 0.25 * sin(t * TAU / 4.2 + p.x / 120.0);
  vec3 col = mix(vec3(1.0, 0.35, 0.05), vec3(1.0, 0.85, 0.4), crack);
  float a = 0.6 * crack * pulse;
  for (int i = 0; i < 2; i++) {
    float fi = float(i);
    float size = mix(22.0, 38.0, fi);
    float speed = mix(11.0, 30.0, fi);
    vec2 g = vec2(p.x / size, (p.y + speed * t) / size);
    vec2 cell = floor(g) + vec2(fi * 31.0, 0.0);
    float h = hash(cell);
    vec2 f = fract(g) - vec2(0.15 + 0.7 * hash(cell + 5.3), 0.5);
    float e = step(h, 0.3) * fade(0.0, 1.0 / 7.0, length(f)) * 0.8;
    if (e > a) { col = vec3(1.0, 0.7, 0.2); a = e; }
  }
  return vec4(col, a);
}
vec4 sea(vec2 p, float t) {
  float a = 0.0;
  for (int i = 0; i < 26; i++) {
    float fi = float(i);
    float y = 18.0 + 28.0 * fi + 7.0 * sin(TAU * (p.x + 48.0 * t) / 250.0 + fi * 0.9);
    float line = fade(0.4, 1.4, abs(p.y - y));
    a = max(a, line * (0.14 + 0.06 * sin(t * TAU / 6.3 + fi)));
  }
  float c1 = noise((p + vec2(11.0 * t, 11.0 * t)) / 36.0);
  float c2 = noise((p - vec2(11.0 * t, 11.0 * t)) / 36.0 + 5.0);
  float net = pow(max(1.0 - abs(c1 - c2) / 0.45, 0.0), 8.0);
  float ca = 0.28 * net;
  vec3 col = mix(vec3(0.6, 0.95, 1.0), vec3(0.8, 1.0, 1.0), ca / (a + ca + 0.0001));
  return vec4(col, min(1.0, a + ca));
}
vec4 snow(vec2 p, float t) {
  float a = 0.0;
  for (int i = 0; i < 3; i++) {
    float fi = float(i);
    float size = 16.0 + 14.0 * fi;
    float speed = fi < 0.5 ? 9.0 : (fi < 1.5 ? 27.0 : 55.0);
    float dot_r = 0.17 + 0.03 * fi;
    float op = 0.85 - 0.18 * fi;
    vec2 g = vec2(p.x / size + 0.3 * sin(t * TAU / 9.0 + fi * 2.0), (p.y - speed * t) / size);
    vec2 cell = floor(g) + vec2(fi * 19.0, 0.0);
    float h = hash(cell);
    vec2 at = vec2(0.2 + 0.6 * hash(cell + 1.7), 0.2 + 0.6 * hash(cell + 3.1));
    a = max(a, step(h, 0.35) * fade(0.0, dot_r, length(fract(g) - at)) * op);
  }
  return vec4(0.92, 0.97, 1.0, a);
}
vec4 rain(vec2 p, float t) {
  float sx = p.x + 0.12 * p.y;
  float column = floor(sx / 9.0);
  float on = step(hash(vec2(column, 3.3)), 0.45);
  float speed = 140.0 * (1.4 + hash(vec2(column, 8.1)));
  float y = mod(p.y - speed * t + 140.0 * hash(vec2(column, 1.1)), 140.0);
  float len = 140.0 / 3.0;
  float streak = ramp(0.0, 8.0, y) * fade(len - 8.0, len, y);
  float across = fade(0.0, 0.3, abs(fract(sx / 9.0) - 0.5));
  float a = 0.4 * on * streak * across;
  vec2 rc = floor(p / 70.0);
  vec2 rp = (rc + vec2(0.25 + 0.5 * hash(rc + 4.4), 0.25 + 0.5 * hash(rc + 6.6))) * 70.0;
  float ph = fract(t / 2.2 + hash(rc + 8.8));
  vec2 d = p - rp;
  d.y *= 2.2;
  float ring = fade(0.2, 0.8, abs(length(d) - 24.0 * ph));
  float r = step(hash(rc + 2.2), 0.55) * ring * 0.5 * (1.0 - ph);
  return vec4(0.65, 0.78, 1.0, max(a, r));
}
vec4 grid(vec2 p, float t) {
  vec2 g = mod(p, 48.0);
  float lx = fade(0.2, 1.2, min(g.x, 48.0 - g.x));
  float ly = fade(0.2, 1.2, min(g.y, 48.0 - g.y));
  float lines = 0.12 * max(lx, ly);
  float row = floor(p.y / 48.0 + 0.5);
  float col = floor(p.x / 48.0 + 0.5);
  float sr = 100.0 + 100.0 * hash(vec2(row, 4.1));
  float sc = 100.0 + 100.0 * hash(vec2(col, 9.3));
  float pr = pow(max(sin((p.x - sr * t) / 50.0 + TAU * hash(vec2(row, 1.7))), 0.0), 14.0) * ly;
  float pc = pow(max(sin((p.y + sc * t) / 50.0 + TAU * hash(vec2(col, 2.3))), 0.0), 14.0) * lx;
  float sum = pr + pc;
  vec3 c = mix(vec3(0.15, 0.7, 1.0), vec3(1.0, 0.3, 0.9), clamp(sum - 0.6, 0.0, 1.0));
  return vec4(c, clamp(max(lines, 0.8 * sum), 0.0, 1.0));
}
vec4 shade(vec2 uv) {
  vec2 p = mat_px(uv);
  float t = clock();
  vec4 c;
  if (mode_is(0.0) > 0.5) c = nebula(p, t);
  else if (mode_is(1.0) > 0.5) c = lava(p, t);
  else if (mode_is(2.0) > 0.5) c = sea(p, t);
  else if (mode_is(3.0) > 0.5) c = snow(p, t);
  else if (mode_is(4.0) > 0.5) c = rain(p, t);
  else c = grid(p, t);
  return vec4(c.rgb, clamp(c.a, 0.0, 1.0));
}
)";

}  // namespace

// The text is copied on the first call into a function-local static that lives until the program
// ends, so callers may keep the reference. C++ runs that construction once even if two threads
// arrive together. The helpers the text calls without defining, such as noise, hash, fade and
// clock, have to stand ahead of it in the assembled program, since GLSL needs a function declared
// before its use.
const std::string& MatLive::modes_glsl() {
  static const std::string s = MAT;
  return s;
}
