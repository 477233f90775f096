/*
 * Packs and unpacks data held in memory with zlib. Packing takes one call into a buffer sized for
 * the worst case, while unpacking goes through a fixed buffer in a loop, because the final size is
 * not known beforehand. Both release the zlib state before returning a result.
 */
#include "engine/base/gzip.h"

#include <zlib.h>

std::string Gzip::compress(std::string_view data, int level) {
  z_stream zs{};
  // 15 is the largest window, and adding 16 asks zlib for a gzip header and trailer.
  if (deflateInit2(&zs, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return "";
  std::string out;
  out.resize(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&zs, Z_FINISH);
  size_t written = zs.total_out;
  deflateEnd(&zs);
  // An empty result can only mean failure, as even empty input packs to a header and trailer.
  if (rc != Z_STREAM_END) return "";
  out.resize(written);
  return out;
}

std::string Gzip::inflate(std::string_view data, size_t max_out, std::string& out) {
  out.clear();
  z_stream zs{};
  // 15 + 32: accept gzip and zlib headers alike.
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return "corrupt";
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  char buf[32768];
  int rc = Z_OK;
  std::string reason;
  while (rc != Z_STREAM_END) {
    zs.next_out = reinterpret_cast<Bytef*>(buf);
    zs.avail_out = sizeof buf;
    rc = ::inflate(&zs, Z_NO_FLUSH);
    if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR) {
      reason = "corrupt";
      break;
    }
    size_t got = sizeof buf - zs.avail_out;
    // Tested before appending, so out never exceeds max_out, however far a small input expands.
    if (out.size() + got > max_out) {
      reason = "too large";
      break;
    }
    out.append(buf, got);
    // No progress, or no output with the input used up, means the data stopped before the end of
    // its stream.
    if (rc == Z_BUF_ERROR || (got == 0 && zs.avail_in == 0 && rc != Z_STREAM_END)) {
      reason = "truncated";
      break;
    }
  }
  inflateEnd(&zs);
  // Partial output is dropped, so a caller never sees half a result beside a reason.
  if (!reason.empty()) out.clear();
  return reason;
}
