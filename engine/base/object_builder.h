#pragma once
// ObjectBuilder: builds a Record object key by key in linear time. An ordered_json object is
// a vector searched from the front, so adding n keys one by one through operator[] or
// emplace costs n^2/2 comparisons (minutes for a file of 100,000 keys). The builder keeps
// the entries in a plain vector, finds repeated keys through an open-addressing index made
// once the object passes a few keys (small objects, the common case, pay nothing for it),
// and moves the entries into the object once, at the end. Key order is the order of first
// insertion; a repeated key keeps its place and takes the new value, as the JSON readers
// treat a repeated key.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/record.h"

class ObjectBuilder {
 public:
  /// Sets key to value (a new key goes at the end).
  void set(std::string key, Record value);
  /// The value under key, added as null at the end when absent. The reference holds until
  /// the next key is added.
  Record& slot(std::string key);
  /// The value under key, or nullptr (valid until the next key is added).
  Record* find(std::string_view key);
  /// Number of keys so far.
  size_t size() const { return _items.size(); }
  /// The finished object; the builder is empty again afterwards.
  Record take();

 private:
  // Up to this many keys a linear search is cheaper than hashing.
  static constexpr size_t SMALL = 16;

  size_t _index_of(std::string_view key, uint64_t hash);
  void _index_add(uint64_t hash, size_t at);
  void _rebuild_index();

  std::vector<std::pair<std::string, Record>> _items;
  // Open addressing: each slot holds the key hash's upper half and (position + 1) in the lower
  // half, 0 = empty, so a probe reads only the slot array; capacity a power of two, at most
  // half full. Empty while the object is small.
  std::vector<uint64_t> _slots;
  std::vector<uint64_t> _hashes;  // per item, kept once the index exists (for rebuilding)
};
