/*
 * Yields no entries; C++ forbids zero-length arrays, so subspan(1) drops one.
 */
#include "lang/lang_en.h"

namespace {

constexpr LangEn::Entry ENTRIES[] = {
    {"", ""},
};

}  // namespace

std::span<const LangEn::Entry> LangEn::rules() {
  return std::span(ENTRIES).subspan(1);
}
