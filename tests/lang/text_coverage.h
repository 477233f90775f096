#pragma once
// TextCoverage checks that the English table covers every text the game looks up, and
// only those. It harvests the texts of a source tree (literals and named constants at the
// lookup calls and the declared helpers), the looked-up fields of the packaged data files,
// the string values of the constant JSON tables in the code and the texts of the constant
// tables named as sources (each enumerated by its owning module), then reports each
// unlisted call on anything else, each Spanish literal shown without a lookup, each text
// without an entry and each stale entry, naming file and line.
//
// The list file says what the scan cannot see, one item per line ("#" starts a comment):
//   helper NAME ARG              calls of NAME look up their argument number ARG
//   call FILE | EXPR | SOURCE    a lookup on an expression; SOURCE is "never" (shown as
//                                sent: names, server texts), "helper" (a helper's own
//                                parameter), "table NAME", "data FILE", "json FILE" or
//                                "texts FILE"
//   quiet FILE | TEXT            a Spanish literal of FILE that is never shown ("*": all;
//                                "…" in double quotes keeps blanks and decodes \n)
//   later FILE | TEXT            a literal of FILE that a lookup on a variable shows later
//   data FILE | FIELD            a looked-up field of a packaged data file ("packs[].name",
//                                "opponents[].title.es"; "[]" walks a list or an object)
//   json FILE | KEY,KEY          the JSON literals of FILE: values of these keys are looked up
//   texts FILE                   FILE holds a constant table whose entries are looked up: its
//                                literals that read as text (a blank, a capital or a Spanish
//                                mark, two letters at least) are harvested; for a .cpp, those
//                                of its header too
//   stored MEMBER | VIA          a stored text the game made itself (a default deck name, a
//                                title): a member or call of that name handed straight to a
//                                lookup, a format or a display call fails; it shows through VIA
//                                (the function that looks it up as it must be)
//   skip PATH                    a file or folder prefix the scan leaves out
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/lang/source_scan.h"

class TextCoverage {
 public:
  struct Text {
    std::string text;
    std::string where;  // "file:line", "data FILE FIELD", "table NAME"
  };
  using Source = std::function<std::vector<std::string>()>;

  /// Reads the list file's text; returns its problems ("" lines none).
  std::vector<std::string> read_list(const std::string& text, const std::string& name);
  /// Adds a constant table by name (its texts are harvested).
  void add_table(const std::string& name, Source texts);
  /// Scans every .cpp and .h under root/dir for each dir (minus the skipped paths).
  void scan_tree(const std::string& root, const std::vector<std::string>& dirs);
  /// Scans one file given by its text (tests), under its relative name.
  void scan_file(const std::string& rel, const std::string& text);
  /// Reads the listed data fields under root and the listed tables.
  void harvest_data(const std::string& root);
  /// Checks the harvest (constants not yet resolved are resolved first) against the table's keys;
  /// every failure names its place.
  std::vector<std::string> check(const std::vector<std::string>& keys);
  /// The harvested texts without an entry, as paste-ready lines grouped by module.
  std::string missing_lines(const std::vector<std::string>& keys) const;

  const std::vector<Text>& texts() const { return _texts; }

 private:
  struct Listed {
    std::string file, expr, source;
    bool used = false;
  };
  struct Pending {
    std::string file, constant;
    int line;
  };
  void _add(Text t);
  void _resolve_constants();
  void _check_stored(const std::string& rel, const std::string& text);
  bool _quiet(const std::string& file, const std::string& text) const;
  static bool spanish(const std::string& s);
  static bool has_letter(const std::string& s);
  static bool spanish_word(const std::string& s);
  static bool worded_format(const std::string& s);
  static bool reads_as_text(const std::string& s);

  std::vector<SourceScan::Helper> _helpers;
  std::vector<Listed> _calls;
  std::map<std::string, std::set<std::string>> _quiet_texts;
  std::vector<std::pair<std::string, std::string>> _data;
  std::map<std::string, std::vector<std::string>> _json;
  std::vector<std::string> _skip;
  std::vector<std::pair<std::string, std::string>> _stored;  // member → the call showing it
  std::set<std::string> _text_files;
  std::map<std::string, Source> _tables;
  std::vector<Text> _texts;
  std::vector<std::string> _problems;
  std::vector<Pending> _pending;
  std::map<std::string, std::vector<std::string>> _includes;
  std::map<std::string, std::map<std::string, std::vector<std::string>>> _constants;  // file →
};
