#pragma once
// KitContext: what the UI kit (Access, Gfx, Juice, Mobile) reads of the game service —
// the settings dictionary. `Game` implements it and installs itself when it starts; tests
// install their own. With none installed every setting reads as its default.
#include "engine/base/record.h"

class KitContext {
 public:
  virtual ~KitContext() = default;
  /// The current settings dictionary.
  virtual const Record& kit_settings() const = 0;

  /// Makes c the context the kit reads (nullptr removes it; not owned).
  static void install(KitContext* c);
  static KitContext* get();
  /// The installed context's settings, or an empty object.
  static const Record& settings();
};
