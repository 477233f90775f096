/*
 * Checks how the rivals file is read, first from text through RivalsFile::parse, then from disk
 * through load and load_file. The first test walks a table of texts with the state and list size
 * each must give. The second takes one temporary resource root through three stages in order: no
 * file, a cut-off file, a good file.
 */
#include "cards/rivals_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "cards/card_db.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"

namespace {

struct TextCase {
  const char* text;
  RivalsFile::State state;
  size_t rivals;
};

// A missing file, damaged text and a document without its list are told apart; only a read
// file gives rivals, and never more than the cap.
TEST(RivalsFile, TellsMissingFromDamagedAndCapsTheList) {
  const TextCase cases[] = {
      {"", RivalsFile::State::NOT_JSON, 0},
      {"{\"opponents\": [", RivalsFile::State::NOT_JSON, 0},
      {"[]", RivalsFile::State::NO_LIST, 0},
      {"{}", RivalsFile::State::NO_LIST, 0},
      {R"({"opponents": {"a": 1}})", RivalsFile::State::NO_LIST, 0},
      {R"({"opponents": []})", RivalsFile::State::READ, 0},
      {R"({"opponents": [{"id": "a"}, 3, {"id": "b"}]})", RivalsFile::State::READ, 3},
      {R"({"opponents": [1, 2, 3, 4, 5, 6]})", RivalsFile::State::READ, 4},
  };
  // The cap of 4 cuts the last case from six entries to four. Entries are not checked here: the
  // bare 3 between two objects still counts, giving three.
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    const RivalsFile::Result r = RivalsFile::parse(c.text, 4);
    EXPECT_EQ(r.state, c.state);
    EXPECT_EQ(r.ok(), c.state == RivalsFile::State::READ);
    // Text that was given but not accepted is damaged, never missing.
    EXPECT_EQ(r.damaged(), !r.ok());
    EXPECT_FALSE(r.missing());
    // The list stays an array after a failure too, so a caller can loop over it without checking
    // the state.
    ASSERT_TRUE(r.rivals.is_array());
    EXPECT_EQ(r.rivals.size(), c.rivals);
  }
}

// The database's reader finds the file under its resource root; a missing one is missing.
TEST(RivalsFile, ReadsUnderTheResourceRoot) {
  char tmpl[] = "/tmp/rivals_file_XXXXXX";
  // mkdtemp writes the final name over the X characters, so the template has to be a writable
  // array.
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string root = tmpl;
  const CardDB db(root, root + "/user");
  RivalsFile::Result r = RivalsFile::load(db);
  EXPECT_TRUE(r.missing());
  EXPECT_FALSE(r.damaged());
  EXPECT_TRUE(r.rivals.empty());
  // An empty string means success here, as it does for AtomicFile::write below.
  ASSERT_EQ(Files::make_dirs(root + "/data"), "");
  const std::string file = Files::join(root, RivalsFile::PATH);
  ASSERT_EQ(AtomicFile::write(file, "{\"opponents\": "), "");
  EXPECT_TRUE(RivalsFile::load(db).damaged());
  ASSERT_EQ(AtomicFile::write(file, R"({"opponents": [{"id": "x"}]})"), "");
  r = RivalsFile::load(db);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.rivals, *parse_record(R"([{"id": "x"}])"));
  EXPECT_EQ(RivalsFile::load_file(file).rivals, r.rivals);
  EXPECT_TRUE(RivalsFile::load_file(root + "/nope.json").missing());
  Files::remove_tree(root);
}

}  // namespace
