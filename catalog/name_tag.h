#pragma once
// NameTag: the name badge record (NameBadge) shown next to player names and sent online:
// {"b": badge text, "bc": badge colour, "nc": name colour}, the empty record for none.
// Every reader of a badge passes it through clean() first. This class holds the record and
// its colours; the chip widget that shows a badge is built by the card rendering.
#include <QColor>
#include <string>
#include <string_view>

#include "engine/base/record.h"

class NameTag {
 public:
  static constexpr size_t TEXT_MAX = 18;
  static constexpr const char* DEFAULT_BADGE_COLOR = "ffd24a";

  /// A valid NameBadge from any value (anything but an object gives the empty record).
  static Record clean(const Record& value);
  /// Six lower-case hex digits of a colour text (one leading "#" allowed), "" when invalid.
  static std::string clean_color(const Record& value);
  /// The colour of "bc" ("ffd24a" when absent).
  static QColor badge_color(const Record& badge);
  /// The colour of "nc" when present, else the fallback.
  static QColor name_color(const Record& badge, const QColor& fallback);
};
