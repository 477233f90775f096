#include "engine/base/frame_pool.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ORVANDE_NO_POOL 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANDE_NO_POOL 1
#endif
#endif

namespace {

constexpr size_t GRAIN = 64;
// Frames up to 16 KiB are pooled: the rules' larger steps (the chain window, an attack, the
// end of a turn) keep several kilobytes of locals, and a heap block that size is slow to get.
constexpr size_t CLASSES = 256;
constexpr size_t KEEP = 256;  // frames kept per class

struct Node {
  Node* next;
};

struct Lists {
  Node* head[CLASSES] = {};
  size_t count[CLASSES] = {};
  ~Lists() {
    for (size_t c = 0; c < CLASSES; ++c)
      while (head[c]) {
        Node* n = head[c];
        head[c] = n->next;
        std::free(n);
      }
  }
};

thread_local Lists lists;

}  // namespace

void* FramePool::alloc(size_t n) {
#ifndef ORVANDE_NO_POOL
  size_t c = (n + GRAIN - 1) / GRAIN;
  if (c < CLASSES && lists.head[c]) {
    Node* node = lists.head[c];
    lists.head[c] = node->next;
    --lists.count[c];
    return node;
  }
  if (c < CLASSES) n = c * GRAIN;
#endif
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  return p;
}

void FramePool::free(void* p, size_t n) noexcept {
  if (!p) return;
#ifndef ORVANDE_NO_POOL
  size_t c = (n + GRAIN - 1) / GRAIN;
  if (c < CLASSES && lists.count[c] < KEEP) {
    Node* node = static_cast<Node*>(p);
    node->next = lists.head[c];
    lists.head[c] = node;
    ++lists.count[c];
    return;
  }
#else
  (void)n;
#endif
  std::free(p);
}
