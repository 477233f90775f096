/*
 * Turns a short text into a player description, and a description into a playing object or back
 * into text. parse splits the text at colons and checks each part before anything reaches the
 * caller. make then chooses between the searching player and the plain rule player.
 */
#include "duel/ai/ai_player_spec.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "duel/ai/duel_ai.h"
#include "duel/ai/duel_ai_search.h"

namespace {

std::vector<std::string> parts_of(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(':', start);
    // Empty pieces are kept, so the result has at least one part and parts[0] exists even for an
    // empty text.
    out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

bool known_style(const std::string& key) {
  for (const DuelAI::Style& s : DuelAI::STYLES)
    if (s.key == key) return true;
  return false;
}

bool read_skill(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // Trailing characters are refused, and the negated range test also turns away NaN.
  if (end != s.c_str() + s.size() || !(v >= 0.0 && v <= 1.0)) return false;
  out = v;
  return true;
}

}  // namespace

std::string AiPlayerSpec::parse(const std::string& text, AiPlayerSpec& out) {
  AiPlayerSpec player;
  const std::vector<std::string> parts = parts_of(text);
  size_t style_at = 1;
  if (parts[0] == "rule") {
    player.rule = true;
    if (parts.size() > 1) {
      if (!read_skill(parts[1], player.skill)) return "the skill of \"rule\" is a number from 0 to 1";
      // A skill moves the style one place on: "2:agresivo" has it in part 1, "rule:0.7:defensivo"
      // in part 2.
      style_at = 2;
    }
  } else if (parts[0].size() == 1 && parts[0][0] >= '0' && parts[0][0] <= '3') {
    player.level = parts[0][0] - '0';
  } else {
    return "an AI is a level 0-3 or \"rule\" (\"3\", \"2:agresivo\", \"rule:0.7:defensivo\")";
  }
  if (parts.size() > style_at + 1) return "too many parts in \"" + text + "\"";
  if (parts.size() == style_at + 1) {
    if (!known_style(parts[style_at])) return "unknown style \"" + parts[style_at] + "\"";
    player.style = parts[style_at];
  }
  // Written only on success, so a refused text leaves out unchanged.
  out = player;
  return "";
}

std::unique_ptr<DuelAI> AiPlayerSpec::make(int side) const {
  if (!rule) return DuelAISearch::make_for_level(side, skill, level, style);
  // Seed 0 makes DuelAI derive its seed from the side.
  auto ai = std::make_unique<DuelAI>(side, skill, 0);
  DuelAI::apply_style(*ai, style);
  return ai;
}

std::string AiPlayerSpec::describe() const {
  if (!rule) return std::to_string(level) + ":" + style;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", skill);
  return "rule:" + std::string(buf) + ":" + style;
}
