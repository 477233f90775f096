/*
 * Converts between sectioned text and a record of sections, and reads and writes that text as
 * files. parse() and format() share safe_key(), so a key that one side refuses is not produced by
 * the other.
 */
#include "core/settings_file.h"

#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/object_builder.h"

// The limited alphabet keeps "=", brackets, spaces and line breaks out of keys, any of which would
// change how a line is read back. Length is 1 to 128 bytes.
bool SettingsFile::safe_key(const std::string& key) {
  if (key.empty() || key.size() > 128) return false;
  for (char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

static std::string trimmed(const std::string& s) {
  // "\r" is trimmed too, so files with Windows line ends read the same.
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

Record SettingsFile::parse(const std::string& text) {
  // Sections and keys are gathered with hash indexes: a file of many keys (a damaged or
  // hostile one) must load in linear time, not search each section from the front per key.
  std::vector<std::pair<std::string, ObjectBuilder>> sections;
  std::unordered_map<std::string, size_t> index;
  ObjectBuilder* current = nullptr;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    line = trimmed(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    // A match has at least two characters, so the length passed to substr cannot wrap; "[]" gives
    // an empty name.
    if (line.front() == '[' && line.back() == ']') {
      std::string name = trimmed(line.substr(1, line.size() - 2));
      // A section opened twice continues the first one instead of replacing it.
      auto [it, added] = index.emplace(name, sections.size());
      if (added) sections.emplace_back(std::move(name), ObjectBuilder());
      // A section without a name holds nothing.
      current = sections[it->second].first.empty() ? nullptr : &sections[it->second].second;
      continue;
    }
    // Splits at the first "=", so a text value may contain more of them.
    const size_t eq = line.find('=');
    if (!current || eq == std::string::npos) continue;
    std::string key = trimmed(line.substr(0, eq));
    std::optional<Record> value = parse_record(trimmed(line.substr(eq + 1)));
    if (safe_key(key) && value) current->set(std::move(key), std::move(*value));
  }
  ObjectBuilder out;
  for (auto& [name, entries] : sections) out.set(name, entries.take());
  return out.take();
}

std::string SettingsFile::format(const Record& sections) {
  std::string out;
  for (const auto& [name, entries] : sections.items()) {
    out += "[" + name + "]\n";
    if (entries.is_object())
      for (const auto& [key, value] : entries.items())
        if (safe_key(key)) out += key + "=" + dump_record(value) + "\n";
    out += "\n";
  }
  return out;
}

std::optional<Record> SettingsFile::read(const std::string& path) {
  std::string text;
  // At most 4 MiB is asked for. An existing empty file still gives an empty record, not nullopt.
  if (!Files::exists(path) || !Files::read(path, text, 4u << 20).empty()) return std::nullopt;
  return parse(text);
}

std::string SettingsFile::write(const std::string& path, const Record& sections, int mode) {
  return AtomicFile::write(path, format(sections), mode);
}
