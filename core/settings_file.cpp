#include "core/settings_file.h"

#include <sstream>

#include "engine/base/atomic_file.h"
#include "engine/base/files.h"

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
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

Record SettingsFile::parse(const std::string& text) {
  Record out = Record::object();
  std::istringstream in(text);
  std::string line, section;
  while (std::getline(in, line)) {
    line = trimmed(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = trimmed(line.substr(1, line.size() - 2));
      if (!out.contains(section)) out[section] = Record::object();
      continue;
    }
    const size_t eq = line.find('=');
    if (section.empty() || eq == std::string::npos) continue;
    const std::string key = trimmed(line.substr(0, eq));
    const std::optional<Record> value = parse_record(trimmed(line.substr(eq + 1)));
    if (safe_key(key) && value) out[section][key] = *value;
  }
  return out;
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
  if (!Files::exists(path) || !Files::read(path, text, 4u << 20).empty()) return std::nullopt;
  return parse(text);
}

std::string SettingsFile::write(const std::string& path, const Record& sections, int mode) {
  return AtomicFile::write(path, format(sections), mode);
}
