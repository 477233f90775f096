#pragma once
// CardStore: the duel's card instances by uid, in fixed-size chunks. A card never moves once
// stored: each chunk's buffer is reserved to CHUNK cards when the chunk is made and never
// grows past it, and the chunk list only moves chunk handles, not cards. So a reference to
// a card stays valid while a token is made in the middle of a step (as with a deque), while
// copying a store costs one allocation per CHUNK cards instead of one per card.
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "duel/rules/duel_card.h"

class CardStore {
 public:
  static constexpr size_t CHUNK = 16;

  /// Forward iteration over the cards in uid order.
  template <class Store, class Card>
  class Iter {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = DuelCard;
    using difference_type = std::ptrdiff_t;
    using pointer = Card*;
    using reference = Card&;
    Iter() = default;
    Iter(Store* s, size_t i) : _s(s), _i(i) {}
    reference operator*() const { return (*_s)[_i]; }
    pointer operator->() const { return &(*_s)[_i]; }
    Iter& operator++() {
      ++_i;
      return *this;
    }
    Iter operator++(int) {
      Iter old = *this;
      ++_i;
      return old;
    }
    bool operator==(const Iter& o) const { return _i == o._i; }

   private:
    Store* _s = nullptr;
    size_t _i = 0;
  };
  using iterator = Iter<CardStore, DuelCard>;
  using const_iterator = Iter<const CardStore, const DuelCard>;

  CardStore() = default;
  /// A copy whose chunks are reserved to full size again (a plain vector copy would not be).
  CardStore(const CardStore& o) { _copy_from(o); }
  CardStore(CardStore&&) noexcept = default;
  /// Copies o, reusing this store's chunks where it has them.
  CardStore& operator=(const CardStore& o) {
    if (this != &o) _copy_from(o);
    return *this;
  }
  CardStore& operator=(CardStore&&) noexcept = default;

  /// The card at index i (must be below size()).
  DuelCard& operator[](size_t i) { return _chunks[i / CHUNK][i % CHUNK]; }
  const DuelCard& operator[](size_t i) const { return _chunks[i / CHUNK][i % CHUNK]; }
  size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  DuelCard& back() { return (*this)[_size - 1]; }
  const DuelCard& back() const { return (*this)[_size - 1]; }
  /// Appends a card; earlier cards keep their addresses.
  void push_back(DuelCard c) { _slot().push_back(std::move(c)); ++_size; }
  /// Appends a default card and returns it; earlier cards keep their addresses.
  DuelCard& emplace_back() {
    DuelCard& c = _slot().emplace_back();
    ++_size;
    return c;
  }
  iterator begin() { return {this, 0}; }
  iterator end() { return {this, _size}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, _size}; }

 private:
  std::vector<std::vector<DuelCard>> _chunks;
  size_t _size = 0;

  /// The chunk that takes the next card: the last one, or a new reserved one when it is full.
  std::vector<DuelCard>& _slot() {
    if (_size % CHUNK == 0 && _size / CHUNK == _chunks.size()) {
      _chunks.emplace_back();
      _chunks.back().reserve(CHUNK);
    }
    return _chunks[_size / CHUNK];
  }
  void _copy_from(const CardStore& o) {
    const size_t want = o._chunks.size();
    if (_chunks.size() > want) _chunks.resize(want);
    for (size_t i = 0; i < want; ++i) {
      if (i == _chunks.size()) {
        _chunks.emplace_back();
        _chunks.back().reserve(CHUNK);
      }
      // Assigning at most CHUNK cards into a buffer reserved to CHUNK never reallocates it.
      _chunks[i] = o._chunks[i];
    }
    _size = o._size;
  }
};
