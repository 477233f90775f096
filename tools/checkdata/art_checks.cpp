/*
 * Looks for each card's picture as id.ext in the packaged folder, trying the extensions in EXTS
 * order, and reports the card when none exists or the one found is empty.
 */
#include "tools/checkdata/art_checks.h"

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "engine/base/files.h"

std::vector<std::string> ArtChecks::pictures(const CardDB& db) {
  std::vector<std::string> out;
  const std::string dir = Files::join(db.resource_root(), std::string(PUB_DIR));
  for (const CardData* c : db.all()) {
    std::string found;
    for (std::string_view ext : EXTS) {
      const std::string path = Files::join(dir, c->id + "." + std::string(ext));
      if (Files::exists(path) && !Files::is_dir(path)) {
        found = path;
        // The first match decides: an empty png is reported even when a filled jpg stands beside
        // it.
        break;
      }
    }
    const std::string label = "carta " + c->id + " (" + c->name_raw + "): ";
    if (found.empty())
      out.push_back(label + "no tiene imagen en " + std::string(PUB_DIR) + "/");
    else if (Files::size(found) <= 0)
      out.push_back(label + "su imagen " + Files::name_of(found) + " está vacía");
  }
  return out;
}
