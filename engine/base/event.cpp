/*
 * Keeps waiting coroutines in a linked list whose nodes are the awaiters themselves, so waiting
 * allocates nothing here. Each awaiter records the round it joined in, which tells fire() where to
 * stop.
 */
#include "engine/base/event.h"

Event::~Event() {
  if (_alive) *_alive = false;
  // Clearing ev and linked keeps a later Awaiter::unlink from touching the dead event.
  for (Awaiter* a = _head; a;) {
    Awaiter* n = a->next;
    a->linked = false;
    a->ev = nullptr;
    a->prev = a->next = nullptr;
    a = n;
  }
}

void Event::Awaiter::await_suspend(std::coroutine_handle<> h) noexcept {
  handle = h;
  round = ev->_round;
  prev = ev->_tail;
  next = nullptr;
  if (ev->_tail) ev->_tail->next = this;
  else ev->_head = this;
  ev->_tail = this;
  ++ev->_count;
  linked = true;
}

void Event::Awaiter::unlink() noexcept {
  if (!linked || !ev) return;
  if (prev) prev->next = next;
  else ev->_head = next;
  if (next) next->prev = prev;
  else ev->_tail = prev;
  --ev->_count;
  prev = next = nullptr;
  linked = false;
}

size_t Event::fire() {
  // If this fire takes round 0, a waiter added while it runs gets round 1 and ends the loop.
  uint64_t round = _round++;
  bool alive = true;
  bool* outer = _alive;
  _alive = &alive;
  size_t resumed = 0;
  // Waiters that begin waiting during this fire belong to the next one.
  while (alive && _head && _head->round <= round) {
    Awaiter* a = _head;
    // Unlinked before resuming, because the resumed coroutine may destroy its awaiter or this
    // event.
    a->unlink();
    ++resumed;
    a->handle.resume();
  }
  if (alive) _alive = outer;
  else if (outer) *outer = false;
  return resumed;
}
