// duelsim --online: two duel connections, two computer-played sides, one settled duel.
#include "tools/duelsim/duelsim_online.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "online/headless_duel.h"
#include "online/net_client.h"
#include "protocol/secure_random.h"

namespace {

constexpr int WAIT_MS = 180000;  // a whole duel between computer players takes seconds

// One player's connection, duel and outcome. The signal handlers below write to it through a plain
// pointer, so it has to stay at one address while they can run.
struct Side {
  std::string name;
  DeckData deck;
  NetClient net;
  std::unique_ptr<HeadlessDuel> duel;
  bool settled = false;
  bool counted = false;
  std::string error;
};

// A side that was never matched has no duel yet and is still reported, with "sin duelo" and 0
// turns.
Record report(const Side& s) {
  return Record{{"player", s.name},
                {"seat", s.net.my_side},
                {"saw", s.duel ? s.duel->outcome() : "sin duelo"},
                {"turns", s.duel ? s.duel->st.turn : 0},
                {"rating", s.net.last_rating},
                {"delta", s.net.last_delta},
                {"counted", s.counted},
                {"settled", s.settled}};
}

}  // namespace

int DuelsimOnline::run(int argc, char** argv, const std::string& url, const DeckData& d0, const DeckData& d1,
                       int64_t seed, const std::string& resource_root) {
  // The match request carries the digest of the card file this process reads.
  setenv("ORVANDE_RESOURCES", resource_root.c_str(), 1);
  // Qt needs the application object before the event loop can deliver timer and socket events, so
  // it is created ahead of both sides.
  QCoreApplication app(argc, argv);
  std::array<std::unique_ptr<Side>, 2> sides;
  for (int i = 0; i < 2; ++i) {
    auto s = std::make_unique<Side>();
    s->name = i == 0 ? "duelsim A" : "duelsim B";
    s->deck = i == 0 ? d0 : d1;
    s->net.secret = SecureRandom::hex(32);
    // The handlers keep this pointer. Moving the unique_ptr into the array later does not move the
    // Side itself, so it stays valid.
    Side* me = s.get();
    // Gives the two sides different seeds, and runs with neighbouring seeds share none: seed 1
    // gives 3 and 4, seed 2 gives 5 and 6.
    uint64_t ai_seed = static_cast<uint64_t>(seed) * 2 + static_cast<uint64_t>(i) + 1;
    // All handlers are attached before connect_to, so no signal of the connection can be missed.
    // Being connected leads to the match request, and being matched creates and starts the duel.
    QObject::connect(&me->net, &NetClient::connected, &me->net, [me] { me->net.find_match(me->deck, me->name); });
    QObject::connect(&me->net, &NetClient::matched, &me->net, [me, ai_seed](const Record& info) {
      me->duel = std::make_unique<HeadlessDuel>(info, ai_seed);
      std::string err = me->duel->start(&me->net);
      if (!err.empty()) me->error = err;
    });
    // Only a received result can set counted; a forfeit or a departed opponent settles the side
    // and leaves it false.
    QObject::connect(&me->net, &NetClient::result_received, &me->net, [me](int, int, bool counted) {
      me->settled = true;
      me->counted = counted;
    });
    QObject::connect(&me->net, &NetClient::forfeited, &me->net, [me](const QString&, int, int) { me->settled = true; });
    QObject::connect(&me->net, &NetClient::opponent_left, &me->net, [me](const QString&) { me->settled = true; });
    QObject::connect(&me->net, &NetClient::server_error, &me->net,
                     [me](const QString& code, const QString& text) { me->error = (code + ": " + text).toStdString(); });
    // Losing the connection is an error only before the settlement; afterwards it is an ordinary
    // end.
    QObject::connect(&me->net, &NetClient::disconnected, &me->net,
                     [me](const QString& why) { if (!me->settled) me->error = why.toStdString(); });
    me->net.start_timer(5);
    std::string err = me->net.connect_to(url);
    if (!err.empty()) {
      std::fprintf(stderr, "duelsim: %s: %s\n", url.c_str(), err.c_str());
      return 1;
    }
    sides[static_cast<size_t>(i)] = std::move(s);
  }
  QElapsedTimer t;
  t.start();
  // The wait ends when each side has either settled or failed. One side's error alone does not end
  // it, so the other may still receive its settlement or run into the time limit.
  auto over = [&] {
    for (auto& s : sides)
      if (!s->settled && s->error.empty()) return false;
    return true;
  };
  while (!over() && t.elapsed() < WAIT_MS) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  int code = 0;
  for (auto& s : sides) {
    std::printf("%s\n", dump_record(report(*s)).c_str());
    if (!s->error.empty()) std::fprintf(stderr, "duelsim: %s: %s\n", s->name.c_str(), s->error.c_str());
    // The exit code depends on settlement alone: a side that timed out without any error text
    // still gives 1.
    if (!s->settled) code = 1;
  }
  // The settlement as the server announced it: the side whose rating it raised won.
  std::string winner;
  // When neither rating rose, the name stays empty and the summary shows no winner.
  for (auto& s : sides)
    if (s->settled && s->net.last_delta > 0) winner = s->name;
  // Each side numbers the players from its own view, so agreement means opposite numbers: 0 on one
  // side and 1 on the other. A draw, an undecided duel or a side without a duel gives false.
  bool mirror = sides[0]->duel && sides[1]->duel && sides[0]->duel->winner() >= 0 && sides[0]->duel->winner() <= 1 &&
                sides[1]->duel->winner() == 1 - sides[0]->duel->winner();
  std::printf("%s\n", dump_record(Record{{"summary", true}, {"sides_agree", mirror}, {"server_winner", winner}}).c_str());
  for (auto& s : sides) s->net.close();
  return code;
}
