/*
 * Checks that objects built key by key keep the order in which keys first appeared while a
 * repeated key takes its last value. The first test drives ObjectBuilder directly through set,
 * slot, find and take. The others feed generated JSON text to parse_record and JsonReader and
 * expect the same order and values, at sizes from empty to 100000 keys.
 */
#include "engine/base/object_builder.h"

#include <gtest/gtest.h>

#include "engine/base/json_reader.h"

namespace {

// An object of n keys "k0".."k<n-1>", then the repeats listed (key index, new value).
std::string object_text(int n, const std::vector<std::pair<int, int>>& repeats) {
  // For example, n = 3 with the repeat {1, 9} gives {"k0":0,"k1":1,"k2":2,"k1":9}.
  std::string s = "{";
  for (int i = 0; i < n; ++i)
    s += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  for (const auto& [k, v] : repeats) s += ",\"k" + std::to_string(k) + "\":" + std::to_string(v);
  return s + "}";
}

TEST(ObjectBuilder, KeepsFirstPlaceAndLastValueOnBothSidesOfTheIndex) {
  for (int n : {0, 3, 16, 17, 40}) {
    SCOPED_TRACE(n);
    ObjectBuilder b;
    for (int i = 0; i < n; ++i) b.set(std::string("k").append(std::to_string(i)), i);
    // Setting k0 again must change its value without moving it or adding to the size.
    if (n > 0) b.set("k0", -1);
    // slot adds a missing key and hands back a place to assign to; for k2 below it must reach the
    // existing entry instead.
    b.slot("new") = "x";
    if (n > 2) b.slot("k2") = -2;
    EXPECT_EQ(b.size(), static_cast<size_t>(n) + 1);
    EXPECT_EQ(b.find("absent"), nullptr);
    ASSERT_NE(b.find("new"), nullptr);
    const Record r = b.take();
    ASSERT_EQ(r.size(), static_cast<size_t>(n) + 1);
    size_t i = 0;
    for (auto it = r.begin(); it != r.end(); ++it, ++i) {
      const bool last = i == static_cast<size_t>(n);
      EXPECT_EQ(it.key(), last ? "new" : std::string("k").append(std::to_string(i)));
      // For n = 3 the values in order are -1, 1, -2 and then "x" under "new". The 0 for the last
      // entry is never compared, as that value is text.
      const int64_t want = last ? 0 : i == 0 ? -1 : i == 2 ? -2 : static_cast<int64_t>(i);
      if (!last) {
        EXPECT_EQ(it.value(), want) << it.key();
      }
    }
  }
}

// Both readers give what the library's own tree builder gives: key order, repeated keys
// (first place, last value), nesting, for objects small and large.
TEST(ObjectBuilder, ReadersAgreeWithTheLibraryTree) {
  const std::string cases[] = {
      "{}",
      object_text(3, {{1, 9}}),
      object_text(16, {{0, 7}, {15, 8}}),
      object_text(17, {{16, 1}, {3, 2}, {3, 4}}),
      object_text(5000, {{0, -1}, {4999, -2}, {2500, -3}}),
      R"({"a": {"x": 1, "y": [1, {"z": 2, "z": 3}]}, "b": [], "a": {"w": null}})",
  };
  for (const std::string& text : cases) {
    // The trace is cut to 60 characters because the largest case has 5000 keys.
    SCOPED_TRACE(text.substr(0, 60));
    const Record library = Record::parse(text);
    const std::optional<Record> parsed = parse_record(text), read = JsonReader::parse(text);
    ASSERT_TRUE(parsed && read);
    EXPECT_EQ(dump_record(*parsed), dump_record(library));
    EXPECT_EQ(dump_record(*read), dump_record(library));
  }
}

TEST(ObjectBuilder, LargeObjectsKeepTheirOrder) {
  // The text has 100002 members but 100000 distinct keys, so the two repeats must not raise the
  // size.
  const std::string text = object_text(100000, {{99999, 5}, {0, 6}});
  for (const std::optional<Record>& r : {parse_record(text), JsonReader::parse(text)}) {
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), 100000u);
    EXPECT_EQ(r->begin().key(), "k0");
    // The repeat of k0 comes at the very end of the text, yet its value 6 must appear in first
    // place.
    EXPECT_EQ(r->front(), 6);
    EXPECT_EQ((*r)["k99999"], 5);
    EXPECT_EQ(std::prev(r->end()).key(), "k99999");
    EXPECT_EQ((*r)["k50000"], 50000);
  }
}

}  // namespace
