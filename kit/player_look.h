#pragma once
// PlayerLook: the player's look as the drawings read it — the equipped card frame, the
// equipped menu theme and how many foil copies of a card the player holds. The game service
// implements it and installs itself; a card face may be given another source of its own
// (CardView::set_look). With none installed the look is the classic one, without foils.
#include <cstdint>
#include <string>

class PlayerLook {
 public:
  virtual ~PlayerLook() = default;
  /// The id of the equipped card frame.
  virtual std::string look_frame() const = 0;
  /// The id of the equipped menu theme.
  virtual std::string look_theme() const = 0;
  /// How many foil copies of the card the player holds.
  virtual int64_t look_foils(const std::string& card_id) const = 0;

  /// Makes s the installed source (nullptr removes it; not owned).
  static void install(const PlayerLook* s);
  /// The installed source, or the classic look when none is installed (never nullptr).
  static const PlayerLook& get();
};
