#include "engine/base/paths.h"

#include <unistd.h>

#include <climits>
#include <mutex>

#include "engine/base/files.h"

namespace {
std::mutex g_mutex;
std::string g_user_root;

std::string strip_slash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}
}  // namespace

std::string Paths::program_dir() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return ".";
  std::string dir = Files::dir_of(std::string(buf, static_cast<size_t>(n)));
  return dir.empty() ? "." : dir;
}

std::string Paths::resource_root() {
  std::string env = Files::env("ORVANDE_RESOURCES");
  if (!env.empty()) return strip_slash(env);
  return program_dir();
}

std::string Paths::user_root() {
  {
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
