// The parsed form of scripts: malformed entries are inert, numbers are clamped, formulas that
// read the stat they compute are reported, and lint names every word outside the vocabulary.
#include <gtest/gtest.h>

#include "duel/rules/script_program.h"
#include "duel/rules/script_vocab.h"

namespace {

// The parse_record result is dereferenced unchecked, so the text must be well-formed JSON. The
// malformed cases below are valid JSON whose entries have the wrong shape.
ScriptProgram parse(const std::string& json) { return ScriptProgram::parse(*parse_record(json)); }

// One entry of an "ops" list as raw JSON text, and whether its shape should be accepted.
struct OpCase {
  const char* ops;
  bool ok;
};

class OpShape : public ::testing::TestWithParam<OpCase> {};

TEST_P(OpShape, EveryPositionalArgumentIsChecked) {
  // The case is pasted between the list's brackets: ["dmg", "foe"] becomes {"ops": [["dmg",
  // "foe"]]}.
  ScriptProgram p = parse(std::string("{\"ops\": [") + GetParam().ops + "]}");
  // A malformed entry keeps its place in the list, even an empty array or a bare string; it is
  // marked not ok rather than dropped. The assert also guards the index below.
  ASSERT_EQ(p.main.ops.size(), 1u);
  EXPECT_EQ(p.main.ops[0].ok, GetParam().ok) << GetParam().ops;
}

// Refused rows fail by a missing argument, a wrong type, an unknown op or an entry that is no op
// list at all. Counts may be words or text, as in "last", "all" and "1". The coins and choose rows
// nest whole op lists inside one entry and still count as a single op.
INSTANTIATE_TEST_SUITE_P(Parse, OpShape,
                         ::testing::Values(OpCase{R"(["dmg", "foe", 500])", true},
                                           OpCase{R"(["dmg", "foe"])", false},
                                           OpCase{R"(["dmg", 3, 500])", false},
                                           OpCase{R"(["draw", "me", "last"])", true},
                                           OpCase{R"(["destroy", "foe.monster", "1"])", true},
                                           OpCase{R"(["destroy"])", false},
                                           OpCase{R"(["destroy", 7])", false},
                                           OpCase{R"(["ssummon", "me.grave", "1"])", false},
                                           OpCase{R"(["ssummon", "me.grave", "1", "me", "down"])", true},
                                           OpCase{R"(["atk", "@self", "all", "x2"])", true},
                                           OpCase{R"(["atk", "@self", "all"])", false},
                                           OpCase{R"(["token", "me", 2, "Seed", "plant", "earth", 1, 0, 0])", true},
                                           OpCase{R"(["token", "me", 2, "Seed"])", false},
                                           OpCase{R"(["wobble", "me"])", false},
                                           OpCase{R"([])", false},
                                           OpCase{R"("dmg")", false},
                                           OpCase{R"(["coins", 3, [[0, 1, [["gain", "me", 100]]]]])", true},
                                           OpCase{R"(["choose", ["Sí", [["draw", "me", 1]]]])", true}));

TEST(Parse, NumbersAreClampedAtParseTime) {
  // 99999999999 does not fit in 32 bits, so it checks that a huge number is clamped and not
  // wrapped.
  ScriptProgram p = parse(R"({"ops": [["draw", "me", 100000], ["dmg", "foe", 99999999999],
                                      ["token", "me", 40, "Seed", "plant", "earth", 1, 0, 0],
                                      ["coins", 1000, [[0, 1000, []]]]],
                              "cost": [["discard", 5000], ["lp", -40]]})");
  ASSERT_EQ(p.main.ops.size(), 4u);
  // args leaves out the op's name: for draw, args[0] is "me" and args[1] the count.
  EXPECT_EQ(p.main.ops[0].args[1], SCRIPT_MAX_COUNT);
  EXPECT_EQ(p.main.ops[1].args[1], SCRIPT_MAX_AMOUNT);
  // Some ops have tighter limits than the general count: 40 tokens become 5, and 1000 coins become
  // 20 in the next check.
  EXPECT_EQ(p.main.ops[2].args[1], 5);
  EXPECT_EQ(p.main.ops[3].args[0], 20);
  EXPECT_EQ(p.main.cost[0].n, SCRIPT_MAX_COUNT);
  // The range has a floor too: a cost of -40 LP is raised to 0, so paying it can't add LP.
  EXPECT_EQ(p.main.cost[1].n, 0);
}

TEST(Parse, OptionalMarkAndBranches) {
  ScriptProgram p = parse(R"({"ops": [["destroy?", "foe.st", "1"],
                                      ["coin", [["dmg", "foe", 300]], []],
                                      ["die", [1, 3, [["gain", "me", 100]]], [4, 6, [["dmg", "foe", 100]]]]]})");
  // The trailing question mark is stripped from the name and kept as a flag, so "destroy?" is
  // looked up as plain "destroy".
  EXPECT_TRUE(p.main.ops[0].optional);
  EXPECT_EQ(p.main.ops[0].name, "destroy");
  // The empty second list stays as a branch without ops; dropping it would lose the coin's other
  // result.
  ASSERT_EQ(p.main.ops[1].branches.size(), 2u);
  EXPECT_EQ(p.main.ops[1].branches[0].ops.size(), 1u);
  EXPECT_TRUE(p.main.ops[1].branches[1].ops.empty());
  ASSERT_EQ(p.main.ops[2].branches.size(), 2u);
  // A die branch is written as low, high, ops, so [4, 6, ...] gives lo = 4.
  EXPECT_EQ(p.main.ops[2].branches[1].lo, 4);
}

TEST(Parse, DeepNestingStops) {
  std::string ops = R"([["gain", "me", 1]])";
  // Each pass wraps the list in one more coin branch. After the first it reads [["coin", [["gain",
  // "me", 1]], []]]; after twenty the gain lies twenty levels down.
  for (int i = 0; i < 20; ++i) ops = "[[\"coin\", " + ops + ", []]]";
  ScriptProgram p = parse("{\"ops\": " + ops + "}");
  // Too much depth is reported in problems while parse still returns. The exact limit is left open
  // here.
  EXPECT_FALSE(p.problems.empty());
}

TEST(Parse, SelfReadingStatFormulasAreReported) {
  // A filter on atk or def inside an entry that changes stats would need the answer it is helping
  // to compute. The flag is expected for aura, passive and equip alike.
  EXPECT_TRUE(parse(R"({"aura": [["me", "atk_ge=1000", 300, 0]]})").self_stat);
  EXPECT_TRUE(parse(R"({"passive": [["atkadd", "me.monster:atk_le=1500", 200]]})").self_stat);
  EXPECT_TRUE(parse(R"({"equip": {"per": ["all.monster:def_ge=1000", 100]}})").self_stat);
  // Level is not a stat the aura changes, so filtering by it creates no loop.
  EXPECT_FALSE(parse(R"({"aura": [["me", "lv_le=4", 300, 0]]})").self_stat);
  // A flagged aura changes no stat, so it may read them.
  EXPECT_FALSE(parse(R"({"aura": [["foe", "atk_ge=2000", 0, 0, "", "noatk"]]})").self_stat);
}

TEST(Parse, ByOverridesReplaceOnlyTheirKeys) {
  ScriptProgram p = parse(R"({"cond": ["my_turn"], "cost": [["lp", 500]], "ops": [["draw", "me", 1]],
                              "by": {"grave": {"ops": [["gain", "me", 300]]}}})");
  ScriptEffective g = p.effective("grave");
  // The "grave" block holds only ops, so cond and cost still come from the base script, with one
  // entry each.
  EXPECT_EQ(g.cond->size(), 1u);
  EXPECT_EQ(g.cost->size(), 1u);
  EXPECT_EQ((*g.ops)[0].name, "gain");
  // "summon" has no block of its own and gets the base ops.
  EXPECT_EQ((*p.effective("summon").ops)[0].name, "draw");
}

struct LintCase {
  const char* script;
  size_t problems;
};

class Lint : public ::testing::TestWithParam<LintCase> {};

TEST_P(Lint, WordsOutsideTheVocabulary) {
  auto out = ScriptVocab::lint(*parse_record(GetParam().script));
  // Only the number of messages is compared. The first one is printed on failure, and the empty
  // check keeps out[0] from being read when there is none.
  EXPECT_EQ(out.size(), GetParam().problems) << GetParam().script << "\n" << (out.empty() ? "" : out[0]);
}

// Each failing row holds one bad word, so a count of 1 also proves that its valid neighbours pass:
// in the cond row only "wat" is reported. The last row shows that lint descends into choose
// branches and takes the option's label as free text.
INSTANTIATE_TEST_SUITE_P(
    Vocab, Lint,
    ::testing::Values(LintCase{R"({"trig": "summon", "ops": [["destroy", "foe.monster:atk_le=1500", "1"]]})", 0},
                      LintCase{R"({"trig": "sommon"})", 1},
                      LintCase{R"({"ops": [["destroy", "foe.monsters", "1"]]})", 1},
                      LintCase{R"({"ops": [["destroy", "foe.monster:tall", "1"]]})", 1},
                      LintCase{R"({"ops": [["zap", "foe"]]})", 1},
                      LintCase{R"({"cond": ["lp>=1000", "foe.monster:up#>=2", "my_turn", "wat"]})", 1},
                      LintCase{R"({"cost": [["lp", 500], ["bribe", 1]]})", 1},
                      LintCase{R"({"passive": ["pierce", ["atkadd", "me.monster", 100], "glow"]})", 1},
                      LintCase{R"({"cont": {"toll": 500, "glitter": 1}})", 1},
                      LintCase{R"({"equip": {"flags": ["pierce", "sparkle"]}})", 1},
                      LintCase{R"({"colour": "red"})", 1},
                      LintCase{R"({"ops": [["choose", ["Sí", [["boom", "me"]]]]]})", 1}));

}  // namespace
