/*
 * Keeps one record per player, holding an encoded profile, its revision and the keys of applied
 * edits, on disk or in a map when no folder is set. Reads from disk and all writes pass through
 * clean_profile, so both stores hold the same three fields. edit is the read, change and write
 * cycle built on them: the new data, revision and key go out in a single write.
 */
#include "server/cloud_profiles.h"

#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "server/profile_check.h"

static Record empty_profile() {
  return Record{{"data", ""}, {"rev", 0}, {"ops", Record::array()}};
}

// Only the fields this store writes survive a read, each checked, so a damaged file
// cannot smuggle anything into the next write.
static Record clean_profile(const Record& raw) {
  Record out = empty_profile();
  out["data"] = get_str(raw, "data", "", 4u << 20);
  // The upper bound leaves room for the rev + 1 in edit without overflow.
  out["rev"] = get_int(raw, "rev", 0, 0, INT64_MAX / 2);
  out["ops"] = Record(get_str_list(raw, "ops", CloudProfiles::MAX_OPS, 64));
  return out;
}

void CloudProfiles::set_dir(const std::string& dir) { _dir = dir; }

bool CloudProfiles::valid_pid(const std::string& pid) {
  if (pid.size() != 16) return false;
  for (char c : pid)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// The id is checked before it becomes part of a path: with hex digits only, it cannot contain a
// separator or name another folder.
std::string CloudProfiles::path_of(const std::string& pid) const {
  if (_dir.empty() || !valid_pid(pid)) return "";
  return Files::join(Files::join(_dir, "perfiles"), pid + ".json");
}

Record CloudProfiles::read(const std::string& pid) {
  if (!valid_pid(pid)) return empty_profile();
  if (_dir.empty()) {
    auto it = _memory.find(pid);
    return it == _memory.end() ? empty_profile() : it->second;
  }
  std::string path = path_of(pid), text;
  if (!Files::exists(path)) return empty_profile();
  if (!Files::read(path, text).empty()) return empty_profile();
  auto rec = parse_object(text);
  if (!rec) {
    // Kept aside so the next upload (judged as a first one) cannot destroy it.
    AtomicFile::move_aside(path);
    Log::info("[servidor] Perfil ilegible apartado: " + pid);
    return empty_profile();
  }
  return clean_profile(*rec);
}

std::string CloudProfiles::write(const std::string& pid, const Record& rec) {
  if (!valid_pid(pid)) return "bad player id";
  Record clean = clean_profile(rec);
  if (_dir.empty()) {
    _memory[pid] = clean;
    return "";
  }
  return AtomicFile::write(path_of(pid), dump_record(clean));
}

// An empty key is never found, matching edit, which does not record one.
bool CloudProfiles::has_op(const std::string& pid, const std::string& key) {
  if (key.empty()) return false;
  Record rec = read(pid);
  for (const auto& k : rec["ops"])
    if (k.is_string() && k.get<std::string>() == key) return true;
  return false;
}

Record CloudProfiles::edit(const std::string& pid, const Edit& fn, const std::string& key) {
  Record stored = read(pid);
  int64_t rev = stored["rev"];
  // Checked before decoding, so a repeated key answers ok with the unchanged revision and fn is
  // not run. An edit without a key has no such guard and is applied on each call.
  if (!key.empty()) {
    for (const auto& k : stored["ops"])
      if (k.is_string() && k.get<std::string>() == key)
        return Record{{"ok", true}, {"rev", rev}, {"again", true}};
  }
  Record profile = ProfileCheck::decode(stored["data"].get<std::string>());
  if (profile.empty()) return Record{{"ok", false}, {"err", "no_profile"}};
  // fn works on a decoded copy, so when it returns an error its partial changes are dropped and
  // the stored profile and revision stay as they were.
  std::string err = fn(profile);
  if (!err.empty()) return Record{{"ok", false}, {"err", err}};
  Record next = stored;
  next["data"] = ProfileCheck::encode(profile);
  next["rev"] = rev + 1;
  if (!key.empty()) {
    // Keys are kept oldest first. With 512 stored, adding one makes 513 and the first is erased;
    // from then on an edit repeated under that erased key would be applied again.
    next["ops"].push_back(key);
    while (next["ops"].size() > MAX_OPS) next["ops"].erase(next["ops"].begin());
  }
  std::string why = write(pid, next);
  if (!why.empty()) {
    Log::info("[servidor] No se pudo guardar el perfil " + pid + ": " + why);
    return Record{{"ok", false}, {"err", "disk"}};
  }
  return Record{{"ok", true}, {"rev", rev + 1}};
}
