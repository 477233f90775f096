/*
 * Collects entries in a vector and finds repeated keys by linear search or, once 16 are held,
 * through a hash table. set() goes through slot(), which looks a key up and appends it when
 * absent; take() moves the entries into a Record. Table slots hold positions in _items, so entries
 * must not be reordered or removed singly.
 */
#include "engine/base/object_builder.h"

#include <functional>

namespace {

constexpr uint64_t HIGH = 0xFFFFFFFF00000000ull;

uint64_t hash_of(std::string_view key) {
  return std::hash<std::string_view>{}(key);
}

}  // namespace

void ObjectBuilder::_index_add(uint64_t hash, size_t at) {
  const size_t mask = _slots.size() - 1;
  size_t i = static_cast<size_t>(hash) & mask;
  while (_slots[i] != 0) i = (i + 1) & mask;
  _slots[i] = (hash & HIGH) | static_cast<uint64_t>(at + 1);
}

void ObjectBuilder::_rebuild_index() {
  // Adding the 33rd key passes half of 64 slots, and the loop then settles on 128.
  size_t capacity = 64;
  while (capacity < 2 * (_items.size() + 1)) capacity *= 2;
  _slots.assign(capacity, 0);
  if (_hashes.size() < _items.size())
    for (size_t i = _hashes.size(); i < _items.size(); ++i)
      _hashes.push_back(hash_of(_items[i].first));
  for (size_t i = 0; i < _items.size(); ++i) _index_add(_hashes[i], i);
}

size_t ObjectBuilder::_index_of(std::string_view key, uint64_t hash) {
  if (_slots.empty()) {
    for (size_t i = 0; i < _items.size(); ++i)
      if (_items[i].first == key) return i;
    return _items.size();
  }
  const size_t mask = _slots.size() - 1;
  // The table is at most half full, so the walk always meets an empty slot and ends. Comparing
  // upper hash halves first spares most string comparisons.
  for (size_t i = static_cast<size_t>(hash) & mask; _slots[i] != 0; i = (i + 1) & mask) {
    if ((_slots[i] & HIGH) != (hash & HIGH)) continue;
    const size_t at = static_cast<size_t>(_slots[i] & ~HIGH) - 1;
    if (_items[at].first == key) return at;
  }
  return _items.size();
}

Record& ObjectBuilder::slot(std::string key) {
  const bool indexed = !_slots.empty() || _items.size() >= SMALL;
  const uint64_t hash = indexed ? hash_of(key) : 0;
  // The index is built before the new key is appended, so the hashes of the 16 earlier keys go in
  // first and _hashes stays aligned with _items.
  if (indexed && _slots.empty()) _rebuild_index();
  const size_t at = _index_of(key, hash);
  if (at < _items.size()) return _items[at].second;
  _items.emplace_back(std::move(key), Record());
  if (indexed) {
    _hashes.push_back(hash);
    if (2 * _items.size() > _slots.size())
      _rebuild_index();
    else
      _index_add(hash, _items.size() - 1);
  }
  return _items.back().second;
}

void ObjectBuilder::set(std::string key, Record value) {
  slot(std::move(key)) = std::move(value);
}

Record* ObjectBuilder::find(std::string_view key) {
  const size_t at = _index_of(key, _slots.empty() ? 0 : hash_of(key));
  return at < _items.size() ? &_items[at].second : nullptr;
}

Record ObjectBuilder::take() {
  Record out = Record::object();
  // The ordered map is a vector underneath: fill it in one pass, each entry moved once.
  Record::object_t::Container& entries = *out.get_ptr<Record::object_t*>();
  entries.reserve(_items.size());
  for (auto& [key, value] : _items) entries.emplace_back(std::move(key), std::move(value));
  _items.clear();
  _slots.clear();
  _hashes.clear();
  return out;
}
