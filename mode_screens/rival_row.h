#pragma once
// RivalRow: the next-rival row of the mode screens, read from an opponent record: the
// portrait (the record's colour and initial, the given picture slot), the name, the
// epithet (its "title" through Story::txt), the stars, the starting LP and the prize of a
// win. It builds once; a screen rebuilds it with the screen.
#include <string>

#include "engine/base/record.h"
#include "engine/ui/box_container.h"

class Portrait;

class RivalRow : public BoxContainer {
  Q_OBJECT
 public:
  static constexpr double PORTRAIT_SIDE = 96;

  /// The row of the rival record with the picture slot `slot` ("" for none).
  explicit RivalRow(const Record& rival, const std::string& slot = "", Node* parent = nullptr);

  /// The "LP %d" line of a record (8000 when it has none).
  static std::string lp_text(const Record& rival);
  /// The prize line "Premio: +%d DP" of a record's "reward_win".
  static std::string prize_text(const Record& rival);
  /// The shown texts in order: name, epithet ("" when none), stars, LP, prize.
  const std::vector<std::string>& texts() const { return _texts; }
  Portrait* portrait() const { return _portrait; }

 private:
  Portrait* _portrait = nullptr;
  std::vector<std::string> _texts;
};
