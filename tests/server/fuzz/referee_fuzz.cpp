// Fuzz target: the duel referee over an arbitrary stream of payloads. The first line is the
// set-up ("<seed> <first>", both decks the starter deck); every further line is one payload:
// its first byte's low bit is the seat, the rest is the payload's JSON (text that does not
// parse is fed as a JSON string). Whatever arrives, the replay ends every call, and its
// findings stay consistent: a verdict only from a finished replay, a violator only from a
// stopped one, never both a verdict and a void duel.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "cards/card_db.h"
#include "duel/rules/duel_sim.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/record.h"
#include "server/server_referee.h"

namespace {

const DeckData& starter() {
  static const DeckData deck = [] {
    static char user_dir[] = "/tmp/orvande-referee-fuzz-XXXXXX";
    if (mkdtemp(user_dir)) Paths::set_user_root(user_dir);
    auto db = std::make_shared<CardDB>(ORVANDE_SOURCE_DIR, "");
    db->set_custom_enabled(false);
    db->start();
    CardDB::install(db);
    DeckData d;
    DuelSim::load_deck(std::string(ORVANDE_SOURCE_DIR) + "/data/starter_deck.json", d);
    return d;
  }();
  return deck;
}

Record setup_of(const std::string& line) {
  char* end = nullptr;
  long long seed = std::strtoll(line.c_str(), &end, 10);
  int first = end && *end ? static_cast<int>(std::strtol(end, nullptr, 10)) : 0;
  Record deck{{"main", starter().main}, {"extra", starter().extra}};
  return Record{{"you", 0}, {"seed", seed < 0 ? 0 : seed}, {"first", first & 1}, {"decks", Record::array({deck, deck})}};
}

void check(const ServerReferee& ref) {
  if (ref.verdict() >= 0 && (!ref.finished() || ref.void_duel())) std::abort();
  if (ref.violator() >= 0 && !ref.stopped()) std::abort();
  if (ref.void_duel() && ref.violator() >= 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    Log::set_sink([](const std::string&) {}, true);
    return true;
  }();
  (void)once;
  std::string in(reinterpret_cast<const char*>(data), size);
  size_t start = in.find('\n');
  ServerReferee ref;
  ref.start(setup_of(in.substr(0, start)), [](int, const std::string&) {});
  while (start != std::string::npos && start < in.size()) {
    size_t end = in.find('\n', start + 1);
    std::string line = in.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    start = end;
    if (line.empty()) continue;
    int seat = static_cast<unsigned char>(line[0]) & 1;
    std::optional<Record> payload = parse_record(line.substr(1));
    ref.feed(seat, payload ? *payload : Record(line.substr(1)));
    check(ref);
  }
  ref.close();
  check(ref);
  return 0;
}
