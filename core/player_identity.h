#pragma once
// PlayerIdentity: how the player is shown to themselves and to rivals, over a ProfileState:
// the name, the avatar portrait (built-in avatars and the rival portraits unlocked by 30
// recorded wins against that rival), the title among the unlocked achievements, the accent
// colour and the favourite card. Rival avatars follow the packaged opponents file, read
// through the card database's JSON reader on each question.
#include <QColor>
#include <string>
#include <vector>

#include "core/profile_state.h"
#include "engine/base/record.h"

class CardDB;
class CardData;

class PlayerIdentity {
 public:
  static constexpr size_t NAME_LIMIT = 16;
  static constexpr size_t MOTTO_MAX = 40;
  static constexpr int AVATAR_WINS = 30;
  static constexpr const char* DEFAULT_TITLE = "Novato";
  static constexpr const char* DEFAULT_AVATAR = "velkar";

  /// The eight accent colours as "rrggbb".
  static const std::vector<std::string>& ACCENTS();
  /// Built-in avatar ids and their names.
  static const std::vector<std::pair<std::string, std::string>>& AVATARS();

  /// The stored avatar id (DEFAULT_AVATAR when none is stored; "" is no avatar).
  static std::string avatar_id(const ProfileState& p);
  static void set_avatar(ProfileState& p, const std::string& id);
  /// The stored motto, at most MOTTO_MAX characters.
  static std::string motto(const ProfileState& p);
  /// Stores the motto trimmed and cut to MOTTO_MAX characters.
  static void set_motto(ProfileState& p, const std::string& text);
  /// Stores the chosen title (current_title shows it while it is available).
  static void set_title(ProfileState& p, const std::string& title);
  /// The stored favourite card id ("" for none).
  static std::string fav_card_id(const ProfileState& p);
  static void set_fav_card(ProfileState& p, const std::string& id);
  /// The accent colour's index, held within 0..7.
  static int accent_index(const ProfileState& p);
  /// Stores an accent index, held within 0..7.
  static void set_accent(ProfileState& p, int index);
  /// The starter decks were shown (a profile without the mark counts as shown).
  static bool starter_seen(const ProfileState& p);
  static void mark_starter_seen(ProfileState& p);
  /// The player's name translated.
  static std::string display_name(const ProfileState& p);
  /// Trims, cuts to 16 characters, "DUELISTA" when nothing is left; the stored name.
  static std::string set_player_name(ProfileState& p, const std::string& text);
  /// {"id", "name"} per opponent of the opponents file, in file order.
  static Record rival_avatar_list(const CardDB& db);
  /// True for "", a built-in id and a rival avatar id.
  static bool is_valid_avatar(const CardDB& db, const std::string& id);
  /// Wins recorded against the rival of a rival avatar (0 for other ids).
  static int64_t avatar_wins(const ProfileState& p, const CardDB& db, const std::string& id);
  /// True for "" and built-in ids; a rival avatar once its wins reach AVATAR_WINS.
  static bool avatar_unlocked(const ProfileState& p, const CardDB& db, const std::string& id);
  /// "", the built-in ids, then the unlocked rival avatars in file order.
  static std::vector<std::string> avatar_options(const ProfileState& p, const CardDB& db);
  /// The built-in name, else the rival's name, else "".
  static std::string avatar_name(const CardDB& db, const std::string& id);
  /// The portrait slot of an avatar id.
  static std::string avatar_slot(const std::string& id);
  /// The portrait slot of the profile's avatar.
  static std::string player_slot(const ProfileState& p);
  /// "Novato", then the names of unlocked active achievements in table order, each once.
  static std::vector<std::string> available_titles(const ProfileState& p);
  /// The profile's title when available, else "Novato".
  static std::string current_title(const ProfileState& p);
  /// The accent colour at the profile's index held within 0..7.
  static QColor accent_color(const ProfileState& p);
  /// The favourite card when the database knows it, else nullptr.
  static const CardData* fav_card(const ProfileState& p, const CardDB& db);
};
