#pragma once
// ServerEntry: what the `servidor` program does at start: reads the server settings from the
// command line and the environment and applies them to an OnlineServer; and the program's
// run itself (card database, server, frame timer, exit codes).
#include <functional>
#include <string>
#include <vector>

class OnlineServer;

class ServerEntry {
 public:
  using Env = std::function<std::string(const char*)>;
  /// The port: the last `--port` value, else PORT when `--port` never occurs, else 8910.
  static int port_from(const std::vector<std::string>& args, const Env& env);
  /// Applies every setting but the port, in the documented order.
  static void apply(OnlineServer& s, const std::vector<std::string>& args, const Env& env);
  /// The process environment (an empty variable counts as absent).
  static std::string process_env(const char* name);
  /// Runs the server program; returns the exit code.
  static int run(int argc, char** argv);
};
