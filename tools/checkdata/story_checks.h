#pragma once
// StoryChecks: the check of the story campaign file (data/story.json): its shape, node ids
// and positions, boss marks, chapter and rival texts in both languages, rivals (name, title,
// colour, skill and LP that never fall along the unlock order, sleeve, music, at least one
// mirror), decks, rewards (every chapter boss gives a card and a cosmetic) and every node's
// "pre", "win" and "lose" lines in Spanish and English, each against the card database and
// the cosmetics catalogue; where the achievements table is built in, the first chapter's and
// the whole story's node counts match the goals of "story_1" and "story_5".
#include <string>
#include <vector>

class CardDB;

class StoryChecks {
 public:
  /// Every problem of the story file under the database's resource root.
  static std::vector<std::string> story(const CardDB& db);
};
