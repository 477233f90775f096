#pragma once
// RarityBadge: each of the seven card rarities' short tag, colour and small badge picture,
// and the mark it puts on card thumbnails (a rarity frame and the badge). The badge pictures
// are rendered once per run in the background: ensure() draws each badge off screen at four
// times its size (Stage::render_node), waits two frames between badges and shrinks the result
// to w × 17 with the Lanczos-3 filter. Until they exist, and on a headless display, stamp()
// draws a pixel-font stamp (GLYPHS) instead. The rendering is a coroutine held by a small
// job node under the host: when the host leaves the tree the job dies with it and clears the
// "under way" flag, so a later ensure() completes the missing badges. Process-wide state.
#include <QColor>
#include <QImage>
#include <string>
#include <vector>

#include "cards/card_enums.h"

class Node;

class RarityBadge {
 public:
  static constexpr int BADGE_H = 17;
  static constexpr int SS = 4;
  static constexpr int COUNT = 7;

  /// The tag ("N" for a value outside the table).
  static std::string tag(int rarity);
  /// The colour (COMMON's grey for a value outside the table).
  static QColor color(int rarity);
  /// A badge's width in pixels: 12 + 8 × letters of its tag.
  static int badge_width(int rarity);
  /// The rows ("1" ink, "0" blank, top to bottom) of a tag letter; empty for other letters.
  static const std::vector<std::string>& glyph(char letter);

  /// Starts rendering the missing badges with host's frames (returns at its first wait).
  static void ensure(Node* host);
  /// True when all seven images exist, or on a headless display.
  static bool is_ready();
  /// True while a rendering is under way.
  static bool rendering();
  /// A fresh copy of the badge picture, or a null image while it does not exist.
  static QImage icon(int rarity);
  /// Marks img in place: the rarity frame, then the badge (or the pixel stamp) lower right.
  static void stamp(QImage& img, int rarity);

  /// The 4× badge surface as a detached node (what ensure() renders; tests and galleries).
  static Node* make_surface(int rarity);
  /// Sets or drops a stored badge image (tests); a null image forgets it.
  static void set_image(int rarity, const QImage& img);
  /// Forgets every badge image (tests).
  static void reset();
};
