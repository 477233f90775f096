/*
 * Recognises numbered deck names by strict parsing, so that one translated format serves every
 * number.
 */
#include "cards/deck_name.h"

#include "engine/base/translation.h"

std::string DeckName::numbered(int n) {
  return fmt(NUMBERED, n);
}

int DeckName::number_of(const std::string& stored) {
  static const std::string head = "Mazo ";
  // "Mazo " takes 5 bytes, leaving one to four digits: "Mazo 12" gives 12, "Mazo 012" gives 0.
  if (stored.size() <= head.size() || stored.size() > head.size() + 4 || !stored.starts_with(head))
    return 0;
  const std::string digits = stored.substr(head.size());
  if (digits[0] == '0') return 0;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string DeckName::shown(const std::string& stored) {
  if (const int n = number_of(stored); n > 0) return trf(NUMBERED, n);
  return tr(stored);
}
