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
#include "cards/card_data.h"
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
    size_t sent = 0;
    void send_act(const Record& d) override {
      ++sent;
      relay->queue.emplace_back(seat, d);
    }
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
      auto [from, sent_d] = std::move(queue.front());
      queue.pop_front();
      std::vector<Record> out{sent_d};
      if (rewrite) out = rewrite(from, sent_d);
      for (Record& d : out) deliver(from, d);
    }
  }
  /// Relays one payload as the server does: logged, fed to the referee, then forwarded.
  void deliver(int from, const Record& d) {
    log.emplace_back(from, d);
    if (ref) {
      Record to_ref = d;
      if (tamper) tamper(from, to_ref);
      ref->feed(from, to_ref);
    }
    if (sides[1 - from] && !hold[1 - from]) sides[1 - from]->link.receive(d);
    else held[1 - from].push_back(d);
    if (after_each) after_each(log.size());
  }

  std::deque<std::pair<int, Record>> queue;
  std::vector<std::pair<int, Record>> log;
  std::array<End, 2> ends;
  std::array<HeadlessDuel*, 2> sides{nullptr, nullptr};
  std::array<bool, 2> hold{false, false};
  std::array<std::vector<Record>, 2> held;
  ServerReferee* ref = nullptr;
  std::function<void(int from, Record& d)> tamper;  // changes what the referee gets
  // Changes what a side sends, for the referee and the other side alike (a hostile client).
  std::function<std::vector<Record>(int from, const Record& d)> rewrite;
  std::function<void(size_t relayed)> after_each;  // called after each relayed payload
};

// Decks of the packaged scripted cards: the main-deck scripted cards in database order,
// dealt in turn into `n` decks of 40 (cards repeat when there are too few), each led by
// the monster that may not be Set, so the computer players meet that rule in every duel.
inline std::vector<DeckData> scripted_decks(size_t n) {
  install_cards();
  std::vector<std::string> ids;
  std::string no_set;
  for (const CardData* c : CardDB::get().all()) {
    if (c->effect_id != "script" || c->is_extra_deck() || c->frame == Frame::RITUAL) continue;
    ids.push_back(c->id);
    if (no_set.empty() && c->fx && dump_record(*c->fx).find("\"nosetsummon\"") != std::string::npos) no_set = c->id;
  }
  std::vector<DeckData> decks(n);
  EXPECT_FALSE(no_set.empty());
  if (ids.empty()) return decks;
  for (size_t k = 0; k < n; ++k) {
    DeckData& d = decks[k];
    d.main = {no_set, no_set};
    for (size_t i = k; d.main.size() < 40; i += n) d.main.push_back(ids[i % ids.size()]);
  }
  return decks;
}

}  // namespace online_kit
