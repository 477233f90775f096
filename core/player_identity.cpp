/*
 * Reads and writes the player's presentation as fields of a ProfileState, mostly in `profile_ext`,
 * and keeps no state of its own. Several setters store what they are given, and the matching
 * getter decides on reading what still holds, as with the title. Rival avatars use ids of the form
 * "rival_" plus the opponent's id, and listing, unlocking, naming and portrait slots all depend on
 * that form.
 */
#include "core/player_identity.h"

#include <algorithm>

#include "cards/card_db.h"
#include "cards/rivals_file.h"
#include "core/achievements.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

const std::vector<std::string>& PlayerIdentity::ACCENTS() {
  static const std::vector<std::string> v = {"d4af37", "e67e22", "c0392b", "2e86de",
                                             "27ae60", "8e44ad", "16a085", "ecf0f1"};
  return v;
}

const std::vector<std::pair<std::string, std::string>>& PlayerIdentity::AVATARS() {
  static const std::vector<std::pair<std::string, std::string>> v = {{"velkar", "Velkar"}};
  return v;
}

static bool built_in(const std::string& id) {
  const auto& v = PlayerIdentity::AVATARS();
  return std::any_of(v.begin(), v.end(), [&](const auto& a) { return a.first == id; });
}

std::string PlayerIdentity::display_name(const ProfileState& p) {
  // The stored name is itself the text looked up for translation; the profile keeps it
  // untranslated.
  return tr(p.player_name);
}

std::string PlayerIdentity::set_player_name(ProfileState& p, const std::string& text) {
  std::string name = Utf8::cut(Utf8::trim(Utf8::valid(text)), NAME_LIMIT);
  // Cutting may leave trailing blanks of a longer name; they are not part of it.
  name = Utf8::trim(name);
  // An input of blanks only ends up empty here and takes the default, so the setter never stores
  // an empty name.
  p.player_name = name.empty() ? ProfileState::DEFAULT_NAME : name;
  return p.player_name;
}

Record PlayerIdentity::rival_avatar_list(const CardDB& db) {
  Record out = Record::array();
  for (const Record& opp : RivalsFile::load(db).rivals) {
    const std::string id = get_str(opp, "id", "", 64);
    // Without an id the avatar would be a bare "rival_", which names no opponent.
    if (id.empty()) continue;
    out.push_back({{"id", "rival_" + id}, {"name", get_str(opp, "name", "", 80)}});
  }
  return out;
}

// Returns a pointer into the list, so the caller must keep the list alive while using it.
static const Record* rival_entry(const Record& list, const std::string& id) {
  for (const Record& r : list)
    if (r["id"] == id) return &r;
  return nullptr;
}

bool PlayerIdentity::is_valid_avatar(const CardDB& db, const std::string& id) {
  if (id.empty() || built_in(id)) return true;
  // The temporary list lasts until the end of this expression, which is enough as only null or not
  // null is asked.
  return id.rfind("rival_", 0) == 0 && rival_entry(rival_avatar_list(db), id);
}

int64_t PlayerIdentity::avatar_wins(const ProfileState& p, const CardDB& db,
                                    const std::string& id) {
  if (id.rfind("rival_", 0) != 0) return 0;
  const Record list = rival_avatar_list(db);
  const Record* rival = rival_entry(list, id);
  if (!rival) return 0;
  // Wins are found by the rival's name cut to 40 characters, not by id, so after a renaming the
  // older wins are no longer found.
  const Record* t = find_key(p.rival_stats, Utf8::cut((*rival)["name"].get<std::string>(), 40));
  // The first element of the row is the win count; a missing, empty or non-array row gives 0.
  return (t && t->is_array() && !t->empty()) ? as_int((*t)[0], 0, 0, INT64_MAX) : 0;
}

bool PlayerIdentity::avatar_unlocked(const ProfileState& p, const CardDB& db,
                                     const std::string& id) {
  if (id.empty() || built_in(id)) return true;
  // An unknown id has 0 wins and so stays locked.
  return avatar_wins(p, db, id) >= AVATAR_WINS;
}

std::vector<std::string> PlayerIdentity::avatar_options(const ProfileState& p, const CardDB& db) {
  std::vector<std::string> out = {""};
  for (const auto& a : AVATARS()) out.push_back(a.first);
  for (const Record& r : rival_avatar_list(db)) {
    const std::string id = r["id"].get<std::string>();
    // The same threshold as avatar_unlocked(): 29 wins leave the avatar out, 30 put it in.
    if (avatar_wins(p, db, id) >= AVATAR_WINS) out.push_back(id);
  }
  return out;
}

std::string PlayerIdentity::avatar_name(const CardDB& db, const std::string& id) {
  for (const auto& a : AVATARS())
    if (a.first == id) return a.second;
  // Held in a local because `rival` points into it when the name is read.
  const Record list = rival_avatar_list(db);
  const Record* rival = rival_entry(list, id);
  return rival ? (*rival)["name"].get<std::string>() : "";
}

std::string PlayerIdentity::avatar_slot(const std::string& id) {
  if (id.empty()) return "portrait_player";
  // The prefix is 6 characters long: "rival_kael" gives "portrait_kael", while the built-in
  // "velkar" gives "avatar_velkar".
  if (id.rfind("rival_", 0) == 0) return "portrait_" + id.substr(6);
  return "avatar_" + id;
}

std::string PlayerIdentity::player_slot(const ProfileState& p) {
  return avatar_slot(avatar_id(p));
}

std::string PlayerIdentity::avatar_id(const ProfileState& p) {
  return get_str(p.profile_ext, "avatar", DEFAULT_AVATAR, 64);
}

void PlayerIdentity::set_avatar(ProfileState& p, const std::string& id) {
  // Stores the id as given; is_valid_avatar() and avatar_unlocked() are the questions to ask about
  // it beforehand.
  p.profile_ext["avatar"] = id;
}

std::string PlayerIdentity::motto(const ProfileState& p) {
  return get_str(p.profile_ext, "motto", "", MOTTO_MAX);
}

void PlayerIdentity::set_motto(ProfileState& p, const std::string& text) {
  p.profile_ext["motto"] = Utf8::cut(Utf8::trim(text), MOTTO_MAX);
}

void PlayerIdentity::set_title(ProfileState& p, const std::string& title) {
  // Needs no check here, since current_title() compares the stored text with the available titles
  // on each reading.
  p.profile_ext["title"] = title;
}

std::string PlayerIdentity::fav_card_id(const ProfileState& p) {
  return get_str(p.profile_ext, "fav_card", "", 64);
}

void PlayerIdentity::set_fav_card(ProfileState& p, const std::string& id) {
  p.profile_ext["fav_card"] = id;
}

int PlayerIdentity::accent_index(const ProfileState& p) {
  // The upper bound follows the colour list, 7 for eight colours, which keeps the index valid for
  // accent_color().
  return static_cast<int>(
      get_int(p.profile_ext, "accent", 0, 0, static_cast<int64_t>(ACCENTS().size()) - 1));
}

void PlayerIdentity::set_accent(ProfileState& p, int index) {
  p.profile_ext["accent"] = std::clamp(index, 0, static_cast<int>(ACCENTS().size()) - 1);
}

bool PlayerIdentity::starter_seen(const ProfileState& p) {
  return get_bool(p.profile_ext, "starter_seen", true);
}

void PlayerIdentity::mark_starter_seen(ProfileState& p) {
  p.profile_ext["starter_seen"] = true;
}

std::vector<std::string> PlayerIdentity::available_titles(const ProfileState& p) {
  std::vector<std::string> out = {DEFAULT_TITLE};
  for (const Record& row : Achievements::active()) {
    const std::string id = row["id"].get<std::string>(), name = row["name"].get<std::string>();
    // Titles are stored and compared by name, so two achievements sharing a name give one entry.
    // The same test keeps the default title from appearing twice.
    if (p.has_achievement(id) && std::find(out.begin(), out.end(), name) == out.end())
      out.push_back(name);
  }
  return out;
}

std::string PlayerIdentity::current_title(const ProfileState& p) {
  const std::string title = get_str(p.profile_ext, "title", "", 200);
  const std::vector<std::string> titles = available_titles(p);
  // A title whose achievement is no longer active or unlocked falls back to the default. The
  // stored text is not changed, so it shows again once available.
  if (!title.empty() && std::find(titles.begin(), titles.end(), title) != titles.end())
    return title;
  return DEFAULT_TITLE;
}

QColor PlayerIdentity::accent_color(const ProfileState& p) {
  return QColor(QString::fromStdString("#" + ACCENTS()[static_cast<size_t>(accent_index(p))]));
}

const CardData* PlayerIdentity::fav_card(const ProfileState& p, const CardDB& db) {
  const std::string id = fav_card_id(p);
  // An empty id means no favourite and is answered without asking the database.
  return id.empty() ? nullptr : db.get_card(id);
}
