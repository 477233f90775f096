#pragma once
// SourceScan reads one C++ source file as tokens (comments and preprocessor lines skipped,
// string literals decoded with their escapes, adjacent literals joined) and finds what the
// English table's coverage check needs of it: every call of a lookup function or of a
// declared lookup helper with the argument it looks up, every string literal with whether
// a lookup holds it, and the named string constants the file defines.
#include <map>
#include <string>
#include <vector>

class SourceScan {
 public:
  struct Token {
    enum Kind { IDENT, NUMBER, STRING, PUNCT } kind;
    std::string text;  // decoded for STRING
    int line;
  };
  /// A lookup call and what its argument is.
  struct Call {
    std::string callee;  // "tr", "trf" or the helper's name
    int line = 0;
    enum Kind { LITERALS, CONSTANT, OTHER } kind = OTHER;
    std::vector<std::string> texts;  // LITERALS: the texts (two for a choice a ? "x" : "y")
    std::string constant;            // CONSTANT: the name as written (last part)
    std::string expr;                // the argument as written, blanks collapsed
  };
  /// A string literal of the file.
  struct Literal {
    std::string text;
    int line = 0;
    bool looked_up = false;  // the argument of a lookup call (or part of one)
    bool defines = false;    // the value of a named string constant
    std::string shown_by;    // the display call it is passed straight to, if any
    bool formatted = false;  // the format of a call that fills without a lookup (fmt)
  };
  /// A lookup helper: calls of `name` look up their argument number `arg`.
  struct Helper {
    std::string name;
    int arg = 0;
  };

  /// Scans the text of one file.
  static SourceScan scan(const std::string& text, const std::vector<Helper>& helpers);
  /// The tokens of a text (for tests).
  static std::vector<Token> tokens(const std::string& text);
  /// The display calls whose literal arguments are shown as they stand.
  static const std::vector<std::string>& DISPLAY_CALLS();

  std::vector<Call> calls;
  std::vector<Literal> literals;
  std::map<std::string, std::vector<std::string>> constants;  // name → every text it is given
  std::vector<std::string> includes;                          // the quoted includes

 private:
  void _find_calls(const std::vector<Token>& t, const std::vector<Helper>& helpers);
  void _find_constants(const std::vector<Token>& t);
  void _find_shown(const std::vector<Token>& t);
};
