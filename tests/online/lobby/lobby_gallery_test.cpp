// Gallery of the online lobby against a loopback server that answers nothing, with no text
// asserts, so the Spanish and the English pass make the same pictures: at rest, searching a
// rated match, and the ranking asked for while its connection is still being made.
#include <gtest/gtest.h>

#include "tests/online/lobby/lobby_test_kit.h"

namespace {

using lobbykit::LobbyTest;
using lobbykit::Recorder;

TEST_F(LobbyTest, GalleryAtRestSearchingAndRanking) {
  Recorder rec;
  open(Record{{"url", ""}, {"required", false}}, Record{{"online_url", rec.url()}});
  OnlineLobby* l = lobby();
  ASSERT_NE(l, nullptr);
  grab("gallery_lobby_rest");
  l->search("queue");
  ASSERT_TRUE(live_until([&] { return rec.first("queue") != nullptr; }));
  live_seconds(0.5);
  grab("gallery_lobby_searching");
  l->cancel_search();
  live_seconds(0.3);
  l->open_ranking();
  live_seconds(0.5);
  grab("gallery_lobby_ranking_connecting");
}

}  // namespace
