#pragma once
// The English string table: every Spanish text the game looks up, with its English text.
// The entries are constant data compiled into the program (no file is read), grouped by the
// module that shows them; each group lives in a file of its own (en_market.cpp,
// en_duel.cpp, …) and `EN` joins them. `Game` registers the table once per process as the
// message table of the locale "en".
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class LangEn {
 public:
  /// One (Spanish, English) pair.
  struct Entry {
    std::string_view es;
    std::string_view en;
  };
  /// The entries of one module, in the order its texts stand there.
  struct Group {
    std::string_view module;
    std::span<const Entry> entries;
  };
  /// Every group, market and mailbox first.
  static const std::vector<Group>& EN();
  /// Every entry of every group, in table order.
  static std::vector<Entry> entries();
  /// The table as the lookup's message map (the first entry of a repeated key wins).
  static std::unordered_map<std::string, std::string> table();

  // The groups, one per module file.
  static std::span<const Entry> market();
  static std::span<const Entry> mailbox();
  static std::span<const Entry> online();
  static std::span<const Entry> menus();
  static std::span<const Entry> options();
  static std::span<const Entry> collection();
  static std::span<const Entry> shop();
  static std::span<const Entry> duel();
  static std::span<const Entry> rules();
  static std::span<const Entry> cards();
  static std::span<const Entry> effects();
  static std::span<const Entry> render();
  static std::span<const Entry> modes();
  static std::span<const Entry> core();
  static std::span<const Entry> data();
};
