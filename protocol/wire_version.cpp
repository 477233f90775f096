/*
 * Digests the card file's content as read, so a change of formatting alone changes the hash.
 */
#include "protocol/wire_version.h"

#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/sha256.h"

std::string WireVersion::hash_of_cards() {
  std::string bytes;
  Files::read(Paths::resource("data/cards.json"), bytes);
  return Sha256::hex(bytes);
}
