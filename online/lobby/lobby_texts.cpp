/*
 * Turns lobby state and typed text into the strings, colours and bar values the screen shows. The
 * functions share no state and can be called in any order. Typed text goes through QString, so
 * trimming and upper-casing work on characters and not on UTF-8 bytes.
 */
#include "online/lobby/lobby_texts.h"

#include <QString>

#include "engine/base/translation.h"
#include "online/lobby/server_texts.h"
#include "protocol/online_rank.h"

namespace {
// The tier colour comes as hexadecimal text; std::stoul throws when it does not start with a
// number in base 16.
Color tier_color(int rating) {
  return Color::hex(static_cast<uint32_t>(std::stoul(OnlineRank::color(rating), nullptr, 16)));
}
}  // namespace

std::string LobbyTexts::complete_url(const std::string& typed) {
  const std::string t = QString::fromStdString(typed).trimmed().toStdString();
  if (t.empty()) return DEFAULT_URL;
  if (t.rfind("ws://", 0) == 0 || t.rfind("wss://", 0) == 0) return t;
  return "ws://" + t;
}

std::string LobbyTexts::join_code(const std::string& typed) {
  return QString::fromStdString(typed).trimmed().toUpper().toStdString();
}

// Length is counted in UTF-16 units, not bytes: "ÑÑ" takes four bytes in UTF-8 but counts as 2 and
// is refused.
bool LobbyTexts::code_ok(const std::string& code) {
  return QString::fromStdString(code).size() >= 4;
}

LobbyTexts::RankView LobbyTexts::rank_view(int rating) {
  RankView v;
  if (rating <= 0) {
    v.line = ::tr("Sin puntuación todavía");
    v.line_color = DIM;
    v.bar_color = DIM;
    v.next = ::tr("Juega tu primer duelo para tener rango.");
    return v;
  }
  const Color c = tier_color(rating);
  v.line = fmt("%s · %d", OnlineRank::tier_name(rating), rating);
  v.line_color = c;
  v.badge = rating;
  v.bar_color = c;
  const int to_next = OnlineRank::to_next(rating);
  // With no points left to gain the bar is set full, without asking for progress towards a further
  // tier.
  v.bar = to_next > 0 ? OnlineRank::progress(rating) : 1.0;
  v.next = to_next > 0 ? trf("%d puntos para el siguiente rango", to_next) : ::tr("¡Rango máximo!");
  return v;
}

std::string LobbyTexts::queue_status(int online, int my_rating) {
  std::string s = ::tr("Buscando rival…");
  s += "\n";
  s += trf("%d en línea", online);
  if (my_rating > 0) {
    s += "  ·  ";
    s += trf("Puntuación: %d", my_rating);
  }
  return s;
}

// The season packs year and month in one number: 202503 gives 202503 % 100 = 3, shown as "03", and
// 202503 / 100 = 2025.
std::string LobbyTexts::reward_status(int season, int rating) {
  return fmt("%s %02d/%d: %s · +%d DP", ::tr("¡Recompensa de la temporada"), season % 100,
             season / 100, OnlineRank::tier_name(rating), OnlineRank::reward(rating));
}

std::string LobbyTexts::closed_status(const std::string& reason) {
  std::string s = ::tr("Sin conexión con el servidor");
  s += " (";
  s += reason;
  s += ")";
  return s;
}

std::string LobbyTexts::refused_status(const std::string& text) {
  std::string s = ::tr("El servidor rechazó la búsqueda");
  s += ": ";
  s += ServerTexts::shown(text);
  return s;
}

std::string LobbyTexts::found_status(const std::string& name) {
  return trf("¡Rival encontrado: %s!", name.empty() ? std::string("?") : name);
}
