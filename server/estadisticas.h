#pragma once
// ServerStats, the server's statistics: one set of counters per UTC day (duels started and
// counted, peak connections, referee findings, reports), kept for 400 days in
// estadisticas.json (or in memory without a path), the day-by-day history for the panel,
// and the reading of the countries file that another program writes.
#include <map>
#include <string>

#include "engine/base/record.h"

class ServerStats {
 public:
  static constexpr size_t KEEP_DAYS = 400;
  static constexpr int SHOW_DAYS = 14;
  // A day's counters, by the name the statistics file and the panel's rows use.
  static constexpr const char* MATCHES = "matches";        // ranked duels started
  static constexpr const char* RATED = "rated";            // ranked duels that moved the ratings
  static constexpr const char* FRIENDLY = "friendly";      // friendly duels started
  static constexpr const char* PEAK = "peak";              // most connections at once
  static constexpr const char* CHEATS = "cheats";          // impossible moves the referee upheld
  static constexpr const char* LIARS = "liars";            // reports the referee contradicted
  static constexpr const char* BLAMES = "blames";          // games that strayed from the referee
  static constexpr const char* UNRELIABLE = "unreliable";  // duels the referee lost track of
  static constexpr const char* REPORTS = "reports";        // player reports filed
  struct Field {
    const char* key;
    const char* old_key;  // its key in older statistics files, still read
  };
  static constexpr Field FIELDS[] = {
      {MATCHES, "m"}, {RATED, "r"},   {FRIENDLY, "f"},    {PEAK, "peak"},   {CHEATS, "ra"},
      {LIARS, "rl"},  {BLAMES, "rb"}, {UNRELIABLE, "ru"}, {REPORTS, "rep"},
  };

  /// The statistics file ("" = memory only).
  void set_path(const std::string& path) { _path = path; }
  /// Monotonic seconds at server start, for the uptime.
  double started_at = 0.0;
  /// "YYYY-MM-DD" of a Unix time (UTC).
  static std::string day_key(int64_t unix_time);
  /// Adds amount to a field of today's counters.
  void add(const std::string& field, int64_t now, int64_t amount = 1);
  /// Raises today's peak to online when higher.
  void peak(int online, int64_t now);
  /// Reads the statistics file; a damaged one is moved aside. "" or the reason.
  std::string load_file();
  /// Writes when changed, at most every 30 s unless forced; "" or the reason.
  std::string save_file(int64_t now, bool force = false);
  /// {"updated", "countries"} of a countries file, or an empty record.
  static Record read_countries(const std::string& path);
  /// The panel's day list: days (1..400) entries, oldest first, ending today.
  Record history(const std::map<std::string, Record>& accounts, int64_t now,
                 int days = SHOW_DAYS) const;
  /// The sum of a field over all kept days.
  int64_t total(const std::string& field) const;
  /// The counters of one day (zeros when none).
  Record day(const std::string& key) const;

 private:
  Record& today(int64_t now);
  static Record zero_day();

  std::string _path;
  std::map<std::string, Record> _days;
  bool _changed = false;
  int64_t _last_write = 0;
};
