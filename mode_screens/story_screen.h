#pragma once
// StoryScreen: the scene "story", the campaign's hub and storyteller. On entry it plays the
// prologue once (saved as seen), then the reaction to the duel just played (story_after,
// emptied at once), and only then builds the chapter list: chapters unlock in order (a
// locked one shows "???" and no nodes), node buttons carry "✓ ", "▶ " or the lock, the
// rival's name or "???" and a boss star; locked nodes are disabled and take no focus.
// Focusing a node shows its rival in the detail column. Playing a node checks the deck,
// plays the chapter intro the first time the chapter's first node is started (saved before
// it plays, so a skipped intro or a lost duel does not repeat it), then the node's "pre"
// lines, and changes to the duel with the rival record in the scene request. After a won
// boss node whose chapter is done come the chapter outro and, once the story is cleared, the
// ending (every such win). While dialogue plays, cancel skips the current list; while a
// sequence is busy, cancel is ignored.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/record.h"
#include "engine/base/task.h"
#include "mode_screens/mode_screen.h"

class StoryDialogue;

class StoryScreen : public ModeScreen {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "story";
  static constexpr double ENDING_FADE = 1.5, ENDING_HOLD = 4.0;
  static constexpr Color MIRROR = Color::hex(0xc39bd3);

  /// A node button's caption: tag, the name upper-cased (or "???" while locked), boss star.
  static std::string node_caption(const std::string& name, bool done, bool unlocked, bool boss,
                                  bool lock_glyph = true);
  /// A chapter heading: "CAPÍTULO n  ·  title", or with "???" while locked.
  static std::string chapter_heading(int index, const std::string& title, bool unlocked);
  /// The DP a win of the node pays now: full before the first win, else a quarter, rounded up.
  static int64_t win_dp(const Record& node);

  explicit StoryScreen(Node* parent = nullptr);

  /// Plays a node as its button does (ignored while busy or when locked).
  void play_node(const std::string& id);
  /// Selects a node and fills the detail column.
  void select_node(const std::string& id);
  bool busy() const { return _busy; }
  bool built() const { return _built; }
  /// The open dialogue, nullptr when none.
  StoryDialogue* dialogue() const { return _dialogue; }
  /// The ending's cover while it shows, else nullptr.
  Control* ending() const { return _ending; }
  /// How many times the ending was shown on this screen.
  int endings() const { return _endings; }
  /// The node buttons by node id, in list order.
  const std::vector<std::pair<std::string, Button*>>& node_buttons() const { return _nodes; }
  Button* node_button(const std::string& id) const;
  const std::string& selected() const { return _selected; }
  /// The label texts of the chapter list and of the detail column, in tree order.
  std::vector<std::string> list_texts() const;
  std::vector<std::string> detail_texts() const;

 protected:
  void build() override;
  bool cancel() override;
  Control* refocus_target() override;

 private:
  Task<> _boot();
  Task<> _play(std::string id);
  Task<> _after(std::string id, bool won);
  Task<> _lines(Record lines, std::string rival, Color color, std::string node_id);
  Task<> _show_ending();
  void _build_list();
  void _fill_detail();
  Button* _node_button(const Record& node, int chapter);

  Record _chapters;
  std::string _selected;
  BoxContainer* _list = nullptr;
  BoxContainer* _detail = nullptr;
  StoryDialogue* _dialogue = nullptr;
  Control* _ending = nullptr;
  std::vector<std::pair<std::string, Button*>> _nodes;
  bool _busy = false, _built = false, _booted = false;
  int _endings = 0;
};
