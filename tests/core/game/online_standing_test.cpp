// The online figures kept by server address: the older single figures read under "" and
// settled to the address they came from, the server's figures replacing the local ones,
// the cap on addresses and the cleaning of a damaged stored value.
#include <gtest/gtest.h>

#include "core/online_standing.h"
#include "core/profile_state.h"

namespace {

TEST(OnlineStanding, OlderSingleFiguresBelongToTheAddressTheyCameFrom) {
  const Record stats{{"online_rating", 1016}, {"online_won", 3}, {"online_lost", 2}};
  ProfileState p;
  p.online_servers = OnlineStanding::read(nullptr, stats);
  EXPECT_EQ(OnlineStanding::of(p, "ws://a:1").rating, 0);
  OnlineStanding::settle_legacy(p, "ws://a:1");
  const OnlineStanding::Figures a = OnlineStanding::of(p, "ws://a:1");
  EXPECT_EQ(a.rating, 1016);
  EXPECT_EQ(a.won, 3);
  EXPECT_EQ(a.lost, 2);
  EXPECT_FALSE(p.online_servers.contains(""));
  // Settled once: another address has none of them.
  OnlineStanding::settle_legacy(p, "ws://b:2");
  EXPECT_EQ(OnlineStanding::of(p, "ws://b:2").rating, 0);
  // A profile without older figures keeps no "" entry; an address with its own figures
  // keeps them.
  EXPECT_TRUE(OnlineStanding::read(nullptr, Record::object()).empty());
  ProfileState q;
  q.online_servers = OnlineStanding::read(nullptr, stats);
  OnlineStanding::set_rating(q, "ws://a:1", 999);
  OnlineStanding::settle_legacy(q, "ws://a:1");
  EXPECT_EQ(OnlineStanding::of(q, "ws://a:1").rating, 999);
}

TEST(OnlineStanding, EachServerKeepsItsOwnFiguresAndTheServersWin) {
  ProfileState p;
  OnlineStanding::set_rating(p, "ws://a:1", 1016);
  OnlineStanding::count(p, "ws://a:1", false);
  OnlineStanding::count(p, "ws://b:2", true);
  OnlineStanding::set_rating(p, "ws://b:2", 1200);
  EXPECT_EQ(OnlineStanding::of(p, "ws://a:1").rating, 1016);
  EXPECT_EQ(OnlineStanding::of(p, "ws://a:1").lost, 1);
  EXPECT_EQ(OnlineStanding::of(p, "ws://b:2").won, 1);
  EXPECT_EQ(OnlineStanding::of(p, "ws://b:2").rating, 1200);
  // The server says 999 and a record that never had that loss.
  OnlineStanding::set_rating(p, "ws://a:1", 999);
  OnlineStanding::set_record(p, "ws://a:1", 4, 0);
  EXPECT_EQ(OnlineStanding::of(p, "ws://a:1").rating, 999);
  EXPECT_EQ(OnlineStanding::of(p, "ws://a:1").lost, 0);
  EXPECT_EQ(OnlineStanding::of(p, "ws://a:1").won, 4);
  // No rating (0) changes nothing; no address stores nothing.
  OnlineStanding::set_rating(p, "ws://a:1", 0);
  EXPECT_EQ(OnlineStanding::of(p, "ws://a:1").rating, 999);
  OnlineStanding::count(p, "", true);
  EXPECT_FALSE(p.online_servers.contains(""));
}

TEST(OnlineStanding, StoredValuesAreCleanedAndTheAddressesCapped) {
  const Record stored = *parse_object(R"({"ws://a:1": {"rating": -5, "won": "x", "lost": 7},
                                          "ws://b:2": 12, "": {"rating": 5000000}})");
  const Record r = OnlineStanding::read(&stored, Record::object());
  EXPECT_EQ(r["ws://a:1"], (Record{{"rating", 0}, {"won", 0}, {"lost", 7}}));
  EXPECT_FALSE(r.contains("ws://b:2"));
  EXPECT_EQ(r[""]["rating"], 100000);
  ProfileState p;
  for (size_t i = 0; i < OnlineStanding::MAX_SERVERS + 5; ++i)
    OnlineStanding::set_rating(p, "ws://h" + std::to_string(i), 1000 + static_cast<int>(i));
  EXPECT_EQ(p.online_servers.size(), OnlineStanding::MAX_SERVERS);
  EXPECT_EQ(OnlineStanding::of(p, "ws://h0").rating, 0);  // the first stored went first
  EXPECT_EQ(OnlineStanding::of(p, "ws://h36").rating, 1036);
}

}  // namespace
