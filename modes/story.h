#pragma once
// Story: the content of the story campaign, read once from "data/story.json" under the
// resource root (prologue, chapters and their duel nodes with rivals, decks, rewards and
// dialogue) and kept for the run. A missing or damaged file counts as one with no chapters.
// It also answers the unlock questions over the player's progress (profile section "story",
// reached through ModeHost), builds a node's opponent record and records a won duel.
#include <string>

#include "engine/base/record.h"

class Story {
 public:
  static constexpr const char* PATH = "data/story.json";
  /// Percent of a node's DP paid for a repeated win.
  static constexpr int REPEAT_PCT = 25;

  /// The whole story file (an object with "prologue" and "chapters"), read on first use.
  static const Record& data();
  /// The "chapters" list (empty when missing).
  static Record chapters();
  /// Every node, chapter by chapter and within a chapter in file order (the unlock order).
  static const Record& nodes();
  /// The node with that id, or an empty object.
  static Record node(const std::string& id);
  /// A localised text: for an object the text of the current locale, else its "es" text,
  /// else ""; for anything else its plain text form.
  static std::string txt(const Record& v);
  /// A dialogue line's text for the current locale, else its "es" text, else "".
  static std::string line_text(const Record& line);
  /// Forgets the cached file so the next call reads it again (tests, full reset).
  static void reset();

  // --- progress (profile section "story") ---
  /// The node has been won at least once.
  static bool is_done(const std::string& id);
  /// The first node, or a node whose predecessor in unlock order is done.
  static bool is_unlocked(const std::string& id);
  /// The first node not done, or an empty object when all are.
  static Record next_node();
  /// Every node of that chapter is done.
  static bool chapter_done(int64_t chapter);
  /// The number of nodes done.
  static int64_t completed();
  /// Every node is done.
  static bool cleared();
  /// The opponent record of a node's duel (its rival's colour and title included).
  static Record rival_dict(const Record& node);
  /// Records a won duel: {"first", "card", "cosmetics"}. The caller saves.
  static Record record_win(const std::string& id);

 private:
  static Record& _cache();
  static Record& _nodes();
  static bool& _loaded();
};
