/*
 * Converts between lists of named byte strings and ZIP archives held in memory, through libzip
 * sources. write lets libzip build the archive in a growing buffer source and reads that back
 * after closing; read opens the caller's bytes in place and copies the entries out. Both report
 * failure as text and hand back no partial result. The order of the cleanup calls follows libzip's
 * ownership rule: a source belongs to the caller until the call that takes it succeeds.
 */
#include "engine/base/zip_archive.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>

std::string ZipArchive::write(const std::vector<Entry>& entries, std::string& err) {
  err.clear();
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &ze);
  if (!src) {
    err = "zip: no buffer";
    return "";
  }
  zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &ze);
  if (!za) {
    zip_source_free(src);
    err = "zip: cannot open";
    return "";
  }
  // Closing or discarding the archive drops its reference to src; this extra one keeps the buffer
  // readable afterwards and is released by the zip_source_free on each path below.
  zip_source_keep(src);
  for (const auto& e : entries) {
    // libzip keeps the data until zip_close, so hand it a copy it frees itself (an empty
    // entry needs no buffer: libzip does not free a zero-length one).
    void* copy = e.bytes.empty() ? nullptr : std::malloc(e.bytes.size());
    if (!copy && !e.bytes.empty()) {
      err = "zip: out of memory";
      break;
    }
    if (copy) std::memcpy(copy, e.bytes.data(), e.bytes.size());
    zip_source_t* s = zip_source_buffer(za, copy, e.bytes.size(), copy ? 1 : 0);
    if (!s) {
      std::free(copy);
      err = "zip: cannot add " + e.name;
      break;
    }
    // On success the archive owns s; on failure it is still ours to free. A repeated name replaces
    // the earlier entry.
    if (zip_file_add(za, e.name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(s);
      err = "zip: cannot add " + e.name;
      break;
    }
  }
  if (!err.empty()) {
    zip_discard(za);
    zip_source_free(src);
    return "";
  }
  if (zip_close(za) < 0) {
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(za);
    zip_source_free(src);
    err = "zip: cannot close";
    return "";
  }
  std::string out;
  if (zip_source_open(src) == 0) {
    zip_source_seek(src, 0, SEEK_END);
    zip_int64_t size = zip_source_tell(src);
    zip_source_seek(src, 0, SEEK_SET);
    if (size > 0) {
      out.resize(static_cast<size_t>(size));
      if (zip_source_read(src, out.data(), static_cast<zip_uint64_t>(size)) != size) {
        out.clear();
        err = "zip: cannot read back";
      }
    }
    zip_source_close(src);
  } else {
    err = "zip: cannot read back";
  }
  zip_source_free(src);
  return out;
}

std::string ZipArchive::read(std::string_view bytes, std::vector<Entry>& out, size_t max_entries,
                             size_t max_total) {
  out.clear();
  zip_error_t ze;
  zip_error_init(&ze);
  // The 0 means libzip borrows bytes without freeing them.
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
  if (!src) return "zip: no buffer";
  zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &ze);
  if (!za) {
    zip_source_free(src);
    return "zip: not an archive";
  }
  zip_int64_t n = zip_get_num_entries(za, 0);
  std::string reason;
  size_t total = 0;
  if (n < 0 || static_cast<size_t>(n) > max_entries) reason = "zip: too many entries";
  for (zip_int64_t i = 0; reason.empty() && i < n; ++i) {
    zip_stat_t st;
    if (zip_stat_index(za, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      reason = "zip: bad entry";
      break;
    }
    std::string name = st.name;
    if (!name.empty() && name.back() == '/') continue;
    // total never exceeds max_total, so the subtraction cannot wrap, whereas total + st.size
    // could: with a cap of 100 and 60 used, 40 more fits and 41 fails, before memory is reserved
    // for it.
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > max_total - total) {
      reason = "zip: too large";
      break;
    }
    zip_file_t* f = zip_fopen_index(za, i, 0);
    if (!f) {
      reason = "zip: cannot open " + name;
      break;
    }
    Entry e{name, std::string(static_cast<size_t>(st.size), '\0')};
    zip_int64_t got = st.size ? zip_fread(f, e.bytes.data(), st.size) : 0;
    zip_fclose(f);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
      reason = "zip: cannot read " + name;
      break;
    }
    total += e.bytes.size();
    out.push_back(std::move(e));
  }
  zip_close(za);
  if (!reason.empty()) out.clear();
  return reason;
}
