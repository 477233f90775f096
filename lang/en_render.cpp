/*
 * Returns an empty group, because subspan(1) skips the one blank row.
 */
#include "lang/lang_en.h"

namespace {

constexpr LangEn::Entry ENTRIES[] = {
    {"", ""},
};

}  // namespace

std::span<const LangEn::Entry> LangEn::render() {
  return std::span(ENTRIES).subspan(1);
}
