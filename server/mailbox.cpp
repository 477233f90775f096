/*
 * Stores items per player by loading the whole box, changing that copy and writing it back, so a
 * change whose write fails is not kept. clean_item prepares an item; add numbers it, puts it first
 * and trims the box. A claim goes through pending_gift and then set_claimed, while handing out the
 * gift is the caller's job. Items are cleaned again on each read, which lets the methods use their
 * fields without further checks.
 */
#include "server/mailbox.h"

#include <algorithm>

#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "server/cloud_profiles.h"

namespace {

// Brackets and control characters go before the cut, so they use up none of max_chars, and the
// trim comes last to remove a space the cut may leave at the end. "[Gift]" becomes "Gift".
std::string clean_text(const std::string& raw, size_t max_chars, bool keep_newlines) {
  std::string kept;
  for (char32_t c : Utf8::decode(raw)) {
    if (c == '[' || c == ']') continue;
    if (c < 32 && !(keep_newlines && c == '\n')) continue;
    Utf8::append(kept, c);
  }
  return Utf8::trim(Utf8::cut(kept, max_chars));
}

Record empty_box() {
  return Record{{"next", 1}, {"items", Record::array()}, {"srcs", Record::array()}};
}

// Checks form alone, without asking StoreCards, so a stored gift keeps a card that the card facts
// no longer hold. Zero counts and keys over 32 bytes are dropped.
Record clean_cards(const Record& raw) {
  Record out = Record::object();
  if (!raw.is_object()) return out;
  for (auto it = raw.begin(); it != raw.end() && out.size() < Mailbox::MAX_CARDS_KINDS; ++it) {
    int64_t n = as_int(it.value(), 0, 0, Mailbox::MAX_COPIES);
    if (n > 0 && it.key().size() <= 32) out[it.key()] = n;
  }
  return out;
}

// A stored item re-read field by field, so a damaged file never yields half an item.
Record clean_stored(const Record& raw) {
  // The other methods read id, read and claimed without a default, so each must exist here with
  // its type.
  Record it = Record::object();
  it["id"] = get_int(raw, "id", 0, 0, INT64_MAX / 2);
  it["ts"] = get_int(raw, "ts", 0, 0, INT64_MAX / 2);
  it["read"] = get_bool(raw, "read", false);
  it["claimed"] = get_bool(raw, "claimed", false);
  it["title"] = get_str(raw, "title", "", 40);
  it["body"] = get_str(raw, "body", "", 400);
  it["dp"] = get_int(raw, "dp", 0, 0, Mailbox::MAX_DP);
  it["cards"] = clean_cards(get_obj(raw, "cards"));
  if (Record about = Mailbox::clean_about(get_obj(raw, "about")); !about.empty())
    it["about"] = std::move(about);
  return it;
}

}  // namespace

Record Mailbox::clean_about(const Record& raw) {
  const std::string card = get_str(raw, "card", "", 16);
  if (card.empty()) return Record::object();
  Record out{{"card", card}};
  // The buyer key marks a sale; without it the record holds the card alone.
  if (raw.contains("buyer")) {
    out["buyer"] = get_str(raw, "buyer", "", 20);
    out["price"] = get_int(raw, "price", 0, 0, INT64_MAX / 2);
    out["fee"] = get_int(raw, "fee", 0, 0, 100);
    out["net"] = get_int(raw, "net", 0, 0, INT64_MAX / 2);
  }
  return out;
}

Record Mailbox::clean_item(const std::string& title, const std::string& body, const Record& cards,
                           int64_t dp, const StoreCards& db, const Record& about) {
  std::string t = clean_text(title, 40, false);
  if (t.empty()) return Record::object();
  Record out = Record::object();
  out["title"] = t;
  out["body"] = clean_text(body, 400, true);
  out["dp"] = std::clamp<int64_t>(dp, 0, MAX_DP);
  Record picked = Record::object();
  if (cards.is_object()) {
    for (auto it = cards.begin(); it != cards.end(); ++it) {
      std::string id = db.current(it.key());
      int64_t n = as_int(it.value(), 0, 0, MAX_COPIES);
      if (n <= 0 || !db.holds(id)) continue;
      // Two keys can resolve to one id; the later count then replaces the earlier, so 2 and 3
      // copies give 3, not 5. Replacing adds no kind and is allowed even when the twelve kinds are
      // full.
      if (picked.contains(id)) picked[id] = n;
      else if (picked.size() < MAX_CARDS_KINDS) picked[id] = n;
    }
  }
  out["cards"] = picked;
  if (Record a = clean_about(about); !a.empty()) out["about"] = std::move(a);
  return out;
}

bool Mailbox::has_gift(const Record& item) {
  return get_int(item, "dp", 0, 0, INT64_MAX) > 0 || !get_obj(item, "cards").empty();
}

// Item 7 stored at time 500 gives "m7.500". The time tells two items apart when numbering has
// restarted at 1, as after an unreadable box was moved aside.
std::string Mailbox::claim_key(const Record& item) {
  // Appended piece by piece: GCC 12 misreads the chain of operator+ on a one-letter literal
  // as an overlapping copy (-Wrestrict in optimised builds).
  std::string key = "m";
  key += std::to_string(get_int(item, "id", 0, 0, INT64_MAX));
  key += '.';
  key += std::to_string(get_int(item, "ts", 0, 0, INT64_MAX));
  return key;
}

std::string Mailbox::path_of(const std::string& pid) const {
  if (_dir.empty() || !CloudProfiles::valid_pid(pid)) return "";
  return Files::join(Files::join(_dir, "buzon"), pid + ".json");
}

Record Mailbox::read_box(const std::string& pid) {
  if (!CloudProfiles::valid_pid(pid)) return empty_box();
  Record raw;
  if (_dir.empty()) {
    auto it = _memory.find(pid);
    if (it == _memory.end()) return empty_box();
    raw = it->second;
  } else {
    std::string path = path_of(pid), text;
    if (!Files::exists(path) || !Files::read(path, text).empty()) return empty_box();
    auto rec = parse_record(text);
    if (!rec || !(rec->is_object() || rec->is_array())) {
      AtomicFile::move_aside(path);
      Log::info("[servidor] Buzón ilegible apartado: " + pid);
      return empty_box();
    }
    raw = *rec;
  }
  // The first form of the file was a bare array of items.
  Record items_raw = raw.is_array() ? raw : get_arr(raw, "items", HARD_CAP);
  Record box = empty_box();
  int64_t top = 0;
  for (const auto& r : items_raw) {
    if (!r.is_object() || box["items"].size() >= HARD_CAP) continue;
    Record it = clean_stored(r);
    if (it["id"].get<int64_t>() < 1) continue;
    top = std::max(top, it["id"].get<int64_t>());
    box["items"].push_back(it);
  }
  int64_t next = raw.is_object() ? get_int(raw, "next", 1, 1, INT64_MAX / 2) : 1;
  // A stored next of 3 beside a highest id of 7 becomes 8, so a missing or stale counter can't
  // hand out an id in use.
  box["next"] = std::max(next, top + 1);
  if (raw.is_object()) box["srcs"] = Record(get_str_list(raw, "srcs", MAX_SRCS, 64));
  return box;
}

std::string Mailbox::write_box(const std::string& pid, const Record& box) {
  if (!CloudProfiles::valid_pid(pid)) return "bad player id";
  if (_dir.empty()) {
    _memory[pid] = box;
    return "";
  }
  std::string why = AtomicFile::write(path_of(pid), dump_record(box));
  if (!why.empty()) Log::info("[servidor] No se pudo guardar el buzón " + pid + ": " + why);
  return why;
}

void Mailbox::apply_cap(Record& items) {
  // Oldest first: an item already read and with nothing left to claim; then any item
  // without a pending gift. Pending gifts are never dropped, nor is the item just added
  // (the newest, at the front): a box full of pending gifts grows past the cap instead of
  // losing the delivery it was asked to store.
  auto pending = [](const Record& it) { return has_gift(it) && !it["claimed"].get<bool>(); };
  // Index 0 is the newest item and both scans stop before it. With 51 items, a read text at 30
  // goes before an unread one at 50; the second scan runs only if the first found nothing.
  while (items.size() > MAX_ITEMS) {
    long victim = -1;
    for (long i = static_cast<long>(items.size()) - 1; i >= 1 && victim < 0; --i)
      if (items[i]["read"].get<bool>() && !pending(items[i])) victim = i;
    for (long i = static_cast<long>(items.size()) - 1; i >= 1 && victim < 0; --i)
      if (!pending(items[i])) victim = i;
    if (victim < 0) return;
    items.erase(items.begin() + victim);
  }
}

Record Mailbox::list(const std::string& pid) { return read_box(pid)["items"]; }

bool Mailbox::delivered(const std::string& pid, const std::string& src) {
  if (src.empty()) return false;
  Record box = read_box(pid);
  for (const auto& s : box["srcs"])
    if (s.is_string() && s.get<std::string>() == src) return true;
  return false;
}

Record Mailbox::add(const std::string& pid, const Record& item, int64_t now, const std::string& src) {
  Record box = read_box(pid);
  // A repeated key answers ok without writing, so a sender can retry after an interruption without
  // giving the item twice.
  if (!src.empty()) {
    for (const auto& s : box["srcs"])
      if (s.is_string() && s.get<std::string>() == src)
        return Record{{"ok", true}, {"id", 0}, {"again", true}};
  }
  int64_t id = box["next"];
  Record it = clean_stored(item);
  it["id"] = id;
  it["ts"] = now;
  it["read"] = false;
  it["claimed"] = false;
  box["items"].insert(box["items"].begin(), it);
  apply_cap(box["items"]);
  if (box["items"].empty() || box["items"][0]["id"] != id)
    return Record{{"ok", false}, {"err", "full"}};  // never reported as delivered unless stored
  // The counter, the item and the sender's key go out in one write, so a crash can't keep one and
  // lose another.
  box["next"] = id + 1;
  if (!src.empty()) {
    // Newest keys sit at the end and the oldest leave from the front; after 512 later keys an old
    // one is forgotten and its repeat would be added again.
    box["srcs"].push_back(src);
    while (box["srcs"].size() > MAX_SRCS) box["srcs"].erase(box["srcs"].begin());
  }
  if (!write_box(pid, box).empty()) return Record{{"ok", false}, {"err", "disk"}};
  return Record{{"ok", true}, {"id", id}};
}

int Mailbox::unread(const std::string& pid) {
  int n = 0;
  // A read item with a waiting gift still counts, and an unread one with a gift counts once.
  for (const auto& it : list(pid))
    if (!it["read"].get<bool>() || (has_gift(it) && !it["claimed"].get<bool>())) ++n;
  return n;
}

// A missing id also returns "", so success does not prove that the item exists.
std::string Mailbox::mark_read(const std::string& pid, int64_t id) {
  Record box = read_box(pid);
  for (auto& it : box["items"]) {
    if (it["id"].get<int64_t>() != id) continue;
    if (it["read"].get<bool>()) return "";
    it["read"] = true;
    return write_box(pid, box);
  }
  return "";
}

Record Mailbox::pending_gift(const std::string& pid, int64_t id) {
  for (const auto& it : list(pid))
    if (it["id"].get<int64_t>() == id && has_gift(it) && !it["claimed"].get<bool>()) return it;
  return Record::object();
}

// Checks neither the gift nor an earlier claim, so pending_gift has to be asked first. Read is set
// too, which lets apply_cap drop the item in its first scan.
std::string Mailbox::set_claimed(const std::string& pid, int64_t id) {
  Record box = read_box(pid);
  for (auto& it : box["items"]) {
    if (it["id"].get<int64_t>() != id) continue;
    it["claimed"] = true;
    it["read"] = true;
    return write_box(pid, box);
  }
  return "";
}

bool Mailbox::remove(const std::string& pid, int64_t id) {
  Record box = read_box(pid);
  // A reference into box, so the erase below reaches the record that write_box stores.
  Record& items = box["items"];
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]["id"].get<int64_t>() != id) continue;
    if (has_gift(items[i]) && !items[i]["claimed"].get<bool>()) return false;
    items.erase(items.begin() + static_cast<long>(i));
    return write_box(pid, box).empty();
  }
  return false;
}
