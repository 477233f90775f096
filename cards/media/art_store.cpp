/*
 * Finds, decodes, caches and edits the pictures that stand in for a card's own art. A lookup turns
 * a card id into a file path or a packed reference, and the texture calls hand that to a cache
 * which decodes again when the path or the file's stamp has changed. Saving, removing and
 * importing work on the player's folder alone, and afterwards drop both the folder listings and
 * the card's cached textures, so the next lookup sees the new state. Folder listings live in
 * ArtFolders; textures, packaged art and the archive index are function-level statics here, with
 * no locking.
 */
#include "cards/media/art_store.h"

#include <QBuffer>
#include <QImageReader>
#include <cmath>
#include <map>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/card_publisher.h"
#include "cards/media/art_folders.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/base/zip_file.h"

namespace {

constexpr const char* LOCK_MESSAGE = "Esta copia está bloqueada: no se pueden editar las cartas";
constexpr const char* BAD_ID = "Id de carta no válido para un archivo";
constexpr const char* WRITE_FAILED = "No se pudo guardar la imagen";
// Compared with width divided by height. The art window is about 1.2245, so a 500x400 picture
// (1.25) is 0.0255 off and gets cropped, while 480x392 is kept as it is.
constexpr double ASPECT_TOLERANCE = 0.02;
constexpr const char* FULL_SUFFIX = "_full";

// One decoded picture. An entry answers a lookup only while both path and stamp match, so a
// picture that moves to another folder or changes extension is decoded again.
struct CacheEntry {
  std::string path;
  uint64_t stamp = 0;
  bool settled = false;  // the file had been still long enough for its stamp to see a change
  uint64_t bytes = 0;    // else the hash of the bytes decoded
  QImage texture;
};

// FNV-1a over the whole file, 0 when it can't be read. It reads every byte, so _cached uses it
// only while a file's stamp is too fresh to rely on.
uint64_t bytes_hash(const std::string& path) {
  std::string data;
  if (!Files::read(path, data).empty()) return 0;
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : data) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Keyed by card id for the art window and by id + "_full" for the whole card; invalidate has to
// erase both keys.
std::map<std::string, CacheEntry>& cache() {
  static std::map<std::string, CacheEntry> c;
  return c;
}

// Keyed by full path, so cards that name the same art share one image. invalidate leaves this map
// alone; reset empties it.
std::map<std::string, QImage>& packaged() {
  static std::map<std::string, QImage> p;
  return p;
}

struct PackIndex {
  bool built = false;
  std::map<std::string, std::string> entries;  // entry name → archive path
};

PackIndex& pack_index() {
  static PackIndex p;
  return p;
}

bool is_file(const std::string& path) {
  return Files::exists(path) && !Files::is_dir(path);
}

std::string ext_of(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? "" : name.substr(dot + 1);
}

std::string stem_of(const std::string& name) {
  const std::string file = Files::name_of(name);
  const size_t dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

// Ignores case, so "12_FULL" counts as whole-card too. The 5 is the length of FULL_SUFFIX and must
// change with it, as must the 5 that id_for_filename cuts off.
bool ends_with_full(const std::string& base) {
  const std::string low = Utf8::lower(base);
  return low.size() >= 5 && low.compare(low.size() - 5, 5, FULL_SUFFIX) == 0;
}

QImage to_rgba(QImage img) {
  if (img.isNull()) return img;
  return img.format() == QImage::Format_RGBA8888 ? img
                                                 : img.convertToFormat(QImage::Format_RGBA8888);
}

// The size a source keeps: the longer side cut to MAX_SOURCE, the other in proportion.
QSize reduced_size(QSize size) {
  // A source of 8192x4096 gives a factor of 0.5 and becomes 4096x2048. The floor of 1 matters for
  // extreme strips: 8192x1 would otherwise end up with height 0.
  const int longer = std::max(size.width(), size.height());
  if (longer <= ArtStore::MAX_SOURCE) return size;
  const double k = static_cast<double>(ArtStore::MAX_SOURCE) / longer;
  return QSize(std::max(1, static_cast<int>(size.width() * k)),
               std::max(1, static_cast<int>(size.height() * k)));
}

QImage reduce(const QImage& img) {
  const QSize size = reduced_size(img.size());
  if (size == img.size()) return img;
  return ArtStore::resize_smooth(img, size.width(), size.height());
}

bool near_aspect(const QImage& img, double aspect) {
  return std::fabs(static_cast<double>(img.width()) / img.height() - aspect) <= ASPECT_TOLERANCE;
}

}  // namespace

std::string ArtStore::dir() {
  return CardPublisher::art_dir();
}

std::string ArtStore::pub_dir() {
  return Files::join(CardDB::get().resource_root(), "art_pub");
}

std::vector<std::string> ArtStore::pack_dirs() {
  return {Files::join(CardDB::get().resource_root(), "art_zips"),
          Files::join(Paths::program_dir(), "art_zips")};
}

// Ids are joined into paths, so dots and slashes are refused: "../x" can't lead out of the picture
// folders. The ranges are plain ASCII and do not depend on the locale.
bool ArtStore::is_safe_id(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
          c == '-'))
      return false;
  return true;
}

// The order is the priority: the player's picture hides the packaged one. While locked, the
// player's folder is left out altogether.
std::vector<std::string> ArtStore::_search_folders() {
  if (CardDB::get().locked()) return {pub_dir()};
  return {dir(), pub_dir()};
}

// Folder order outranks extension order: a webp in the first folder wins over a png in the second.
// The names are built in EXTS order, so the index first_of returns also picks the file name to
// join.
std::string ArtStore::_find(const std::vector<std::string>& folders, const std::string& base) {
  std::string names[EXTS.size()];
  for (size_t i = 0; i < EXTS.size(); ++i) names[i] = base + "." + std::string(EXTS[i]);
  for (const std::string& folder : folders)
    if (const int i = ArtFolders::first_of(folder, names, static_cast<int>(EXTS.size())); i >= 0)
      return Files::join(folder, names[i]);
  return "";
}

std::string ArtStore::file_for(const std::string& id) {
  if (!is_safe_id(id)) return "";
  return _find(_search_folders(), id);
}

// Maps an entry name to the archive holding it, or to an empty string. The returned reference
// points into the index or at a static, so it must not be held across reset.
const std::string& ArtStore::_pack_for(const std::string& entry) {
  static const std::string none;
  PackIndex& index = pack_index();
  if (!index.built) {
    // Set before scanning, so the folders are read once even if they hold no archives. An archive
    // added later is noticed only after reset.
    index.built = true;
    for (const std::string& folder : pack_dirs())
      for (const std::string& name : Files::list(folder)) {
        const std::string low = Utf8::lower(name);
        if (low.size() < 4 || low.compare(low.size() - 4, 4, ".zip") != 0) continue;
        const std::string path = Files::join(folder, name);
        std::vector<std::string> names;
        // An archive whose names can't be read is skipped, and the remaining ones are still
        // indexed.
        if (!ZipFile::names(path, names).empty()) continue;
        for (const std::string& n : names)
          index.entries.emplace(n, path);  // the first archive keeps a name
      }
  }
  auto it = index.entries.find(entry);
  return it == index.entries.end() ? none : it->second;
}

std::string ArtStore::full_file_for(const std::string& id) {
  if (!is_safe_id(id)) return "";
  const std::string base = id + FULL_SUFFIX;
  // Loose files are tried in all search folders before any archive, so a player's picture
  // overrides a packed one.
  if (std::string path = _find(_search_folders(), base); !path.empty()) return path;
  // Archives are asked for the .jpg name only, matched exactly. Card "c1" found in /x/a.zip gives
  // "pack:/x/a.zip|c1_full.jpg", which load_source takes apart again.
  const std::string entry = base + ".jpg";
  const std::string& archive = _pack_for(entry);
  if (archive.empty()) return "";
  return std::string(PACK_PREFIX) + archive + "|" + entry;
}

bool ArtStore::has_custom(const std::string& id) {
  return !file_for(id).empty() || !full_file_for(id).empty();
}

std::string ArtStore::mode_of(const std::string& id) {
  // The whole-card picture is tested first, so it wins when a card has both kinds.
  if (!full_file_for(id).empty()) return "full";
  if (!file_for(id).empty()) return "art";
  return "";
}

QImage ArtStore::resize_smooth(const QImage& src, int w, int h) {
  if (src.isNull()) return src;
  return to_rgba(
      src.scaled(std::max(1, w), std::max(1, h), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage ArtStore::decode_file(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  // Applies the orientation stored in the file, so a photo taken sideways comes out upright. The
  // size limit concerns the longer side, so it holds whether or not width and height are swapped.
  reader.setAutoTransform(true);
  // Reduce while decoding: decoded whole, a large picture (10000x5000 RGBA is 200 MB) passes
  // the image reader's allocation limit and would be refused before it could be reduced.
  if (const QSize full = reader.size(); full.isValid()) {
    const QSize target = reduced_size(full);
    if (target != full) reader.setScaledSize(target);
  }
  QImage img = reader.read();
  if (img.isNull() || img.width() < 1 || img.height() < 1) return QImage();
  // Reduces again for formats whose size was not known before reading; an image already within the
  // limit passes through unchanged.
  return to_rgba(reduce(img));
}

QImage ArtStore::load_source(const std::string& path) {
  if (path.rfind(PACK_PREFIX, 0) != 0) return decode_file(path);
  const std::string ref = path.substr(PACK_PREFIX.size());
  const size_t bar = ref.find('|');
  // Exactly one bar must separate archive and entry. A second one would make the split ambiguous,
  // so such a reference yields a null image.
  if (bar == std::string::npos || ref.find('|', bar + 1) != std::string::npos) return QImage();
  const std::string archive = ref.substr(0, bar), entry = ref.substr(bar + 1);
  if (archive.empty() || entry.empty()) return QImage();
  std::string bytes;
  if (!ZipFile::read_entry(archive, entry, bytes).empty()) return QImage();
  // The format is fixed to JPEG because full_file_for builds references to .jpg entries only.
  QImage img = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                static_cast<int>(bytes.size()), "JPG");
  if (img.isNull() || img.width() < 1 || img.height() < 1) return QImage();
  return to_rgba(img);
}

QRect ArtStore::crop_rect_for(QSize source, double aspect, double zoom, double ox, double oy) {
  const double w = source.width(), h = source.height();
  // Starts from the full width and falls back to the full height when that would be too tall,
  // giving the largest rectangle of the aspect that fits. For 1000x1000 at the art aspect this is
  // 1000 by 816.67.
  double cw = w, ch = w / aspect;
  if (ch > h) {
    ch = h;
    cw = h * aspect;
  }
  const double z = std::max(zoom, 1.0);
  cw /= z;
  ch /= z;
  // The offsets share out the room left over: 0 is the left or top edge, 0.5 the middle, 1 the far
  // edge. At zoom 2 and offsets 0.5, the 1000x1000 source gives x 250, y 296, width 500, height
  // 408.
  const double x = (w - cw) * std::clamp(ox, 0.0, 1.0);
  const double y = (h - ch) * std::clamp(oy, 0.0, 1.0);
  return QRect(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
               std::max(1, static_cast<int>(std::lround(cw))),
               std::max(1, static_cast<int>(std::lround(ch))));
}

QRect ArtStore::crop_rect(QSize source, double zoom, double ox, double oy, bool full) {
  return crop_rect_for(source, full ? FULL_ASPECT : ASPECT, zoom, ox, oy);
}

QImage ArtStore::fit(const QImage& source, double zoom, double ox, double oy, bool full) {
  if (source.isNull()) return QImage();
  const QRect r = crop_rect(source.size(), zoom, ox, oy, full);
  return resize_smooth(source.copy(r), full ? FULL_W : OUT_W, full ? FULL_H : OUT_H);
}

// Returns the texture for a path, decoding only when the kept entry can't answer. The stamp is
// taken before decoding, so a file changed meanwhile shows another stamp at the next lookup.
QImage ArtStore::_cached(const std::string& key, const std::string& path, bool full) {
  // A missing file (an art-pack entry) gets stamp 0, so its texture is reused until invalidated.
  bool settled = true;
  const uint64_t stamp = ArtFolders::stamp(path, &settled);
  auto it = cache().find(key);
  if (it != cache().end() && it->second.path == path && it->second.stamp == stamp) {
    CacheEntry& e = it->second;
    if (e.settled) return e.texture;
    // Decoded within a timestamp tick of a change: the stamp may hide the next change, the
    // bytes do not.
    if (bytes_hash(path) == e.bytes) {
      // The bytes still match, so the entry adopts the current settled state. Once the file has
      // been still long enough, later lookups skip the hashing.
      e.settled = settled;
      return e.texture;
    }
  }
  QImage img = load_source(path);
  // Failures are not stored, so an unreadable file is tried again at each lookup.
  if (img.isNull()) return img;
  // A picture of the wrong shape is cropped around its centre and resized to the output size; one
  // close enough keeps its own resolution.
  if (!near_aspect(img, full ? FULL_ASPECT : ASPECT)) img = fit(img, 1.0, 0.5, 0.5, full);
  cache()[key] = {path, stamp, settled, settled ? 0 : bytes_hash(path), img};
  return img;
}

QImage ArtStore::texture_for(const CardData* card) {
  if (!card) return QImage();
  if (const std::string path = file_for(card->id); !path.empty()) {
    QImage img = _cached(card->id, path, false);
    if (!img.isNull()) return img;
  }
  // Reached when no replacement exists or it didn't decode. Either way the old texture is dropped
  // before falling back to the packaged art.
  cache().erase(card->id);
  if (card->art_path.empty()) return QImage();
  std::string art = card->art_path;
  if (art.rfind("res://", 0) == 0) art = art.substr(6);
  // Packaged art must stay inside the resource root.
  if (art.find("..") != std::string::npos) return QImage();
  // Packaged art never changes while the game runs: decode it once.
  const std::string path = Files::join(CardDB::get().resource_root(), art);
  auto [it, fresh] = packaged().try_emplace(path);
  // A failed decode stays in the map as a null image, so missing packaged art is not searched for
  // at every call.
  if (fresh) it->second = decode_file(path);
  return it->second;
}

QImage ArtStore::full_texture_for(const CardData* card) {
  if (!card) return QImage();
  const std::string path = full_file_for(card->id);
  if (path.empty()) return QImage();
  return _cached(card->id + FULL_SUFFIX, path, true);
}

void ArtStore::invalidate(const std::string& id) {
  if (id.empty()) {
    cache().clear();
    return;
  }
  cache().erase(id);
  cache().erase(id + FULL_SUFFIX);
}

void ArtStore::reset() {
  cache().clear();
  ArtFolders::forget();
  packaged().clear();
  pack_index() = PackIndex();
}

std::string ArtStore::png_bytes(const QImage& picture) {
  if (picture.isNull()) return "";
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "PNG")) return "";
  return std::string(data.constData(), static_cast<size_t>(data.size()));
}

// Deletes the card's pictures of both kinds and all extensions from the player's folder, except
// keep. That comparison is on path text, so keep must be built with the same join as here.
void ArtStore::_remove_pictures(const std::string& id, const std::string& keep) {
  for (std::string_view ext : EXTS)
    for (const char* suffix : {"", FULL_SUFFIX}) {
      const std::string path = Files::join(dir(), id + suffix + "." + std::string(ext));
      if (path != keep && is_file(path)) Files::remove(path);
    }
  ArtFolders::forget();
}

std::string ArtStore::save(const std::string& id, const QImage& picture, bool full) {
  if (CardDB::get().locked()) return tr(LOCK_MESSAGE);
  if (!is_safe_id(id)) return tr(BAD_ID);
  if (!Files::make_dirs(dir()).empty()) return tr(WRITE_FAILED);
  const std::string bytes = png_bytes(picture);
  const std::string path = Files::join(dir(), id + (full ? FULL_SUFFIX : "") + ".png");
  // The new picture is written before the old ones are deleted: if encoding or writing fails, the
  // card keeps what it had.
  const std::string written = bytes.empty() ? tr(WRITE_FAILED) : AtomicFile::write(path, bytes);
  ArtFolders::forget();
  if (!written.empty()) return tr(WRITE_FAILED);
  // Also removes the other kind. Without this, an old whole-card picture would keep winning over a
  // newly saved art-window one in mode_of.
  _remove_pictures(id, path);
  invalidate(id);
  return "";
}

// Touches the player's folder only, so a picture in the packaged folder or in an archive shows
// again afterwards.
void ArtStore::remove(const std::string& id) {
  if (CardDB::get().locked() || !is_safe_id(id)) return;
  _remove_pictures(id, "");
  invalidate(id);
}

// Spaces, punctuation and letters without an ASCII base are dropped: "Dragón Azul 2" becomes
// "dragonazul2".
std::string ArtStore::slug(std::string_view text) {
  std::string out;
  for (char32_t c : Utf8::decode(Utf8::lower(text))) {
    c = Utf8::strip_accent(c);
    if ((c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9')) out += static_cast<char>(c);
  }
  return out;
}

// Tries the name as an id, then as a number padded with zeros, then as a card name. "123_full.png"
// loses its extension and suffix and, if "123" is no card, is looked up as "00000123".
std::string ArtStore::id_for_filename(const std::string& name) {
  const CardDB& db = CardDB::get();
  std::string base = Utf8::trim(stem_of(name));
  if (ends_with_full(base)) base.resize(base.size() - 5);
  const std::string low = Utf8::lower(base);
  if (db.has_card(low)) return low;
  // The length test also protects the padding below, where 8 minus the size would wrap around for
  // longer names.
  const bool numeric =
      !base.empty() && base.size() < 8 &&
      base.find_first_not_of("0123456789", (base[0] == '+' || base[0] == '-') ? 1 : 0) ==
          std::string::npos &&
      base.find_first_of("0123456789") != std::string::npos;
  if (numeric) {
    const std::string padded = std::string(8 - base.size(), '0') + base;
    if (db.has_card(padded)) return padded;
  }
  const std::string wanted = slug(base);
  // An empty slug would match any card whose own name reduces to nothing.
  if (wanted.empty()) return "";
  for (const CardData* c : db.all())
    if (slug(c->card_name()) == wanted || slug(c->name_raw) == wanted) return c->id;
  return "";
}

std::vector<std::string> ArtStore::import_many(const std::vector<std::string>& paths) {
  std::vector<std::string> out;
  if (CardDB::get().locked()) return out;
  for (const std::string& path : paths) {
    const std::string id = id_for_filename(path);
    if (id.empty()) continue;
    const QImage picture = load_source(path);
    if (picture.isNull()) continue;
    // Trimmed like in id_for_filename, so both agree on whether the suffix is there.
    const bool full = ends_with_full(Utf8::trim(stem_of(path)));
    // A file that fails is passed over and the rest go on. With "c1.png" and "c1_full.png" in one
    // batch, the later save removes the earlier picture and the id is listed twice.
    if (save(id, fit(picture, 1.0, 0.5, 0.5, full), full).empty()) out.push_back(id);
  }
  return out;
}

std::vector<std::string> ArtStore::images_in(const std::string& folder) {
  std::vector<std::string> out;
  for (const std::string& name : Files::list(folder)) {
    const std::string path = Files::join(folder, name);
    if (!is_file(path)) continue;
    const std::string ext = Utf8::lower(ext_of(name));
    for (std::string_view e : EXTS)
      if (ext == e) {
        out.push_back(path);
        break;
      }
  }
  return out;
}
