/*
 * Turns JSON text into a Record by recursive descent in one forward pass. JsonReader::parse()
 * makes a Reader over the text, and document() calls value(), which picks a method by the next
 * byte; object() and array() call value() again for their members. The methods share one cursor,
 * _p, which only moves forward and stops at _end. Failure is a plain false that every caller
 * passes up, so the first error ends the whole parse.
 */
#include "engine/base/json_reader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/base/object_builder.h"
#include "engine/base/utf8.h"

namespace {

// The outermost container has depth 1, so 128 open brackets pass and the 129th is refused; this
// bounds the recursion through value().
constexpr int MAX_DEPTH = 128;

class Reader {
 public:
  explicit Reader(std::string_view t) : _p(t.data()), _end(t.data() + t.size()) {}

  bool document(Record& out) {
    skip_ws();
    if (!value(out, 0)) return false;
    skip_ws();
    // Anything but whitespace after the value fails the text: "1 2" stops with _p on the 2.
    return _p == _end;
  }

 private:
  void skip_ws() {
    while (_p < _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
  }

  bool literal(std::string_view word) {
    // The size is compared first, so the view never reaches past _end when the text stops at
    // "tru".
    if (static_cast<size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word)
      return false;
    _p += word.size();
    return true;
  }

  bool value(Record& out, int depth) {
    if (_p >= _end) return false;
    switch (*_p) {
      case '{':
        return object(out, depth + 1);
      case '[':
        return array(out, depth + 1);
      case '"': {
        std::string s;
        if (!string(s)) return false;
        out = std::move(s);
        return true;
      }
      case 't':
        // out is set before the word is checked; on a mismatch parse() drops the whole Record, so
        // the early value is never seen.
        out = true;
        return literal("true");
      case 'f':
        out = false;
        return literal("false");
      case 'n':
        out = nullptr;
        return literal("null");
      default:
        return number(out);
    }
  }

  bool object(Record& out, int depth) {
    if (depth > MAX_DEPTH) return false;
    ++_p;
    skip_ws();
    if (_p < _end && *_p == '}') {
      ++_p;
      out = Record::object();
      return true;
    }
    // Keys are appended with a hash index: inserting into the ordered map one by one would
    // search it from the front each time (quadratic in the number of keys).
    ObjectBuilder map;
    while (true) {
      skip_ws();
      // A key must follow a comma too, which refuses {"a":1,}.
      if (_p >= _end || *_p != '"') return false;
      std::string key;
      if (!string(key)) return false;
      skip_ws();
      if (_p >= _end || *_p != ':') return false;
      ++_p;
      skip_ws();
      Record v;
      if (!value(v, depth)) return false;
      map.set(std::move(key), std::move(v));
      skip_ws();
      if (_p >= _end) return false;
      if (*_p == ',') {
        ++_p;
        continue;
      }
      if (*_p != '}') return false;
      ++_p;
      out = map.take();
      return true;
    }
  }

  bool array(Record& out, int depth) {
    if (depth > MAX_DEPTH) return false;
    ++_p;
    out = Record::array();
    // list refers into out, so out must not be assigned again while elements are read.
    Record::array_t& list = *out.get_ptr<Record::array_t*>();
    skip_ws();
    if (_p < _end && *_p == ']') {
      ++_p;
      return true;
    }
    while (true) {
      skip_ws();
      // The element is added first and parsed in place. Nested calls grow only their own lists, so
      // list.back() stays valid. In [1,] the extra element meets the ']' and number() refuses it.
      list.emplace_back();
      if (!value(list.back(), depth)) return false;
      skip_ws();
      if (_p >= _end) return false;
      if (*_p == ',') {
        ++_p;
        continue;
      }
      if (*_p != ']') return false;
      ++_p;
      return true;
    }
  }

  static bool cont(unsigned char c, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return c >= lo && c <= hi;
  }

  // One well-formed UTF-8 sequence starting at _p (a non-ASCII lead byte), copied to out.
  bool utf8(std::string& out) {
    const auto* u = reinterpret_cast<const unsigned char*>(_p);
    const size_t left = static_cast<size_t>(_end - _p);
    const unsigned char c = u[0];
    size_t n = 0;
    // Continuation bytes and the leads 0xC0, 0xC1 and 0xF5 upwards match no branch, so n stays 0
    // and the text is refused.
    if (c >= 0xC2 && c <= 0xDF) {
      n = left >= 2 && cont(u[1]) ? 2 : 0;
    } else if (c >= 0xE0 && c <= 0xEF) {
      // The second byte has a narrower range after two leads: from 0xA0 after 0xE0 to refuse
      // overlong forms, up to 0x9F after 0xED to refuse surrogates.
      const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
      n = left >= 3 && cont(u[1], lo, hi) && cont(u[2]) ? 3 : 0;
    } else if (c >= 0xF0 && c <= 0xF4) {
      // From 0x90 after 0xF0 refuses overlong forms; up to 0x8F after 0xF4 keeps the code point
      // within U+10FFFF.
      const unsigned char lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
      n = left >= 4 && cont(u[1], lo, hi) && cont(u[2]) && cont(u[3]) ? 4 : 0;
    }
    if (n == 0) return false;
    out.append(_p, n);
    _p += n;
    return true;
  }

  // Reads four hex digits, highest first: "00e9" gives 0xE9. A bad digit leaves v and _p partway,
  // so callers must give up on false.
  bool hex4(unsigned& v) {
    if (_end - _p < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *_p++;
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= static_cast<unsigned>(c - 'A' + 10);
      else
        return false;
    }
    return true;
  }

  bool escape(std::string& out) {
    if (_p >= _end) return false;
    const char c = *_p++;
    switch (c) {
      case '"':
        out += '"';
        return true;
      case '\\':
        out += '\\';
        return true;
      case '/':
        out += '/';
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    unsigned cp = 0;
    if (!hex4(cp)) return false;
    // A low surrogate is valid only right after a high one, which the next branch consumes as a
    // pair.
    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      unsigned low = 0;
      if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u') return false;
      _p += 2;
      if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    Utf8::append(out, static_cast<char32_t>(cp));  // never a surrogate here
    return true;
  }

  // Expects _p on the opening quote and leaves it after the closing one.
  bool string(std::string& out) {
    ++_p;
    const char* start = _p;
    // Plain ASCII runs are copied in one piece.
    while (_p < _end) {
      const auto c = static_cast<unsigned char>(*_p);
      if (c == '"') {
        out.append(start, static_cast<size_t>(_p - start));
        ++_p;
        return true;
      }
      // An escape, a control byte or a non-ASCII byte ends the fast run; the slower loop below
      // resumes at that same byte.
      if (c == '\\' || c < 0x20 || c >= 0x80) break;
      ++_p;
    }
    out.append(start, static_cast<size_t>(_p - start));
    while (_p < _end) {
      const auto c = static_cast<unsigned char>(*_p);
      if (c == '"') {
        ++_p;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        ++_p;
        if (!escape(out)) return false;
      } else if (c >= 0x80) {
        if (!utf8(out)) return false;
      } else {
        out += static_cast<char>(c);
        ++_p;
      }
    }
    return false;
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  bool number(Record& out) {
    const char* start = _p;
    if (_p < _end && *_p == '-') ++_p;
    if (_p >= _end || !digit(*_p)) return false;
    // A leading 0 stands alone: in 01 the number ends after the 0, and the caller then fails on
    // the 1.
    if (*_p == '0') {
      ++_p;
    } else {
      while (_p < _end && digit(*_p)) ++_p;
    }
    bool is_float = false;
    if (_p < _end && *_p == '.') {
      is_float = true;
      ++_p;
      if (_p >= _end || !digit(*_p)) return false;
      while (_p < _end && digit(*_p)) ++_p;
    }
    if (_p < _end && (*_p == 'e' || *_p == 'E')) {
      is_float = true;
      ++_p;
      if (_p < _end && (*_p == '+' || *_p == '-')) ++_p;
      if (_p >= _end || !digit(*_p)) return false;
      while (_p < _end && digit(*_p)) ++_p;
    }
    if (!is_float) {
      // The sign picks the type tried. 9223372036854775808 is one past INT64_MAX and stays a
      // uint64; 18446744073709551616 fits neither type and falls through to the double below.
      if (*start == '-') {
        int64_t v = 0;
        auto r = std::from_chars(start, _p, v);
        if (r.ec == std::errc() && r.ptr == _p) {
          out = v;
          return true;
        }
      } else {
        uint64_t v = 0;
        auto r = std::from_chars(start, _p, v);
        if (r.ec == std::errc() && r.ptr == _p) {
          if (v <= static_cast<uint64_t>(INT64_MAX))
            out = static_cast<int64_t>(v);
          else
            out = v;
          return true;
        }
      }
    }
    // Same conversion as the library reader: strtod; a value too large for a double is
    // refused, one too small becomes 0.
    const std::string text(start, _p);
    // strtod needs a terminating zero, hence the copy. The scan above has already fixed the
    // grammar, so its wider forms, such as hex or "nan", never get here.
    const double d = std::strtod(text.c_str(), nullptr);
    if (std::isinf(d)) return false;
    out = d;
    return true;
  }

  const char* _p;
  const char* _end;
};

}  // namespace

std::optional<Record> JsonReader::parse(std::string_view text) {
  Record out;
  Reader reader(text);
  if (!reader.document(out)) return std::nullopt;
  return out;
}
