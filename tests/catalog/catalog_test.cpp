/*
 * Checks the cosmetics tables with their lookups, and the cleaning of a player's name tag. The
 * expected orders, fallbacks and colours are written out in full, so a change to a catalogue table
 * or to a default has to be matched here.
 */
#include <gtest/gtest.h>

#include "catalog/cosmetics.h"
#include "catalog/name_tag.h"

namespace {
std::vector<std::string> ids(const Record& rows, size_t n) {
  std::vector<std::string> out;
  // Stops at the shorter of n and the table, so a table that is too short shows up as a failed
  // comparison.
  for (size_t i = 0; i < n && i < rows.size(); ++i) out.push_back(rows[i]["id"]);
  return out;
}

TEST(Cosmetics, TablesAndOrder) {
  size_t total = 0;
  for (const Record& k : Cosmetics::KINDS()) total += Cosmetics::list(k.get<std::string>()).size();
  EXPECT_EQ(total, 97u);
  EXPECT_EQ(ids(Cosmetics::list("sleeve"), 8),
            (std::vector<std::string>{"classic", "ruby", "duelista", "tide", "ember", "amethyst",
                                      "blood", "mono"}));
  EXPECT_EQ(ids(Cosmetics::list("fx"), 2), (std::vector<std::string>{"classic", "nature"}));
  // An unknown kind falls back to the sleeves instead of giving an empty list.
  EXPECT_EQ(Cosmetics::list("hat"), Cosmetics::list("sleeve"));
  // Two calls give the same address, so a caller may keep a reference to the table.
  EXPECT_EQ(&Cosmetics::list("mat"), &Cosmetics::list("mat"));
  EXPECT_EQ(ids(Cosmetics::list("frame"), 4),
            (std::vector<std::string>{"classic", "bronze", "gold", "silver"}));
}

TEST(Cosmetics, Lookups) {
  // An unknown id gives the classic row, so exists() is what tells a real id from the fallback.
  EXPECT_EQ(Cosmetics::item("frame", "nope")["id"], "classic");
  EXPECT_EQ(Cosmetics::item("frame", "nope")["style"], "none");
  EXPECT_FALSE(Cosmetics::exists("frame", "nope"));
  // An id belongs to its kind: ruby is a sleeve but not a mat.
  EXPECT_FALSE(Cosmetics::exists("mat", "ruby"));
  EXPECT_TRUE(Cosmetics::exists("sleeve", "ruby"));
  EXPECT_EQ(Cosmetics::pack_of("gg"), "duelist");
  EXPECT_EQ(Cosmetics::pack_of("star"), "symbols");
  EXPECT_EQ(Cosmetics::pack_of(""), "");
  EXPECT_EQ(Cosmetics::pack_of("nope"), "");
  // Alpha 0 stands for no single tint; rainbow is told apart from classic by its style below.
  EXPECT_EQ(Cosmetics::fx_tint("rainbow").alpha(), 0);
  EXPECT_EQ(Cosmetics::fx_tint("classic").alpha(), 0);
  EXPECT_EQ(Cosmetics::fx_tint("fire").name().toStdString(), "#ff7a2a");
  EXPECT_EQ(Cosmetics::fx_style("rainbow"), "rainbow");
  EXPECT_EQ(Cosmetics::fx_style("classic"), "");
  std::string kind, id;
  EXPECT_TRUE(Cosmetics::parse_id("frame:gold", kind, id));
  EXPECT_FALSE(Cosmetics::parse_id("mat:ruby", kind, id));
  // A third part makes the text invalid, even though frame:gold alone is accepted.
  EXPECT_FALSE(Cosmetics::parse_id("frame:gold:x", kind, id));
}

TEST(NameTag, Clean) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Badge text is trimmed and cut to 18 characters. A badge with a missing or bad colour gets
  // ffd24a, while a bad name colour is dropped. Colours lose their # and become lower case;
  // "+12345" has six characters but a sign is no hex digit. Without badge text the badge colour
  // goes too.
  const Case cases[] = {
      {R"([1])", R"({})"},
      {R"(5)", R"({})"},
      {R"(null)", R"({})"},
      {R"({"b": "  VIP  "})", R"({"b": "VIP", "bc": "ffd24a"})"},
      {R"({"b": "abcdefghijklmnopqrstuvwxy"})", R"({"b": "abcdefghijklmnopqr", "bc": "ffd24a"})"},
      {R"({"b": "   ", "bc": "00ff00"})", R"({})"},
      {R"({"b": "X", "bc": "#AbCdEf", "nc": "#12345"})", R"({"b": "X", "bc": "abcdef"})"},
      {R"({"b": "X", "bc": "+12345", "nc": "FF00AA"})",
       R"({"b": "X", "bc": "ffd24a", "nc": "ff00aa"})"},
      {R"({"nc": "00ff00"})", R"({"nc": "00ff00"})"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NameTag::clean(*parse_record(c.in)), *parse_record(c.out)) << c.in;
  EXPECT_EQ(NameTag::badge_color(Record::object()).name().toStdString(), "#ffd24a");
  // With no stored name colour, the caller's own colour comes back.
  EXPECT_EQ(NameTag::name_color(Record::object(), QColor(Qt::white)), QColor(Qt::white));
  EXPECT_EQ(NameTag::name_color({{"nc", "102030"}}, QColor(Qt::white)).name().toStdString(),
            "#102030");
}
}  // namespace
