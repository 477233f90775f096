#pragma once
// Story: the content of the story campaign, read once from "data/story.json" under the
// resource root (prologue, chapters and their duel nodes with rivals, decks, rewards and
// dialogue) and kept for the run. A missing or damaged file counts as one with no chapters.
// This class answers the content questions; the player's progress rules build on it.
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

 private:
  static Record& _cache();
  static Record& _nodes();
  static bool& _loaded();
};
