#pragma once
// HintText: whole-word replacement in key hints, so that putting the bound key's name in
// place of "Esc" never touches "Escape" (nor a word that merely contains the name).
#include <string>
#include <utility>
#include <vector>

class HintText {
 public:
  /// Every whole word of the list replaced by its text in one pass, so a replacement is
  /// never replaced again (accept bound to Esc and cancel to Enter swap cleanly).
  static std::string replace_words(const std::string& text,
                                   const std::vector<std::pair<std::string, std::string>>& words);
  /// text with every whole-word occurrence of word replaced (letters and digits on
  /// either side make it part of a longer word).
  static std::string replace_word(const std::string& text, const std::string& word, const std::string& replacement);
};
