/*
 * Replaces a word in a text only where it stands alone, copying the stretches between matches
 * unchanged.
 */
#include "core/hint_text.h"

#include <QRegularExpression>

std::string HintText::replace_word(const std::string& text, const std::string& word, const std::string& replacement) {
  if (word.empty()) return text;
  const QString w = QRegularExpression::escape(QString::fromStdString(word));
  // The lookarounds consume nothing, so neighbours stay in the text: "E" matches in "[E]" but not
  // in "ESC". The escaping keeps a word such as "+" literal.
  const QRegularExpression re("(?<![\\p{L}\\p{N}])" + w + "(?![\\p{L}\\p{N}])",
                              QRegularExpression::UseUnicodePropertiesOption);
  // Built by hand: the replacement is plain text, never a pattern with back-references.
  const QString in = QString::fromStdString(text);
  const QString rep = QString::fromStdString(replacement);
  QString out;
  qsizetype at = 0;
  for (auto it = re.globalMatch(in); it.hasNext();) {
    const auto m = it.next();
    out += in.mid(at, m.capturedStart() - at) + rep;
    at = m.capturedEnd();
  }
  out += in.mid(at);
  return out.toStdString();
}
