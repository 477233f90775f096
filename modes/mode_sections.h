#pragma once
// ModeSections: the profile sections of the single-player modes, one row each (the typed key
// and the name it has in profile.json), in file order. A section is asked for by its typed
// key, so a misspelt section does not build; names read from outside go through `find`.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class ModeSection : uint8_t {
  STORY,
  SURVIVAL,
  LEAGUE,
  TOURNAMENT,
  DRAFT,
  BOSSES,
  DAILY,
  EXPEDITION,
  MISSIONS,
};

class ModeSections {
 public:
  struct Row {
    ModeSection section;
    std::string_view key;  // the profile.json key
  };
  /// Every section, in file order (the row of a section is at its enum value).
  static constexpr std::array<Row, 9> ALL = {{
      {ModeSection::STORY, "story"},
      {ModeSection::SURVIVAL, "survival"},
      {ModeSection::LEAGUE, "league"},
      {ModeSection::TOURNAMENT, "tournament"},
      {ModeSection::DRAFT, "draft"},
      {ModeSection::BOSSES, "bosses"},
      {ModeSection::DAILY, "daily"},
      {ModeSection::EXPEDITION, "expedition"},
      {ModeSection::MISSIONS, "missions"},
  }};

  /// The profile.json key of a section.
  static constexpr std::string_view key(ModeSection s) { return ALL[static_cast<size_t>(s)].key; }
  /// The section of a profile.json key; none for a key no mode owns.
  static constexpr std::optional<ModeSection> find(std::string_view key) {
    for (const Row& r : ALL)
      if (r.key == key) return r.section;
    return std::nullopt;
  }
};

// The rows stand at their enum values, so `key` is a plain index.
static_assert([] {
  for (size_t i = 0; i < ModeSections::ALL.size(); ++i)
    if (static_cast<size_t>(ModeSections::ALL[i].section) != i) return false;
  return true;
}());
