#pragma once
// AdminClient: the administrator command-line client. Connects to a running server, sends
// one "admin" message and prints the answer: the text of an "admin_result", or each data
// record ("admin_stats", "admin_market", …) as one JSON line. Ends with 0 (done or data),
// 1 (refused) or 2 (address refused, or no answer within 15 s). The fields a command needs
// beyond "who", "mins" and "why" are given as options too; a backup download is saved.
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/record.h"

class AdminClient {
 public:
  static constexpr const char* DEFAULT_URL = "ws://127.0.0.1:8910";
  static constexpr int WAIT_MS = 15000;
  /// After a data record, how long further answers of the same command are awaited.
  static constexpr int SETTLE_MS = 400;
  /// Kind of an optional field: sent only when its option is given.
  enum class Kind { TEXT, INT, FLAG, CARDS };
  struct Field {
    const char* name;
    Kind kind;
  };
  /// The optional fields, by the option that sets each.
  static const std::vector<Field>& FIELDS();
  /// True when the arguments ask for the usage ("--help", "-h").
  static bool wants_help(const std::vector<std::string>& args);
  /// The usage text.
  static std::string usage();
  /// The options: defaults, then every "--name value" pair of the arguments.
  static std::map<std::string, std::string> options(const std::vector<std::string>& args,
                                                    const std::string& env_key);
  /// The message sent for these options; "" in err, or why an option's value is refused.
  static Record message(const std::map<std::string, std::string>& opts, std::string* err = nullptr);
  /// A card list from its option: a JSON object {id: copies}, or "id[:copies],…".
  static std::optional<Record> cards_of(const std::string& text);
  /// Runs the client (a Qt application must exist); returns the exit code.
  static int run(const std::map<std::string, std::string>& opts, std::ostream& out, std::ostream& err);
};
