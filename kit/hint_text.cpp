/*
 * Replaces whole words by scanning the text with a regular expression that refuses a letter or
 * digit on either side of a match. The text between matches is copied unchanged and the
 * replacements are inserted as plain text.
 */
#include "kit/hint_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

std::string HintText::replace_word(const std::string& text, const std::string& word, const std::string& replacement) {
  if (word.empty()) return text;
  // Escaped so that a key name such as "+" or "." is matched literally.
  const QString w = QRegularExpression::escape(QString::fromStdString(word));
  const QRegularExpression re("(?<![\\p{L}\\p{N}])" + w + "(?![\\p{L}\\p{N}])",
                              QRegularExpression::UseUnicodePropertiesOption);
  // Built by hand: the replacement is plain text, never a pattern with back-references.
  const QString in = QString::fromStdString(text);
  const QString rep = QString::fromStdString(replacement);
  QString out;
  qsizetype at = 0;
  for (auto it = re.globalMatch(in); it.hasNext();) {
    const auto m = it.next();
    // `at` is the end of the previous match. Replacing "Esc" by "Q" in "Esc: Escape" gives "Q",
    // then the tail ": Escape" after the loop.
    out += in.mid(at, m.capturedStart() - at) + rep;
    at = m.capturedEnd();
  }
  out += in.mid(at);
  return out.toStdString();
}

std::string HintText::replace_words(const std::string& text,
                                    const std::vector<std::pair<std::string, std::string>>& words) {
  std::vector<std::pair<std::string, std::string>> list;
  for (const auto& w : words) {
    // An empty word would add an alternative that matches between characters.
    if (!w.first.empty()) list.push_back(w);
  }
  if (list.empty()) return text;
  // Longer words first, so that a word is never cut short by a shorter one.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  // Alternatives are tried from left to right: with "Page" before "Page Up", the text "Page Up"
  // would match only "Page".
  QStringList alts;
  for (const auto& w : list) alts << QRegularExpression::escape(QString::fromStdString(w.first));
  const QRegularExpression re("(?<![\\p{L}\\p{N}])(?:" + alts.join('|') + ")(?![\\p{L}\\p{N}])",
                              QRegularExpression::UseUnicodePropertiesOption);
  const QString in = QString::fromStdString(text);
  QString out;
  qsizetype at = 0;
  for (auto it = re.globalMatch(in); it.hasNext();) {
    const auto m = it.next();
    const std::string hit = m.captured(0).toStdString();
    // The pattern is case-sensitive, so a hit equals a listed word and the result is used without
    // an end check; ignoring case would break this. For a word listed twice, the first entry wins.
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& w) { return w.first == hit; });
    out += in.mid(at, m.capturedStart() - at) + QString::fromStdString(found->second);
    at = m.capturedEnd();
  }
  out += in.mid(at);
  return out.toStdString();
}
