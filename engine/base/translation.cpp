/*
 * Keeps message tables per locale in one process-wide registry and turns source texts into
 * displayed ones. Changes to the tables or the locale end in refresh, which re-points current, so
 * lookup searches one table without finding the locale again. format then walks the text once,
 * taking arguments left to right as strings already converted by the caller.
 */
#include "engine/base/translation.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

struct Registry {
  std::map<std::string, Translation::Table> tables;
  std::string locale = "es";
  // Points into tables, so it must be refreshed after each change to them; null means source texts
  // are shown as they are.
  const Translation::Table* current = nullptr;
};

Registry& reg() {
  static Registry r;
  return r;
}

void refresh() {
  auto& r = reg();
  auto it = r.tables.find(r.locale);
  r.current = it == r.tables.end() ? nullptr : &it->second;
}

// An integer argument with its sign always shown ("+3", "+0", "-2"); a float argument loses
// its fraction as under "%d".
std::string signed_int(const std::string& a) {
  // "3.7" is cut to "3" and becomes "+3"; "-0.5" is cut to "-0", then turned into "0" and "+0".
  std::string n = a.substr(0, a.find('.'));
  if (n.empty() || n == "-" || n == "+") n += "0";
  if (n == "-0") n = "0";
  return n[0] == '-' || n[0] == '+' ? n : "+" + n;
}

}  // namespace

void Translation::add_table(const std::string& locale, Table table) {
  reg().tables[locale] = std::move(table);
  refresh();
}

void Translation::set_locale(const std::string& locale) {
  reg().locale = locale.empty() ? "es" : locale;
  refresh();
}

const std::string& Translation::locale() {
  return reg().locale;
}

std::vector<std::string> Translation::locales() {
  std::vector<std::string> out{"es"};
  for (const auto& [k, _] : reg().tables)
    if (k != "es") out.push_back(k);
  return out;
}

std::string Translation::lookup(std::string_view src) {
  const Table* t = reg().current;
  if (t) {
    auto it = t->find(std::string(src));
    // An empty translation counts as missing, so the source text appears instead of a blank.
    if (it != t->end() && !it->second.empty()) return it->second;
  }
  return std::string(src);
}

std::string Translation::format(std::string_view f, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(f.size() + 16);
  size_t next = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c != '%' || i + 1 >= f.size()) {
      out += c;
      continue;
    }
    char k = f[i + 1];
    if (k == '%') {
      out += '%';
      ++i;
    } else if (k == 's' || k == 'd' || k == 'i') {
      // With too few arguments the placeholder is still consumed and shows nothing; surplus
      // arguments are ignored.
      if (next < args.size()) {
        const std::string& a = args[next++];
        if (k == 's') {
          out += a;
        } else {
          // An integer placeholder shows a float argument without its fraction.
          auto dot = a.find('.');
          out += dot == std::string::npos ? a : a.substr(0, dot);
        }
      }
      ++i;
    } else if (k == '+' && i + 2 < f.size() && (f[i + 2] == 'd' || f[i + 2] == 'i')) {
      if (next < args.size()) out += signed_int(args[next++]);
      i += 2;
    } else if (k == '0' && i + 3 < f.size() && f[i + 2] >= '1' && f[i + 2] <= '9' &&
               (f[i + 3] == 'd' || f[i + 3] == 'i')) {
      // Zero-padded to a width of one digit ("%02d": 7 → "07").
      if (next < args.size()) {
        char buf[32];
        // The star takes the width from the digit, and atoll stops at a dot: "%03d" with "7.9"
        // gives "007".
        std::snprintf(buf, sizeof buf, "%0*lld", f[i + 2] - '0',
                      std::atoll(args[next++].c_str()));
        out += buf;
      }
      i += 3;
    } else if (k == '.' && i + 3 < f.size() && f[i + 3] == 'f' && f[i + 2] >= '0' &&
               f[i + 2] <= '9') {
      if (next < args.size()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", f[i + 2] - '0', std::atof(args[next++].c_str()));
        out += buf;
      }
      i += 3;
    } else {
      // An unknown placeholder stays visible: just the percent sign is copied here, and the next
      // pass copies what follows as plain text.
      out += c;
    }
  }
  return out;
}

void Translation::reset() {
  reg().tables.clear();
  reg().locale = "es";
  refresh();
}
