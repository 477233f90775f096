/*
 * Each reward text passes through split() and two host checks before the host grants it, and a
 * refusal shows only as a false result or a missing entry in the returned list.
 */
#include "modes/cosmetic_grant.h"

#include "modes/mode_host.h"

bool CosmeticGrant::split(const std::string& kind_id, std::string& kind, std::string& id) {
  const size_t colon = kind_id.find(':');
  // The second find starts after the first colon, so "a:b:c" is refused, while "a:" passes with an
  // empty id.
  if (colon == std::string::npos || kind_id.find(':', colon + 1) != std::string::npos) return false;
  kind = kind_id.substr(0, colon);
  id = kind_id.substr(colon + 1);
  return true;
}

bool CosmeticGrant::grant(const std::string& kind_id) {
  std::string kind, id;
  if (!split(kind_id, kind, id)) return false;
  ModeHost& host = ModeHost::get();
  if (!host.cosmetic_exists(kind, id) || host.owns_cosmetic(kind, id)) return false;
  host.grant_cosmetic(kind_id);
  return true;
}

Record CosmeticGrant::grant_all(const Record& list) {
  Record out = Record::array();
  if (!list.is_array()) return out;
  for (const Record& v : list)
    if (v.is_string() && grant(v.get<std::string>())) out.push_back(v);
  return out;
}
