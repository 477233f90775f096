#pragma once
// The packaged card set for the benchmarks: a card database over ORVANDE_RESOURCES (or the
// source tree), custom cards off, loaded and installed process-wide on first use.
#include "cards/card_db.h"

class PackagedCards {
 public:
  /// The installed database, loaded on the first call.
  static CardDB& get();
};
