/*
 * Builds scene requests that carry a payload; a rival that is not an object becomes an empty
 * record.
 */
#include "core/scene_request.h"

#include <utility>

SceneRequest SceneRequest::duel(Record rival) {
  SceneRequest r(DUEL);
  r.opponent = rival.is_object() ? std::move(rival) : Record::object();
  return r;
}

SceneRequest SceneRequest::cosmetics(std::string scene) {
  SceneRequest r(std::move(scene));
  r.cosmetics_shop = true;
  return r;
}
