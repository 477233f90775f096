#pragma once
// LogLines: a duel's log, the lines in the order they were written. Copies share one list
// until either side writes (copy on write), so copying a duel copies no log text; the
// computer player's look-ahead copies a duel many times and never reads the copy's log.
// Reading works as on a vector of texts (size, back, [], iteration, comparison).
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class LogLines {
 public:
  using value_type = std::string;
  using const_iterator = std::vector<std::string>::const_iterator;
  using iterator = const_iterator;

  LogLines() = default;
  /// A log holding the given lines.
  LogLines(std::initializer_list<std::string> lines) {
    if (lines.size() > 0) _lines = std::make_shared<std::vector<std::string>>(lines);
  }

  /// Appends a line (this log stops sharing its lines with any copy first).
  void push_back(std::string line) { _own().push_back(std::move(line)); }
  /// Empties this log; copies keep their lines.
  void clear() { _lines.reset(); }
  size_t size() const { return lines().size(); }
  bool empty() const { return lines().empty(); }
  /// The latest line (the log must not be empty).
  const std::string& back() const { return lines().back(); }
  const std::string& operator[](size_t i) const { return lines()[i]; }
  const_iterator begin() const { return lines().begin(); }
  const_iterator end() const { return lines().end(); }
  /// The lines as a vector.
  const std::vector<std::string>& lines() const { return _lines ? *_lines : _none(); }
  operator const std::vector<std::string>&() const { return lines(); }
  friend bool operator==(const LogLines& a, const LogLines& b) { return a.lines() == b.lines(); }

 private:
  std::shared_ptr<std::vector<std::string>> _lines;  // null for an empty log

  static const std::vector<std::string>& _none() {
    static const std::vector<std::string> none;
    return none;
  }
  /// The list to write into: a fresh one, or a private copy when another log shares it.
  std::vector<std::string>& _own() {
    if (!_lines) _lines = std::make_shared<std::vector<std::string>>();
    else if (_lines.use_count() > 1) _lines = std::make_shared<std::vector<std::string>>(*_lines);
    return *_lines;
  }
};
