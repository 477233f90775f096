/*
 * Wraps the C file calls and std::filesystem so that failures come back as values: a reason text,
 * false, an empty list or -1. The filesystem calls take an error_code for this, since their other
 * forms throw. The path helpers at the end work on the text alone and never look at the disk.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

std::string Files::read(const std::string& path, std::string& out, size_t max_bytes) {
  out.clear();
  // The smart pointer closes the file on each way out, including the early returns.
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return std::string("cannot open ") + path + ": " + std::strerror(errno);
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) {
    // Checked before appending, so out never grows past the limit; a file of exactly max_bytes is
    // accepted.
    if (out.size() + n > max_bytes) {
      out.clear();
      return "file too large: " + path;
    }
    out.append(buf, n);
  }
  // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
  if (std::ferror(f.get())) {
    out.clear();
    return "cannot read " + path;
  }
  return "";
}

bool Files::exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::is_dir(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::string Files::make_dirs(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // An error does not count if the folder is there anyway, for instance because another process
  // made it meanwhile.
  if (ec && !is_dir(path)) return "cannot create " + path + ": " + ec.message();
  return "";
}

std::vector<std::string> Files::list(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  // An error while stepping ends the loop, and the names gathered so far are still returned.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    out.push_back(it->path().filename().string());
  // Directory iteration has no set order, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

std::string Files::remove(const std::string& path) {
  std::error_code ec;
  // A missing path sets no error, so removing it counts as done.
  fs::remove(path, ec);
  return ec ? "cannot remove " + path + ": " + ec.message() : "";
}

std::string Files::remove_tree(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  return ec ? "cannot remove " + path + ": " + ec.message() : "";
}

int64_t Files::size(const std::string& path) {
  std::error_code ec;
  auto s = fs::file_size(path, ec);
  return ec ? -1 : static_cast<int64_t>(s);
}

std::string Files::join(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  // "a/" with "/b" gives "a/b", as do "a" with "b" and "a/" with "b".
  if (a.back() == '/') return b.front() == '/' ? a + b.substr(1) : a + b;
  return b.front() == '/' ? a + b : a + "/" + b;
}

std::string Files::dir_of(const std::string& path) {
  auto p = path.find_last_of('/');
  if (p == std::string::npos) return "";
  // "/x" gives "/" rather than an empty text, which would mean a bare name; "a/b" gives "a".
  return p == 0 ? "/" : path.substr(0, p);
}

std::string Files::name_of(const std::string& path) {
  auto p = path.find_last_of('/');
  return p == std::string::npos ? path : path.substr(p + 1);
}

std::string Files::env(const char* name, const std::string& def) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : def;
}
