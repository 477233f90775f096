#pragma once
// SceneRequest: a change of screen as the asking screen makes it — the scene's name and the
// payload the new screen is made with: the duel's rival record, or the customisation screen
// opened as the cosmetics shop. The game service carries it through the change and hands it
// to the new screen (a SceneReceiver) after it is made and before it enters the tree, so no
// screen reads a record another screen left behind. A plain name converts to a request
// without payload.
#include <string>

#include "engine/base/record.h"

struct SceneRequest {
  static constexpr const char* DUEL = "duel";

  std::string scene;
  /// The rival set-up of a duel (the duel screen's opponent record; empty for none).
  Record opponent = Record::object();
  /// The customisation screen opens as the cosmetics shop.
  bool cosmetics_shop = false;

  SceneRequest() = default;
  SceneRequest(std::string name) : scene(std::move(name)) {}
  SceneRequest(const char* name) : scene(name ? name : "") {}

  /// A duel against a rival record.
  static SceneRequest duel(Record rival);
  /// The customisation screen as the cosmetics shop.
  static SceneRequest cosmetics(std::string scene);
};

/// A screen made with the payload of the change that shows it.
class SceneReceiver {
 public:
  virtual ~SceneReceiver() = default;
  /// Called once, after the screen is made and before it enters the tree.
  virtual void receive(const SceneRequest& request) = 0;
};
