#include "core/hint_text.h"

#include <QRegularExpression>

std::string HintText::replace_word(const std::string& text, const std::string& word, const std::string& replacement) {
  if (word.empty()) return text;
  const QString w = QRegularExpression::escape(QString::fromStdString(word));
  const QRegularExpression re("(?<![\\p{L}\\p{N}])" + w + "(?![\\p{L}\\p{N}])",
                              QRegularExpression::UseUnicodePropertiesOption);
  QString out = QString::fromStdString(text);
  QString rep = QString::fromStdString(replacement);
  // The replacement is plain text: no back-references.
  rep.replace("\\", "\\\\");
  out.replace(re, rep);
  return out.toStdString();
}
