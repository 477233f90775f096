#pragma once
// StoryChecks: the check of the story campaign file (data/story.json): its shape, node ids
// and positions, boss marks, rivals (name, skill, LP, sleeve, music), decks, rewards and
// dialogue lines, each against the card database and the cosmetics catalogue.
#include <string>
#include <vector>

class CardDB;

class StoryChecks {
 public:
  /// Every problem of the story file under the database's resource root.
  static std::vector<std::string> story(const CardDB& db);
};
