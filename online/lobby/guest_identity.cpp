/*
 * Hands out the guest id and secret from the game's settings, making and saving a new value when
 * the stored one is too short.
 */
#include "online/lobby/guest_identity.h"

#include "core/game.h"
#include "engine/base/record.h"
#include "protocol/secure_random.h"

std::string GuestIdentity::id(Game& game) {
  return _ensure(game, ID_KEY, ID_DIGITS);
}

std::string GuestIdentity::secret(Game& game) {
  return _ensure(game, SECRET_KEY, SECRET_DIGITS);
}

std::string GuestIdentity::_ensure(Game& game, const char* key, size_t digits) {
  Record& values = game.settings.values;
  const std::string stored = get_str(values, key, "", 256);
  // A missing value reads as "" and takes the same path as a short one.
  if (stored.size() >= digits) return stored;
  const std::string made = SecureRandom::hex(digits);
  values[key] = made;
  game.save_settings();
  return made;
}
