/*
 * Writes lines to the console unless quiet is set, and to a sink when there is one; both settings
 * live in one State shared by all calls.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace {

struct State {
  Log::Sink sink;
  bool quiet = false;
};

// Built on first use, so logging during static initialisation finds it ready.
State& st() {
  static State s;
  return s;
}

}  // namespace

void Log::warn(std::string_view prefix, std::string_view text) {
  // A prefix given without its separator ("DuelScript") still reads "DuelScript: text".
  std::string_view sep;
  if (!prefix.empty() && prefix.back() != ' ') sep = prefix.back() == ':' ? " " : ": ";
  std::string line;
  line.reserve(prefix.size() + sep.size() + text.size());
  line.append(prefix).append(sep).append(text);
  if (!st().quiet) std::fprintf(stderr, "%s\n", line.c_str());
  if (st().sink) st().sink(line);
}

void Log::info(std::string_view text) {
  std::string line(text);
  if (!st().quiet) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
  }
  if (st().sink) st().sink(line);
}

void Log::set_sink(Sink sink, bool quiet) {
  st().sink = std::move(sink);
  // Without a sink quiet is dropped, so lines still reach the console.
  st().quiet = st().sink ? quiet : false;
}
