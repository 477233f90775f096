/*
 * Reads the command line from left to right into the options and stops at the first argument it
 * cannot use, returning the reason. Words without a leading dash are collected as decks and
 * assigned at the end, so they may stand anywhere among the options. Fields not mentioned keep
 * their defaults.
 */
#include "tools/duelsim/duelsim_options.h"

#include <charconv>

namespace {

// Accepts a text only if all of it is a number within lo..hi, so "12x" and an empty text fail; out
// is left unchanged on failure.
bool to_int(const std::string& s, int64_t& out, int64_t lo, int64_t hi) {
  int64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace

const char* DuelsimOptions::usage() {
  return "usage: duelsim [DECK0 [DECK1]] [-n N] [--seed S] [--pass] [--turns T] [--resources DIR] "
         "[--quiet]\n"
         "               DECK: a deck file, opponents:<id|index> or survival:<index>\n"
         "               [--ai-a AI] [--ai-b AI]   AI: 0-3[:style] or rule[:skill[:style]]\n"
         "               [--online ws://HOST:PORT]   one duel of two computer players on a "
         "servidor\n"
         "               [--soak]   N duels (25 by default) of random packaged decks between every "
         "AI level,\n"
         "                          every card checked to be in one place at every event\n";
}

std::string DuelsimOptions::parse(const std::vector<std::string>& args) {
  std::vector<std::string> decks;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument by advancing the loop's own index, whatever it looks like: after
    // --resources even "--quiet" is read as the folder. It fails only at the end of the list.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    int64_t n = 0;
    // Returns at once, so faults in later arguments do not hide the help.
    if (a == "-h" || a == "--help") return "help";
    if (a == "--pass")
      pass = true;
    else if (a == "--quiet")
      quiet = true;
    else if (a == "--soak")
      soak = true;
    else if (a == "-n") {
      if (!value(v) || !to_int(v, n, 1, 100000000)) return "-n needs a number from 1";
      duels = static_cast<int>(n);
      // Lets --soak tell a given -n 1 from the default of 1.
      duels_given = true;
    } else if (a == "--seed") {
      // Stopping at half the range leaves room to add the duel index to the seed without overflow.
      if (!value(v) || !to_int(v, n, 0, INT64_MAX / 2)) return "--seed needs a number from 0";
      seed = n;
    } else if (a == "--turns") {
      if (!value(v) || !to_int(v, n, 1, 100000)) return "--turns needs a number from 1";
      turns = static_cast<int>(n);
    } else if (a == "--resources") {
      if (!value(resources)) return "--resources needs a folder";
    } else if (a == "--online") {
      if (!value(online) || online.empty())
        return "--online needs a server address (ws://host:port)";
    } else if (a == "--ai-a" || a == "--ai-b") {
      // The same choice of field is made twice, first to store the value and then to refuse an
      // empty one.
      if (!value(a == "--ai-a" ? ai_a : ai_b) || (a == "--ai-a" ? ai_a : ai_b).empty())
        return a + " needs a level 0-3 or \"rule\"";
    } else if (!a.empty() && a[0] == '-') {
      return "unknown option " + a;
    } else {
      decks.push_back(a);
    }
  }
  if (decks.size() > 2) return "at most two deck files";
  if (!decks.empty()) deck0 = decks[0];
  if (decks.size() > 1) deck1 = decks[1];
  return "";
}
