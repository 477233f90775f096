/*
 * Builds the id and name lists from three sources in one shape: story nodes and bosses come from
 * records, survival themes from a constant table. Nothing is cached here, so each call builds the
 * lists anew.
 */
#include "modes/rival_portraits.h"

#include "modes/bosses.h"
#include "modes/story.h"
#include "modes/survival.h"

namespace {

Record entry(std::string id, std::string name) {
  return {{"id", std::move(id)}, {"name", std::move(name)}};
}

}  // namespace

Record RivalPortraits::names() {
  Record story = Record::array();
  // A node without a rival name still gets its entry, with an empty name.
  for (const Record& node : Story::nodes())
    story.push_back(
        entry(get_str(node, "id", "", 256), get_str(get_obj(node, "rival"), "name", "", 256)));
  Record survival = Record::array();
  for (const auto& [id, label] : Survival::THEMES)
    survival.push_back(entry(std::string(id), std::string(label)));
  Record bosses = Record::array();
  for (const Record& b : Bosses::all())
    bosses.push_back(entry(get_str(b, "id"), get_str(b, "name")));
  return {{"story", std::move(story)},
          {"survival", std::move(survival)},
          {"bosses", std::move(bosses)}};
}
