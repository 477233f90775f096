#pragma once
// ArtStore: the pictures that replace a card's packaged art on card faces, and the editing
// operations that put them in place. A picture belongs to one card id and is either an
// art-window picture (fills the picture window) or a whole-card picture (id + "_full",
// covers the whole face). Sources, in search order: the player's folder `dir` (switched off
// by the edit lock), the packaged folder `pub_dir`, and for whole-card pictures the art
// packs (ZIP archives in the "art_zips" folders, entries "<id>_full.jpg" at their top level).
// Textures are QImages cached per card with the file's path and stamp (ArtFolders, which also
// keeps the folders' listings, so a lookup costs one status call per folder). Card ids
// become file names, so only ids of safe characters ([A-Za-z0-9_-]) are ever looked up or
// written. Static operations over module-level state; everything runs on the game's thread.
#include <QImage>
#include <QRect>
#include <QSize>
#include <array>
#include <string>
#include <string_view>
#include <vector>

class CardData;

class ArtStore {
 public:
  /// Accepted picture extensions, in search order (compared in lower case).
  static constexpr std::array<std::string_view, 4> EXTS = {"png", "jpg", "jpeg", "webp"};
  static constexpr double ASPECT = 240.0 / 196.0;
  static constexpr int OUT_W = 480;
  static constexpr int OUT_H = 392;
  static constexpr double FULL_ASPECT = 300.0 / 436.0;
  static constexpr int FULL_W = 600;
  static constexpr int FULL_H = 872;
  static constexpr int MAX_SOURCE = 4096;
  /// Prefix of a packed reference "pack:<archive path>|<entry name>".
  static constexpr std::string_view PACK_PREFIX = "pack:";

  /// The player's own picture folder ("art" under the user data root).
  static std::string dir();
  /// The packaged picture folder ("art_pub" under the resource root).
  static std::string pub_dir();

  /// Path of the card's art-window picture, or "".
  static std::string file_for(const std::string& id);
  /// Path (or packed reference) of the card's whole-card picture, or "".
  static std::string full_file_for(const std::string& id);
  /// True when either picture exists.
  static bool has_custom(const std::string& id);
  /// "full", "art" or "".
  static std::string mode_of(const std::string& id);

  /// The art-window texture, else the card's packaged art, else a null image.
  static QImage texture_for(const CardData* card);
  /// The whole-card texture, or a null image.
  static QImage full_texture_for(const CardData* card);
  /// Drops the cached textures of a card (both modes); "" empties the whole cache.
  static void invalidate(const std::string& id = "");

  /// Decodes a picture file or packed reference to RGBA8888 (sources over MAX_SOURCE are
  /// reduced, except art-pack entries); a null image when unreadable.
  static QImage load_source(const std::string& path);
  /// The crop rectangle of the given aspect inside a source (zoom below 1 counts as 1,
  /// offsets limited to 0..1), rounded half away from zero, width and height at least 1.
  static QRect crop_rect_for(QSize source, double aspect, double zoom, double ox, double oy);
  /// crop_rect_for with ASPECT, or FULL_ASPECT with the full flag.
  static QRect crop_rect(QSize source, double zoom, double ox, double oy, bool full = false);
  /// The crop resized (smooth filtering) to 480x392, or 600x872 with the full flag.
  static QImage fit(const QImage& source, double zoom = 1.0, double ox = 0.5, double oy = 0.5,
                    bool full = false);
  /// Resizes src to exactly w x h with high-quality filtering (area-averaging downscale).
  static QImage resize_smooth(const QImage& src, int w, int h);

  /// Saves a picture as "<id>[_full].png" in dir and drops the card's other pictures;
  /// "" when done, else the reason (lock message, bad id, write error).
  static std::string save(const std::string& id, const QImage& picture, bool full = false);
  /// Deletes every picture of the card in dir (nothing while locked).
  static void remove(const std::string& id);
  /// The card id a picture file's name designates, or "".
  static std::string id_for_filename(const std::string& name);
  /// Imports picture files; the ids whose picture was saved, in path order.
  static std::vector<std::string> import_many(const std::vector<std::string>& paths);
  /// Paths of the picture files directly in a folder (sorted by name).
  static std::vector<std::string> images_in(const std::string& folder);

  /// True for an id usable as a file name: non-empty, only [A-Za-z0-9_-].
  static bool is_safe_id(std::string_view id);
  /// Lower-case ASCII letters and digits of a text, accents folded (the file-name slug).
  static std::string slug(std::string_view text);
  /// Decodes a picture file (PNG, JPEG, WebP), reduced to MAX_SOURCE while decoding (so a
  /// source too large to decode whole still loads) and converted to RGBA8888; a null image
  /// when unreadable or empty.
  static QImage decode_file(const std::string& path);
  /// PNG bytes of a picture; "" when it cannot be encoded.
  static std::string png_bytes(const QImage& picture);
  /// The folders searched for art packs: "art_zips" under the resource root, then beside
  /// the running program.
  static std::vector<std::string> pack_dirs();
  /// Empties the texture cache and forgets the pack index (tests, full reset).
  static void reset();

 private:
  static std::string _find(const std::vector<std::string>& folders, const std::string& base);
  static std::vector<std::string> _search_folders();
  static const std::string& _pack_for(const std::string& entry);
  static QImage _cached(const std::string& key, const std::string& path, bool full);
  static void _remove_pictures(const std::string& id, const std::string& keep);
};
