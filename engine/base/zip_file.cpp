/*
 * Lists the names in a ZIP file on disk or reads one entry from it. Each call opens and closes the
 * file itself, so nothing is kept between calls. An empty return value means success, and out is
 * left empty after a failure.
 */
#include "engine/base/zip_file.h"

#include <zip.h>

std::string ZipFile::names(const std::string& path, std::vector<std::string>& out,
                           size_t max_entries) {
  out.clear();
  int code = 0;
  zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!za) return "zip: cannot open " + path;
  zip_int64_t n = zip_get_num_entries(za, 0);
  // The cap counts folder entries too, although the loop leaves them out.
  if (n < 0 || static_cast<size_t>(n) > max_entries) {
    zip_close(za);
    return "zip: too many entries in " + path;
  }
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!name) continue;
    std::string s = name;
    if (!s.empty() && s.back() != '/') out.push_back(std::move(s));
  }
  zip_close(za);
  return "";
}

std::string ZipFile::read_entry(const std::string& path, const std::string& name, std::string& out,
                                size_t max_bytes) {
  out.clear();
  int code = 0;
  zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!za) return "zip: cannot open " + path;
  std::string reason;
  zip_stat_t st;
  // Case-sensitive, exact name: an entry in a sub-folder or with another case is another entry.
  if (zip_stat(za, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    reason = "zip: no entry " + name;
  } else if (st.size > max_bytes) {
    reason = "zip: entry too large " + name;
  } else if (zip_file_t* f = zip_fopen(za, name.c_str(), 0)) {
    // The cap has been checked by now, so the buffer is never sized above max_bytes.
    out.assign(static_cast<size_t>(st.size), '\0');
    zip_int64_t got = st.size ? zip_fread(f, out.data(), st.size) : 0;
    zip_fclose(f);
    // A short read counts as a failure, so the zero filling never passes for content.
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
      out.clear();
      reason = "zip: cannot read " + name;
    }
  } else {
    reason = "zip: cannot open entry " + name;
  }
  zip_close(za);
  return reason;
}
