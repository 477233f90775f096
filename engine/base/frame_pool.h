#pragma once
// Recycles coroutine frames: a duel step that completes at once still allocates its frame,
// so frames come from per-thread free lists by size class instead of the general heap.
// Sanitizer builds use the plain heap so use-after-free stays visible.
#include <cstddef>

class FramePool {
 public:
  /// Memory for a frame of n bytes.
  static void* alloc(size_t n);
  /// Returns a frame of n bytes taken with alloc.
  static void free(void* p, size_t n) noexcept;
};
