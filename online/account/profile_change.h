#pragma once
// ProfileChange: what a cloud copy that replaces the local profile takes away, told to the
// player when changes made on this computer are replaced (the DP and the card copies of
// both texts). Pure: two profile texts in, one translated line out.
#include <cstdint>
#include <string>

class ProfileChange {
 public:
  struct Figures {
    int64_t dp = 0, cards = 0;
    bool operator==(const Figures&) const = default;
  };
  /// The DP and the card copies of a profile text (zero when it does not parse).
  static Figures figures(const std::string& text);
  /// "" when the texts are equal, else the notice naming what the cloud copy replaced.
  static std::string replaced_text(const std::string& local_text, const std::string& cloud_text);
};
