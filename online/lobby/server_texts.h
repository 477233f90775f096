#pragma once
// ServerTexts: how the game shows a text the game server sent. The server writes its texts in
// Spanish whatever the player's language; the game shows the server's fixed texts it knows
// (its refusals, the suspension notice) in the player's language and any other text as sent
// (a newer server's text, an administrator's reason). Old and new servers work alike: a text
// the game does not know is never altered.
#include <string>
#include <vector>

class ServerTexts {
 public:
  /// The server's fixed refusal texts, as the server writes them.
  static const std::vector<std::string>& KNOWN();
  /// The suspension notice and its two spans, as the server fills them.
  static constexpr const char* BAN = "Tu cuenta está suspendida %s. Motivo: %s";
  static constexpr const char* FOREVER = "para siempre";
  static constexpr const char* MINUTES = "durante %d min más";

  /// The sent text in the player's language when the game knows it, else as sent.
  static std::string shown(const std::string& sent);

 private:
  static std::string _ban(const std::string& sent);
};
