#include "mode_screen.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "mode_screens/mode_deck_check.h"
#include "catalog/cosmetics.h"
#include "render/menu_background.h"

int ModeScreen::star_count(double skill) {
  if (!std::isfinite(skill)) return 1;
  const double n = std::round(std::clamp(skill, -10.0, 10.0) * 5);
  return static_cast<int>(std::clamp(n, 1.0, 5.0));
}

std::string ModeScreen::stars(double skill) {
  std::string s;
  for (int i = 0; i < star_count(skill); ++i) s += "★";
  return s;
}

Color ModeScreen::record_color(const Record& rec, Color def) {
  std::string hex = get_str(rec, "color", "", 16);
  if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
  const QColor q = Cosmetics::color_of(hex);
  return q.alpha() == 0 ? def : Color::from_q(q);
}

namespace {
void collect(const Node* n, std::vector<std::string>& out) {
  if (!n) return;
  for (Node* c : n->children()) {
    if (auto* l = dynamic_cast<Label*>(c)) out.push_back(l->text());
    if (auto* b = dynamic_cast<Button*>(c)) out.push_back(b->text());
    collect(c, out);
  }
}
}  // namespace

std::vector<std::string> ModeScreen::texts_below(const Node* n) {
  std::vector<std::string> out;
  collect(n, out);
  return out;
}

ModeScreen::ModeScreen(Node* parent) : ScreenShell(parent) {}

Control* ModeScreen::make_backdrop(Node* parent) {
  return new MenuBackground(parent);
}

void ModeScreen::refuse(const std::string& text) {
  sfx("deny");
  show_toast(text);
}

bool ModeScreen::deck_refused(const std::string& lead) {
  const std::string why = ModeDeckCheck::deck_problem();
  if (why.empty()) return false;
  refuse(lead + why);
  return true;
}

void ModeScreen::start_duel(const Record& rival, const std::string& sound) {
  if (!sound.empty()) sfx(sound);
  Game* g = Game::get();
  if (!g) return;
  g->duel_opponent = rival;
  g->start(g->goto_scene("duel"));
}
