/*
 * Collects the texts that lookups can reach and compares them with the keys of the English table
 * in both directions. `read_list` has to run first, since its helpers, listed calls, quiet texts
 * and skipped paths steer the scan. `scan_tree` and `harvest_data` then add to two shared lists,
 * `_texts` for what needs an entry and `_problems` for what could not be accounted for, and
 * `check` turns both into its report. A lookup of a named constant waits in `_pending` until the
 * tree is scanned, because the file that defines it may come later.
 */
#include "tests/lang/text_coverage.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/record.h"

namespace fs = std::filesystem;

namespace {

// Carriage returns go too, so a list file with Windows line ends reads the same. A string of
// blanks alone gives an empty one.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  size_t b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// An empty last piece is lost: "a|" gives one piece, while "a||b" gives three with an empty
// middle. A list line whose last field is blank thus has too few fields and is reported by
// `read_list`.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  std::istringstream in(s);
  while (std::getline(in, cur, sep)) out.push_back(trim(cur));
  return out;
}

// A list value written in double quotes keeps its blanks and decodes \n, \" and \\.
std::string unquote(const std::string& v) {
  if (v.size() < 2 || v.front() != '"' || v.back() != '"') return v;
  std::string out;
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    // A backslash right before the closing quote has nothing left to escape and is kept as a plain
    // character.
    if (v[i] == '\\' && i + 2 < v.size()) {
      char e = v[++i];
      out += e == 'n' ? '\n' : e;
    } else {
      out += v[i];
    }
  }
  return out;
}

// A file that cannot be opened gives an empty string, not an error.
std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// The reverse of `unquote`: it escapes the backslash, the double quote and the line break, and
// lets other characters through.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '"')
      out += "\\\"";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out + "\"";
}

// The module of a place: its first folder (two levels for duel/ and online/).
std::string module_of(const std::string& where) {
  // The search starts at 6 to get past the blank of the prefix itself, so "data cards.json name"
  // gives "data cards.json" and "table effects" stays whole.
  if (where.rfind("data ", 0) == 0 || where.rfind("table ", 0) == 0)
    return where.substr(0, where.find(' ', 6));
  std::vector<std::string> parts = split(where.substr(0, where.find(':')), '/');
  // More than two parts are needed, or a file name would become a module: "duel/ai/duel_ai.cpp:12"
  // gives "duel/ai", but "duel/x.cpp:3" gives "duel".
  if (parts.size() > 2 && (parts[0] == "duel" || parts[0] == "online"))
    return parts[0] + "/" + parts[1];
  return parts.empty() ? where : parts[0];
}

// Follows one path step per call. A step ending in "[]" fans out over the elements, and a bare
// "[]" does so on the current value. For the path cards[].name,
// {"cards":[{"name":"A"},{"name":"B"}]} gives A and B. A missing key or an end value that is not a
// string adds nothing.
void walk(const Record& r, const std::vector<std::string>& path, size_t at,
          std::vector<std::string>& out) {
  if (at == path.size()) {
    if (r.is_string()) out.push_back(r.get<std::string>());
    return;
  }
  std::string step = path[at];
  bool each = step.size() >= 2 && step.compare(step.size() - 2, 2, "[]") == 0;
  if (each) step.resize(step.size() - 2);
  const Record* here = &r;
  if (!step.empty()) {
    if (!r.is_object() || !r.contains(step)) return;
    here = &r[step];
  }
  if (!each) return walk(*here, path, at + 1, out);
  if (here->is_array() || here->is_object())
    for (const auto& v : *here) walk(v, path, at + 1, out);
}

void json_values(const Record& r, const std::vector<std::string>& keys,
                 std::vector<std::string>& out) {
  if (r.is_object()) {
    for (auto it = r.begin(); it != r.end(); ++it) {
      // A listed key gives its string, or the "es" member of its object: with name listed,
      // {"name":{"es":"Uno"}} gives Uno. Any other value, listed or not, is searched deeper.
      bool listed = std::find(keys.begin(), keys.end(), it.key()) != keys.end();
      if (listed && it.value().is_string())
        out.push_back(it.value().get<std::string>());
      else if (listed && it.value().is_object() && it.value().contains("es"))
        out.push_back(get_str(it.value(), "es"));
      else
        json_values(it.value(), keys, out);
    }
  } else if (r.is_array()) {
    for (const auto& v : r) json_values(v, keys, out);
  }
}

void json_strings(const Record& r, std::vector<std::string>& out) {
  if (r.is_string()) out.push_back(r.get<std::string>());
  if (r.is_array() || r.is_object())
    for (const auto& v : r) json_strings(v, out);
}

}  // namespace

// Compares whole strings, since each mark takes more than one byte in UTF-8. A hit is a strong
// sign, but a miss proves little: "Mazo" has no mark and gives false.
bool TextCoverage::spanish(const std::string& s) {
  // Angle quotes too: English writes double quotes around a name.
  static const char* marks[] = {"¡", "¿", "ñ", "Ñ", "á", "é", "í", "ó", "ú",
                                "Á", "É", "Í", "Ó", "Ú", "ü", "«", "»"};
  for (const char* m : marks)
    if (s.find(m) != std::string::npos) return true;
  return false;
}

// Judges the shape of a word and not its language, so "Card" passes just as "Mazo" does. "ATK" is
// too short, and "DUEL" fails on its second capital.
bool TextCoverage::spanish_word(const std::string& s) {
  // A capitalised word of four letters or more (placeholders, "ATK", "DEF", "DP", "LP" aside).
  for (size_t i = 0; i < s.size(); ++i) {
    if (!(s[i] >= 'A' && s[i] <= 'Z') ||
        (i > 0 && std::isalpha(static_cast<unsigned char>(s[i - 1]))))
      continue;
    size_t j = i + 1;
    // Bytes from 0x80 up keep an accented letter inside the word. The length is in bytes, so such
    // a letter counts more than once towards the four.
    while (j < s.size() && (std::isalpha(static_cast<unsigned char>(s[j])) ||
                            static_cast<unsigned char>(s[j]) >= 0x80))
      ++j;
    bool lower_rest = j - i >= 4;
    for (size_t k = i + 1; k < j && lower_rest; ++k) lower_rest = !(s[k] >= 'A' && s[k] <= 'Z');
    if (lower_rest) return true;
    i = j;
  }
  // A word that starts with an accented capital is not seen by the loop, but its mark is found
  // here.
  return spanish(s);
}

bool TextCoverage::worded_format(const std::string& s) {
  // A word beside the placeholders ("%dV-%dD", "Mazo %d", "%d de %d") reads in one language;
  // the abbreviations and units that are the same in both do not.
  static const std::set<std::string> same = {"ATK", "DEF", "LP", "DP", "ID", "FPS",
                                             "vs",  "x",   "d",  "h",  "m"};
  std::string word;
  // Closes the word gathered so far and tells whether it is one that belongs to a language. It
  // empties the word either way, so it must run at each boundary.
  auto ends = [&] {
    const bool worded = !word.empty() && !same.count(word);
    word.clear();
    return worded;
  };
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '%' && i + 1 < s.size()) {
      if (ends()) return true;
      // Passes over flags, width and precision so that the letter of "%02d" is not read as a word.
      // If no known conversion follows, i stays on the percent sign and the next letters count:
      // "50% de" is worded because of "de".
      size_t j = i + 1;
      while (j < s.size() && std::strchr("+-0123456789.l", s[j])) ++j;
      if (j < s.size() && std::strchr("sdf%", s[j])) i = j;
      continue;
    }
    // In UTF-8 the lead byte 0xC3 covers the accented Latin letters from À to ÿ, which take two
    // bytes. Both are added together, and i moves over the second.
    const bool latin = c == 0xC3 && i + 1 < s.size() &&
                       static_cast<unsigned char>(s[i + 1]) != 0x97 &&
                       static_cast<unsigned char>(s[i + 1]) != 0xB7;  // not × or ÷
    if (std::isalpha(c)) {
      word += s[i];
    } else if (latin) {
      word += s.substr(i, 2);
      ++i;
    } else if (ends()) {
      return true;
    }
  }
  // A word that runs to the end of the text has met no boundary yet.
  return ends();
}

// Needs two ASCII letters in a row: "OK" passes, while "%d" and "x2" do not.
bool TextCoverage::has_letter(const std::string& s) {
  int run = 0;
  for (char c : s) {
    run = std::isalpha(static_cast<unsigned char>(c)) ? run + 1 : 0;
    if (run >= 2) return true;
  }
  return false;
}

// Separates wording from identifiers and keys: "card_name" has no capital, mark or inner blank and
// fails, while "gana el duelo" passes by its blanks and "Novato" by its capital.
bool TextCoverage::reads_as_text(const std::string& s) {
  if (!has_letter(s) || s.find("://") != std::string::npos || s.find('#') == 0) return false;
  bool capital = std::any_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  bool inner_blank = false;
  for (size_t i = 1; i + 1 < s.size(); ++i)
    inner_blank =
        inner_blank || (s[i] == ' ' && std::isalpha(static_cast<unsigned char>(s[i - 1])) &&
                        std::isalpha(static_cast<unsigned char>(s[i + 1])));
  return capital || spanish(s) || inner_blank;
}

// Fills the tables that steer the scan, one entry per line. The problems of this text are returned
// and also kept in `_problems`, so `check` reports them even if the caller ignores the result.
std::vector<std::string> TextCoverage::read_list(const std::string& text, const std::string& name) {
  std::vector<std::string> problems;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    size_t sp = line.find(' ');
    std::string kind = line.substr(0, sp);
    std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp + 1));
    std::vector<std::string> f = split(rest, '|');
    if (kind == "helper") {
      std::vector<std::string> w = split(rest, ' ');
      if (w.size() == 2)
        _helpers.push_back({w[0], std::atoi(w[1].c_str())});
      else
        problems.push_back(name + ":" + std::to_string(n) + ": helper NAME ARG");
    } else if (kind == "call" && f.size() == 3) {
      // The expression must be spelled as `join_expr` writes it: `a ? b : c` is listed as `a?b:c`.
      _calls.push_back({f[0], f[1], f[2]});
    } else if (kind == "quiet" && f.size() == 2) {
      _quiet_texts[f[0]].insert(unquote(f[1]));
    } else if (kind == "later" && f.size() == 2) {
      // The literal is excused where it stands, yet its text is still added as one that needs an
      // English entry.
      _quiet_texts[f[0]].insert(f[1]);
      _add({f[1], f[0] + " (looked up later)"});
    } else if (kind == "data" && f.size() == 2) {
      _data.push_back({f[0], f[1]});
    } else if (kind == "json" && f.size() == 2) {
      // A second line for the same file replaces the keys of the first.
      _json[f[0]] = split(f[1], ',');
    } else if (kind == "texts" && !rest.empty()) {
      // A table's constants may stand in the header of its source file ("Novato" did).
      _text_files.insert(rest);
      if (rest.ends_with(".cpp")) _text_files.insert(rest.substr(0, rest.size() - 4) + ".h");
    } else if (kind == "stored" && f.size() == 2) {
      _stored.emplace_back(f[0], f[1]);
    } else if (kind == "skip" && !rest.empty()) {
      _skip.push_back(rest);
    } else {
      // A known kind with the wrong number of fields ends up here too.
      problems.push_back(name + ":" + std::to_string(n) + ": not understood: " + line);
    }
  }
  _problems.insert(_problems.end(), problems.begin(), problems.end());
  return problems;
}

// Only stores the function; `harvest_data` runs it. Adding a name again replaces its earlier
// source.
void TextCoverage::add_table(const std::string& name, Source texts) {
  _tables[name] = std::move(texts);
}

// A quiet text of "*" silences the whole file.
bool TextCoverage::_quiet(const std::string& file, const std::string& text) const {
  auto it = _quiet_texts.find(file);
  return it != _quiet_texts.end() && (it->second.count("*") || it->second.count(text));
}

void TextCoverage::scan_tree(const std::string& root, const std::vector<std::string>& dirs) {
  std::vector<std::string> files;
  for (const std::string& d : dirs) {
    // With the error code, a folder that cannot be opened is passed over instead of throwing.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(fs::path(root) / d, ec);
         !ec && it != fs::end(it); it.increment(ec)) {
      std::string ext = it->path().extension().string();
      if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      // Paths are relative to the root and use forward slashes on every platform, because the list
      // entries are compared with them as plain text.
      files.push_back(fs::relative(it->path(), root).generic_string());
    }
  }
  // Directory order is unspecified; sorting keeps the order of the reports the same between runs.
  std::sort(files.begin(), files.end());
  for (const std::string& rel : files) {
    bool skipped = false;
    // A plain prefix test: skipping "a/b" also skips "a/bc.cpp".
    for (const std::string& s : _skip) skipped = skipped || rel.rfind(s, 0) == 0;
    if (!skipped) scan_file(rel, read_file(root + "/" + rel));
  }
  _resolve_constants();
}

// Finds stored members handed straight to a lookup or display call without passing through their
// `via` function. The innermost open parenthesis decides: with member name, `label(p.name)` is
// reported, but `label(show(p.name))` is not, since show is neither a lookup nor a display call.
void TextCoverage::_check_stored(const std::string& rel, const std::string& text) {
  if (_stored.empty()) return;
  const std::vector<SourceScan::Token> t = SourceScan::tokens(text);
  std::vector<std::string> open;  // the callee of each open parenthesis ("" for a bare one)
  for (size_t k = 0; k < t.size(); ++k) {
    const SourceScan::Token& tok = t[k];
    if (tok.kind == SourceScan::Token::PUNCT && tok.text == "(") {
      open.push_back(k > 0 && t[k - 1].kind == SourceScan::Token::IDENT ? t[k - 1].text : "");
      continue;
    }
    if (tok.kind == SourceScan::Token::PUNCT && tok.text == ")") {
      if (!open.empty()) open.pop_back();
      continue;
    }
    if (tok.kind != SourceScan::Token::IDENT || k == 0 || open.empty()) continue;
    if (t[k - 1].text != "." && t[k - 1].text != "->") continue;
    for (const auto& [member, via] : _stored) {
      if (tok.text != member) continue;
      const std::string& callee = open.back();
      const auto& shown = SourceScan::DISPLAY_CALLS();
      const bool bare = callee == "tr" || callee == "trf" || callee == "fmt" ||
                        callee == "add_label" ||
                        std::find(shown.begin(), shown.end(), callee) != shown.end();
      // `via` may itself be one of the bare callees, such as tr, and is then the accepted way.
      if (bare && callee != via)
        _problems.push_back(rel + ":" + std::to_string(tok.line) + ": stored " + member +
                            " shown without " + via + "(): " + callee + "(…" + member + "…)");
    }
  }
}

void TextCoverage::scan_file(const std::string& rel, const std::string& text) {
  _check_stored(rel, text);
  SourceScan s = SourceScan::scan(text, _helpers);
  _constants[rel] = s.constants;
  _includes[rel] = s.includes;
  std::set<std::string> used_constants;
  for (const SourceScan::Call& c : s.calls) {
    std::string at = rel + ":" + std::to_string(c.line);
    if (c.kind == SourceScan::Call::LITERALS) {
      for (const std::string& t : c.texts) _add({t, at});
    } else if (c.kind == SourceScan::Call::CONSTANT) {
      // Cannot be settled yet: the definition may be in a header or source that has not been
      // scanned.
      _pending.push_back({rel, c.constant, c.line});
    } else {
      auto it = std::find_if(_calls.begin(), _calls.end(),
                             [&](const Listed& l) { return l.file == rel && l.expr == c.expr; });
      if (it == _calls.end()) {
        _problems.push_back(at + ": lookup of an unlisted expression: " + c.callee + "(" + c.expr +
                            ")  → call " + rel + " | " + c.expr + " | ?");
        continue;
      }
      // `check` reports listed calls that never get this mark, so the list cannot outlive the code
      // it describes.
      it->used = true;
    }
  }
  auto json = _json.find(rel);
  for (const SourceScan::Literal& l : s.literals) {
    // In a file with a json line, a literal that parses gives only its listed keys and is then
    // done with. One that does not parse goes on to the tests below as ordinary text.
    if (json != _json.end() && (l.text.starts_with("{") || l.text.starts_with("["))) {
      auto parsed = parse_record(l.text);
      if (parsed) {
        std::vector<std::string> vals;
        json_values(*parsed, json->second, vals);
        for (const std::string& v : vals) _add({v, rel + ":" + std::to_string(l.line)});
        continue;
      }
    }
    // In a texts file, wording outside a lookup is taken as looked up elsewhere: it needs an entry
    // and is not reported as a bare text. Formats of fmt skip this branch and meet the stricter
    // test below.
    if (_text_files.count(rel) && !l.looked_up && !l.formatted) {
      // A JSON table in a literal gives its string values; any other literal itself.
      auto parsed =
          l.text.starts_with("[") || l.text.starts_with("{") ? parse_record(l.text) : std::nullopt;
      std::vector<std::string> vals;
      if (parsed)
        json_strings(*parsed, vals);
      else
        vals.push_back(l.text);
      for (const std::string& v : vals)
        if (reads_as_text(v) && !_quiet(rel, v)) _add({v, rel + ":" + std::to_string(l.line)});
      continue;
    }
    // Literals already accounted for drop out here; what remains is reported only if it looks
    // Spanish or goes to a display call. `label("OK")` is reported, `label("x")` is not.
    if (l.looked_up || l.defines || _quiet(rel, l.text)) continue;
    if (l.formatted && (spanish_word(l.text) || worded_format(l.text)))
      _problems.push_back(rel + ":" + std::to_string(l.line) +
                          ": Spanish format filled without a lookup (fmt): " + quoted(l.text) +
                          "  → trf, or quiet " + rel + " | " + l.text);
    else if (spanish(l.text) || (!l.shown_by.empty() && has_letter(l.text)))
      _problems.push_back(rel + ":" + std::to_string(l.line) + ": text shown without a lookup: " +
                          quoted(l.text) + "  → quiet " + rel + " | " + l.text);
  }
}

// Runs at the end of `scan_tree` and again from `harvest_data` and `check`, so files given singly
// to `scan_file` are covered too. The pending list is emptied at the end, which makes a repeated
// call harmless.
void TextCoverage::_resolve_constants() {
  for (const Pending& p : _pending) {
    std::vector<std::string> found;
    std::string stem = p.file.substr(0, p.file.rfind('.'));
    std::vector<std::string> near{p.file, stem + ".h", stem + ".cpp"};
    for (const std::string& inc : _includes[p.file]) near.push_back(inc);
    // The nearest definition wins: the file itself, its header or source twin, then its quoted
    // includes in order. Once found is filled, later files are not consulted.
    for (const std::string& f : near) {
      auto it = _constants.find(f);
      if (found.empty() && it != _constants.end() && it->second.count(p.constant))
        found = it->second.at(p.constant);
    }
    if (found.empty()) {
      // As a last resort the whole tree is searched, and the name counts only if its definitions
      // agree. Equal lists of texts fall together in the set; two different ones leave the
      // constant unresolved.
      std::set<std::vector<std::string>> all;
      for (const auto& [file, names] : _constants)
        if (names.count(p.constant)) all.insert(names.at(p.constant));
      if (all.size() == 1) found = *all.begin();
    }
    std::string at = p.file + ":" + std::to_string(p.line);
    // The end is compared because a listed expression may carry a qualifier, as
    // `DeckName::NUMBERED` does for NUMBERED. A listed entry takes precedence, and the texts found
    // above are then not added.
    auto listed = std::find_if(_calls.begin(), _calls.end(), [&](const Listed& l) {
      return l.file == p.file && l.expr.ends_with(p.constant);
    });
    if (listed != _calls.end()) {
      listed->used = true;
      continue;
    }
    if (found.empty())
      _problems.push_back(at + ": constant " + p.constant +
                          " not found (or defined twice)  → call " + p.file + " | " + p.constant +
                          " | ?");
    for (const std::string& t : found) _add({t, at});
  }
  _pending.clear();
}

void TextCoverage::_add(Text t) {
  if (!t.text.empty()) _texts.push_back(std::move(t));
}

void TextCoverage::harvest_data(const std::string& root) {
  _resolve_constants();
  for (const auto& [file, field] : _data) {
    auto rec = parse_record(read_file(root + "/" + file));
    if (!rec) {
      _problems.push_back("data " + file + ": not readable");
      continue;
    }
    std::vector<std::string> out;
    walk(*rec, split(field, '.'), 0, out);
    // An empty result is a problem in itself; otherwise a renamed field would silently drop its
    // texts from the check.
    if (out.empty()) _problems.push_back("data " + file + " " + field + ": no text found");
    for (const std::string& t : out) _add({t, "data " + file + " " + field});
  }
  for (const auto& [name, source] : _tables)
    for (const std::string& t : source()) _add({t, "table " + name});
}

std::vector<std::string> TextCoverage::check(const std::vector<std::string>& keys) {
  _resolve_constants();
  // Copied after the constants are resolved, since that step can add problems. The report grows in
  // the copy, so calling `check` again does not pile up its own lines.
  std::vector<std::string> out = _problems;
  for (const Listed& l : _calls) {
    if (!l.used) out.push_back("listed call no longer in the code: " + l.file + " | " + l.expr);
    // For texts and table the name must be one that was registered; for data and json the prefix
    // is enough. The "?" in a suggested call line fails here until it is replaced by a source.
    bool known = l.source == "never" || l.source == "helper" || l.source == "again" ||
                 l.source.rfind("data ", 0) == 0 || l.source.rfind("json ", 0) == 0 ||
                 (l.source.rfind("texts ", 0) == 0 && _text_files.count(l.source.substr(6))) ||
                 (l.source.rfind("table ", 0) == 0 && _tables.count(l.source.substr(6)));
    if (!known)
      out.push_back("listed call with an unknown source: " + l.file + " | " + l.expr + " | " +
                    l.source);
  }
  std::set<std::string> have(keys.begin(), keys.end());
  std::set<std::string> harvested;
  // Reports a missing text once, at the first place it was met. With texts A and B and keys B and
  // C, A has no entry and C is stale.
  std::set<std::string> reported;
  for (const Text& t : _texts) {
    if (t.text.empty()) continue;
    harvested.insert(t.text);
    if (!have.count(t.text) && reported.insert(t.text).second)
      out.push_back(t.where + ": no English entry for " + quoted(t.text));
  }
  for (const std::string& k : keys)
    if (!harvested.count(k)) out.push_back("stale entry, no text uses it: " + quoted(k));
  return out;
}

// Being const, this cannot resolve pending constants, so their texts appear only if `scan_tree`,
// `harvest_data` or `check` ran before it.
std::string TextCoverage::missing_lines(const std::vector<std::string>& keys) const {
  std::set<std::string> have(keys.begin(), keys.end());
  std::map<std::string, std::vector<std::string>> by_module;
  // A text used in several modules is listed once, under the module where it was first met.
  std::set<std::string> seen;
  for (const Text& t : _texts)
    if (!t.text.empty() && !have.count(t.text) && seen.insert(t.text).second)
      by_module[module_of(t.where)].push_back(t.text);
  std::string out;
  for (const auto& [module, texts] : by_module) {
    out.append("// ").append(module).append("\n");
    // Each line is a table entry with the Spanish text filled in and the English left empty, for
    // example {"Mazo nuevo", ""}, under its module's heading.
    for (const std::string& t : texts) out.append("{").append(quoted(t)).append(", \"\"},\n");
  }
  return out;
}
