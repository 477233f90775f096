/*
 * Holds player reports in one array and rewrites the whole file after each filing or closing.
 * add() turns down invalid, repeated or too frequent reports before storing one. Closing sets done
 * but keeps the entry, so against() still counts it while open_count() and open_list() pass over
 * it.
 */
#include "server/reports.h"

#include <algorithm>
#include <cmath>

#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"

void Reports::load_file() {
  if (path.empty() || !Files::exists(path)) return;
  std::string text;
  auto rec = Files::read(path, text).empty() ? parse_record(text) : std::nullopt;
  if (!rec || !rec->is_array()) {
    std::string moved = AtomicFile::move_aside(path);
    Log::info("[servidor] Reportes ilegibles, apartados como " + moved);
    return;
  }
  list = Record::array();
  _next_id = 1;
  for (const Record& e : *rec) {
    if (!e.is_object()) continue;
    Record r = e;
    // The bound of half the int64 range leaves room for the + 1 below. With ids 3 and 7 loaded,
    // the next report gets 8.
    r["id"] = as_int(e.value("id", Record()), 0, 0, INT64_MAX / 2);
    r["t"] = get_int(e, "t", 0, 0, INT64_MAX / 2);
    r["room"] = get_int(e, "room", 0, 0, INT64_MAX / 2);
    r["done"] = get_bool(e, "done", false);
    _next_id = std::max<int64_t>(_next_id, r["id"].get<int64_t>() + 1);
    list.push_back(r);
  }
}

std::string Reports::save_file() {
  if (path.empty()) return "";
  std::string err = AtomicFile::write(path, dump_record(list));
  if (!err.empty()) Log::info("[servidor] No se pudieron guardar los reportes: " + err);
  return err;
}

std::string Reports::add(const std::string& by, const std::string& by_name, const std::string& who,
                         const std::string& who_name, const std::string& why, int room, double now) {
  if (by.empty() || who.empty() || by == who) return "no válido";
  // A repeat matches an open report on reporter, target and room; once that is closed, the same
  // report can be filed again. Checked before the rate step, so a repeat uses none of the hourly
  // allowance.
  for (const Record& r : list)
    if (!get_bool(r, "done", false) && get_str(r, "by") == by && get_str(r, "who") == who &&
        get_int(r, "room", 0, 0, INT64_MAX / 2) == room)
      return "ya reportado";
  auto& times = _rate[by];
  // Sliding hour: at now = 10000 a time of 6400 is dropped and 6401 stays; with five left the next
  // report is refused.
  std::erase_if(times, [now](double x) { return !(x > now - 3600.0); });
  if (static_cast<int>(times.size()) >= PER_HOUR) return "demasiados reportes";
  times.push_back(now);
  // The reason is trimmed before it is cut, so outer blanks use none of MAX_WHY.
  list.push_back(Record{{"id", _next_id++},
                        {"t", static_cast<int64_t>(std::floor(now))},
                        {"by", by},
                        {"by_name", Utf8::cut(by_name, 24)},
                        {"who", who},
                        {"who_name", Utf8::cut(who_name, 24)},
                        {"why", Utf8::cut(Utf8::trim(why), MAX_WHY)},
                        {"room", room},
                        {"done", false}});
  while (list.size() > static_cast<size_t>(MAX_KEEP)) list.erase(list.begin());
  save_file();
  return "";
}

int Reports::open_count() const {
  int n = 0;
  for (const Record& r : list) n += get_bool(r, "done", false) ? 0 : 1;
  return n;
}

Record Reports::open_list(int limit) const {
  Record out = Record::array();
  // Closed entries do not count toward limit; a limit of 0 or less gives an empty array.
  for (auto it = list.rbegin(); it != list.rend() && static_cast<int>(out.size()) < limit; ++it)
    if (!get_bool(*it, "done", false)) out.push_back(*it);
  return out;
}

int Reports::against(const std::string& pid) const {
  int n = 0;
  for (const Record& r : list) n += get_str(r, "who") == pid ? 1 : 0;
  return n;
}

bool Reports::resolve(int64_t id) {
  for (Record& r : list) {
    if (get_int(r, "id", 0, 0, INT64_MAX / 2) != id) continue;
    // Closing an already closed report is harmless: it is saved again and the result is still
    // true.
    r["done"] = true;
    save_file();
    return true;
  }
  return false;
}
