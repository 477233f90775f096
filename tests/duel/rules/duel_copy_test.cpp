// The storage a duel copies cheaply: cards that never move, and a log shared until written.
#include <gtest/gtest.h>

#include "duel/rules/card_store.h"
#include "duel/rules/log_lines.h"

namespace {

// Tests the two containers that make copying a duel cheap. Card addresses have to survive growth,
// because references to cards may be held while new ones are added, and log copies may share their
// text only until one of them is changed. The helper numbers the cards from 0, so uid equals
// position and a misplaced card shows up at once.
CardStore store_of(size_t n) {
  CardStore s;
  for (size_t i = 0; i < n; ++i) s.emplace_back().uid = static_cast<int>(i);
  return s;
}

TEST(CardStoreTest, CardsKeepTheirAddressesWhileCardsAreAdded) {
  // The sizes sit around the chunk boundary: a single card, one short of full, exactly full, and
  // several chunks with a partly filled last one.
  for (size_t start : {size_t{1}, CardStore::CHUNK - 1, CardStore::CHUNK, 3 * CardStore::CHUNK + 5}) {
    CardStore original = store_of(start);
    CardStore copy(original);  // a copy must stay just as stable as the original
    // Starts with two cards, so the assignment has to replace existing content.
    CardStore assigned = store_of(2);
    assigned = original;
    for (CardStore* s : {&original, &copy, &assigned}) {
      std::vector<const DuelCard*> seen;
      for (size_t i = 0; i < s->size(); ++i) seen.push_back(&(*s)[i]);
      // Adding three chunks' worth forces new chunks whatever the starting size.
      for (size_t i = 0; i < 3 * CardStore::CHUNK; ++i) {
        DuelCard c;
        c.uid = static_cast<int>(start + i);
        s->push_back(c);
      }
      ASSERT_EQ(s->size(), start + 3 * CardStore::CHUNK);
      for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], &(*s)[i]) << "start " << start << " card " << i;
        EXPECT_EQ((*s)[i].uid, static_cast<int>(i));
      }
      EXPECT_EQ(s->back().uid, static_cast<int>(s->size() - 1));
    }
  }
}

TEST(CardStoreTest, CopiesAreIndependentAndIterateInOrder) {
  CardStore a = store_of(CardStore::CHUNK + 3);
  CardStore big = store_of(4 * CardStore::CHUNK);
  big = a;  // shrinking assignment
  // Written after the assignment, so big must still show 0.
  a[1].attacks = 7;
  EXPECT_EQ(big.size(), a.size());
  EXPECT_EQ(big[1].attacks, 0);
  int expect = 0;
  for (const DuelCard& c : big) EXPECT_EQ(c.uid, expect++);
  EXPECT_EQ(expect, static_cast<int>(a.size()));
}

TEST(LogLinesTest, CopiesShareUntilOneWrites) {
  LogLines a = {"una", "dos"};
  LogLines b = a;
  b.push_back("tres");
  EXPECT_EQ(a.lines(), (std::vector<std::string>{"una", "dos"}));
  EXPECT_EQ(b.lines(), (std::vector<std::string>{"una", "dos", "tres"}));
  LogLines c = b;
  // Clearing a log that shares its text must detach it and leave b with its three lines.
  c.clear();
  EXPECT_TRUE(c.empty());
  EXPECT_EQ(b.size(), 3u);
  EXPECT_EQ(b.back(), "tres");
  c.push_back("cuatro");
  EXPECT_EQ(c[0], "cuatro");
  EXPECT_EQ(b.size(), 3u);
  EXPECT_TRUE(LogLines() == LogLines{});
}

}  // namespace
