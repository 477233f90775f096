// Accounts: registration, password and device sign-in, the lock, devices, the accounts
// file, and the cloud profiles with revisions, validation, edits and gifts.
#include "server/accounts.h"

#include <fstream>

#include "engine/base/files.h"
#include "store_fixture.h"

namespace {

// These tests call Accounts directly, with no server or network in between, and hand it the time
// in seconds so that locks and credit give the same result on every run. SetUp gives each fixture
// test an empty temporary folder and a card table, and a refusal is read from "err" in the
// returned Record. Profile steps build on each other: an upload names the revision it starts from,
// so the order of calls in a test decides which revision the next one must pass. Where the state
// on disk matters, a second Accounts is opened on the same folder or on a path that cannot be
// written.
class AccountsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cards = test_cards();
    acc.set_cards(&cards);
    // Only names the folder: nothing is created or loaded here, so a test that plants a file makes
    // the folder first and calls load_users itself.
    acc.set_dir(tmp.sub("cuentas"));
  }
  // One registration (Argon2id is slow on purpose: tests share accounts where they can).
  Record reg(const std::string& user, const std::string& pass = "secreto1") {
    return acc.register_user(user, pass, 1000.0);
  }
  // Members are destroyed in reverse order, so acc goes before the cards it holds a pointer to and
  // before its folder.
  TempDir tmp;
  StoreCards cards;
  Accounts acc;
};

TEST(AccountsNames, CleaningAndRule) {
  EXPECT_EQ(Accounts::clean_user("  Ana_99 "), "ana_99");
  // The rule is applied to a name already cleaned, so "ANA" fails here although clean_user would
  // lower it. Lengths 3 and 16 pass, 2 and 17 fail.
  const std::pair<const char*, bool> cases[] = {
      {"abc", true}, {"ab", false}, {"a234567890123456", true}, {"a2345678901234567", false},
      {"ana-b", false}, {"ana b", false}, {"ñandu", false}, {"ANA", false}};
  for (auto [name, ok] : cases) EXPECT_EQ(Accounts::valid_user(name), ok) << name;
}

TEST(AccountsHashes, ShapesAndParameters) {
  std::string h = Accounts::hash_password("secreto1", "0123456789abcdef");
  EXPECT_EQ(h.size(), 64u);
  // Login has to recompute the stored hash from the password and the salt, so the same input must
  // give the same result.
  EXPECT_EQ(h, Accounts::hash_password("secreto1", "0123456789abcdef"));
  EXPECT_NE(h, Accounts::hash_password("secreto2", "0123456789abcdef"));
  EXPECT_NE(h, Accounts::hash_secret("secreto1", "0123456789abcdef"));
  // Lower limits, not exact values: a higher cost keeps the test passing, a lower one breaks it.
  EXPECT_GE(Accounts::PWHASH_MEM, 19u << 20);
  EXPECT_GE(Accounts::PWHASH_OPS, 2u);
  EXPECT_EQ(Accounts::hash_secret("x", "s").size(), 64u);
}

TEST_F(AccountsTest, RegisterRefusalsInOrder) {
  EXPECT_EQ(reg("ab")["err"], "bad_user");
  EXPECT_EQ(reg("ana", "12345")["err"], "bad_pass");
  EXPECT_EQ(reg("ana", std::string(65, 'x'))["err"], "bad_pass");
  // The refusals above left no account behind, so the name is still free. It is stored cleaned,
  // which is why "ana" is taken afterwards.
  Record ok = reg("  Ana ");
  ASSERT_TRUE(ok["ok"].get<bool>());
  EXPECT_EQ(ok["pid"].get<std::string>().size(), 16u);
  EXPECT_EQ(ok["rt"].get<std::string>().size(), 32u);
  EXPECT_EQ(reg("ana")["err"], "user_taken");
  const Record* a = acc.account("ana");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ((*a)["salt"].get<std::string>().size(), 16u);
  EXPECT_EQ((*a)["hash"].get<std::string>().size(), 64u);
  EXPECT_EQ((*a)["rts"].size(), 1u);
  EXPECT_EQ((*a)["created"], 1000);
  // Neither the password nor the token is in the file.
  std::string text;
  // No save is called: register_user has written the file by the time it returns. Files::read
  // gives an empty string on success.
  ASSERT_EQ(Files::read(tmp.sub("cuentas/cuentas.json"), text), "");
  EXPECT_EQ(text.find("secreto1"), std::string::npos);
  EXPECT_EQ(text.find(ok["rt"].get<std::string>()), std::string::npos);
}

TEST_F(AccountsTest, LockAfterFiveWrongPasswordsAndReset) {
  ASSERT_TRUE(reg("bea")["ok"].get<bool>());
  // An unknown name gets the same code as a wrong password, so the answer does not reveal which
  // accounts exist.
  EXPECT_EQ(acc.login("nadie", "secreto1", 1000.0)["err"], "bad_login");
  // The fifth failure starts the lock but is itself still answered "bad_login"; only the next
  // attempt hears "locked".
  for (int i = 0; i < 5; ++i) EXPECT_EQ(acc.login("bea", "malo!!", 1001.0)["err"], "bad_login") << i;
  Record locked = acc.login("bea", "secreto1", 1030.5);
  EXPECT_EQ(locked["err"], "locked");
  // The lock runs 60 s from 1001.0 to 1061.0. At 1030.5 there are 30.5 s left, rounded up to 31,
  // and even the right password is refused.
  EXPECT_EQ(locked["wait"], 31);
  // At exactly 1061.0 the lock is over.
  Record ok = acc.login("BEA", "secreto1", 1061.0);
  ASSERT_TRUE(ok["ok"].get<bool>());
  EXPECT_EQ((*acc.account("bea"))["fails"], 0);
  EXPECT_EQ(acc.login("bea", "123", 1062.0)["err"], "bad_login");  // length not checked on login
}

TEST_F(AccountsTest, SixthDeviceSignsOutTheOldestAndLogout) {
  Record first = reg("cris");
  std::vector<std::string> tokens{first["rt"]};
  // Registration gave tokens[0], so these five logins make six devices and the oldest token drops
  // out.
  for (int i = 0; i < 5; ++i) tokens.push_back(acc.login("cris", "secreto1", 1000.0)["rt"]);
  EXPECT_FALSE(acc.login_rt("cris", tokens[0])["ok"].get<bool>());
  for (int i = 1; i < 6; ++i) EXPECT_TRUE(acc.login_rt("cris", tokens[i])["ok"].get<bool>());
  EXPECT_EQ(acc.login_rt("cris", tokens[1])["pid"], first["pid"]);
  EXPECT_FALSE(acc.login_rt("cris", "short")["ok"].get<bool>());
  EXPECT_FALSE(acc.login_rt("nadie", tokens[1])["ok"].get<bool>());
  EXPECT_EQ(acc.close_device("cris", tokens[1]), "");
  EXPECT_FALSE(acc.login_rt("cris", tokens[1])["ok"].get<bool>());
  // The file keeps the devices across a reload.
  Accounts again;
  // The second object shares only the folder with the first, so what it accepts below was read
  // from the file.
  again.set_dir(tmp.sub("cuentas"));
  ASSERT_EQ(again.load_users(), "");
  EXPECT_TRUE(again.login_rt("cris", tokens[2])["ok"].get<bool>());
  EXPECT_EQ(again.user_of(first["pid"]), "cris");
}

TEST_F(AccountsTest, FailedWritesAreErrorsAndChangeNothing) {
  // A plain file stands where a folder is needed, so nothing can be created beneath it.
  std::ofstream(tmp.sub("blocker")) << "x";
  Accounts broken;
  broken.set_dir(tmp.sub("blocker/cuentas"));
  EXPECT_EQ(broken.register_user("dani", "secreto1", 5.0)["err"], "disk");
  // The account must not stay in memory when its write failed, or a player could use one that
  // vanishes at the next start.
  EXPECT_EQ(broken.account("dani"), nullptr);
  EXPECT_EQ(broken.login("dani", "secreto1", 5.0)["err"], "bad_login");
}

TEST_F(AccountsTest, DamagedAccountsFileIsMovedAside) {
  Files::make_dirs(tmp.sub("cuentas"));
  std::ofstream(tmp.sub("cuentas/cuentas.json")) << "{not json";
  EXPECT_EQ(acc.load_users(), "unreadable");
  EXPECT_TRUE(acc.users().empty());
  bool aside = false;
  // rfind with position 0 tests for a prefix; whatever follows the dash is left open.
  for (const auto& n : Files::list(tmp.sub("cuentas"))) aside |= n.rfind("cuentas.json.unreadable-", 0) == 0;
  EXPECT_TRUE(aside);
}

TEST_F(AccountsTest, AFileThatCannotBeReadIsKeptAsideNotOverwritten) {
  // A folder in the file's place exists but cannot be read as a file, unlike the damaged text of
  // the previous test.
  Files::make_dirs(tmp.sub("cuentas/cuentas.json/inside"));  // reading it fails
  EXPECT_NE(acc.load_users(), "");
  // This registration writes a new accounts file at the same path, so the old entry must have been
  // moved away before it.
  ASSERT_TRUE(reg("iris")["ok"].get<bool>());
  bool aside = false;
  for (const auto& n : Files::list(tmp.sub("cuentas")))
    aside |= n.rfind("cuentas.json.unreadable-", 0) == 0 && Files::exists(tmp.sub("cuentas/" + n + "/inside"));
  EXPECT_TRUE(aside);
}

TEST_F(AccountsTest, UploadsRevisionsConflictsAndValidation) {
  Record a = reg("eva");
  std::string pid = a["pid"];
  EXPECT_EQ(acc.get_profile(pid), (Record{{"data", ""}, {"rev", 0}}));
  Record first = acc.set_profile(pid, blob_of(profile_of(500)), 0, 2000.0);
  ASSERT_TRUE(first["ok"].get<bool>()) << first.dump();
  EXPECT_EQ(first["rev"], 1);
  // The stored revision is now 1, so an upload based on 0 is refused, and the answer carries the
  // current revision.
  EXPECT_EQ(acc.set_profile(pid, blob_of(profile_of(600)), 0, 2001.0)["err"], "conflict");
  EXPECT_EQ(acc.set_profile(pid, blob_of(profile_of(600)), 0, 2001.0)["rev"], 1);
  Record bad = acc.set_profile(pid, blob_of(profile_of(50000)), 1, 2001.0);
  EXPECT_EQ(bad["err"], "invalid");
  EXPECT_EQ(bad["rev"], 1);
  // The jump is measured from the stored profile: 50000 - 500 = 49500.
  EXPECT_EQ(bad["reason"], "demasiados DP de golpe (+49500)");
  // Just the invalid upload counts as a flag; the two conflicts before it do not.
  EXPECT_EQ((*acc.account("eva"))["flags"], 1);
  EXPECT_EQ(acc.set_profile(pid, std::string(Accounts::MAX_PROFILE + 1, 'A'), 1, 2001.0)["err"], "big");
  EXPECT_TRUE(acc.set_profile(pid, blob_of(profile_of(1500)), 1, 2002.0)["ok"].get<bool>());
  EXPECT_EQ(acc.get_profile(pid)["rev"], 2);
  EXPECT_NEAR((*acc.account("eva"))["credit"]["dp"].get<double>(), 11000.0, 1e-6);
}

TEST_F(AccountsTest, CreditIsSpentOnlyWhenTheUploadIsStored) {
  Record a = reg("fran");
  std::string pid = a["pid"];
  ASSERT_TRUE(acc.set_profile(pid, blob_of(profile_of(0)), 0, 10.0)["ok"].get<bool>());
  // A copy, not a reference, so a later change to the account cannot alter it.
  Record before = (*acc.account("fran"))["credit"];
  Files::remove_tree(tmp.sub("cuentas/perfiles"));
  std::ofstream(tmp.sub("cuentas/perfiles")) << "x";  // the folder cannot be used now
  // With its file gone the profile counts as revision 0 again, so base 0 reaches the write instead
  // of a conflict. The time is still 10.0, so no credit can build up between the two uploads and
  // the comparison can be exact.
  Record r = acc.set_profile(pid, blob_of(profile_of(12000)), 0, 10.0);
  EXPECT_EQ(r["err"], "disk");
  EXPECT_EQ((*acc.account("fran"))["credit"], before);
}

TEST_F(AccountsTest, EditsAndGiftsAreKeyedAndCapped) {
  Record a = reg("gael");
  std::string pid = a["pid"];
  EXPECT_EQ(acc.apply_gift(pid, Record{{"10000001", 1}}, 5, "k1")["err"], "no_profile");
  ASSERT_TRUE(acc.set_profile(pid, blob_of(profile_of(500, Record{{"10000001", 97}})), 0, 1.0)["ok"].get<bool>());
  // The callback changes the decoded profile in place, and an empty string accepts the edit. The
  // rise to 9999990 passes here, though uploads are limited in how fast DP may grow.
  ASSERT_TRUE(acc.edit_profile(pid, [](Record& p) {
                   p["duel_points"] = 9999990;
                   return std::string();
                 })["ok"].get<bool>());
  Record g = acc.apply_gift(pid, Record{{"10000001", 2}}, 10, "k1");
  ASSERT_TRUE(g["ok"].get<bool>());
  // Upload, edit and gift each raised the revision by one. The gift lands exactly on both caps: 97
  // + 2 = 99 copies and 9999990 + 10 = 10000000 DP.
  EXPECT_EQ(g["rev"], 3);
  // A repeated key is answered as done without being applied, so a gift can be sent again after a
  // lost answer.
  Record again = acc.apply_gift(pid, Record{{"10000001", 2}}, 10, "k1");
  EXPECT_TRUE(again["again"].get<bool>());
  EXPECT_EQ(acc.get_profile(pid)["rev"], 3);
  Record p = ProfileCheck::decode(acc.get_profile(pid)["data"]);
  EXPECT_EQ(p["collection"]["10000001"], 99);
  EXPECT_EQ(p["duel_points"], 10000000);
  // Over a cap the gift is refused whole, so nothing is cut away.
  EXPECT_EQ(acc.apply_gift(pid, Record{{"10000001", 1}}, 0, "k2")["err"], "nocap");
  EXPECT_EQ(acc.apply_gift(pid, Record::object(), 1, "k3")["err"], "nocap");
  EXPECT_TRUE(acc.has_op(pid, "k1"));
  // A refused gift leaves its key unused, so the same key can be tried again later.
  EXPECT_FALSE(acc.has_op(pid, "k2"));
}

TEST_F(AccountsTest, AddressCountAndMemoryOnly) {
  // With no set_dir call this object works from memory alone, revisions included.
  Accounts mem;
  mem.set_cards(&cards);
  Record a = mem.register_user("hugo", "secreto1", 1.0, "0123456789abcdef01234567");
  ASSERT_TRUE(a["ok"].get<bool>());
  EXPECT_EQ(mem.count_ip("0123456789abcdef01234567"), 1);
  EXPECT_TRUE(mem.set_profile(a["pid"], blob_of(profile_of(10)), 0, 1.0)["ok"].get<bool>());
  EXPECT_EQ(mem.get_profile(a["pid"])["rev"], 1);
  EXPECT_TRUE(Files::list(tmp.path).empty());
}

}  // namespace
