#pragma once
// GuestIdentity: the identity a player who is not signed in shows the game server: a guest
// id of 16 and a guest secret of 32 lower-case hex digits, drawn from the system's secure
// random source when the stored value is missing or too short, and saved at once. The
// secret is a credential: the settings keep it in secrets.cfg (readable by the player only),
// and nothing here logs or shows it.
#include <string>

class Game;

class GuestIdentity {
 public:
  static constexpr const char* ID_KEY = "online_id";
  static constexpr const char* SECRET_KEY = "online_secret";
  static constexpr size_t ID_DIGITS = 16, SECRET_DIGITS = 32;

  /// The stored guest id, made (and saved) first when needed.
  static std::string id(Game& game);
  /// The stored guest secret, made (and saved) first when needed.
  static std::string secret(Game& game);

 private:
  static std::string _ensure(Game& game, const char* key, size_t digits);
};
