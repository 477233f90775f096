#pragma once
// ProfilePicture: the picture of one avatar id in the profile editor (its tiles, the avatar
// row and the preview): the custom image of the avatar's slot scaled to cover, or, where
// the slot has no picture (the built-in "velkar" ships none), the avatar name's initial on
// a dark disc under a gold ring, as Avatar draws it. Looked up at each draw; ignores the mouse.
#include <string>

#include "engine/ui/control.h"

class ProfilePicture : public Control {
  Q_OBJECT
 public:
  /// The picture of an avatar id; name gives the initial.
  ProfilePicture(std::string avatar_id, const std::string& name, Node* parent = nullptr);
  const std::string& avatar_id() const { return _id; }
  const std::string& letter() const { return _letter; }
  /// True when the slot has a picture (otherwise the initial is drawn).
  bool has_picture() const;
  void draw(Canvas& c) override;

 private:
  std::string _id;
  std::string _letter;
};
