#pragma once
// AchievementsList: the body of the hub's "LOGROS" dialog: the unlocked count of the active
// achievements, a line of duel counters, a 640 x 330 scrolling column with one row per active
// achievement (mark, name, description, progress capped at the goal) and "CERRAR". Disabled
// modes' achievements are absent from the rows and the count, even when unlocked earlier; a
// row looks unlocked only when its id is in Game's unlocked list, whatever its progress.
#include <string>
#include <vector>

#include "engine/ui/box_container.h"

class Button;
class Game;
class Label;

class AchievementsList : public BoxContainer {
  Q_OBJECT
 public:
  struct Row {
    std::string id, name, desc;
    int64_t value = 0, goal = 0;
    bool unlocked = false;
  };
  /// The rows of the active achievements in list order (value already capped at the goal).
  static std::vector<Row> rows(const Game& game);
  /// "Desbloqueados: %d / %d" over the rows.
  static std::string unlocked_text(const std::vector<Row>& rows);

  explicit AchievementsList(Node* parent = nullptr);
  const std::vector<Row>& shown_rows() const { return _rows; }
  Label* count_label() const { return _count; }
  Button* close_button() const { return _close; }

 signals:
  void close_requested();

 private:
  std::vector<Row> _rows;
  Label* _count = nullptr;
  Button* _close = nullptr;
};
