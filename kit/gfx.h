#pragma once
// Gfx: the one place the game asks how much visual work it may do. Every answer is
// computed from the current settings at the moment of the question (no cache), so a change
// in the options dialog counts from the next check on. Each answer has a form over a given
// settings dictionary (tests, previews) and one over the installed KitContext. A missing
// switch counts as on. apply() hands the frame-rate cap and vertical sync to the stage;
// sanitize() repairs the graphics keys of a loaded settings dictionary in place.
#include <string>
#include <vector>

#include "engine/base/record.h"

class Gfx {
 public:
  /// Names shown for quality levels 0, 1, 2.
  static const std::vector<std::string>& QUALITY_NAMES();
  /// The allowed frame-rate caps in the order the options dialog cycles them.
  static const std::vector<int>& FPS_OPTIONS();
  /// The six effect switches.
  static const std::vector<std::string>& SWITCHES();

  /// "gfx_quality" limited to 0..2 (missing: 2).
  static int quality(const Record& s);
  /// "fps_limit" when it is one of FPS_OPTIONS, else 0.
  static int fps_limit(const Record& s);
  /// Share of new particles kept: 0, 0.5, 1 by quality.
  static double particle_keep(const Record& s);
  /// Scale of the number of backdrop floaters: 0.4, 0.6, 1 by quality.
  static double bg_density(const Record& s);
  /// Least seconds between backdrop steps: 0 (still), 1/30, 1/40 by quality.
  static double bg_interval(const Record& s);
  static bool attr_ok(const Record& s);
  static bool entrance_ok(const Record& s);
  /// "fx_shine" and not reduced motion.
  static bool shine_ok(const Record& s, bool reduce_motion);
  static bool playable_ok(const Record& s);
  static bool duel_anim_ok(const Record& s);
  static bool ui_anim_ok(const Record& s);
  /// Quality above 0.
  static bool shake_ok(const Record& s);
  /// "vsync" (missing: on).
  static bool vsync(const Record& s);

  // The same over the installed settings (shine_ok also reads Access::reduce_motion()).
  static int quality();
  static int fps_limit();
  static double particle_keep();
  static double bg_density();
  static double bg_interval();
  static bool attr_ok();
  static bool entrance_ok();
  static bool shine_ok();
  static bool playable_ok();
  static bool duel_anim_ok();
  static bool ui_anim_ok();
  static bool shake_ok();

  /// Sets the frame loop's cap from fps_limit; unless headless, vertical sync from "vsync".
  static void apply();
  /// The same from a given dictionary (tests).
  static void apply(const Record& s);
  /// Repairs the graphics keys in place: quality, the six switches, vsync, fps_limit.
  static void sanitize(Record& s);

 private:
  static bool _switch(const Record& s, const char* key);
};
