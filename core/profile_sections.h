#pragma once
// ProfileSections: the nine profile sections of the single-player modes (their keys are
// ModeSections): the value each takes in a new profile and the cleaning the profile loader
// applies to a stored value, so a damaged or older file still loads. What the fields mean
// belongs to each mode.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"

class ProfileSections {
 public:
  /// Tells whether a card id may stay (the card database knows it).
  using CardCheck = std::function<bool(const std::string&)>;

  /// The value of a section in a new profile.
  static Record fresh(std::string_view key);
  /// The cleaned value of a stored section (nullptr when the file lacks the key).
  static Record read(std::string_view key, const Record* stored, const CardCheck& known);

  static Record read_story(const Record& v);
  static Record read_survival(const Record& v);
  static Record read_league(const Record& v);
  static Record read_tournament(const Record& v);
  static Record read_draft(const Record& v, const CardCheck& known);
  static Record read_bosses(const Record& v);
  static Record read_daily(const Record& v);
  static Record read_missions(const Record& v);

 private:
  static Record league_history(const Record& v);
  static Record league_quests(const Record& v);
  static Record mission_list(const Record& v);
  static Record counts_for(const Record& stored, const std::vector<std::string>& ids);
  static Record known_ids(const Record& list, size_t max_items, const CardCheck& known);
  static Record number_list(const Record& list, size_t max_items);
};
