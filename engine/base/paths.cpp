/*
 * Works out the resource root and the user data root, and joins relative paths to them. Both roots
 * are worked out afresh on each call, so a changed environment variable takes effect at once; only
 * the root given to set_user_root() is kept, in g_user_root under g_mutex.
 */
#include "engine/base/paths.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <mutex>

#include "engine/base/files.h"

// The build system names the trees this copy was configured in; a copy built without
// them never falls back to a source tree.
#ifndef ORVANDE_SOURCE_TREE
#define ORVANDE_SOURCE_TREE ""
#endif
#ifndef ORVANDE_BUILD_TREE
#define ORVANDE_BUILD_TREE ""
#endif

namespace {
std::mutex g_mutex;
std::string g_user_root;

// The size test keeps "/" itself from becoming empty.
std::string strip_slash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// The path with its links resolved (as /proc/self/exe gives the program's), else as given.
std::string resolved(const std::string& path) {
  // An empty path stays empty, which later means that no tree was configured.
  if (path.empty()) return path;
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : p.string();
}

bool has_data(const std::string& root) {
  return Files::is_dir(Files::join(root, "data"));
}

// True when path is dir or lies inside it.
bool is_inside(const std::string& path, const std::string& dir) {
  // A matching prefix is not enough: /a/build2 starts with /a/build, but its next character is
  // '2', not a slash.
  if (dir.empty() || path.compare(0, dir.size(), dir) != 0) return false;
  return path.size() == dir.size() || path[dir.size()] == '/' || dir.back() == '/';
}
}  // namespace

std::string Paths::program_dir() {
  char buf[PATH_MAX];
  // readlink writes no terminating zero, so the string is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return ".";
  std::string dir = Files::dir_of(std::string(buf, static_cast<size_t>(n)));
  return dir.empty() ? "." : dir;
}

std::string Paths::pick_resource_root(const std::string& env, const std::string& program,
                                      const std::string& build_tree,
                                      const std::string& source_tree) {
  // The environment value wins outright, without a check for a data folder.
  if (!env.empty()) return strip_slash(env);
  if (has_data(program)) return program;
  const std::string build = strip_slash(build_tree), source = strip_slash(source_tree);
  if (!source.empty() && is_inside(program, build) && has_data(source)) return source;
  return program;
}

std::string Paths::resource_root() {
  // The trees are resolved because is_inside() compares plain text and the program's folder comes
  // with its links already resolved.
  return pick_resource_root(Files::env("ORVANDE_RESOURCES"), program_dir(),
                            resolved(ORVANDE_BUILD_TREE), resolved(ORVANDE_SOURCE_TREE));
}

std::string Paths::user_root() {
  {
    // The lock covers only the stored root and is released before the environment is read.
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_user_root.empty()) return g_user_root;
  }
  std::string env = Files::env("ORVANDE_USER_DIR");
  if (!env.empty()) return strip_slash(env);
  std::string xdg = Files::env("XDG_DATA_HOME");
  if (!xdg.empty()) return Files::join(strip_slash(xdg), "orvande");
  std::string home = Files::env("HOME", ".");
  return Files::join(strip_slash(home), ".local/share/orvande");
}

void Paths::set_user_root(const std::string& root) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_user_root = root.empty() ? std::string() : strip_slash(root);
}

std::string Paths::resource(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  return Files::join(resource_root(), path);
}

std::string Paths::user(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  return Files::join(user_root(), path);
}
