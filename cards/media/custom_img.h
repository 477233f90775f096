#pragma once
// CustomImg: the player's own pictures for named image slots (portraits of the player and
// the rivals, backgrounds, the title logo, the main menu's card art, a sleeve and a mat),
// with the packaged portrait of a slot as the fallback, and the online rival's portrait
// that arrives over the network as Base64 PNG text and lives only in memory. Textures are
// QImages in one module-level cache that remembers misses too. Saving, removing, counting
// and listing slots, with the cropping helpers, serve an image-editing tool. The edit lock
// does not apply here. Everything runs on the game's thread.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <string>
#include <string_view>

#include "engine/base/record.h"

class QPainter;

class CustomImg {
 public:
  /// Folder of the player's slot pictures, under the user data root.
  static constexpr const char* DIR = "imagenes";
  static constexpr int MAX_SOURCE = 4096;
  static constexpr const char* REMOTE_SLOT = "rival_online";
  /// Longest accepted rival portrait text, in characters.
  static constexpr size_t REMOTE_MAX = 40000;
  /// Largest accepted rival portrait side, in pixels.
  static constexpr int REMOTE_MAX_SIDE = 256;
  /// Side of the portrait sent to the rival.
  static constexpr int SEND_SIDE = 128;

  /// The folder of the player's slot pictures.
  static std::string dir();
  /// "portrait", "bg", "menu", "logo", "sleeve" or "mat".
  static std::string kind_of(std::string_view slot);
  /// The pixel size of the slot's kind.
  static QSize out_size(std::string_view slot);
  /// Width over height of the slot's kind.
  static double aspect(std::string_view slot);
  /// The slot id with : / \ ? * | % < > " (and control characters) replaced by "_".
  static std::string safe_name(std::string_view slot);
  /// Path of the player's picture file of the slot.
  static std::string path_for(std::string_view slot);
  /// True when the player's picture file exists.
  static bool has(std::string_view slot);

  /// The slot's texture (the player's picture, else the packaged portrait), or a null image.
  static QImage texture(const std::string& slot);
  /// The part of a texture of size tw x th that covers a target of rw x rh (centred crop).
  static QRectF cover_source(QSizeF texture, QSizeF target);
  /// Draws a texture covering the whole rectangle, overflow cut equally on both sides.
  static void draw_cover(QPainter& painter, const QImage& texture, const QRectF& target,
                         const QColor& tint = Qt::white);
  /// Drops a slot's cache entry; "" empties the cache, the rival's portrait included.
  static void invalidate(const std::string& slot = "");

  /// The rival-portrait text (Base64 of a 128x128 PNG) of the player's own picture, or "".
  static std::string pack_for_rival(std::string_view slot);
  /// Takes a rival-portrait text; true when accepted. A refusal leaves no rival portrait.
  static bool set_remote(std::string_view text);
  /// True while a rival portrait is held.
  static bool has_remote();
  /// Width and height from a PNG's header (signature and IHDR), without decoding; false
  /// when the bytes are not a PNG.
  static bool png_header_size(std::string_view bytes, int& width, int& height);

  /// Decodes a picture file (RGBA8888, reduced to MAX_SOURCE), or a null image.
  static QImage load_source(const std::string& path);
  /// The crop rectangle of the aspect inside a source (the art store's rule).
  static QRect crop_rect(QSize source, double aspect, double zoom, double ox, double oy);
  /// A new picture of the slot's exact size from a crop of the source.
  static QImage fit(std::string_view slot, const QImage& source, double zoom = 1.0, double ox = 0.5,
                    double oy = 0.5);
  /// Writes the picture as the slot's PNG file; "" when done, else the reason.
  static std::string save(std::string_view slot, const QImage& picture);
  /// Deletes the slot's file (when present) and drops its cache entry.
  static void remove(std::string_view slot);
  /// How many listed slots (rivals as for `slot_list`) have a picture of the player's own.
  static int count(const Record& rivals);
  /// The slot list (`slots`, renamed: Qt defines that word as a macro): groups {"title", "slots":
  /// [{"id", "label"}]} (Spanish source texts). The rivals' names come from the caller, in the
  /// form of `RivalPortraits::names()` (modes/): {"story", "survival", "bosses": [{"id", "name"}]}.
  static Record slot_list(const Record& rivals);
};
