#pragma once
// MailboxScreen (scene "buzon"): the signed-in player's server mailbox. The screen keeps no
// mail of its own: it lists `mail` of the account client (newest first), shows the selected
// message with its date (UTC) and gift, marks a shown message read, claims a pending gift
// (one claim at a time, behind `_busy`; the account reloads the cloud profile after it) and
// deletes a message whose gift is claimed or that has none, keeping the index so the
// message that moves up is shown next. It asks for the list on entry and rebuilds on every
// `mail_changed` while no claim runs. Outcomes show in a toast (2.4 s, fading 0.6 s).
// VOLVER or the cancel action go back to the main menu.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/base/task.h"
#include "engine/ui/color.h"
#include "kit/screen_shell.h"

class Button;
class Label;

class MailboxScreen : public ScreenShell {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "buzon";
  static constexpr double TOAST_HOLD = 2.4, TOAST_FADE = 0.6;
  static constexpr Color PENDING = Color::hex(0x7fe8a0);
  static constexpr const char* HINT = "Flechas: mover     Enter: elegir     Esc: volver";

  /// True when the message carries DP above 0 or any card.
  static bool has_gift(const Record& item);
  /// True when the message has a gift not claimed yet.
  static bool gift_pending(const Record& item);
  /// The row text: "● " and the title for a new message or a pending gift, else three
  /// blanks and the title.
  static std::string row_text(const Record& item);
  /// Green for a pending gift, light gold for a new message, dim otherwise.
  static Color row_color(const Record& item);
  /// "dd/mm/yyyy" of Unix seconds, in UTC.
  static std::string date_text(int64_t ts);
  /// "%d× name" per card (the id itself when the database lacks it), then "%d DP".
  static std::string gift_text(const Record& item);
  /// The text of a failed claim's code.
  static std::string claim_err_text(const std::string& code);

  explicit MailboxScreen(Node* parent = nullptr);

  /// Selects the message at the index, plays "accept" and rebuilds.
  void select(int index);
  /// Claims the gift of the message (ignored while a claim runs).
  void claim(int64_t id);
  int sel() const { return _sel; }
  bool busy() const { return _busy; }
  /// How many times the screen was built (tests).
  int builds() const { return _builds; }
  const std::vector<Button*>& rows() const { return _rows; }
  Button* claim_button() const { return _claim_btn; }
  Button* delete_button() const { return _delete_btn; }
  Label* claimed_label() const { return _claimed; }
  Label* empty_label() const { return _empty; }
  Label* detail_title() const { return _title; }
  Label* gift_label() const { return _gift; }
  Label* date_label() const { return _date; }
  Button* back_button() const { return _back; }

 protected:
  void build() override;
  Control* make_backdrop(Node* parent) override;
  /// The toast stands in the bottom margin below the VOLVER row, for TOAST_HOLD and TOAST_FADE.
  ToastBand toast_band() const override { return {48, 10, 60, TOAST_HOLD, TOAST_FADE}; }
  void exiting() override;

 private:
  void _build();
  void _queue_build();
  void _build_list(Node* parent, const Record& mail);
  void _build_detail(Node* parent, const Record& mail);
  void _actions(Node* parent, const Record& item);
  void _delete(int64_t id);
  Task<> _claim(int64_t id);
  void _clear_refs();

  int _sel = 0;
  bool _busy = false;
  bool _build_queued = false;
  int _builds = 0;
  int64_t _to_mark = -1;
  Control* _body = nullptr;
  std::vector<Button*> _rows;
  Button* _claim_btn = nullptr;
  Button* _delete_btn = nullptr;
  Button* _back = nullptr;
  Label* _claimed = nullptr;
  Label* _empty = nullptr;
  Label* _title = nullptr;
  Label* _gift = nullptr;
  Label* _date = nullptr;
  QMetaObject::Connection _mail_conn;
};
