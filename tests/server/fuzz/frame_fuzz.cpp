// Fuzz target: the frame dispatch of an in-memory server. Each input is split into frames
// at line feeds; the frames go to two connections in turn, with the clock moving a little
// between them, so requests, rooms, relay and administration all get exercised.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/sha256.h"
#include "server/card_catalog.h"
#include "server/online_server.h"

namespace {

class FuzzCatalog : public CardCatalog {
 public:
  bool has_card(const std::string& id) const override { return id.size() == 8 && id.rfind("1000000", 0) == 0; }
  std::vector<std::string> validate_deck(const std::vector<std::string>& main,
                                         const std::vector<std::string>&) const override {
    if (main.size() < 3) return {"El Deck principal necesita al menos 40 cartas."};
    return {};
  }
  std::vector<Entry> all() const override { return {{"10000001", "Uno", "Uno"}}; }
  std::string spanish_name(const std::string& id) const override { return id; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    Log::set_sink([](const std::string&) {}, true);
    Clock::set_fake_fixed(1'800'000'000'000);
    return true;
  }();
  (void)once;
  OnlineServer s(std::make_shared<FuzzCatalog>());
  s.set_data_hash("h");
  s.admin_hash = Sha256::hex("k");
  s.start_in_memory();
  int ids[2] = {s.add_memory_client("10.0.0.1"), s.add_memory_client("2001:db8::1")};
  std::string in(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  int turn = 0;
  while (start <= in.size()) {
    size_t end = in.find('\n', start);
    if (end == std::string::npos) end = in.size();
    s.push_frame(ids[turn++ % 2], in.substr(start, end - start));
    Clock::advance_fake(137);
    s.poll();
    start = end + 1;
  }
  Clock::advance_fake(60'000);
  s.poll();
  s.stop();
  return 0;
}
