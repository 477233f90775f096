#pragma once
// ProfileFile: profile.json, the one JSON file (tab-indented) that stores a ProfileState.
// read() checks every value again (defaults, clamps, caps, migrated and known card ids) so
// a damaged, older or hand-edited file still loads; write() gives the 36 top-level keys;
// fresh() is a new profile with the starter deck. load() moves a file that does not parse
// aside ("profile.json.unreadable-<time>") before a new one replaces it; save() writes
// atomically. When the card data failed to load or is empty, unknown card ids are kept
// rather than dropped, so a damaged install cannot empty a collection.
#include <string>

#include "core/profile_state.h"
#include "engine/base/record.h"

class CardDB;

class ProfileFile {
 public:
  static constexpr const char* FILE_NAME = "profile.json";
  static constexpr const char* STARTER_PATH = "data/starter_deck.json";
  static constexpr int VERSION = 1;

  /// What load() found.
  struct Loaded {
    ProfileState state;
    bool fresh = false;      ///< a new profile was made (missing or unreadable file)
    std::string moved_to;    ///< where an unreadable file was moved, or ""
    std::string save_error;  ///< the reason the new profile could not be written, or ""
  };

  /// The profile of a parsed file (an object), cleaned against the database.
  static ProfileState read(const Record& root, const CardDB& db);
  /// The file's object for a state.
  static Record write(const ProfileState& p);
  /// A new profile: starter deck and its cards, "since" now, "starter_seen" false.
  static ProfileState fresh(const CardDB& db);
  /// Reads the file at path; a missing or unreadable one gives a new profile, saved at once.
  static Loaded load(const std::string& path, const CardDB& db);
  /// Writes the file atomically; "" or the reason.
  static std::string save(const std::string& path, const ProfileState& p);

 private:
  static Record read_collection(const Record& v, const CardDB& db);
  static void read_decks(ProfileState& p, const Record& root, const CardDB& db);
  static void read_cosmetics(ProfileState& p, const Record& root);
  static Record read_history(const Record& v);
  static Record read_tallies(const Record& v);
  static Record read_extras(const Record* v, const ProfileState& p, const CardDB& db);
  static Record read_foils(const Record& v, const CardDB& db);
  static Record deck_record(const DeckData& d);
};
