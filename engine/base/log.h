#pragma once
// Console output. Warnings carry their service's prefix ("CardDB: ", "Game: "); the server
// prints one "[servidor] " line per event. Tests install a sink to read what was said.
#include <functional>
#include <string>
#include <string_view>

class Log {
 public:
  using Sink = std::function<void(const std::string& line)>;
  /// Prints prefix and text to standard error as a warning; a prefix that does not end in
  /// a space is joined to the text by ": " (or by " " after its own colon).
  static void warn(std::string_view prefix, std::string_view text);
  /// Prints a line to standard output (the server's event lines).
  static void info(std::string_view line);
  /// Sends every line to sink as well (nullptr removes it); quiet stops the console copy.
  static void set_sink(Sink sink, bool quiet = false);
};
