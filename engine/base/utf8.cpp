/*
 * Decodes, encodes, slices and case-maps UTF-8 text one code point at a time. The readers share
 * next_cp, which takes a byte index and moves it past what it consumed, so lengths, cuts and
 * conversions agree on where a character starts. Functions that rewrite text pass each code point
 * to append, so bad input bytes come out as U+FFFD, while sub and cut copy the original bytes. The
 * case and accent mappings turn one code point into exactly one.
 */
#include "engine/base/utf8.h"

namespace {

// Decodes one code point at s[i]; advances i. Invalid or overlong forms give U+FFFD and
// consume one byte, so decoding always makes progress.
char32_t next_cp(std::string_view s, size_t& i, bool* bad = nullptr) {
  auto b = static_cast<unsigned char>(s[i]);
  auto fail = [&]() -> char32_t {
    // Skipping one byte, not the whole expected sequence, keeps good text after a break: E2 82 41
    // gives U+FFFD twice, then 'A'.
    ++i;
    if (bad) *bad = true;
    return 0xFFFD;
  };
  if (b < 0x80) {
    ++i;
    return b;
  }
  int n = 0;
  char32_t cp = 0;
  if ((b & 0xE0) == 0xC0) {
    n = 1;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    n = 2;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    n = 3;
    cp = b & 0x07;
  } else {
    return fail();
  }
  // i + n is the index of the last byte needed, so a sequence cut off by the end of the text fails
  // before that byte is read.
  if (i + n >= s.size()) return fail();
  for (int k = 1; k <= n; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return fail();
    cp = (cp << 6) | (c & 0x3F);
  }
  // Smallest code point allowed for n continuation bytes; C0 80 decodes to 0, below 0x80, and is
  // refused as overlong.
  static const char32_t MIN[] = {0, 0x80, 0x800, 0x10000};
  if (cp < MIN[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return fail();
  i += n + 1;
  return cp;
}

// Latin-1 Supplement accented letters (U+00C0..U+00FF) without their accents.
constexpr char LATIN1_BASE[] =
    "AAAAAAACEEEEIIII"  // C0-CF
    "DNOOOOO*OUUUUYTs"  // D0-DF
    "aaaaaaaceeeeiiii"  // E0-EF
    "dnooooo/ouuuuyty"; // F0-FF

}  // namespace

std::vector<char32_t> Utf8::decode(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) out.push_back(next_cp(s, i));
  return out;
}

void Utf8::append(std::string& out, char32_t cp) {
  // Surrogates and values past U+10FFFF have no UTF-8 form; replacing them keeps the appended
  // bytes well-formed.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // For U+00F1, 0xF1 >> 6 is 3, giving C3, and the low six bits 0x31 give B1.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf8::encode(const std::vector<char32_t>& cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t c : cps) append(out, c);
  return out;
}

bool Utf8::is_valid(std::string_view s) {
  size_t i = 0;
  // A separate flag is needed because U+FFFD may itself be correctly encoded in the text.
  bool bad = false;
  while (i < s.size() && !bad) next_cp(s, i, &bad);
  return !bad;
}

std::string Utf8::valid(std::string_view s) {
  if (is_valid(s)) return std::string(s);
  return encode(decode(s));
}

size_t Utf8::length(std::string_view s) {
  size_t n = 0, i = 0;
  while (i < s.size()) {
    next_cp(s, i);
    ++n;
  }
  return n;
}

std::string Utf8::cut(std::string_view s, size_t n) { return sub(s, 0, n); }

std::string Utf8::sub(std::string_view s, size_t from, size_t n) {
  size_t i = 0, k = 0;
  while (i < s.size() && k < from) {
    next_cp(s, i);
    ++k;
  }
  // When from lies past the end, start equals s.size() and the result is empty. Counting k from 0
  // again avoids computing from + n, which could overflow when n is huge.
  size_t start = i;
  k = 0;
  while (i < s.size() && k < n) {
    next_cp(s, i);
    ++k;
  }
  return std::string(s.substr(start, i - start));
}

bool Utf8::is_space(char32_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' ||
         c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 ||
         c == 0xFEFF;
}

std::string Utf8::trim(std::string_view s) {
  auto cps = decode(s);
  size_t a = 0, b = cps.size();
  while (a < b && is_space(cps[a])) ++a;
  while (b > a && is_space(cps[b - 1])) --b;
  return encode(std::vector<char32_t>(cps.begin() + a, cps.begin() + b));
}

char32_t Utf8::lower_cp(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
      c != 0x17F) {
    // In these two runs the capitals are the odd code points: 0x141 becomes 0x142, whereas
    // elsewhere in the block an even one such as 0x100 becomes 0x101.
    bool odd_pairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (odd_pairs) return (c % 2 == 1) ? c + 1 : c;
    if (c == 0x178) return 0xFF;
    return (c % 2 == 0) ? c + 1 : c;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  return c;
}

char32_t Utf8::upper_cp(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
      c != 0x17F) {
    bool odd_pairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (odd_pairs) return (c % 2 == 0) ? c - 1 : c;
    return (c % 2 == 1) ? c - 1 : c;
  }
  // 0x3C2, the final sigma, is left alone: c - 32 would give 0x3A2, which is not a letter.
  if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  return c;
}

char32_t Utf8::strip_accent(char32_t c) {
  if (c >= 0xC0 && c <= 0xFF) {
    char b = LATIN1_BASE[c - 0xC0];
    // The letters Æ, æ, ß, Þ and þ have table entries but are kept whole, as are the × and ÷ signs
    // marked * and /.
    if (b != '*' && b != '/' && c != 0xC6 && c != 0xE6 && c != 0xDF && c != 0xDE && c != 0xFE)
      return static_cast<char32_t>(b);
    return c;
  }
  // Latin Extended-A: base letters in pairs of (upper, lower).
  static const char EXT_A[] =
      "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi**JjKk*LlLlLl**LlNnNnNn***OoOoOo**RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZz*";
  if (c >= 0x100 && c <= 0x17F) {
    char b = EXT_A[c - 0x100];
    return b == '*' ? c : static_cast<char32_t>(b);
  }
  return c;
}

std::string Utf8::lower(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) append(out, lower_cp(next_cp(s, i)));
  return out;
}

std::string Utf8::upper(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) append(out, upper_cp(next_cp(s, i)));
  return out;
}

std::string Utf8::fold(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) append(out, strip_accent(lower_cp(next_cp(s, i))));
  return out;
}

bool Utf8::contains_folded(std::string_view hay, std::string_view needle) {
  // An empty needle is found at position 0, so it matches every text.
  return fold(hay).find(fold(needle)) != std::string::npos;
}
