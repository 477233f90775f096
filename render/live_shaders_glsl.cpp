// The GLSL of the four live shader families. Every family is one fixed text (prelude + its
// modes), so the stage compiles it once per GL context whatever the mode or phase.
#include "render/live_shaders.h"
#include "render/mat_live.h"

namespace {

// Sine hash per cell, value noise, soft ramps, the rainbow, the material's clock and the
// card measures (design pixels, distance to the nearest edge, laps around the card).
const char* PRELUDE = R"(
uniform float u_mode;
uniform vec4 u_tint;
const float TAU = 6.2831853;
float clock() { return u_time + 10.0 * u_phase; }
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 w = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), w.x),
             mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), w.x), w.y);
}
float ramp(float a, float b, float x) { return smoothstep(a, b, x); }
float fade(float a, float b, float x) { return 1.0 - smoothstep(a, b, x); }
vec3 rainbow(float k) { return 0.5 + 0.5 * cos(TAU * (k + vec3(0.0, 0.3333, 0.6667))); }
vec2 design(vec2 uv) { return uv * vec2(300.0, 436.0); }
float edge_px(vec2 p) { return min(min(p.x, 300.0 - p.x), min(p.y, 436.0 - p.y)); }
float lap(vec2 p) {
  vec2 d = p - vec2(150.0, 218.0);
  return fract(atan(-d.y, -d.x) / TAU);
}
float mode_is(float m) { return step(abs(floor(u_mode + 0.5) - m), 0.1); }
)";

// shade() computes one look and then multiplies its alpha by a mask, so a new mode is kept off the
// disc and rim without extra code. The mask is 0 up to 72 px from the centre, full from 82 px, and
// 0 within 14 px of the edge. mode_is() rounds u_mode first, and whatever is not 0 to 4 ends in
// holo(). The holo band restarts every 5 s unseen: its centre runs from -0.3 to 1.9 with a half
// width of 0.2, while s on the card stays within 0 to 1.6. In glyphs() a head travels 800 px over
// a 436 px card, which leaves pauses between drops.
const char* SLEEVE = R"(
vec4 nebula(vec2 p, float t) {
  float n1 = noise((p + vec2(3.5 * t, -3.5 * t)) / 85.0);
  float n2 = noise((p - vec2(1.3 * t, 0.0)) / 33.0);
  float d = 0.6 * n1 + 0.4 * n2;
  vec3 col = mix(vec3(0.25, 0.1, 0.6), vec3(0.15, 0.4, 0.9), d);
  float a = 0.55 * d * d;
  vec2 cell = floor(p / 9.0);
  float h = hash(cell);
  float star = step(0.9, h) * fade(0.0, 3.5, length(p - (cell + 0.5) * 9.0));
  float tw = 0.5 + 0.5 * sin(t * TAU / 2.5 + h * 50.0);
  star *= tw * tw * tw;
  return vec4(mix(col, vec3(1.0), star), max(a, star));
}
vec4 sparks(vec2 p, float t) {
  float glow = 0.18 * ramp(300.0, 436.0, p.y) * (0.7 + 0.3 * sin(t * TAU / 2.1));
  vec3 col = vec3(1.0, 0.4, 0.05);
  float a = glow;
  for (int i = 0; i < 3; i++) {
    float fi = float(i);
    float size = 18.0 + 14.0 * fi;
    float speed = 0.55 + 0.3 * fi;
    vec2 g = p / size + vec2(0.0, t * speed);
    vec2 cell = floor(g) + vec2(fi * 17.0, 0.0);
    float h = hash(cell);
    float x0 = 0.25 + 0.5 * hash(cell + 3.7) + 0.125 * sin(t * TAU / 3.1 + h * 20.0);
    vec2 f = fract(g) - vec2(x0, 0.5);
    float s = step(h, 0.45) * fade(0.0, 1.0 / 6.0, length(f)) * (0.9 - 0.2 * fi);
    vec3 sc = mix(vec3(1.0, 0.85, 0.3), vec3(1.0, 0.35, 0.05), hash(cell + 9.1));
    if (s > a) { col = sc; a = s; }
  }
  if (a < 0.2) col = vec3(1.0, 0.4, 0.05);
  return vec4(col, a);
}
vec4 waves(vec2 p, float t) {
  float a = 0.0;
  for (int i = 0; i < 22; i++) {
    float fi = float(i);
    float y = 30.0 + 19.0 * fi + 6.0 * sin(TAU * (p.x + 27.0 * t) / 105.0 + fi * 0.7);
    float line = fade(1.0, 2.0, abs(p.y - y));
    a = max(a, line * (0.28 + 0.12 * sin(t * TAU / 6.3 + fi)));
  }
  return vec4(0.5, 0.9, 0.95, a);
}
vec4 glyphs(vec2 p, float t) {
  float col = floor(p.x / 12.0);
  float row = floor(p.y / 14.0);
  vec2 f = fract(p / vec2(12.0, 14.0));
  float inside = step(0.12, f.x) * step(f.x, 0.78) * step(0.15, f.y) * step(f.y, 0.8);
  float rate = 3.0 + 6.0 * hash(vec2(col, 1.3));
  float lit = step(hash(vec2(col * 13.0 + row, floor(t * rate))), 0.65);
  float speed = 60.0 + 120.0 * hash(vec2(col, 7.7));
  float head = mod(t * speed + 800.0 * hash(vec2(col, 2.9)), 800.0);
  float behind = head - p.y;
  float b = step(0.0, behind) * pow(max(1.0 - behind / 436.0, 0.0), 5.0);
  vec3 c = behind < 14.0 ? vec3(0.85, 1.0, 0.9) : vec3(0.1, 0.9, 0.35);
  return vec4(c, 0.9 * b * lit * inside);
}
vec4 aurora(vec2 p, float t) {
  float w1 = sin(TAU * p.x / 225.0 + 1.2 * t + 0.6 * sin(p.y / 60.0 + 0.5 * t));
  float w2 = sin(TAU * p.x / 330.0 - 0.8 * t);
  float curtain = ramp(0.1, 1.0, 0.5 + 0.5 * w1) * ramp(0.0, 1.0, 0.5 + 0.5 * w2);
  curtain *= ramp(0.0, 90.0, p.y) * fade(120.0, 430.0, p.y);
  vec3 c = mix(vec3(0.2, 1.0, 0.6), vec3(0.65, 0.3, 1.0), clamp((p.y - 60.0) / 300.0 + 0.25 * w2, 0.0, 1.0));
  return vec4(c, 0.85 * curtain);
}
vec4 holo(vec2 uv, vec2 p, float t) {
  float s = uv.x + 0.6 * uv.y;
  float c = -0.3 + 2.2 * fract(t / 5.0);
  float band = fade(0.0, 0.2, abs(s - c));
  float d1 = abs(fract((p.x + p.y) / 18.0) - 0.5);
  float d2 = abs(fract((p.x - p.y) / 18.0) - 0.5);
  float lattice = ramp(0.42, 0.5, max(d1, d2));
  vec3 col = rainbow(uv.x * 0.8 + uv.y * 0.4 + 0.05 * t);
  float a = 0.12 * lattice + 0.5 * band;
  vec2 cell = floor(p / 10.0);
  float h = hash(cell + 4.2);
  float sp = step(0.93, h) * fade(0.0, 4.0, length(p - (cell + 0.5) * 10.0));
  sp *= pow(max(sin(t * TAU / 2.1 + h * 40.0), 0.0), 6.0);
  return vec4(mix(col, vec3(1.0), sp), max(a, sp));
}
vec4 shade(vec2 uv) {
  vec2 p = design(uv);
  float t = clock();
  vec4 c;
  if (mode_is(0.0) > 0.5) c = nebula(p, t);
  else if (mode_is(1.0) > 0.5) c = sparks(p, t);
  else if (mode_is(2.0) > 0.5) c = waves(p, t);
  else if (mode_is(3.0) > 0.5) c = glyphs(p, t);
  else if (mode_is(4.0) > 0.5) c = aurora(p, t);
  else c = holo(uv, p, t);
  // Off the emblem disc and the outer rim: those stay as the still drawing has them.
  float mask = ramp(72.0, 82.0, length(p - vec2(150.0, 218.0))) * step(14.0, edge_px(p));
  return vec4(c.rgb, clamp(c.a, 0.0, 1.0) * mask);
}
)";

// Most looks need just d, the pixels to the nearest edge, and l, the lap around the card: 0 at the
// middle of the left side, 0.25 at the top, 0.5 at the right, 0.75 at the bottom. gold() measures
// the shorter way round, so l = 0.95 and a highlight at 0.05 are 0.1 apart. The final cut must be
// no tighter than the effect: smoke reaches at most 16 + 34 = 50 px, and bottom flames, up to 56
// px high with 0.2 of extra heat, about 67 px, hence 68 for fire. Mode 5 has no test of its own
// and lands in the final else.
const char* FRAME = R"(
vec4 aurora_band(float d, float l, float t) {
  float a = max(fade(5.0, 7.0, d), 0.35 * fade(0.0, 18.0, d));
  return vec4(rainbow(l - 0.18 * t), a);
}
vec4 plasma(float d, float l, float t) {
  float b = 0.5 + 0.5 * sin(t * TAU / 2.9);
  float w = 4.0 + 2.5 * b;
  float band = fade(w - 2.0, w, d);
  float glow = (0.25 + 0.3 * b) * fade(0.0, 24.0, d);
  vec3 col = mix(vec3(1.0, 0.25, 0.8), vec3(0.25, 0.95, 1.0), 0.5 + 0.5 * cos(TAU * (2.0 * l - 0.1 * t)));
  return vec4(mix(col, mix(col, vec3(1.0), 0.35), band), max(band, glow));
}
vec4 marquee(float d, float l, float t) {
  float q = l * 46.0;
  float k = floor(q);
  float lit = step(mod(k - floor(t * 0.07 * 46.0), 3.0), 0.5);
  float spot = fade(0.15, 0.35, abs(fract(q) - 0.5));
  float band = fade(5.0, 7.0, d);
  float bulb = lit * spot * fade(3.5, 6.0, d);
  float glow = 0.18 * lit * fade(0.0, 14.0, d);
  vec3 col = mix(vec3(0.62, 0.45, 0.1), vec3(1.0, 0.95, 0.6), max(bulb, lit * step(band, glow)));
  return vec4(col, max(band, glow));
}
vec4 gold(float d, float l, float t) {
  float dl = abs(fract(l - fract(0.28 * t) + 0.5) - 0.5);
  float g = fade(0.0, 0.14, dl);
  float band = fade(4.5, 6.0, d);
  float glow = (0.12 + 0.35 * g) * fade(0.0, 16.0, d);
  return vec4(mix(vec3(0.96, 0.78, 0.25), vec3(1.0, 0.98, 0.85), g), max(band, glow));
}
vec4 fire(vec2 p, float d, float t) {
  float line = fade(3.0, 4.5, d);
  float yb = 436.0 - p.y;
  float hb = 20.0 + 36.0 * noise(vec2(p.x / 20.0, t * 1.5));
  float nb = noise(vec2(p.x / 20.0, (yb - 87.0 * t) / 20.0));
  float heat = (1.0 - yb / hb) + 0.4 * (nb - 0.5);
  float xs = min(p.x, 300.0 - p.x);
  float side = step(150.0, p.x);
  float hs = 10.0 + 18.0 * noise(vec2(p.y / 20.0, t * 1.3 + side * 5.0));
  float ns = noise(vec2((xs + side * 40.0) / 20.0, (p.y + 87.0 * t) / 20.0));
  float heat_s = (1.0 - xs / hs) + 0.4 * (ns - 0.5);
  float fb = ramp(0.0, 0.3, heat);
  float fs = 0.9 * ramp(0.0, 0.3, heat_s);
  float flame = max(fb, fs);
  float h = max(heat, heat_s);
  vec3 col = mix(vec3(1.0, 0.25, 0.05), vec3(1.0, 0.95, 0.4), clamp(h * 1.3 - 0.2, 0.0, 1.0));
  if (flame < line) col = vec3(1.0, 0.5, 0.1);
  return vec4(col, max(flame, line));
}
vec4 electric(float d, float l, float t) {
  float jag = floor(t * 14.0);
  float q = l * 80.0;
  float seg = floor(q);
  float j = mix(hash(vec2(seg, jag)), hash(vec2(seg + 1.0, jag)), fract(q)) * 3.0;
  float inner = 2.0 + j;
  float band = fade(inner - 0.5, inner + 0.5, d);
  float flash = step(0.85, hash(vec2(floor(l * 6.0), jag * 1.7)));
  float glow = 0.22 * fade(0.0, 14.0, d);
  return vec4(mix(vec3(0.3, 0.7, 1.0), vec3(1.0), flash * step(glow, band)), max(band, glow));
}
vec4 comet(float d, float l, float t) {
  float dl = fract(l - fract(t / 4.5));
  float g = dl < 0.5 ? exp(-dl * 9.2) : 0.0;
  float headness = dl < 0.5 ? exp(-dl * 60.0) : 0.0;
  float band = fade(4.5, 6.5, d) * mix(0.28, 1.0, g);
  float glow = 0.5 * g * fade(0.0, 22.0, d);
  return vec4(mix(vec3(1.0, 0.45, 0.1), vec3(1.0, 0.97, 0.8), headness), max(band, glow));
}
vec4 smoke(vec2 p, float d, float t) {
  float n = 0.6 * noise((p + vec2(0.0, -20.0 * t)) / 29.0) + 0.4 * noise((p + vec2(3.0 * t, -14.0 * t)) / 12.0);
  float reach = 16.0 + 34.0 * n;
  float s = fade(0.35 * reach, reach, d);
  float line = fade(2.0, 3.0, d);
  vec3 col = mix(vec3(0.12, 0.0, 0.28), vec3(0.65, 0.28, 0.95), clamp(n * s + line, 0.0, 1.0));
  return vec4(col, max(0.92 * s, line));
}
vec4 prism(vec2 uv, vec2 p, float d, float t) {
  float band = 0.85 * fade(3.0, 4.5, d);
  vec3 col = mix(vec3(1.0), rainbow(uv.x + uv.y + 0.1 * t), 0.6);
  vec2 cell = floor(p / 11.0);
  vec2 centre = (cell + 0.5) * 11.0;
  float h = hash(cell + 2.3);
  float sp = step(edge_px(centre), 15.0) * step(h, 0.2) * fade(0.0, 5.5, length(p - centre));
  sp *= pow(max(sin(t * TAU / 1.6 + h * 30.0), 0.0), 5.0);
  return vec4(mix(col, vec3(1.0), sp), max(band, sp));
}
vec4 shade(vec2 uv) {
  vec2 p = design(uv);
  float d = edge_px(p);
  float t = clock();
  float l = lap(p);
  vec4 c;
  float reach = 50.0;
  if (mode_is(0.0) > 0.5) c = aurora_band(d, l, t);
  else if (mode_is(1.0) > 0.5) c = plasma(d, l, t);
  else if (mode_is(2.0) > 0.5) c = marquee(d, l, t);
  else if (mode_is(3.0) > 0.5) c = gold(d, l, t);
  else if (mode_is(4.0) > 0.5) { c = fire(p, d, t); reach = 68.0; }
  else if (mode_is(6.0) > 0.5) c = comet(d, l, t);
  else if (mode_is(7.0) > 0.5) c = smoke(p, d, t);
  else if (mode_is(8.0) > 0.5) c = prism(uv, p, d, t);
  else c = electric(d, l, t);
  // The card's picture and texts stay clear: nothing farther in than the effect's reach.
  return vec4(c.rgb, clamp(c.a, 0.0, 1.0) * step(d, reach));
}
)";

// Returns light to be added to the card: black changes nothing, and alpha stays 1. shade() works
// out the sweeping band once and each look mixes it in at its own strength. The band restarts
// every 2.6 s out of sight, its centre going from -0.4 to 1.4 with a half width of 0.17 while s
// covers -0.2 to 1.2. In sparkle(), share is the rough fraction of lit cells: 0.025 of 16 × 23 =
// 368 cells is about 9 dots. The salts differ so that the grids do not light matching cells.
// star_layer() also reads u_time directly, so its twinkling ignores the phase.
const char* FOIL = R"(
float sweep(vec2 uv, float t) {
  float s = uv.x + 0.4 * (uv.y - 0.5);
  float c = -0.4 + 1.8 * fract(t / 2.6);
  return fade(0.0, 0.17, abs(s - c));
}
// Twinkling dots in a share of the grid's cells; they keep the shared clock (no phase).
float sparkle(vec2 uv, vec2 grid, float share, float speed, float expo, float salt) {
  vec2 g = uv * grid;
  vec2 cell = floor(g);
  float h = hash(cell + salt);
  float on = step(1.0 - share, h);
  float dotv = fade(0.0, 0.45, length(fract(g) - 0.5));
  float tw = pow(0.5 + 0.5 * sin(u_time * speed + h * 100.0), expo);
  return on * dotv * tw;
}
vec3 ultra(vec2 uv, float t, float band) {
  vec3 rb = rainbow(0.7 * uv.x + 0.45 * uv.y + 0.12 * t);
  return rb * (0.07 + 0.42 * band) + vec3(0.8 * sparkle(uv, vec2(16.0, 23.0), 0.025, 3.2, 8.0, 0.0));
}
vec3 secret(vec2 uv, float t, float band) {
  float st = 0.5 + 0.5 * sin((uv.x + uv.y) * 22.0 - 1.6 * t);
  vec3 rb = rainbow(0.6 * uv.x + 0.3 * uv.y + 0.16 * t);
  return rb * (0.06 + 0.2 * st * st + 0.4 * band) + vec3(0.9 * sparkle(uv, vec2(22.0, 31.0), 0.035, 3.6, 8.0, 1.0));
}
vec3 gold_leaf(vec2 uv, float t, float band) {
  float w = 0.5 + 0.5 * sin((uv.x + uv.y) * 9.0 - 0.9 * t);
  vec3 leaf = mix(vec3(0.85, 0.52, 0.08), vec3(1.0, 0.88, 0.45), w) * (0.17 + 0.1 * w);
  return leaf + vec3(1.0, 0.95, 0.7) * 0.45 * band +
         vec3(1.0, 0.93, 0.6) * 0.9 * sparkle(uv, vec2(34.0, 48.0), 0.07, 4.2, 6.0, 2.0);
}
vec3 star_layer(vec2 uv, vec2 grid, float salt) {
  vec2 g = uv * grid;
  vec2 cell = floor(g);
  float h = hash(cell + salt);
  float h2 = hash(cell + salt + 5.5);
  float on = step(0.8, h);
  float soft = fade(0.0, 0.32, length(fract(g) - 0.5));
  float b = 0.35 + 0.65 * (0.5 + 0.5 * sin(u_time * (1.5 + 3.0 * h2) + h * 50.0));
  return rainbow(h * 3.0) * on * soft * b;
}
vec3 star(vec2 uv, float t, float band) {
  float yc = 0.5 + 0.25 * sin(uv.x * 4.0 + 0.6 * t);
  float ribbon = fade(0.0, 0.55, abs(uv.y - yc));
  vec3 light = vec3(0.06, 0.03, 0.14) + rainbow(uv.x * 0.8 + 0.1 * t) * 0.17 * ribbon * ribbon;
  light += star_layer(uv, vec2(18.0, 25.0), 3.0) + star_layer(uv, vec2(32.0, 45.0), 7.0);
  return light + vec3(1.0, 0.95, 0.85) * 0.4 * band;
}
vec4 shade(vec2 uv) {
  float t = clock();
  float band = sweep(uv, t);
  float m = clamp(floor(u_mode + 0.5), 2.0, 5.0);
  vec3 light;
  if (m < 2.5) light = ultra(uv, t, band);
  else if (m < 3.5) light = secret(uv, t, band);
  else if (m < 4.5) light = gold_leaf(uv, t, band);
  else light = star(uv, t, band);
  return vec4(max(light, vec3(0.0)), 1.0);
}
)";

// Distances here are fractions of the overlay, not design pixels, so border(uv, 0.08) is wider in
// pixels along the longer side. The ray counts in eclipse() and solar(), 16 and 12, must stay
// whole numbers, or the rays would break where atan jumps from π to -π. lightning() strikes about
// every 3 s: the number of the cycle seeds the bolt's place, which holds still during a strike,
// and the flash is over after 0.22 of the cycle, about 0.67 s. cosmic() takes no tint. The final
// max() stops negative sums from darkening the card.
const char* VARIANT = R"(
float border(vec2 uv, float w) {
  float e = min(min(uv.x, 1.0 - uv.x), min(uv.y, 1.0 - uv.y));
  return fade(0.0, w, e);
}
float cell_dot(vec2 uv, vec2 grid, float thr, float radius, float salt, out float h) {
  vec2 g = uv * grid;
  vec2 cell = floor(g);
  h = hash(cell + salt);
  return step(thr, h) * fade(0.0, radius, length(fract(g) - 0.5));
}
vec3 embers(vec2 uv, float t, vec3 tint) {
  vec3 light = tint * border(uv, 0.08) * 0.55 * (0.65 + 0.35 * sin(2.2 * t));
  for (int i = 0; i < 2; i++) {
    float fi = float(i);
    vec2 grid = vec2(14.0, 20.0) * (1.0 + 0.5 * fi);
    vec2 g = uv * grid + vec2(0.0, t * (0.8 + 0.4 * fi));
    vec2 cell = floor(g) + vec2(fi * 31.0, 0.0);
    float h = hash(cell);
    vec2 f = fract(g) - vec2(0.25 + 0.5 * hash(cell + 1.3), 0.5);
    light += vec3(1.0, 0.55, 0.2) * 0.9 * step(0.85, h) * fade(0.0, 0.22, length(f));
  }
  return light;
}
vec2 art_centre(vec2 uv) {
  vec2 q = uv - vec2(0.5, 0.4);
  q.y *= 1.35;
  return q;
}
vec3 eclipse(vec2 uv, float t, vec3 tint) {
  vec2 q = art_centre(uv);
  float r = length(q);
  float ring = fade(0.0, 0.035, abs(r - (0.22 + 0.01 * sin(1.5 * t))));
  float a = atan(q.y, q.x);
  float rays = pow(0.5 + 0.5 * cos(16.0 * a - 0.8 * t * 16.0), 4.0) * ramp(0.2, 0.26, r) * fade(0.45, 0.55, r);
  return tint * (0.45 * ring + 0.3 * rays) + vec3(1.0, 0.9, 0.6) * 0.12 * ring;
}
vec3 frost(vec2 uv, float t, vec3 tint) {
  vec3 light = tint * 0.5 * border(uv, 0.07) + tint * 0.05 * noise(uv * 6.0 + vec2(0.1 * t, 0.05 * t));
  vec2 g = uv * vec2(9.0, 13.0);
  vec2 cell = floor(g);
  float h = hash(cell + 4.0);
  vec2 f = fract(g) - 0.5;
  float cr = max(fade(0.0, 0.05, abs(f.x)) * fade(0.0, 0.4, abs(f.y)),
                    fade(0.0, 0.05, abs(f.y)) * fade(0.0, 0.4, abs(f.x)));
  float tw = max(sin(2.5 * t + h * 40.0), 0.0);
  return light + vec3(0.85, 0.97, 1.0) * 1.2 * step(0.78, h) * cr * tw * tw * tw;
}
vec3 emerald(vec2 uv, float t, vec3 tint) {
  float w = pow(0.5 + 0.5 * sin((uv.x + uv.y) * 14.0 - 2.0 * t), 6.0);
  float h;
  float sp = cell_dot(uv, vec2(18.0, 26.0), 0.97, 0.4, 6.0, h) * (0.5 + 0.5 * sin(3.0 * t + h * 60.0));
  return tint * (0.32 * w + 0.35 * border(uv, 0.06)) + vec3(0.8, 1.0, 0.85) * sp;
}
vec3 cosmic(vec2 uv, float t) {
  float n1 = noise(uv * 4.0 + vec2(0.05 * t, 0.02 * t));
  float n2 = noise(uv * 9.0 - vec2(0.03 * t, 0.04 * t));
  vec3 neb = mix(vec3(0.35, 0.15, 0.8), vec3(0.15, 0.4, 1.0), n2) * n1 * n1 * 0.55;
  float h;
  float st = cell_dot(uv, vec2(20.0, 28.0), 0.96, 0.35, 8.0, h) * (0.5 + 0.5 * sin(2.0 * t + h * 70.0));
  return neb + vec3(st);
}
vec3 solar(vec2 uv, float t, vec3 tint) {
  vec2 q = art_centre(uv);
  float r = length(q);
  float a = atan(q.y, q.x);
  float rays = pow(0.5 + 0.5 * cos(12.0 * (a - 0.7 * t)), 3.0) * ramp(0.05, 0.1, r) * fade(0.5, 0.62, r);
  float disc = fade(0.0, 0.16, r) * (0.16 + 0.07 * sin(2.0 * t));
  return tint * (0.34 * rays + 0.25 * border(uv, 0.05)) + vec3(1.0, 0.85, 0.5) * disc;
}
vec3 ghost(vec2 uv, float t, vec3 tint) {
  float n = 0.5 * noise(uv * vec2(5.0, 7.0) + vec2(0.0, 0.35 * t)) + 0.5 * noise(uv * vec2(9.0, 12.0) + vec2(0.0, 0.6 * t));
  float wisps = ramp(0.55, 0.9, n) * ramp(0.0, 0.15, uv.y) * fade(0.85, 1.0, uv.y);
  return tint * (0.45 * wisps + 0.18 * border(uv, 0.05));
}
vec3 lightning(vec2 uv, float t, vec3 tint) {
  float cyc = t * 0.33;
  float k = floor(cyc);
  float ph = fract(cyc);
  float flash = ramp(0.0, 0.03, ph) * fade(0.03, 0.22, ph);
  float bx = 0.2 + 0.6 * hash(vec2(k, 1.0)) + 0.16 * (noise(vec2(uv.y * 8.0, k * 3.1)) - 0.5);
  float bolt = fade(0.0, 0.02, abs(uv.x - bx)) * flash;
  return vec3(0.75, 0.88, 1.0) * 1.2 * bolt + tint * (0.12 * flash + (0.25 + 0.5 * flash) * border(uv, 0.05));
}
vec4 shade(vec2 uv) {
  float t = clock();
  vec3 tint = u_tint.rgb;
  float m = floor(u_mode + 0.5);
  vec3 light;
  if (m < 0.5) light = embers(uv, t, tint);
  else if (m < 1.5) light = eclipse(uv, t, tint);
  else if (m < 2.5) light = frost(uv, t, tint);
  else if (m < 3.5) light = emerald(uv, t, tint);
  else if (m < 4.5) light = cosmic(uv, t);
  else if (m < 5.5) light = solar(uv, t, tint);
  else if (m < 6.5) light = ghost(uv, t, tint);
  else light = lightning(uv, t, tint);
  return vec4(max(light, vec3(0.0)), 1.0);
}
)";

}  // namespace

// The string is made on the first call and lives until the program ends, so the reference can be
// kept. The text uses u_time and u_phase without declaring them, so it compiles only behind source
// that does. Every family starts with this text, which means that a change to hash() or noise()
// alters the look of all of them.
const std::string& LiveShaders::prelude() {
  static const std::string s = PRELUDE;
  return s;
}

// Picks one of five finished texts and returns a reference to it, so repeated calls for a family
// give the same string object and copy nothing. Each family defines its own shade(), and names
// such as frost() or glow variables may recur between families, so two of them cannot be joined
// into one program.
const std::string& LiveShaders::body(Family f) {
  // All five are assembled on the first call, whichever family is asked for, and modes_glsl() is
  // read only then. The prelude goes first because GLSL needs a function declared before it is
  // used. Calling prelude() rather than using PRELUDE supplies the std::string that + needs, as
  // two C string pointers cannot be added.
  static const std::string sleeve = prelude() + SLEEVE, frame = prelude() + FRAME,
                           foil = prelude() + FOIL, variant = prelude() + VARIANT,
                           mat = prelude() + MatLive::modes_glsl();
  // There is no default case, so a compiler that checks switches over enums can warn when a new
  // family is added but not handled here.
  switch (f) {
    // Sleeve and frame programs put their strength in alpha, with colour left at full value, so
    // they suit normal blending and leave the card visible where alpha is 0.
    case Family::Sleeve:
      return sleeve;
    case Family::Frame:
      return frame;
    // Foil and variant programs return alpha 1 and put their strength in the colour. They depend
    // on the material's additive flag: blended normally, they would cover the card with a mostly
    // dark layer.
    case Family::Foil:
      return foil;
    case Family::Variant:
      return variant;
    // The modes come from MatLive but run on the prelude above, so its helper names and clock()
    // have to keep working for them too.
    case Family::Mat:
      return mat;
  }
  // Reached only by a value outside the enum, such as one cast from an integer; the function then
  // still returns a valid string.
  return sleeve;
}
