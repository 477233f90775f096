#pragma once
// AccountLink: what the game service needs of the online account client: whether the
// player is signed in and the note that the profile changed (the client uploads it later).
// The account client implements it and installs itself on the game service; until then
// nothing is uploaded.
class AccountLink {
 public:
  virtual ~AccountLink() = default;
  /// True while the player is signed in to an account.
  virtual bool logged_in() const = 0;
  /// The profile changed: upload it after the quiet period.
  virtual void mark_dirty() = 0;
};
