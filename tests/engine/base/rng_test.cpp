/*
 * Checks that the random generator gives a repeatable sequence for a seed and that its derived
 * draws keep to their bounds. Copies, shuffles and reversed ranges are tested by running two
 * generators from equal states and comparing the results. The text hash is tested at the end
 * against values worked out by hand.
 */
#include "engine/base/rng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/text_hash.h"

// The first outputs are pinned: any change of algorithm or seeding would make two clients
// and the referee disagree, so it must fail here first.
TEST(Rng, FirstOutputsArePinned) {
  struct Case {
    uint64_t seed;
    std::vector<uint32_t> first;
  };
  const Case cases[] = {
      {0, {0xe823a24eu, 0x7a7ecbd9u, 0x89fd6c06u, 0xae646aa8u, 0xcd3cf945u}},
      {42, {0xc2f57bd6u, 0x6b07c4a9u, 0x72b7b29bu, 0x44215383u, 0xf5af5eadu}},
  };
  for (const auto& c : cases) {
    Rng r(c.seed);
    for (size_t i = 0; i < c.first.size(); ++i)
      EXPECT_EQ(r.next_u32(), c.first[i]) << "seed " << c.seed << " draw " << i;
  }
}

TEST(Rng, CopiesDrawIndependently) {
  Rng a(7);
  // Drawing once first means the copy must carry a state already in progress, not just the seed.
  a.next_u32();
  Rng b = a;
  uint32_t x = a.next_u32();
  EXPECT_EQ(b.next_u32(), x);
  a.next_u32();
  EXPECT_NE(a.state(), b.state());
}

TEST(Rng, BoundedDrawsStayInRange) {
  Rng r(99);
  for (int i = 0; i < 10000; ++i) {
    EXPECT_LT(r.below(6), 6u);
    // Both ends of range are included, while below excludes its bound.
    int64_t v = r.range(-3, 3);
    EXPECT_GE(v, -3);
    EXPECT_LE(v, 3);
    double d = r.real();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
  }
  // A bound of zero gives 0 rather than a division by zero.
  EXPECT_EQ(r.below(0), 0u);
  EXPECT_EQ(r.below(1), 0u);
  EXPECT_EQ(r.range(5, 5), 5);
  // Reversed bounds count as the same range. Two fresh generators with one seed make the two draws
  // comparable.
  EXPECT_EQ(Rng(1).range(9, 2), Rng(1).range(2, 9));
}

TEST(Rng, ShuffleIsAPermutationAndRepeats) {
  std::vector<int> a(40), b;
  for (int i = 0; i < 40; ++i) a[i] = i;
  b = a;
  Rng r1(123), r2(123);
  r1.shuffle(a);
  r2.shuffle(b);
  EXPECT_EQ(a, b);
  std::vector<int> s = a;
  std::sort(s.begin(), s.end());
  // Finding 0 to 39 after sorting proves that the shuffle lost and repeated nothing.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(s[i], i);
}

TEST(TextHash, MultiplyBy33OverCodePoints) {
  EXPECT_EQ(TextHash::of(""), 5381u);
  // The hash starts at 5381 and each code point multiplies by 33 and adds its value: "a" gives
  // 177573 + 97 = 177670.
  EXPECT_EQ(TextHash::of("a"), 5381u * 33u + 97u);
  // "ñ" is one code point (U+00F1), not two bytes.
  EXPECT_EQ(TextHash::of("ñ"), 5381u * 33u + 0xF1u);
  // A hash can be extended piece by piece and must match hashing the joined text at once.
  EXPECT_EQ(TextHash::add(TextHash::of("ab"), "c"), TextHash::of("abc"));
}
