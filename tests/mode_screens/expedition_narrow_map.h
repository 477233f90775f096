#pragma once
// The narrow expedition map of the expedition tests: one node a floor but two on floor 1,
// so that no two links cross and a link's midpoint shows its own colour.
#include <string>

#include "engine/base/record.h"
#include "modes/expedition.h"

inline Record narrow_map(const std::string& second_type = "event") {
  Record map = Record::array();
  map.push_back(Record::array({Record{{"t", "duel"}, {"l", {0, 1}}}}));
  map.push_back(
      Record::array({Record{{"t", "duel"}, {"l", {0}}}, Record{{"t", second_type}, {"l", {0}}}}));
  for (int f = 2; f < Expedition::FLOORS; ++f) {
    const std::string t = f == Expedition::FLOORS - 1 ? "boss" : "rest";
    map.push_back(Record::array({Record{
        {"t", t}, {"l", f + 1 < Expedition::FLOORS ? Record::array({0}) : Record::array()}}}));
  }
  return map;
}
