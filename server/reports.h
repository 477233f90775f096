#pragma once
// Reports: the reports players file against their last opponent (reportes.json, one JSON
// array, oldest first), with a per-reporter hourly limit, and their closing by the
// administration.
#include <map>
#include <string>
#include <vector>

#include "engine/base/record.h"

class Reports {
 public:
  static constexpr int MAX_KEEP = 300;
  static constexpr int PER_HOUR = 5;
  static constexpr int MAX_WHY = 120;

  std::string path;  // "" = memory only
  Record list = Record::array();

  /// Reads the file (a damaged one is moved aside and the list starts empty).
  void load_file();
  /// Writes the whole list; "" or the reason (nothing to do without a path).
  std::string save_file();
  /// Files a report; "" when filed, else "no válido", "ya reportado" or "demasiados reportes".
  std::string add(const std::string& by, const std::string& by_name, const std::string& who,
                  const std::string& who_name, const std::string& why, int room, double now);
  /// Number of open reports.
  int open_count() const;
  /// The open reports, newest first, at most limit.
  Record open_list(int limit = 20) const;
  /// Kept reports (open or closed) against a player.
  int against(const std::string& pid) const;
  /// Closes the first report with this id; false when none has it.
  bool resolve(int64_t id);

 private:
  int64_t _next_id = 1;
  std::map<std::string, std::vector<double>> _rate;
};
