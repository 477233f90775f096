/*
 * Counts server activity per day and keeps a limited number of days. add and peak change the
 * current day's record, which today creates on demand, and mark the data as changed; save_file
 * writes only when that mark is set and clears it after a successful write. history and total read
 * the kept days, with history adding the new accounts per day from the account records.
 * read_countries is separate and only reads a file.
 */
#include "server/estadisticas.h"

#include <algorithm>

#include "engine/base/atomic_file.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/utf8.h"

// Every known field is present from the start; add relies on this to tell known fields from
// unknown ones, and peak to read its value directly.
Record ServerStats::zero_day() {
  Record d = Record::object();
  for (const Field& f : FIELDS) d[f.key] = 0;
  return d;
}

std::string ServerStats::day_key(int64_t unix_time) { return Clock::date_key(unix_time); }

Record& ServerStats::today(int64_t now) {
  std::string key = day_key(now);
  auto it = _days.find(key);
  if (it != _days.end()) return it->second;
  _days[key] = zero_day();
  while (_days.size() > KEEP_DAYS) _days.erase(_days.begin());
  return _days[key];
}

// An unknown field is ignored and does not mark the data as changed, though today may already have
// created the day's record.
void ServerStats::add(const std::string& field, int64_t now, int64_t amount) {
  Record& d = today(now);
  if (!d.contains(field)) return;
  d[field] = d[field].get<int64_t>() + amount;
  _changed = true;
}

// Only ever raises the day's value: with 12 stored, 9 changes nothing and 15 replaces it.
void ServerStats::peak(int online, int64_t now) {
  Record& d = today(now);
  if (online > d[PEAK].get<int64_t>()) {
    d[PEAK] = online;
    _changed = true;
  }
}

std::string ServerStats::load_file() {
  if (_path.empty() || !Files::exists(_path)) return "";
  std::string text;
  if (std::string why = Files::read(_path, text); !why.empty()) return why;
  auto rec = parse_object(text);
  if (!rec) {
    // Moved aside so that the next save does not overwrite the unreadable content.
    AtomicFile::move_aside(_path);
    return "unreadable";
  }
  const Record* days = find_key(*rec, "days");
  if (!days || !days->is_object()) return "";
  _days.clear();
  for (auto it = days->begin(); it != days->end(); ++it) {
    // Entries that are not objects, or whose key lacks the 10 characters of a date, are skipped;
    // the other days still load.
    if (!it.value().is_object() || it.key().size() != 10) continue;
    Record d = zero_day();
    for (const Field& f : FIELDS) {
      // Falls back to the field's old key, so files that use it still load. Saving writes the
      // current key.
      const char* key = find_key(it.value(), f.key) ? f.key : f.old_key;
      d[f.key] = get_int(it.value(), key, 0, 0, INT64_MAX / 4);
    }
    _days[it.key()] = d;
  }
  while (_days.size() > KEEP_DAYS) _days.erase(_days.begin());
  return "";
}

std::string ServerStats::save_file(int64_t now, bool force) {
  if (_path.empty() || !_changed) return "";
  // Unforced saves are at least 30 seconds apart: after a write at 1000, a call at 1029 does
  // nothing and one at 1030 writes. force skips this wait but not the check for changes.
  if (!force && now - _last_write < 30) return "";
  Record days = Record::object();
  for (const auto& [k, d] : _days) days[k] = d;
  std::string why = AtomicFile::write(_path, dump_record(Record{{"days", days}}));
  if (!why.empty()) return why;  // still changed: the next tick tries again
  _last_write = now;
  _changed = false;
  return "";
}

Record ServerStats::read_countries(const std::string& path) {
  std::string text;
  if (path.empty() || !Files::read(path, text, 4u << 20).empty()) return Record::object();
  auto rec = parse_object(text);
  if (!rec) return Record::object();
  Record out{{"updated", get_int(*rec, "updated", 0, 0, INT64_MAX / 4)}, {"countries", Record::object()}};
  Record src = get_obj(*rec, "countries");
  for (auto it = src.begin(); it != src.end(); ++it) {
    std::string code = Utf8::upper(Utf8::cut(it.key(), 2));
    // Two characters in two bytes means both are ASCII; a pair of accented letters takes more
    // bytes and is dropped.
    if (Utf8::length(code) != 2 || code.size() != 2) continue;
    out["countries"][code] = as_int(it.value(), 0, INT64_MIN / 4, INT64_MAX / 4);
  }
  return out;
}

// Looks the day up without creating it, unlike today, so queries leave the stored days unchanged.
Record ServerStats::day(const std::string& key) const {
  auto it = _days.find(key);
  return it == _days.end() ? zero_day() : it->second;
}

Record ServerStats::history(const std::map<std::string, Record>& accounts, int64_t now, int days) const {
  days = std::clamp(days, 1, static_cast<int>(KEEP_DAYS));
  std::map<std::string, int64_t> created;
  for (const auto& [_, acc] : accounts) {
    int64_t t = get_int(acc, "created", 0, 0, INT64_MAX / 4);
    // Accounts without a creation time read as 0 and are left out, instead of being counted on the
    // first day of 1970.
    if (t > 0) ++created[day_key(t)];
  }
  Record out = Record::array();
  // Counts down so the oldest day comes first: days = 3 gives two days ago, yesterday, today. Days
  // without a record still get a row, filled with zeros.
  for (int i = days - 1; i >= 0; --i) {
    std::string key = day_key(now - static_cast<int64_t>(i) * 86400);
    Record e{{"d", key}, {"new", created.count(key) ? created[key] : 0}};
    Record d = day(key);
    for (const Field& f : FIELDS) e[f.key] = d[f.key];
    out.push_back(e);
  }
  return out;
}

// Covers only the days still kept, so the sum can fall when an old day is dropped. A field absent
// from a day adds 0.
int64_t ServerStats::total(const std::string& field) const {
  int64_t sum = 0;
  for (const auto& [_, d] : _days) sum += get_int(d, field, 0, 0, INT64_MAX / 4);
  return sum;
}
