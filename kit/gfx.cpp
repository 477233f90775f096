/*
 * Reads the graphics settings leniently and turns them into a quality level, limits and yes/no
 * answers. The forms without arguments pass the installed settings to the forms over a dictionary,
 * so both follow the same rules. loose_bool and loose_int deal with missing or oddly typed values,
 * then quality() and fps_limit() narrow the result to what the rest of the code accepts.
 */
#include "kit/gfx.h"

#include <algorithm>

#include "kit/access.h"
#include "kit/kit_context.h"
#include "engine/ui/stage.h"

namespace {

// These three tables are indexed by quality() without a further check, so each needs one entry for
// every level from 0 to 2.
const double KEEP[3] = {0.0, 0.5, 1.0};
const double DENSITY[3] = {0.4, 0.6, 1.0};
const double INTERVAL[3] = {0.0, 1.0 / 30, 1.0 / 40};

// A stored value as a boolean: booleans as they are, numbers by zero, the texts
// "true"/"false"; anything else (or missing) is def.
bool loose_bool(const Record& s, const char* key, bool def) {
  const Record* v = find_key(s, key);
  if (!v) return def;
  if (v->is_boolean()) return v->get<bool>();
  // Any number but zero counts as true, 0.5 included.
  if (v->is_number()) return v->get<double>() != 0;
  if (v->is_string()) {
    // The match is exact: texts such as "True" or "1" fall through to def.
    const std::string t = v->get<std::string>();
    if (t == "true") return true;
    if (t == "false") return false;
  }
  return def;
}

// A stored value as an integer: numbers truncated, numeric texts parsed.
bool loose_int(const Record& s, const char* key, int64_t* out) {
  const Record* v = find_key(s, key);
  if (!v) return false;
  if (v->is_number()) {
    *out = as_int(*v, 0, -1000000, 1000000);
    return true;
  }
  if (v->is_string()) {
    const std::string t = v->get<std::string>();
    char* end = nullptr;
    const long n = std::strtol(t.c_str(), &end, 10);
    // The whole text has to be a number: "60" is accepted, while "60fps" and an empty text fail. A
    // number too large for long is held at its limit by strtol and then clamped to 1000000.
    if (end && end != t.c_str() && *end == 0) {
      *out = std::clamp<long>(n, -1000000, 1000000);
      return true;
    }
  }
  return false;
}

}  // namespace

const std::vector<std::string>& Gfx::QUALITY_NAMES() {
  static const std::vector<std::string> v = {"Baja", "Media", "Alta"};
  return v;
}

const std::vector<int>& Gfx::FPS_OPTIONS() {
  static const std::vector<int> v = {0, 30, 60, 120};
  return v;
}

const std::vector<std::string>& Gfx::SWITCHES() {
  static const std::vector<std::string> v = {"fx_attr", "fx_entrance", "fx_ui", "fx_duel", "fx_playable", "fx_shine"};
  return v;
}

// An unreadable value also counts as on, for example the text "off".
bool Gfx::_switch(const Record& s, const char* key) { return loose_bool(s, key, true); }

// Out-of-range numbers go to the nearest level, so 7 gives 2 and -1 gives 0, while a value that
// cannot be read gives 2.
int Gfx::quality(const Record& s) {
  int64_t q = 2;
  if (!loose_int(s, "gfx_quality", &q)) return 2;
  return static_cast<int>(std::clamp<int64_t>(q, 0, 2));
}

int Gfx::fps_limit(const Record& s) {
  int64_t f = 0;
  if (!loose_int(s, "fps_limit", &f)) return 0;
  const auto& opts = FPS_OPTIONS();
  // An unlisted cap is not rounded to a neighbour: 45 gives 0, not 30 or 60.
  return std::find(opts.begin(), opts.end(), f) != opts.end() ? static_cast<int>(f) : 0;
}

double Gfx::particle_keep(const Record& s) { return KEEP[quality(s)]; }
double Gfx::bg_density(const Record& s) { return DENSITY[quality(s)]; }
double Gfx::bg_interval(const Record& s) { return INTERVAL[quality(s)]; }
bool Gfx::attr_ok(const Record& s) { return _switch(s, "fx_attr"); }
bool Gfx::entrance_ok(const Record& s) { return _switch(s, "fx_entrance"); }
bool Gfx::shine_ok(const Record& s, bool reduce_motion) { return _switch(s, "fx_shine") && !reduce_motion; }
bool Gfx::playable_ok(const Record& s) { return _switch(s, "fx_playable"); }
bool Gfx::duel_anim_ok(const Record& s) { return _switch(s, "fx_duel"); }
bool Gfx::ui_anim_ok(const Record& s) { return _switch(s, "fx_ui"); }
bool Gfx::shake_ok(const Record& s) { return quality(s) > 0; }
bool Gfx::vsync(const Record& s) { return loose_bool(s, "vsync", true); }

int Gfx::quality() { return quality(KitContext::settings()); }
int Gfx::fps_limit() { return fps_limit(KitContext::settings()); }
double Gfx::particle_keep() { return particle_keep(KitContext::settings()); }
double Gfx::bg_density() { return bg_density(KitContext::settings()); }
double Gfx::bg_interval() { return bg_interval(KitContext::settings()); }
bool Gfx::attr_ok() { return attr_ok(KitContext::settings()); }
bool Gfx::entrance_ok() { return entrance_ok(KitContext::settings()); }
// Reduced motion comes from the value Access last applied, not from the settings dictionary, so a
// change to that key counts here only after Access has applied it.
bool Gfx::shine_ok() { return shine_ok(KitContext::settings(), Access::reduce_motion()); }
bool Gfx::playable_ok() { return playable_ok(KitContext::settings()); }
bool Gfx::duel_anim_ok() { return duel_anim_ok(KitContext::settings()); }
bool Gfx::ui_anim_ok() { return ui_anim_ok(KitContext::settings()); }
bool Gfx::shake_ok() { return shake_ok(KitContext::settings()); }

void Gfx::apply() { apply(KitContext::settings()); }

void Gfx::apply(const Record& s) {
  Stage* stage = Stage::instance();
  // Without a stage the call does nothing and remembers nothing, so it has to be repeated once a
  // stage exists.
  if (!stage) return;
  stage->loop().set_fps_limit(fps_limit(s));
  if (!Stage::is_headless()) stage->set_vsync(vsync(s));
}

void Gfx::sanitize(Record& s) {
  // Anything but an object is replaced by an empty one, which the lines below fill with defaults:
  // quality 2, all switches and vsync on, cap 0.
  if (!s.is_object()) s = Record::object();
  // Writing the parsed value back also settles its type: a stored text "1" becomes the number 1.
  // Keys not handled here are left alone.
  s["gfx_quality"] = quality(s);
  for (const auto& key : SWITCHES()) s[key] = loose_bool(s, key.c_str(), true);
  s["vsync"] = loose_bool(s, "vsync", true);
  s["fps_limit"] = fps_limit(s);
}
