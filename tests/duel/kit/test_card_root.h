#pragma once
// A temporary resource and user root for a test program: a card file written from the
// given records (or the packaged cards), a card database over it installed process-wide, ORVANDE_USER_DIR pointed
// at the root's user folder. Test environments call install in SetUp and remove in TearDown.
#include <string>

#include "engine/base/record.h"

class TestCardRoot {
 public:
  /// Makes /tmp/orvande-<tag>-XXXXXX holding data/cards.json with the cards and installs a
  /// database over it; gives the root.
  static std::string install(const std::string& tag, const Record& cards);
  /// Makes an empty /tmp/orvande-<tag>-XXXXXX user root and installs a database over the
  /// packaged cards of the resource root (overrides off); gives the user root.
  static std::string install_packaged(const std::string& tag, const std::string& resources);
  /// Uninstalls the database and deletes the root.
  static void remove(const std::string& root);
};
