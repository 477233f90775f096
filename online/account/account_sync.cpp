// Account: the cloud copy — downloads in parts, the sync after a sign-in, uploads and the
// cloud copy written over the local profile file.
#include "core/game.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "online/account/account.h"
#include "kit/toast.h"
#include "engine/ui/stage.h"
#include "online/account/profile_blob.h"
#include "online/account/profile_change.h"
#include "online/account/profile_keep.h"
#include "online/account/profile_owner.h"

namespace {
constexpr int64_t MAX_PARTS = 400;
// The notice of replaced changes: a two-line band above the screens' own toasts.
constexpr double NOTICE_TOP = 200, NOTICE_BOTTOM = 110, NOTICE_HOLD = 8.0, NOTICE_FADE = 0.6;
constexpr double NOTICE_MARGIN = 80;
constexpr int NOTICE_Z = 95;
}

// The first part gives the revision and the count: with "n" 3, two more are awaited and appended
// in order of arrival. One missing part discards the whole download, so a cut profile is not
// passed on. The caller erases the tag.
Task<Record> Account::_collect(std::string tag) {
  Record first = co_await _take("profile_part", tag);
  if (first.empty()) co_return Record::object();
  const int64_t n = get_int(first, "n", 1, 1, MAX_PARTS);
  std::string data = get_str(first, "data", "", ProfileBlob::PART_SIZE);
  for (int64_t got = 1; got < n; ++got) {
    Record part = co_await _take("profile_part", tag);
    if (part.empty()) co_return Record::object();
    data += get_str(part, "data", "", ProfileBlob::PART_SIZE);
  }
  co_return Record{{"rev", get_int(first, "rev", 0, 0, INT64_MAX)}, {"data", data}};
}

// On false the game keeps the profile it has in memory: a blob that does not decode stops before
// anything is touched, and a failed write stops before the load.
bool Account::_apply_cloud(const std::string& blob, bool tell) {
  auto text = ProfileBlob::decode(blob);
  if (!text) return false;
  const std::string path = _game.profile_path();
  std::string local;
  // Read before the write below replaces it; the notice compares this text with the new one.
  if (tell && Files::exists(path)) Files::read(path, local);
  ProfileKeep::keep(_game.user_root(), path, _uploaded);
  // While this is set mark_dirty does nothing, so loading the copy cannot schedule an upload of
  // it. Both ways out must clear it, or later changes would go unnoticed.
  _applying = true;
  if (!AtomicFile::write(path, *text).empty()) {
    _applying = false;
    return false;
  }
  _game.load_profile();
  _applying = false;
  _dirty = false;
  _uploaded = *text;
  if (logged_in()) ProfileOwner::set_owner(_game, pid);
  if (tell && !local.empty()) _tell_replaced(ProfileChange::replaced_text(local, *text));
  return true;
}

void Account::_tell_replaced(const std::string& text) {
  if (text.empty()) return;
  _replaced = text;
  Log::info("Cuenta: " + text);
  emit replaced(QString::fromStdString(text));
  Stage* stage = _game.stage();
  if (!stage) return;
  // _toast turns null by itself when the stage deletes the toast, and a new one is then made.
  auto* toast = qobject_cast<Toast*>(_toast.data());
  if (!toast) {
    toast = new Toast(NOTICE_TOP, NOTICE_BOTTOM, NOTICE_Z, stage->layer(Stage::LAYER_OVERLAY));
    toast->set_name("CloudReplaced");
    toast->set_wrap(true);
    // The band starts 200 above the stage's bottom edge and is 90 high (200 - 110).
    toast->set_rect(QRectF(NOTICE_MARGIN, Stage::HEIGHT - NOTICE_TOP, Stage::WIDTH - 2 * NOTICE_MARGIN,
                           NOTICE_TOP - NOTICE_BOTTOM));
    _toast = toast;
  }
  toast->show_for(text, NOTICE_HOLD, NOTICE_FADE);
}

// The revisions decide the direction. With 7 here and 7 in the cloud nothing newer exists there,
// so the local file goes up; with 9 in the cloud, that copy comes down. The returned word names
// the outcome for the caller.
Task<std::string> Account::_sync_after_login() {
  syncing = true;
  // The local profile is this account's save, the player's own (kept aside now: it stays
  // theirs unless it becomes this account's first copy), or another account's save, which
  // never goes up as this one's.
  const std::string owner = ProfileOwner::owner(_game);
  const bool theirs = !owner.empty() && owner != pid;
  if (owner.empty()) ProfileOwner::keep_offline(_game);
  // A change left unsent at the last close goes up first; a moved cloud copy refuses it.
  if (get_bool(_game.settings.values, "acct_dirty", false) && rev > 0 && !theirs) {
    _dirty = false;
    const bool pushed = co_await push();
    // A push that was not accepted falls through to the ordinary load below.
    if (pushed) {
      syncing = false;
      co_return "subido";
    }
  }
  const std::string tag = _send(Record{{"t", "load"}});
  Record cloud = co_await _collect(tag);
  _awaiting.erase(tag);
  std::string result;
  const std::string data = get_str(cloud, "data", "", SIZE_MAX);
  const int64_t cloud_rev = get_int(cloud, "rev", 0, 0, INT64_MAX);
  // An empty record means no complete answer; an answer with empty "data" means the account has no
  // copy yet and is handled last.
  if (cloud.empty()) {
    result = "offline";
  } else if (!data.empty() && rev > 0 && cloud_rev == rev && !theirs) {
    const bool pushed = co_await push();
    (void)pushed;
    result = "igual";
  } else if (!data.empty()) {
    const bool applied = _apply_cloud(data);
    rev = cloud_rev;
    _save_creds();
    _store_rev();
    result = applied ? "bajado" : "dañado";
  } else {
    // An empty cloud copy starts from the player's own profile, never another account's.
    if (theirs) {
      if (const std::string err = ProfileOwner::restore_offline(_game, _uploaded); !err.empty())
        Log::warn("Cuenta: ", "no se pudo volver al perfil propio: " + err);
      _uploaded.clear();
    }
    // Set before the push, which sends it as the "base" of every part.
    rev = cloud_rev;
    const bool pushed = co_await push();
    (void)pushed;
    result = "subido";
  }
  syncing = false;
  co_return result;
}

Task<bool> Account::push() {
  // _busy admits one upload at a time.
  if (_busy || !logged_in() || !Files::exists(_game.profile_path())) co_return false;
  if (!ProfileOwner::may_upload(_game, pid)) {
    // Another account's save: it is not this account's to keep.
    _dirty = false;
    Log::warn("Cuenta: ", "el perfil local es de otra cuenta y no se sube");
    co_return false;
  }
  _busy = true;
  // Cleared at the start, not at the end: a change made during the waits sets it again and so gets
  // its own upload.
  _dirty = false;
  bool ok = false;
  std::string text;
  const bool signed_in = co_await _sign_in();
  if (!signed_in) {
    _push_failed();
  } else if (!Files::read(_game.profile_path(), text).empty()) {
    _push_failed();
  } else {
    const std::vector<std::string> parts = ProfileBlob::parts(ProfileBlob::encode(text));
    std::string tag = "a";
    tag += std::to_string(++_next_tag);
    const int64_t n = static_cast<int64_t>(parts.size());
    // All parts go out without waiting, under one tag, and a single "saved" answers them.
    for (int64_t i = 0; i < n; ++i)
      _send_with(Record{{"t", "save_part"}, {"i", i}, {"n", n}, {"base", rev}, {"data", parts[i]}},
                 tag);
    Record r = co_await _take("saved", tag);
    _awaiting.erase(tag);
    const std::string err = get_str(r, "err", "", 64);
    if (!r.empty() && get_bool(r, "ok", false)) {
      rev = get_int(r, "rev", rev, 0, INT64_MAX);
      _store_rev();
      _uploaded = text;
      // No owner yet means the player's own profile has just become this account's first copy, so
      // the one kept aside is dropped. This must be asked before set_owner notes the account.
      if (ProfileOwner::owner(_game).empty()) ProfileOwner::forget_offline(_game);
      ProfileOwner::set_owner(_game, pid);
      _backoff = PUSH_DELAY;
      _delay = PUSH_DELAY;
      // Stores _dirty as it is now, so a change made during the upload stays remembered.
      _set_dirty_flag(_dirty);
      ok = true;
    } else if (err == "conflict" || err == "invalid") {
      // The cloud copy wins.
      const std::string load = _send(Record{{"t", "load"}});
      Record cloud = co_await _collect(load);
      _awaiting.erase(load);
      if (!get_str(cloud, "data", "", SIZE_MAX).empty() &&
          _apply_cloud(get_str(cloud, "data", "", SIZE_MAX), true)) {
        // The revision moves only together with the applied copy, so it keeps describing the local
        // file.
        rev = get_int(cloud, "rev", 0, 0, INT64_MAX);
        _store_rev();
        _status = err;
        _set_dirty_flag(false);
      }
    } else {
      _push_failed();
    }
  }
  // Every path since _busy was set ends here; upload_running and later pushes depend on it.
  _busy = false;
  co_return ok;
}

Task<bool> Account::_reload() {
  const std::string tag = _send(Record{{"t", "load"}});
  Record cloud = co_await _collect(tag);
  _awaiting.erase(tag);
  const std::string data = get_str(cloud, "data", "", SIZE_MAX);
  // Missing data and a copy that could not be applied both count as failure and leave rev as it
  // was.
  if (data.empty() || !_apply_cloud(data)) co_return false;
  rev = get_int(cloud, "rev", 0, 0, INT64_MAX);
  _store_rev();
  co_return true;
}
