/*
 * Builds one or two ZIP archives from the baked cards and the user's art, and reports the outcome
 * in a single record. publish() drives the run: it reads the card text and the art once, writes
 * the small archive, then, if asked and if the resource root is a project tree, walks that tree
 * for the larger one. Both archives receive the same card and art bytes through _add_published().
 * Files that cannot be read are gathered in one shared list, which decides at the end whether the
 * run counts as a success.
 */
#include "cards/card_publisher.h"

#include <algorithm>

#include "cards/card_db.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

namespace {

constexpr const char* LOCK_MESSAGE = "Esta copia está bloqueada: no se pueden editar las cartas";
constexpr const char* CREATE_FAILED = "No se pudo crear el archivo de publicación";
constexpr const char* SOME_FAILED = "No se pudieron publicar estos archivos: %s";
constexpr const char* LOCK_BYTES = "locked";

// A function-local static returned by reference, so set_art_dir() assigns through it and art_dir()
// reads it; while it is empty the default folder applies.
std::string& art_dir_override() {
  static std::string dir;
  return dir;
}

// Text after the last dot, without the dot: "a.tar.gz" gives "gz", and a name with no dot gives
// "".
std::string extension_of(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? "" : name.substr(dot + 1);
}

// True only if both steps succeed. A build error stops the expression before the write, so path is
// not touched in that case.
bool write_zip(const std::vector<ZipArchive::Entry>& entries, const std::string& path) {
  std::string err;
  const std::string bytes = ZipArchive::write(entries, err);
  return err.empty() && AtomicFile::write(path, bytes).empty();
}

}  // namespace

std::string CardPublisher::art_dir() {
  if (!art_dir_override().empty()) return art_dir_override();
  return Files::join(CardDB::get().user_root(), "art");
}

void CardPublisher::set_art_dir(const std::string& dir) {
  art_dir_override() = dir;
}

bool CardPublisher::in_project_tree() {
  return Files::exists(Files::join(CardDB::get().resource_root(), "CMakeLists.txt"));
}

void CardPublisher::_add(std::vector<ZipArchive::Entry>& zip, const std::string& name,
                         std::string bytes) {
  zip.push_back({name, std::move(bytes)});
}

// The map sorts by file name, so art entries go into both archives in the same order.
std::map<std::string, std::string> CardPublisher::_art_files(std::vector<std::string>& failed) {
  std::map<std::string, std::string> out;
  const std::string dir = art_dir();
  for (const std::string& name : Files::list(dir)) {
    const std::string path = Files::join(dir, name);
    if (Files::is_dir(path)) continue;
    // Lowered before comparing, since ART_EXTS is in lower case: "Dragon.PNG" is taken as "png".
    const std::string ext = Utf8::lower(extension_of(name));
    bool wanted = false;
    for (std::string_view e : ART_EXTS) wanted = wanted || ext == e;
    if (!wanted) continue;
    std::string bytes;
    if (!Files::read(path, bytes).empty()) {
      // One unreadable picture does not stop the others; its path makes publish() end with ok
      // false.
      failed.push_back(path);
      continue;
    }
    out[name] = std::move(bytes);
  }
  return out;
}

// Hidden files and folders (a leading ".") never travel: they hold tool state and secrets.
bool CardPublisher::_skip_dir(const std::string& rel, const std::string& name) {
  if (!name.empty() && name[0] == '.') return true;
  // Past this point the rules concern the top level alone, where rel is empty. A top-level "tools"
  // is left out, while "cards/tools" is walked like any other folder.
  if (!rel.empty()) return false;
  for (std::string_view d : SKIP_DIRS)
    if (name == d) return true;
  return name.rfind(BUILD_PREFIX, 0) == 0;
}

bool CardPublisher::_skip_file(const std::string& rel, const std::string& name) {
  if (name.empty() || name[0] == '.') return true;
  // Any case: the art packs are found as ".zip" in any case, and no archive may travel.
  if (Utf8::lower(extension_of(name)) == "zip") return true;
  for (std::string_view f : SKIP_FILES)
    if (name == f) return true;
  // The tree's own card file is left out because _add_published() puts the baked one at that path;
  // packing both would give the archive two entries of one name. The skipped "locked.flag" and
  // "art_pub" make room in the same way.
  return rel == "data" && name == "cards.json";
}

// root stays fixed through the recursion and rel grows with "/" from "" at the top: for rel "data"
// and name "x.json" the entry is "proyecto/data/x.json". The folder is listed once and walked
// twice, which puts sub-folders ahead of files.
void CardPublisher::_add_tree(std::vector<ZipArchive::Entry>& zip, const std::string& root,
                              const std::string& rel, std::vector<std::string>& failed) {
  // A folder loop through links must not recurse forever.
  if (std::count(rel.begin(), rel.end(), '/') > 32) return;
  const std::string folder = rel.empty() ? root : Files::join(root, rel);
  const std::vector<std::string> names = Files::list(folder);
  for (const std::string& name : names) {
    const std::string path = Files::join(folder, name);
    if (Files::is_dir(path) && !_skip_dir(rel, name))
      _add_tree(zip, root, rel.empty() ? name : rel + "/" + name, failed);
  }
  for (const std::string& name : names) {
    const std::string path = Files::join(folder, name);
    if (Files::is_dir(path) || _skip_file(rel, name)) continue;
    std::string bytes;
    if (!Files::read(path, bytes).empty()) {
      failed.push_back(path);
      continue;
    }
    _add(zip, ROOT_IN_ZIP + (rel.empty() ? name : rel + "/" + name), std::move(bytes));
  }
}

// prefix is "" for the small archive and "proyecto/" for the project one, so the same three kinds
// of entry land at the root of one and inside the tree of the other.
void CardPublisher::_add_published(std::vector<ZipArchive::Entry>& zip, const std::string& prefix,
                                   const std::string& cards,
                                   const std::map<std::string, std::string>& art) {
  _add(zip, prefix + "data/cards.json", cards);
  _add(zip, prefix + "data/locked.flag", LOCK_BYTES);
  for (const auto& [name, bytes] : art) _add(zip, prefix + "art_pub/" + name, bytes);
}

Record CardPublisher::publish(const std::string& folder, bool project) {
  const CardDB& db = CardDB::get();
  const std::string dir = folder.empty() ? Files::join(db.user_root(), OUT_DIR) : folder;
  Record result = {{"ok", false},
                   {"error", ""},
                   {"dir", dir},
                   {"cards", db.custom_count()},
                   {"art", 0},
                   {"full_zip", false},
                   {"failed", Record::array()}};
  // Tested before make_dirs(), so a refusal leaves no output folder behind.
  if (db.locked()) {
    result["error"] = tr(LOCK_MESSAGE);
    return result;
  }
  if (!Files::make_dirs(dir).empty()) {
    result["error"] = tr(CREATE_FAILED);
    return result;
  }
  std::vector<std::string> failed;
  const std::string cards = db.baked_json();
  const std::map<std::string, std::string> art = _art_files(failed);
  // Counts the pictures actually read; unreadable ones appear under "failed" instead.
  result["art"] = art.size();

  std::vector<ZipArchive::Entry> small;
  _add_published(small, "", cards, art);
  const std::string small_path = Files::join(dir, SMALL_ZIP);
  // Without the small archive the run ends here and the project archive is not attempted.
  if (!write_zip(small, small_path)) {
    result["error"] = tr(CREATE_FAILED);
    return result;
  }
  if (project && in_project_tree()) {
    std::vector<ZipArchive::Entry> full;
    // The small archive is already on disk and may lie inside this tree; _skip_file() keeps it
    // out, as it drops every ".zip".
    _add_tree(full, db.resource_root(), "", failed);
    _add_published(full, ROOT_IN_ZIP, cards, art);
    const std::string full_path = Files::join(dir, FULL_ZIP);
    if (write_zip(full, full_path))
      result["full_zip"] = true;
    else
      failed.push_back(full_path);
  }
  // A file left out of an archive is a failed publication, even though the archive exists.
  if (!failed.empty()) {
    std::string list;
    for (const std::string& f : failed) list += (list.empty() ? "" : ", ") + f;
    // Here ok stays false, yet full_zip may be true: the archive was written but lacks the listed
    // files.
    result["failed"] = failed;
    result["error"] = trf(SOME_FAILED, list);
    return result;
  }
  result["ok"] = true;
  return result;
}
