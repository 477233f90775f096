#pragma once
// Each account's mailbox: items with a title, a text and an optional gift of DP and cards
// that the player claims into the cloud profile. One MailboxFile per player in buzon/ of
// the accounts folder ({"next": the next id, "items": MailItems newest first, "srcs": keys
// of recent senders' steps}), or a map in memory without a folder. Nothing is cached: every
// operation reads the file and every change rewrites it atomically.
// Ids are never reused (the file keeps the next one), neither an unclaimed gift nor the item
// being added is ever dropped by the item cap (a box of pending gifts grows past it), and an
// item added under a sender's key is added once only.
#include <map>
#include <string>

#include "engine/base/record.h"
#include "server/store_cards.h"

class Mailbox {
 public:
  static constexpr size_t MAX_ITEMS = 50;
  static constexpr size_t MAX_CARDS_KINDS = 12;
  static constexpr int64_t MAX_COPIES = 9;
  static constexpr int64_t MAX_DP = 100000;
  static constexpr size_t MAX_SRCS = 512;
  static constexpr size_t HARD_CAP = 100000;  // against hostile files only: pending gifts are never cut

  /// Points the store at the accounts folder ("" = memory only).
  void set_dir(const std::string& dir) { _dir = dir; }
  /// A cleaned item {"title", "body", "dp", "cards"}, or an empty record without a title. A
  /// market item also carries "about": the card its title names and, for a sale, the figures
  /// of its text ({"card", "buyer", "price", "fee", "net"}), so a game shows both in its
  /// player's language; a game that does not know "about" shows title and text as sent.
  static Record clean_item(const std::string& title, const std::string& body,
                           const Record& cards, int64_t dp, const StoreCards& db,
                           const Record& about = Record::object());
  /// The "about" record cleaned (unknown keys dropped, texts cut, figures clamped); empty
  /// when it names no card.
  static Record clean_about(const Record& raw);
  /// True when an item carries DP or cards.
  static bool has_gift(const Record& item);
  /// The key a claim of this item leaves in the cloud profile.
  static std::string claim_key(const Record& item);
  /// The stored items, newest first.
  Record list(const std::string& pid);
  /// Stores a copy of a cleaned item: {"ok": true, "id", "again": true when src was
  /// already delivered} or {"ok": false, "err": "disk"}.
  Record add(const std::string& pid, const Record& item, int64_t now, const std::string& src = "");
  /// True when an item under this sender's key has been delivered.
  bool delivered(const std::string& pid, const std::string& src);
  /// Items that are unread, or hold a gift not yet claimed.
  int unread(const std::string& pid);
  /// Marks an item read; "" or the reason the write failed.
  std::string mark_read(const std::string& pid, int64_t id);
  /// The item when its gift is not yet claimed, else an empty record.
  Record pending_gift(const std::string& pid, int64_t id);
  /// Marks an item claimed and read; "" or the reason the write failed.
  std::string set_claimed(const std::string& pid, int64_t id);
  /// Removes an item; false when missing, its gift is unclaimed or the write failed.
  bool remove(const std::string& pid, int64_t id);
  /// Path of a player's file ("" in memory or for a malformed id).
  std::string path_of(const std::string& pid) const;

 private:
  Record read_box(const std::string& pid);
  std::string write_box(const std::string& pid, const Record& box);
  static void apply_cap(Record& items);

  std::string _dir;
  std::map<std::string, Record> _memory;
};
