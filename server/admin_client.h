#pragma once
// AdminClient: the administrator command-line client. Connects to a running server, sends
// one "admin" message, prints the text of the first "admin_result" and ends with 0 (ok),
// 1 (refused) or 2 (address refused, or no answer within 15 s).
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/base/record.h"

class AdminClient {
 public:
  static constexpr const char* DEFAULT_URL = "ws://127.0.0.1:8910";
  static constexpr int WAIT_MS = 15000;
  /// The options: defaults, then every "--name value" pair of the arguments.
  static std::map<std::string, std::string> options(const std::vector<std::string>& args,
                                                    const std::string& env_key);
  /// The message sent for these options.
  static Record message(const std::map<std::string, std::string>& opts);
  /// Runs the client (a Qt application must exist); returns the exit code.
  static int run(const std::map<std::string, std::string>& opts, std::ostream& out, std::ostream& err);
};
