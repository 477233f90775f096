#pragma once
// ArtChecks: every packaged card has its packaged picture, a non-empty file
// "art_pub/<id>.<ext>" under the resource root with an extension the art store reads.
#include <array>
#include <string>
#include <string_view>
#include <vector>

class CardDB;

class ArtChecks {
 public:
  /// The picture extensions, in the art store's search order (its EXTS).
  static constexpr std::array<std::string_view, 4> EXTS = {"png", "jpg", "jpeg", "webp"};
  /// The packaged picture folder under the resource root.
  static constexpr std::string_view PUB_DIR = "art_pub";

  /// One problem per card without a packaged picture (or with an empty one).
  static std::vector<std::string> pictures(const CardDB& db);
};
