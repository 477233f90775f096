#pragma once
// MemRelay: two in-memory duel connections and the server's part of the relay between
// them: every payload is numbered, fed to the referee, then delivered to the other side,
// in sending order, exactly as the server does.
#include <QCoreApplication>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "cards/card_db.h"
#include "engine/base/paths.h"
#include "duel/rules/duel_sim.h"
#include "online/headless_duel.h"
#include "server/server_referee.h"

namespace online_kit {

// The packaged cards only, and a user root of the tests' own.
inline void install_cards() {
  static std::shared_ptr<CardDB> db = [] {
    static char user_dir[] = "/tmp/orvande-online-tests-XXXXXX";
    if (mkdtemp(user_dir)) {
      setenv("ORVANDE_USER_DIR", user_dir, 1);
      std::atexit([] { ::rmdir(user_dir); });
    }
    auto d = std::make_shared<CardDB>(Paths::resource_root(), "");
    d->set_custom_enabled(false);
    d->start();
    CardDB::install(d);
    return d;
  }();
}

inline QCoreApplication& app() {
  install_cards();
  static int argc = 1;
  static char name[] = "online_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* a = QCoreApplication::instance() ? QCoreApplication::instance()
                                                             : new QCoreApplication(argc, argv);
  return *a;
}

inline DeckData packaged_deck(const std::string& path) {
  install_cards();
  DeckData d;
  std::string err = DuelSim::load_deck(path, d);
  EXPECT_EQ(err, "") << path;
  return d;
}

inline Record deck_record(const DeckData& d) { return Record{{"main", d.main}, {"extra", d.extra}}; }

// The set-up both "matched" messages carry, with "you" filled per seat.
inline Record match_info(int you, int64_t seed, int first, const DeckData& d0, const DeckData& d1) {
  return Record{{"you", you}, {"seed", seed}, {"first", first},
                {"decks", Record::array({deck_record(d0), deck_record(d1)})}};
}

class MemRelay {
 public:
  struct End : LinkTransport {
    MemRelay* relay = nullptr;
    int seat = 0;
    std::vector<std::string> cheats;
    void send_act(const Record& d) override { relay->queue.emplace_back(seat, d); }
    void send_cheat_report(const std::string& r) override { cheats.push_back(r); }
  };

  MemRelay() {
    for (int s = 0; s < 2; ++s) {
      ends[s].relay = this;
      ends[s].seat = s;
    }
  }

  /// Delivers every queued payload (and those the deliveries produce).
  void pump() {
    while (!queue.empty()) {
      auto [from, d] = std::move(queue.front());
      queue.pop_front();
      log.emplace_back(from, d);
      if (ref) {
        Record to_ref = d;
        if (tamper) tamper(from, to_ref);
        ref->feed(from, to_ref);
      }
      if (sides[1 - from] && !hold[1 - from]) sides[1 - from]->link.receive(d);
      else held[1 - from].push_back(d);
    }
  }

  std::deque<std::pair<int, Record>> queue;
  std::vector<std::pair<int, Record>> log;
  std::array<End, 2> ends;
  std::array<HeadlessDuel*, 2> sides{nullptr, nullptr};
  std::array<bool, 2> hold{false, false};
  std::array<std::vector<Record>, 2> held;
  ServerReferee* ref = nullptr;
  std::function<void(int from, Record& d)> tamper;  // changes what the referee gets
};

}  // namespace online_kit
