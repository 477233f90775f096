/*
 * Turns C++ text into a flat token list and draws from it the facts a coverage check needs. `scan`
 * runs `tokens` once, records one Literal for each string token in token order, and then lets
 * three passes read the same token vector. Those passes recount the string tokens to reach the
 * matching entry of `literals`, so the literals must be filled before them and their order must
 * not change. The quoted includes come from a separate pass over the raw text, because `tokens`
 * drops preprocessor lines.
 */
#include "tests/lang/source_scan.h"

#include <cctype>
#include <sstream>

#include "engine/base/utf8.h"

namespace {

bool ident_start(char c) {
  // The cast matters: a byte of a UTF-8 letter can be a negative char, and passing that to the
  // <cctype> functions is undefined.
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
// Words that may stand right before a call.
bool keyword(const std::string& w) {
  return w == "return" || w == "co_return" || w == "co_await" || w == "else" || w == "case" ||
         w == "co_yield";
}

bool ident_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Reads an ordinary literal starting after its opening quote; returns the decoded text and
// leaves i after the closing quote.
std::string read_quoted(const std::string& s, size_t& i, int& line) {
  std::string out;
  while (i < s.size() && s[i] != '"') {
    char c = s[i++];
    if (c == '\n') ++line;
    // A backslash that is the last character of the text has nothing to escape and is kept as it
    // stands.
    if (c != '\\' || i >= s.size()) {
      out += c;
      continue;
    }
    char e = s[i++];
    switch (e) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case '0':
        out += '\0';
        break;
      case 'x': {
        unsigned v = 0;
        while (i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i])))
          v = v * 16 + static_cast<unsigned>(std::stoi(std::string(1, s[i++]), nullptr, 16));
        out += static_cast<char>(v);
        break;
      }
      case 'u':
      case 'U': {
        size_t n = e == 'u' ? 4 : 8;
        unsigned v = static_cast<unsigned>(std::stoul(s.substr(i, n), nullptr, 16));
        i += n;
        Utf8::append(out, static_cast<char32_t>(v));
        break;
      }
      // A backslash before a line break joins the two lines: nothing is added to the text, but the
      // line still counts.
      case '\n':
        ++line;
        break;
      default:
        out += e;
    }
  }
  // On an unclosed literal this leaves i one past the end of the text, so callers must test i <
  // s.size() before reading on.
  ++i;
  return out;
}

// Reads R"delim( … )delim" starting at the opening quote.
std::string read_raw(const std::string& s, size_t& i, int& line) {
  size_t open = s.find('(', i);
  std::string close = ")";
  // Builds the closing mark from the delimiter between the quote and the parenthesis. For
  // R"x(a)x", i is on the quote and open is i + 2, so one character is copied and close becomes
  // )x".
  close.append(s, i + 1, open - i - 1).append("\"");
  size_t end = s.find(close, open);
  if (end == std::string::npos) end = s.size();
  std::string out = s.substr(open + 1, end - open - 1);
  for (char c : out)
    if (c == '\n') ++line;
  // An unclosed raw literal has end at the size of the text, and adding the closing mark would run
  // past it.
  i = std::min(s.size(), end + close.size());
  return out;
}

// Writes tokens a to b back as one line, with a blank only between two words: `a ? "x" : b`
// becomes `a?"x":b`. TextCoverage compares this spelling exactly with its listed calls, so a
// change here stops those entries from matching.
std::string join_expr(const std::vector<SourceScan::Token>& t, size_t a, size_t b) {
  std::string out;
  for (size_t k = a; k < b; ++k) {
    const auto& tok = t[k];
    std::string piece = tok.kind == SourceScan::Token::STRING ? "\"" + tok.text + "\"" : tok.text;
    bool word = tok.kind == SourceScan::Token::IDENT || tok.kind == SourceScan::Token::NUMBER;
    if (!out.empty() && word && (ident_char(out.back()))) out += ' ';
    out += piece;
  }
  return out;
}

// The end (exclusive) of the argument starting at a, at depth 0: the next "," or ")".
size_t arg_end(const std::vector<SourceScan::Token>& t, size_t a) {
  int depth = 0;
  for (size_t k = a; k < t.size(); ++k) {
    const std::string& x = t[k].text;
    // A string token may hold "(" or "," as its decoded text; only punctuation may move the depth
    // or end the argument.
    if (t[k].kind != SourceScan::Token::PUNCT) continue;
    if (x == "(" || x == "[" || x == "{") ++depth;
    if (x == ")" || x == "]" || x == "}") {
      if (depth == 0) return k;
      --depth;
    }
    if (x == "," && depth == 0) return k;
  }
  return t.size();
}

// The literal texts of a[a, b) when it is one literal or a choice between literals.
bool literal_choice(const std::vector<SourceScan::Token>& t, size_t a, size_t b,
                    std::vector<std::string>& out) {
  while (a < b && t[a].text == "(" && t[b - 1].text == ")" && b - a > 2) ++a, --b;
  if (b == a + 1 && t[a].kind == SourceScan::Token::STRING) {
    out.push_back(t[a].text);
    return true;
  }
  int depth = 0;
  size_t q = b;
  for (size_t k = a; k < b && q == b; ++k) {
    const std::string& x = t[k].text;
    if (t[k].kind != SourceScan::Token::PUNCT) continue;
    if (x == "(" || x == "[" || x == "{") ++depth;
    if (x == ")" || x == "]" || x == "}") --depth;
    if (x == "?" && depth == 0) q = k;
  }
  if (q == b) return false;
  depth = 0;
  // Counts inner choices so that the first "?" gets its own ":". In `a ? b ? "x" : "y" : "z"` the
  // first ":" closes the inner choice and the second splits the whole, which gives x, y and z.
  int nested = 0;
  for (size_t k = q + 1; k < b; ++k) {
    const std::string& x = t[k].text;
    if (t[k].kind != SourceScan::Token::PUNCT) continue;
    if (x == "(" || x == "[" || x == "{") ++depth;
    if (x == ")" || x == "]" || x == "}") --depth;
    if (x == "?" && depth == 0) ++nested;
    if (x == ":" && depth == 0) {
      if (nested > 0) {
        --nested;
        continue;
      }
      // When the left side is literal and the right is not, out already holds the left texts
      // although the result is false, so use out only on true.
      return literal_choice(t, q + 1, k, out) && literal_choice(t, k + 1, b, out);
    }
  }
  return false;
}

}  // namespace

// Both `_find_shown` and TextCoverage's check of stored members read this list, so a name added
// here widens both.
const std::vector<std::string>& SourceScan::DISPLAY_CALLS() {
  static const std::vector<std::string> names{"label",     "menu_button", "make_label", "set_text",
                                              "draw_text", "add_item",    "set_tooltip"};
  return names;
}

std::vector<SourceScan::Token> SourceScan::tokens(const std::string& s) {
  std::vector<Token> out;
  int line = 1;
  // True until something other than blanks appears on the line, so an indented "#" still starts a
  // directive while one in the middle of a line does not.
  bool line_start = true;
  size_t i = 0;
  // Joins a literal to the one before it when no other token came between. Comments and line
  // breaks make no token, so a text spread over several lines becomes one token, with the line of
  // its first part.
  auto add_string = [&](std::string text, int at) {
    if (!out.empty() && out.back().kind == Token::STRING)
      out.back().text += text;
    else
      out.push_back({Token::STRING, std::move(text), at});
  };
  while (i < s.size()) {
    char c = s[i];
    if (c == '\n') {
      ++line;
      ++i;
      line_start = true;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (line_start && c == '#') {  // a preprocessor line, with its continuations
      while (i < s.size() && s[i] != '\n') {
        // Steps over an escaped line break and counts it. The unescaped one that ends the
        // directive is left for the branch above, which counts it and sets line_start again.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') ++line, ++i;
        ++i;
      }
      continue;
    }
    line_start = false;
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      size_t e = s.find("*/", i + 2);
      e = e == std::string::npos ? s.size() : e + 2;
      for (size_t k = i; k < e; ++k)
        if (s[k] == '\n') ++line;
      i = e;
      continue;
    }
    if (ident_start(c)) {
      size_t b = i;
      while (i < s.size() && ident_char(s[i])) ++i;
      std::string w = s.substr(b, i - b);
      if (i < s.size() && s[i] == '"' && (w == "R" || w == "u8R" || w == "LR" || w == "uR")) {
        // Saved before reading, because a literal that spans lines moves `line` on.
        int at = line;
        add_string(read_raw(s, i, line), at);
        continue;
      }
      if (i < s.size() && s[i] == '"' && (w == "u8" || w == "L" || w == "u" || w == "U")) {
        int at = line;
        // `read_quoted` starts after the opening quote, whereas `read_raw` above needs i on the
        // quote to find the delimiter.
        ++i;
        add_string(read_quoted(s, i, line), at);
        continue;
      }
      out.push_back({Token::IDENT, w, line});
      continue;
    }
    // The digit separator belongs to the number; otherwise the quote in 1'000 would open a
    // character literal.
    if (std::isdigit(static_cast<unsigned char>(c))) {
      size_t b = i;
      while (i < s.size() && (ident_char(s[i]) || s[i] == '.' || s[i] == '\'')) ++i;
      out.push_back({Token::NUMBER, s.substr(b, i - b), line});
      continue;
    }
    if (c == '"') {
      int at = line;
      ++i;
      add_string(read_quoted(s, i, line), at);
      continue;
    }
    if (c == '\'') {  // a character literal
      ++i;
      while (i < s.size() && s[i] != '\'') i += s[i] == '\\' ? 2 : 1;
      ++i;
      // The real character is dropped for a fixed text, so '(' or '"' cannot pass for a bracket or
      // a string in the later passes.
      out.push_back({Token::NUMBER, "'c'", line});
      continue;
    }
    // These two stay whole because the passes test for them, and so that "::" is not taken for the
    // ":" of a choice. Other operators come out one character at a time.
    if ((c == ':' && i + 1 < s.size() && s[i + 1] == ':') ||
        (c == '-' && i + 1 < s.size() && s[i + 1] == '>')) {
      out.push_back({Token::PUNCT, s.substr(i, 2), line});
      i += 2;
      continue;
    }
    out.push_back({Token::PUNCT, std::string(1, c), line});
    ++i;
  }
  return out;
}

SourceScan SourceScan::scan(const std::string& text, const std::vector<Helper>& helpers) {
  SourceScan s;
  std::vector<Token> t = tokens(text);
  for (const Token& k : t)
    if (k.kind == Token::STRING) s.literals.push_back({k.text, k.line, false, false, "", false});
  s._find_calls(t, helpers);
  s._find_constants(t);
  s._find_shown(t);
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // The searched text is ten characters long, hence the 10s below: in `#include "a/b.h"` the
    // path starts at 10, the closing quote is at 15, and five characters are taken.
    size_t a = line.find("#include \"");
    if (a == std::string::npos) continue;
    size_t b = line.find('"', a + 10);
    if (b != std::string::npos) s.includes.push_back(line.substr(a + 10, b - a - 10));
  }
  return s;
}

void SourceScan::_find_calls(const std::vector<Token>& t, const std::vector<Helper>& helpers) {
  // The literal index of every string token.
  std::vector<int> lit(t.size(), -1);
  int n = 0;
  for (size_t k = 0; k < t.size(); ++k)
    if (t[k].kind == Token::STRING) lit[k] = n++;
  for (size_t k = 0; k + 1 < t.size(); ++k) {
    if (t[k].kind != Token::IDENT || t[k + 1].text != "(") continue;
    const std::string& name = t[k].text;
    int want = -1;
    if (name == "tr" || name == "trf") want = 0;
    // A helper declared later wins over an earlier one of the same name, and over the built-in 0
    // of tr and trf.
    for (const Helper& h : helpers)
      if (h.name == name) want = h.arg;
    if (want < 0) continue;
    // A member's or another class's function of that name is not ours; `::tr` is.
    if (k > 0 && (t[k - 1].text == "." || t[k - 1].text == "->")) continue;
    if (k > 1 && t[k - 1].text == "::" && t[k - 2].kind == Token::IDENT && !keyword(t[k - 2].text))
      continue;
    // A declaration or definition: a type name stands right before the name.
    if (k > 0 && (t[k - 1].kind == Token::IDENT || t[k - 1].text == "&" || t[k - 1].text == "*") &&
        !keyword(t[k - 1].text))
      continue;
    size_t a = k + 2;
    // Steps over the arguments before the wanted one. With want 1, `h(x, "a")` moves a from x to
    // "a". A call with too few arguments sets a to the end and is not recorded.
    for (int skip = 0; skip < want && a < t.size(); ++skip) {
      size_t e = arg_end(t, a);
      if (e >= t.size() || t[e].text != ",") {
        a = t.size();
        break;
      }
      a = e + 1;
    }
    if (a >= t.size() || t[a].text == ")") continue;
    size_t b = arg_end(t, a);
    Call c;
    c.callee = name;
    c.line = t[k].line;
    c.expr = join_expr(t, a, b);
    if (literal_choice(t, a, b, c.texts)) {
      c.kind = Call::LITERALS;
      // Marks the strings of the whole argument, including one in the condition of a choice, which
      // is not among the call's texts.
      for (size_t x = a; x < b; ++x)
        if (lit[x] >= 0) literals[static_cast<size_t>(lit[x])].looked_up = true;
    } else {
      // A constant is a name, qualified or not, that fills the whole argument and whose last part
      // starts with a capital: `DeckName::NUMBERED` gives NUMBERED. Anything longer, such as a
      // call or a sum, stays OTHER and is known by expr alone.
      size_t x = a;
      if (t[x].text == "::") ++x;
      bool qualified = x < b && t[x].kind == Token::IDENT;
      while (qualified && x + 2 < b + 1 && x + 1 < b && t[x + 1].text == "::" &&
             t[x + 2].kind == Token::IDENT)
        x += 2;
      if (qualified && x + 1 == b && std::isupper(static_cast<unsigned char>(t[x].text[0]))) {
        c.kind = Call::CONSTANT;
        c.constant = t[x].text;
      }
    }
    calls.push_back(std::move(c));
  }
}

void SourceScan::_find_constants(const std::vector<Token>& t) {
  // Index of the last string token seen so far. In the shapes accepted below only punctuation
  // stands between the name and its value, so the value's index is n + 1.
  int n = -1;
  for (size_t k = 0; k < t.size(); ++k) {
    if (t[k].kind == Token::STRING) ++n;
    if (t[k].kind != Token::IDENT || k + 2 >= t.size()) continue;
    size_t v = k + 1;
    if (t[v].text == "[" && v + 1 < t.size() && t[v + 1].text == "]") v += 2;
    if (v + 1 >= t.size() || (t[v].text != "=" && t[v].text != "{")) continue;
    // A comparison such as `NAME == "x"` fails here, because its second "=" stands where the
    // string should be.
    if (t[v + 1].kind != Token::STRING || v + 2 >= t.size()) continue;
    const std::string& after = t[v + 2].text;
    // Anything else after the string, such as "+", means that it is only part of the value.
    if (after != ";" && after != "}" && after != ",") continue;
    if (!std::isupper(static_cast<unsigned char>(t[k].text[0]))) continue;
    constants[t[k].text].push_back(t[v + 1].text);
    literals[static_cast<size_t>(n + 1)].defines = true;
  }
}

void SourceScan::_find_shown(const std::vector<Token>& t) {
  int n = -1;
  std::vector<int> lit(t.size(), -1);
  for (size_t k = 0; k < t.size(); ++k)
    if (t[k].kind == Token::STRING) lit[k] = ++n;
  for (size_t k = 0; k + 2 < t.size(); ++k) {
    if (t[k].kind != Token::IDENT || t[k + 1].text != "(") continue;
    if ((t[k].text == "fmt" || t[k].text == "format") && lit[k + 2] >= 0)
      literals[static_cast<size_t>(lit[k + 2])].formatted = true;
    bool display = false;
    for (const std::string& d : DISPLAY_CALLS()) display = display || d == t[k].text;
    if (!display) continue;
    // Every argument that is a literal standing alone (or a literal joined by "+").
    size_t a = k + 2;
    while (a < t.size() && t[a].text != ")") {
      size_t b = arg_end(t, a);
      for (size_t x = a; x < b; ++x) {
        if (lit[x] < 0) continue;
        // Covers `label("a")` and `label("a" + x)`. A string inside a nested call or in a choice
        // has another neighbour and is left unmarked.
        bool alone = (x == a || t[x - 1].text == "+") && (x + 1 == b || t[x + 1].text == "+");
        if (alone) literals[static_cast<size_t>(lit[x])].shown_by = t[k].text;
      }
      if (b >= t.size() || t[b].text != ",") break;
      a = b + 1;
    }
  }
}
