/*
 * Tests the hash, text encoding, compression and archive helpers with known answers and round
 * trips. The decoders are also given damaged input and input larger than a limit passed by the
 * caller. Sha256 and Base64 show failure by an empty string or an empty optional, while Gzip and
 * ZipArchive return a reason that is empty on success.
 */
#include <gtest/gtest.h>

#include "engine/base/base64.h"
#include "engine/base/gzip.h"
#include "engine/base/rng.h"
#include "engine/base/sha256.h"
#include "engine/base/zip_archive.h"

TEST(Sha256, KnownDigests) {
  EXPECT_EQ(Sha256::hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256::hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256::file_hex("/nonexistent/file"), "");
}

TEST(Base64, RoundTripAndRejects) {
  const char* cases[][2] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (auto& c : cases) {
    EXPECT_EQ(Base64::encode(c[0]), c[1]);
    // The "?" fallback makes a failed decode differ from the expected text, even in the case where
    // that text is empty.
    EXPECT_EQ(Base64::decode(c[1]).value_or("?"), c[0]);
  }
  EXPECT_FALSE(Base64::decode("Zm9v!"));
  EXPECT_FALSE(Base64::decode("Zg==Zg"));
  // The text decodes to six bytes, above the limit of 3.
  EXPECT_FALSE(Base64::decode("Zm9vYmFy", 3));
}

TEST(Gzip, RoundTripOfBinaryData) {
  Rng r(5);
  std::string data;
  // Bytes run from 0 to 6, so the data contains zero bytes and would expose handling that stops at
  // the first one.
  for (int i = 0; i < 100000; ++i) data += char(r.below(7));
  std::string z = Gzip::compress(data);
  ASSERT_GE(z.size(), 10u);
  EXPECT_EQ(uint8_t(z[0]), 0x1f);
  EXPECT_EQ(uint8_t(z[1]), 0x8b);
  std::string out;
  EXPECT_EQ(Gzip::inflate(z, 1 << 20, out), "");
  EXPECT_EQ(out, data);
}

TEST(Gzip, BombStopsAtTheCapAndDamageIsReported) {
  // 50 MiB of zeros shrink to under 100000 bytes, yet inflating them must stop at the 1 MiB cap
  // and leave no partial output.
  std::string bomb = Gzip::compress(std::string(50u << 20, '\0'), 9);
  EXPECT_LT(bomb.size(), 100000u);
  std::string out;
  EXPECT_EQ(Gzip::inflate(bomb, 1 << 20, out), "too large");
  EXPECT_TRUE(out.empty());
  std::string z = Gzip::compress("hola mundo hola mundo");
  EXPECT_EQ(Gzip::inflate(z.substr(0, z.size() / 2), 1 << 20, out), "truncated");
  std::string bad = z;
  // These bytes lie past the fixed ten-byte gzip header. Damage there can surface in different
  // ways, so only a non-empty reason is required.
  bad[12] ^= 0x5a;
  bad[13] ^= 0x33;
  EXPECT_NE(Gzip::inflate(bad, 1 << 20, out), "");
  EXPECT_EQ(Gzip::inflate("not gzip at all", 1 << 20, out), "corrupt");
}

TEST(ZipArchive, WriteThenReadBack) {
  std::string err;
  std::string z = ZipArchive::write({{"a.txt", "uno"}, {"dir/b.bin", std::string(3000, 'x')}, {"e", ""}}, err);
  ASSERT_EQ(err, "");
  std::vector<ZipArchive::Entry> entries;
  ASSERT_EQ(ZipArchive::read(z, entries), "");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "a.txt");
  EXPECT_EQ(entries[0].bytes, "uno");
  EXPECT_EQ(entries[1].bytes.size(), 3000u);
  EXPECT_EQ(entries[2].bytes, "");
  // The archive holds three entries and 3003 bytes of content, so a limit of 2, and then limits of
  // 100 and 100, must be refused.
  EXPECT_NE(ZipArchive::read(z, entries, 2), "");
  EXPECT_NE(ZipArchive::read(z, entries, 100, 100), "");
  EXPECT_NE(ZipArchive::read("PK garbage", entries), "");
}
