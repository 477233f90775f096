/*
 * The owner id lives in the settings and the profile in its own file, so a change of owner touches
 * both. The profile is written first and the owner cleared after, so a failed write leaves the
 * mark in place.
 */
#include "online/account/profile_owner.h"

#include "core/game.h"
#include "core/profile_file.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "online/account/profile_keep.h"

std::string ProfileOwner::owner(const Game& g) {
  return get_str(g.settings.values, KEY, "", 128);
}

void ProfileOwner::set_owner(Game& g, const std::string& pid) {
  if (owner(g) == pid) return;
  // Nobody's profile is stored as a missing key, which owner() reads back as "".
  if (pid.empty())
    g.settings.values.erase(KEY);
  else
    g.settings.values[KEY] = pid;
  g.save_settings();
}

bool ProfileOwner::may_upload(const Game& g, const std::string& pid) {
  const std::string o = owner(g);
  // With owner "A", only "A" passes; with no owner, any non-empty id does.
  return !pid.empty() && (o.empty() || o == pid);
}

std::string ProfileOwner::offline_path(const Game& g) {
  return Files::join(g.user_root(), OFFLINE_NAME);
}

void ProfileOwner::keep_offline(Game& g) {
  std::string text;
  if (!owner(g).empty() || !Files::exists(g.profile_path())) return;
  // An unreadable or unparsable profile leaves an earlier offline copy untouched.
  if (!Files::read(g.profile_path(), text).empty() || !parse_object(text)) return;
  if (const std::string err = AtomicFile::write(offline_path(g), text, 0600); !err.empty())
    Log::warn("Cuenta: ", "no se pudo apartar el perfil propio: " + err);
}

void ProfileOwner::forget_offline(Game& g) {
  if (Files::exists(offline_path(g))) Files::remove(offline_path(g));
}

std::string ProfileOwner::restore_offline(Game& g, const std::string& uploaded) {
  const std::string path = g.profile_path();
  std::string text;
  const std::string off = offline_path(g);
  const bool kept = Files::exists(off) && Files::read(off, text).empty() && parse_object(text);
  // Must come before either write below, which replaces the file being copied.
  ProfileKeep::keep(g.user_root(), path, uploaded);
  if (kept) {
    if (std::string err = AtomicFile::write(path, text); !err.empty()) return err;
    // Reached only once the offline text is in place, so a failed write still leaves the offline
    // copy for another try.
    set_owner(g, "");
    forget_offline(g);
    g.load_profile();
    return "";
  }
  g.new_profile();
  if (std::string err = ProfileFile::save(path, g); !err.empty()) {
    g.load_profile();  // the account's save stays, still marked as its own
    return err;
  }
  set_owner(g, "");
  return "";
}
