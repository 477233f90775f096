// Fuzz target: every store loaded from arbitrary bytes. The first byte picks the file (the
// accounts file, a cloud profile, a mailbox, the market or the statistics); the store reads
// it and then runs the operations that read what it loaded and write it back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/files.h"
#include "server/accounts.h"
#include "server/estadisticas.h"
#include "server/mailbox.h"
#include "server/market.h"
#include "server/trade_desk.h"

namespace {

// The stores are asked for this same id, so the path built from it in each case must match the
// file the store opens.
const std::string PID = "0123456789abcdef";

// The folder is made on the first call and reused for the whole process. mkdtemp overwrites the X
// characters in place, so the template has to be a writable array, and the result is copied into a
// string before that array goes away. If it fails, /tmp itself is used.
const std::string& folder() {
  static const std::string dir = [] {
    char tmpl[] = "/tmp/orvande-store-fuzz-XXXXXX";
    const char* d = mkdtemp(tmpl);
    return std::string(d ? d : "/tmp");
  }();
  return dir;
}

void put(const std::string& rel, const std::string& bytes) {
  std::string path = Files::join(folder(), rel);
  Files::make_dirs(Files::dir_of(path));
  Files::remove_tree(Files::join(folder(), "cuentas"));
  // Wiping cuentas removes what earlier inputs left there, so one run can't affect the next. It
  // also removes the parent just created, which is why it is made again.
  Files::make_dirs(Files::dir_of(path));
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const StoreCards cards = StoreCards::table({{"10000001", {"A", "a"}}, {"10000002", {"B", ""}}});
  if (size == 0) return 0;
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string dir = Files::join(folder(), "cuentas");
  // The stores are rebuilt for each input; the folder path and the card table are what persists
  // between calls.
  Accounts acc;
  acc.set_cards(&cards);
  acc.set_dir(dir);
  Mailbox box;
  box.set_dir(dir);
  Market market;
  market.set_cards(&cards);
  market.set_path(Files::join(dir, "mercado.json"));
  TradeDesk desk(acc, box, market, cards);
  // The remainder keeps every byte value useful: 7 % 5 is 2, the mailbox, and a remainder of 4
  // falls to the default case.
  switch (data[0] % 5) {
    case 0:
      // The bytes must be on disk before the store loads them, so put comes first in each case.
      put("cuentas/cuentas.json", bytes);
      acc.load_users();
      for (const auto& [name, rec] : acc.users()) acc.login_rt(name, "0123456789abcdef0123");
      acc.save_users();
      break;
    case 1:
      put("cuentas/perfiles/" + PID + ".json", bytes);
      acc.get_profile(PID);
      acc.apply_gift(PID, Record{{"10000001", 1}}, 5, "k");
      break;
    case 2:
      put("cuentas/buzon/" + PID + ".json", bytes);
      box.list(PID);
      box.unread(PID);
      box.add(PID, Mailbox::clean_item("t", "b", Record::object(), 1, cards), 10, "s");
      box.remove(PID, 1);
      break;
    case 3:
      put("cuentas/mercado.json", bytes);
      market.load_file();
      market.query("a", "cheap", 3, PID, false);
      desk.recover(100);
      // The LL suffix is needed, since shifting a 32-bit int by 40 places is undefined.
      desk.expire(1LL << 40);
      break;
    default: {
      put("cuentas/estadisticas.json", bytes);
      ServerStats stats;
      stats.set_path(Files::join(dir, "estadisticas.json"));
      stats.load_file();
      stats.history(acc.users(), 1700000000, 3);
      stats.add(ServerStats::MATCHES, 1700000000);
      stats.save_file(1700000000, true);
      ServerStats::read_countries(Files::join(dir, "estadisticas.json"));
      break;
    }
  }
  return 0;
}
