// The crash test: a mixed workload (registrations, uploads, claims, sells, buys, cancels,
// administrator gifts) is fired at a real servidor, which is killed with SIGKILL at a
// random moment and started again on the same folder. After every restart each store must
// parse, every acknowledged operation must still be there, and no card or DP may have been
// lost or duplicated. ORVANDE_CRASH_ROUNDS sets the number of rounds (30 by default;
// crash_soak.sh runs a long one).
#include "live_kit.h"

#include <csignal>

#include "engine/base/rng.h"
#include "server/mailbox.h"

namespace {

using kit::WsClient;

// Each round fires requests at a running server, kills it, and books the answers that came back
// into a ledger of expected cards, DP, revisions and accounts. The next start is then checked by
// counting the store files and comparing them with that ledger. This works because trades only
// move these five cards and DP between the players, so their totals stay fixed, while
// administrator gifts alone add something new. A gift without an answer may or may not have
// landed, so the ledger allows for both and takes over the counted totals after each check.
const std::vector<std::string> CARDS = {"10000001", "10000002", "10000003", "10000004", "10000005"};
// Kept apart from CARDS so that its count changes through administrator gifts alone, which lets
// verify match each extra copy to its 7 DP.
const std::string GIFT_CARD = "10000009";
constexpr int PLAYERS = 4;

// acked_rev is the highest profile revision the server has confirmed to this player; the file on
// disk may be ahead of it but never behind.
struct Player {
  std::string user, pid, rt;
  int64_t acked_rev = 0;
};

// One servidor process over a folder that outlives it.
class Process {
 public:
  QProcess proc;
  int port = 0;
  std::string out;
  // Returns true only once the server reports that it is listening, so callers look at the store
  // files after startup has got that far. Each start takes a fresh free port. Output is collected
  // in out, so the word is found even when it arrives in two reads.
  bool start(const std::string& root) {
    port = kit::free_port();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("ORVANDE_USER_DIR", QString::fromStdString(root));
    e.insert("ORVANDE_RESOURCES", QString::fromStdString(kit::fixture_root()));
    e.insert("PORT", QString::number(port));
    e.insert("ADMIN_KEY", "clave");
    proc.setProcessEnvironment(e);
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(QString::fromStdString(kit::build_dir() + "/app/servidor"), {});
    if (!proc.waitForStarted(5000)) return false;
    return WsClient::wait([&] {
      out += proc.readAll().toStdString();
      return out.find("escuchando") != std::string::npos;
    }, 10000);
  }
  void kill() {
    proc.kill();  // SIGKILL: no handler runs, nothing is flushed
    // Waits for the process to end, so that two servers never work on the same folder.
    proc.waitForFinished(5000);
  }
  // Covers a test that stops early and the last server, which no round kills.
  ~Process() {
    if (proc.state() != QProcess::NotRunning) kill();
  }
};

struct Totals {
  std::map<std::string, int64_t> cards;
  int64_t dp = 0;
  std::vector<std::string> problems;
};

class CrashTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::string root() const { return dir.path().toStdString(); }
  std::string acc(const std::string& rel) const { return root() + "/cuentas/" + rel; }
  std::vector<Player> players;
  // Holds the players and every account whose registration was answered during a burst; all of
  // them must still sign in after each restart.
  std::vector<std::pair<std::string, std::string>> accounts;  // acknowledged (user, rt)
  // The expected total of each card over all stores, with base_dp as its counterpart for DP.
  std::map<std::string, int64_t> base_cards;
  int64_t base_dp = 0;
  int64_t gift_max = 0;  // administrator gifts that may have landed without an answer
  std::map<std::string, int> acked;  // answered operations by kind, for the summary line

  // Everything a player owns, counted from the files: profiles, live offers, gifts not yet
  // applied. Every file must parse.
  Totals count() {
    Totals t;
    std::map<std::string, Record> ops;
    for (const std::string& name : Files::list(acc("perfiles"))) {
      // A kill in the middle of a write can leave a temporary file behind; it is not a store and
      // need not parse.
      if (name.find(".json") == std::string::npos || name.find(".tmp") != std::string::npos) continue;
      auto rec = live::read_json(acc("perfiles/" + name));
      if (!rec || !rec->is_object()) {
        t.problems.push_back("perfil ilegible " + name);
        continue;
      }
      Record p = ProfileCheck::decode(get_str(*rec, "data", "", 1 << 22));
      if (p.empty()) t.problems.push_back("perfil vacío " + name);
      Record col = get_obj(p, "collection");
      for (auto it = col.begin(); it != col.end(); ++it) t.cards[it.key()] += as_int(it.value(), 0, 0, 1000);
      t.dp += get_int(p, "duel_points", 0, 0, INT64_MAX / 4);
      // The first 16 characters of the file name are the pid. The applied operation keys are kept
      // under it for the mailbox of the same player further down.
      ops[name.substr(0, 16)] = get_arr(*rec, "ops", 10000);
    }
    auto market = live::read_json(acc("mercado.json"));
    // A missing market file is fine, as before the first offer, but one that exists must parse.
    if (Files::exists(acc("mercado.json")) && (!market || !market->is_object())) t.problems.push_back("mercado ilegible");
    if (market)
      for (const auto& o : get_arr(*market, "listings", 100000)) {
        // A card on offer has left its seller's collection, so each listing counts as one copy.
        t.cards[get_str(o, "card")] += 1;
        // An offer that still carries a step is a trade stopped halfway, which startup has to
        // settle before the server listens.
        if (o.contains("step")) t.problems.push_back("paso pendiente tras arrancar: " + dump_record(o));
      }
    for (const std::string& name : Files::list(acc("buzon"))) {
      if (name.find(".tmp") != std::string::npos) continue;
      auto box = live::read_json(acc("buzon/" + name));
      if (!box || !box->is_object()) {
        t.problems.push_back("buzón ilegible " + name);
        continue;
      }
      Record& done = ops[name.substr(0, 16)];
      for (const auto& it : get_arr(*box, "items", 100000)) {
        if (get_bool(it, "claimed", false) || !Mailbox::has_gift(it)) continue;
        bool applied = false;
        // A kill can fall between crediting the profile and marking the mail as claimed. The claim
        // key is then already among the profile's operations, and counting the mail as well would
        // show the gift twice.
        for (const auto& k : done) applied |= k == Mailbox::claim_key(it);
        if (applied) continue;
        t.dp += get_int(it, "dp", 0, 0, INT64_MAX / 4);
        Record cards = get_obj(it, "cards");
        for (auto c = cards.begin(); c != cards.end(); ++c) t.cards[c.key()] += as_int(c.value(), 0, 0, 1000);
      }
    }
    // These files hold no cards or DP, so it is enough that they parse.
    for (const char* f : {"cuentas/cuentas.json", "ranking.json", "ajustes.json", "estadisticas.json"})
      if (Files::exists(root() + "/" + f)) {
        auto r = live::read_json(root() + "/" + f);
        if (!r || !r->is_object()) t.problems.push_back(std::string("ilegible ") + f);
      }
    return t;
  }

  // A missing or unreadable profile gives 0, which fails the check in verify as soon as any
  // revision was acknowledged.
  int64_t rev_on_disk(const std::string& pid) {
    auto rec = live::read_json(acc("perfiles/" + pid + ".json"));
    return rec ? get_int(*rec, "rev", 0, 0, INT64_MAX) : 0;
  }

  void setup_players(Process& p) {
    WsClient c;
    ASSERT_TRUE(c.open(p.port));
    // With no fee the buyer's DP reach the seller whole; any fee would shrink the total and look
    // like a loss. The high limits keep offers from being refused as the rounds add up.
    live::admin(p.port, Record{{"cmd", "set_market"}, {"fee", 0}, {"per", 100}, {"total", 20000}}, "admin_result");
    for (int i = 0; i < PLAYERS; ++i) {
      WsClient w;
      ASSERT_TRUE(w.open(p.port));
      Player pl;
      pl.user = "jug" + std::to_string(i);
      Record r = live::sign_in(w, pl.user);
      ASSERT_TRUE(get_bool(r, "ok", false)) << r.dump();
      pl.pid = r["pid"];
      pl.rt = r["rt"];
      Record col = Record::object();
      for (const auto& id : CARDS) col[id] = 20;
      Record prof{{"duel_points", 50000}, {"collection", col}, {"wins", 0}, {"losses", 0}, {"name", pl.user}};
      ASSERT_TRUE(get_bool(live::upload(w, ProfileCheck::encode(prof), 0), "ok", false));
      // The first upload on base 0 is stored as revision 1.
      pl.acked_rev = 1;
      players.push_back(pl);
      accounts.emplace_back(pl.user, pl.rt);
    }
    // Four players with 20 copies each make 80 of every card, and 4 x 50000 makes 200000 DP.
    for (const auto& id : CARDS) base_cards[id] = 20 * PLAYERS;
    base_dp = 50000 * PLAYERS;
  }

  // One round: a burst of requests, a kill at a random moment, the answers that got out.
  void round(Process& p, Rng& rng, int n) {
    // The clients are held by pointer because plans keeps their addresses while this vector still
    // grows.
    std::vector<std::unique_ptr<WsClient>> conns;
    // A player index of -1 opens a connection without signing in, as registration and
    // administration need.
    auto open = [&](int player) -> WsClient* {
      conns.push_back(std::make_unique<WsClient>());
      WsClient* c = conns.back().get();
      EXPECT_TRUE(c->open(p.port));
      if (player >= 0) {
        Record r = live::ask(*c, Record{{"t", "session"}, {"user", players[player].user}, {"rt", players[player].rt}}, "account");
        EXPECT_TRUE(get_bool(r, "ok", false)) << r.dump();
      }
      return c;
    };
    struct Plan {
      WsClient* main;
      std::vector<WsClient*> traders;
    };
    std::vector<Plan> plans;
    // Three signed-in connections per player, so that one account's upload, claims and trades
    // compete with each other.
    for (int i = 0; i < PLAYERS; ++i) plans.push_back({open(i), {open(i), open(i)}});
    WsClient* reg = open(-1);
    WsClient* adm = open(-1);

    // What each player can see before the burst.
    std::vector<Record> offers;
    std::vector<Record> profiles;
    std::vector<Record> gifts;
    for (int i = 0; i < PLAYERS; ++i) {
      // Pages 0 to 2 are drawn, and one past the end may come back empty.
      Record page = live::ask(*plans[i].main, Record{{"t", "market_list"}, {"page", rng.below(3)}}, "market");
      offers.push_back(get_arr(page, "list", 20));
      Record d = live::download(*plans[i].main);
      profiles.push_back(d);
      gifts.push_back(get_arr(live::ask(*plans[i].main, Record{{"t", "mail_list"}}, "mail"), "list", 100));
    }

    // The burst, without waiting for any answer.
    for (int i = 0; i < PLAYERS; ++i) {
      Record prof = ProfileCheck::decode(get_str(profiles[i], "data", "", 1 << 22));
      // Just the name changes, so a stored upload keeps cards and DP as downloaded. If another
      // operation raises the revision first, the upload is a conflict and cannot bring back old
      // totals.
      prof["name"] = "ronda " + std::to_string(n);
      plans[i].main->send(Record{{"t", "save_part"}, {"i", 0}, {"n", 1}, {"base", profiles[i]["rev"]},
                                 {"data", ProfileCheck::encode(prof)}});
      for (const auto& g : gifts[i])
        if (!get_bool(g, "claimed", true)) plans[i].main->send(Record{{"t", "mail_claim"}, {"id", g["id"]}});
      for (WsClient* t : plans[i].traders) {
        // A draw of 1 buys or cancels an offer seen earlier; 0 and 2 sell, as does 1 when the page
        // was empty. Selling more often keeps the market stocked.
        uint32_t what = rng.below(3);
        const Record& seen = offers[i];
        if (what == 1 && !seen.empty()) {
          // Several connections may pick the same offer, so purchases and cancellations of one
          // listing can collide.
          const Record& o = seen[rng.below(static_cast<uint32_t>(seen.size()))];
          t->send(Record{{"t", get_bool(o, "mine", false) ? "market_cancel" : "market_buy"}, {"id", o["id"]}});
        } else {
          t->send(Record{{"t", "market_sell"}, {"card", CARDS[rng.below(CARDS.size())]}, {"price", 50 + rng.below(400)}});
        }
      }
    }
    std::string new_user = "nuevo" + std::to_string(n);
    reg->send(Record{{"t", "register"}, {"user", new_user}, {"pass", "secreto1"}});
    // Each gift pairs 7 DP with one card, so a gift that landed by half shows up as a mismatch in
    // verify.
    adm->send(Record{{"t", "admin"}, {"key", "clave"}, {"cmd", "mail_send"}, {"who", players[rng.below(PLAYERS)].user},
                     {"title", "Regalo"}, {"dp", 7}, {"cards", Record{{GIFT_CARD, 1}}}});
    int delay = static_cast<int>(rng.below(600));
    // The condition never holds, so this runs the event loop for 0 to 599 ms. A plain sleep would
    // leave the requests unsent and the answers unread.
    WsClient::wait([] { return false; }, delay);
    p.kill();
    WsClient::wait([] { return false; }, 60);  // answers already on the wire still arrive

    for (int i = 0; i < PLAYERS; ++i) {
      std::vector<WsClient*> all{plans[i].main};
      for (WsClient* t : plans[i].traders) all.push_back(t);
      for (WsClient* c : all)
        for (const auto& r : c->got) {
          std::string t = get_str(r, "t");
          bool ok = get_bool(r, "ok", false);
          if (ok && (t == "saved" || t == "market_res" || t == "mail_claimed")) {
            // The answers are read one connection after another, not in the order the server gave
            // them, so the highest revision is kept.
            players[i].acked_rev = std::max(players[i].acked_rev, get_int(r, "rev", 0, 0, INT64_MAX));
            acked[t == "market_res" ? "market_" + get_str(r, "op") : t] += 1;
          }
        }
    }
    for (const auto& r : reg->got)
      if (get_str(r, "t") == "account" && get_bool(r, "ok", false)) {
        accounts.emplace_back(new_user, r["rt"]);
        acked["register"] += 1;
      }
    bool gift_acked = false;
    for (const auto& r : adm->got) gift_acked |= get_str(r, "t") == "admin_result" && get_bool(r, "ok", false);
    // An answered gift must be there after the restart, so it joins the expected totals; an
    // unanswered one only widens what verify accepts.
    if (gift_acked) {
      base_dp += 7;
      base_cards[GIFT_CARD] += 1;
    } else {
      gift_max += 1;
    }
  }

  // After a restart: every store parses, nothing acknowledged is missing, nothing doubled.
  void verify(Process& p, int n) {
    // The files are counted before a client connects, so no request changes them meanwhile.
    Totals t = count();
    for (const auto& why : t.problems) ADD_FAILURE() << "ronda " << n << ": " << why;
    // This must match exactly even for trades without an answer, since a trade moves a card and
    // never creates or removes one.
    for (const auto& id : CARDS) EXPECT_EQ(t.cards[id], base_cards[id]) << "ronda " << n << " carta " << id;
    int64_t extra = t.dp - base_dp;
    // With one unanswered gift the surplus may be 0 or 7. A negative value means lost DP, 14 a
    // gift applied twice, and 3 something that no gift explains.
    EXPECT_TRUE(extra >= 0 && extra <= 7 * gift_max && extra % 7 == 0) << "ronda " << n << " DP " << t.dp << " base " << base_dp;
    int64_t extra_cards = t.cards[GIFT_CARD] - base_cards[GIFT_CARD];
    EXPECT_EQ(extra_cards * 7, extra) << "ronda " << n;
    // Unanswered gifts that did land become part of the base from now on.
    base_dp = t.dp;
    base_cards[GIFT_CARD] = t.cards[GIFT_CARD];
    gift_max = 0;
    for (const auto& pl : players)
      EXPECT_GE(rev_on_disk(pl.pid), pl.acked_rev) << "ronda " << n << " " << pl.user;
    WsClient c;
    ASSERT_TRUE(c.open(p.port));
    for (const auto& [user, rt] : accounts) {
      Record r = live::ask(c, Record{{"t", "session"}, {"user", user}, {"rt", rt}}, "account");
      EXPECT_TRUE(get_bool(r, "ok", false)) << "ronda " << n << " cuenta " << user;
    }
  }
};

TEST_F(CrashTest, KilledAtRandomMomentsLosesAndDuplicatesNothing) {
  // Text that is not a number reads as 0 and is raised to one round.
  int rounds = static_cast<int>(std::max<int64_t>(1, std::atoll(Files::env("ORVANDE_CRASH_ROUNDS", "30").c_str())));
  Rng rng;
  // The fixed seed repeats the same draws on each run, though how far the server has got at the
  // kill still depends on the machine.
  rng.seed(20241231);
  {
    Process first;
    ASSERT_TRUE(first.start(root()));
    setup_players(first);
    // The starting profiles go through a kill too, so the first check already covers acknowledged
    // uploads.
    first.kill();
  }
  // A failed ASSERT in a helper only leaves that helper, so the loop asks for fatal failures
  // before it goes on.
  for (int n = 0; n < rounds && !HasFatalFailure(); ++n) {
    Process p;
    ASSERT_TRUE(p.start(root())) << p.out;
    verify(p, n);
    round(p, rng, n);
  }
  // The last burst has no following round, so one more start is needed to check it.
  Process last;
  ASSERT_TRUE(last.start(root()));
  verify(last, rounds);
  std::string summary;
  for (const auto& [k, v] : acked) summary += " " + k + "=" + std::to_string(v);
  // The counts show how many operations were really answered; a run with hardly any would have
  // proved little.
  std::printf("crash rounds=%d acknowledged:%s\n", rounds, summary.c_str());
}

}  // namespace
