#pragma once
// SettingsFile: the sectioned key-value text format of settings.cfg (and of the private
// secrets file next to it). One "[section]" line opens a section; each following line is
// "key=value" with the value as one line of JSON text (numbers, booleans, texts,
// dictionaries). Blank lines and lines starting with ";" or "#" are skipped; a line that
// does not parse is skipped, never fatal. Keys are [A-Za-z0-9_.-] only.
#include <string>

#include "engine/base/record.h"

class SettingsFile {
 public:
  /// The sections of a text: {"section": {"key": value}}.
  static Record parse(const std::string& text);
  /// The text of sections given as {"section": {"key": value}} (unsafe keys are left out).
  static std::string format(const Record& sections);
  /// Reads a file; nullopt when it is missing or unreadable.
  static std::optional<Record> read(const std::string& path);
  /// Writes a file atomically with the given mode; "" or the reason.
  static std::string write(const std::string& path, const Record& sections, int mode = 0644);
  /// True for a key the format can hold.
  static bool safe_key(const std::string& key);
};
