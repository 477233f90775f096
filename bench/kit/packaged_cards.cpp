/*
 * Loads one card database on first use, shares it with the process-wide install and returns that
 * same object afterwards.
 */
#include "bench/kit/packaged_cards.h"

#include <cstdlib>
#include <memory>

CardDB& PackagedCards::get() {
  static std::shared_ptr<CardDB> db = [] {
    const char* env = std::getenv("ORVANDE_RESOURCES");
    auto d = std::make_shared<CardDB>(env ? env : ORVANDE_SOURCE_DIR, "");
    d->set_custom_enabled(false);
    d->start();
    CardDB::install(d);
    return d;
  }();
  return *db;
}
