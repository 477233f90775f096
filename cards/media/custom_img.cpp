/*
 * Keeps the player's own pictures for named interface slots such as portraits, backgrounds, menu
 * cards, sleeve and mat. A slot's name decides its kind, the kind its output size, and a cleaned
 * form of the name its PNG file. Textures come from the player's file, then from the packaged
 * portraits, and stay cached, misses included, until invalidated; save and remove do that
 * themselves. A rival's portrait arrives as Base64 text and is held only in that same cache, under
 * its own slot. Decoding, crop arithmetic and resizing are shared with ArtStore.
 */
#include "cards/media/custom_img.h"

#include <QPainter>
#include <cstring>
#include <map>
#include <optional>

#include "cards/card_db.h"
#include "cards/media/art_store.h"
#include "engine/base/atomic_file.h"
#include "engine/base/base64.h"
#include "engine/base/files.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

namespace {

struct KindSize {
  std::string_view kind;
  int w, h;
};

// Has a row for each kind that kind_of can return; a new kind needs an entry here, or out_size
// falls back to 400x400.
constexpr KindSize SIZES[] = {
    {"portrait", 400, 400}, {"bg", 1280, 720},    {"menu", 436, 340},
    {"logo", 900, 300},     {"sleeve", 600, 872}, {"mat", 992, 960},
};

constexpr std::string_view UNSAFE = ":/\\?*|%<>\"";
constexpr std::string_view FREE_DUEL_RIVALS[] = {"kael", "sera", "nefer"};
constexpr std::string_view MENU_ITEMS[] = {"story",      "survival",  "duel",    "deck", "shop",
                                           "collection", "customize", "options", "quit"};
constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr const char* WRITE_FAILED = "No se pudo guardar la imagen";
// Longest rival list read from the caller's names, per table.
constexpr size_t MAX_RIVALS = 512;

// Misses are kept too (a null image), so a slot without a picture is not searched per frame.
std::map<std::string, QImage>& cache() {
  // Also holds the rival's picture under REMOTE_SLOT, so emptying the map drops it too, and it
  // can't be reloaded from disk.
  static std::map<std::string, QImage> c;
  return c;
}

bool is_file(const std::string& path) {
  return Files::exists(path) && !Files::is_dir(path);
}

// Reads four bytes, highest first, as PNG stores its numbers: 00 00 01 90 is 400. The caller must
// make sure that at + 4 lies within the text. The step through unsigned char keeps bytes from 0x80
// up from turning negative.
uint32_t be32(std::string_view b, size_t at) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

Record slot(std::string id, std::string label) {
  return {{"id", std::move(id)}, {"label", std::move(label)}};
}

Record group(std::string_view title, Record list) {
  return {{"title", title}, {"slots", std::move(list)}};
}

std::string capital(std::string_view id) {
  std::string s(id);
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

}  // namespace

std::string CustomImg::dir() {
  return Files::join(CardDB::get().user_root(), DIR);
}

// Goes by prefix for the families and by the exact name for the single slots. An unknown name
// counts as a portrait, so each slot has a size.
std::string CustomImg::kind_of(std::string_view s) {
  if (s.rfind("portrait", 0) == 0) return "portrait";
  if (s.rfind("bg", 0) == 0) return "bg";
  if (s.rfind("menu_", 0) == 0) return "menu";
  if (s == "title_logo") return "logo";
  if (s == "sleeve_custom") return "sleeve";
  if (s == "mat_custom") return "mat";
  return "portrait";
}

QSize CustomImg::out_size(std::string_view s) {
  const std::string kind = kind_of(s);
  for (const KindSize& k : SIZES)
    if (k.kind == kind) return QSize(k.w, k.h);
  return QSize(400, 400);
}

double CustomImg::aspect(std::string_view s) {
  const QSize size = out_size(s);
  return static_cast<double>(size.width()) / size.height();
}

std::string CustomImg::safe_name(std::string_view s) {
  std::string out(s);
  // Works byte by byte. Bytes from 0x80 up are left alone, so accented UTF-8 names stay whole,
  // while "a/b" becomes "a_b" and stays inside the folder.
  for (char& c : out)
    if (UNSAFE.find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 0x20) c = '_';
  return out;
}

std::string CustomImg::path_for(std::string_view s) {
  return Files::join(dir(), safe_name(s) + ".png");
}

// Looks at the player's file only; a packaged portrait does not count.
bool CustomImg::has(std::string_view s) {
  return is_file(path_for(s));
}

QImage CustomImg::texture(const std::string& s) {
  if (auto it = cache().find(s); it != cache().end()) return it->second;
  QImage img;
  if (has(s)) img = ArtStore::decode_file(path_for(s));
  // Also covers a player's file that exists but can't be decoded, which then gives way to the
  // packaged picture.
  if (img.isNull()) {
    const std::string packaged =
        Files::join(Files::join(CardDB::get().resource_root(), "portraits"), safe_name(s) + ".png");
    if (is_file(packaged)) img = ArtStore::decode_file(packaged);
  }
  // A file placed in the folder by other means shows only after invalidate, because a miss is
  // remembered here as well.
  cache()[s] = img;
  return img;
}

QRectF CustomImg::cover_source(QSizeF tex, QSizeF target) {
  if (tex.isEmpty() || target.isEmpty()) return QRectF();
  // The larger ratio makes the picture fill the target in both directions, and the surplus is cut
  // equally on both sides. An 800x400 picture on a 200x200 target has k = 0.5 and uses the 400x400
  // part starting at x 200.
  const double k = std::max(target.width() / tex.width(), target.height() / tex.height());
  const double vw = target.width() / k, vh = target.height() / k;
  return QRectF((tex.width() - vw) / 2.0, (tex.height() - vh) / 2.0, vw, vh);
}

void CustomImg::draw_cover(QPainter& painter, const QImage& tex, const QRectF& target,
                           const QColor& tint) {
  if (tex.isNull() || target.isEmpty()) return;
  const QRectF src = cover_source(tex.size(), target.size());
  // Opaque white would change nothing, so this path draws straight from the picture without making
  // a copy.
  if (tint == QColor(Qt::white)) {
    painter.drawImage(target, tex, src);
    return;
  }
  // Tinting multiplies every channel, alpha included, as a modulate colour does.
  QImage tinted =
      tex.copy(src.toAlignedRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&tinted);
  p.setCompositionMode(QPainter::CompositionMode_Multiply);
  p.fillRect(tinted.rect(), QColor(tint.red(), tint.green(), tint.blue()));
  // Only the alpha of this fill matters; its black never reaches the picture.
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.fillRect(tinted.rect(), QColor(0, 0, 0, tint.alpha()));
  // Painting on the copy must be finished before the copy is itself drawn.
  p.end();
  painter.drawImage(target, tinted);
}

void CustomImg::invalidate(const std::string& s) {
  if (s.empty())
    cache().clear();
  else
    cache().erase(s);
}

bool CustomImg::png_header_size(std::string_view b, int& width, int& height) {
  width = height = 0;
  // Signature, then the first chunk must be IHDR of length 13: width and height follow.
  if (b.size() < 24 || std::memcmp(b.data(), PNG_SIGNATURE, 8) != 0) return false;
  if (be32(b, 8) != 13 || b.substr(12, 4) != "IHDR") return false;
  const uint32_t w = be32(b, 16), h = be32(b, 20);
  // The upper bound keeps both casts to int in range; an empty side is refused as well.
  if (w == 0 || h == 0 || w > (1u << 30) || h > (1u << 30)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Builds the text that set_remote reads on the other end. It uses only the player's own file,
// squeezed to a square whatever its shape, and gives "" when the result would be longer than the
// receiver accepts.
std::string CustomImg::pack_for_rival(std::string_view s) {
  if (!has(s)) return "";
  const QImage img = ArtStore::decode_file(path_for(s));
  if (img.isNull()) return "";
  const QImage small =
      img.scaled(SEND_SIDE, SEND_SIDE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const std::string png = ArtStore::png_bytes(small);
  if (png.empty()) return "";
  std::string text = Base64::encode(png);
  return text.size() <= REMOTE_MAX ? text : "";
}

bool CustomImg::set_remote(std::string_view text) {
  // The previous rival's picture goes first, so a refused text leaves none at all instead of an
  // old one.
  cache().erase(REMOTE_SLOT);
  if (text.empty() || Utf8::length(text) > REMOTE_MAX) return false;
  std::optional<std::string> bytes = Base64::decode(text, REMOTE_MAX);
  if (!bytes) return false;
  // The text comes from the network: look at the header before letting a decoder near it.
  int w = 0, h = 0;
  // The header costs a few bytes to read, while a small compressed file can claim an enormous
  // area; checking the sides here bounds the memory that decoding may take.
  if (!png_header_size(*bytes, w, h) || w > REMOTE_MAX_SIDE || h > REMOTE_MAX_SIDE) return false;
  QImage img = QImage::fromData(reinterpret_cast<const uchar*>(bytes->data()),
                                static_cast<int>(bytes->size()), "PNG");
  // Checked again on the decoded image, so the limit doesn't rest on the header alone.
  if (img.isNull() || img.width() > REMOTE_MAX_SIDE || img.height() > REMOTE_MAX_SIDE) return false;
  cache()[REMOTE_SLOT] = img.convertToFormat(QImage::Format_RGBA8888);
  return true;
}

bool CustomImg::has_remote() {
  auto it = cache().find(REMOTE_SLOT);
  // An entry may be a null image, because texture stores its misses under any name it is asked
  // for.
  return it != cache().end() && !it->second.isNull();
}

QImage CustomImg::load_source(const std::string& path) {
  return ArtStore::decode_file(path);
}

QRect CustomImg::crop_rect(QSize source, double a, double zoom, double ox, double oy) {
  return ArtStore::crop_rect_for(source, a, zoom, ox, oy);
}

// Cropping to the slot's aspect first means that the resize doesn't distort. For "bg_menu", a
// 1600x1600 source at the defaults uses the 1600x900 part starting at y 350 and becomes 1280x720.
QImage CustomImg::fit(std::string_view s, const QImage& source, double zoom, double ox, double oy) {
  if (source.isNull()) return QImage();
  const QSize size = out_size(s);
  return ArtStore::resize_smooth(source.copy(crop_rect(source.size(), aspect(s), zoom, ox, oy)),
                                 size.width(), size.height());
}

std::string CustomImg::save(std::string_view s, const QImage& picture) {
  std::string result;
  const std::string bytes = ArtStore::png_bytes(picture);
  // The tests run in this order: the folder must exist before writing, and an empty encoding must
  // not replace a good file.
  if (!Files::make_dirs(dir()).empty() || bytes.empty() ||
      !AtomicFile::write(path_for(s), bytes).empty())
    result = tr(WRITE_FAILED);
  // Done after a failure too; it costs one more decode and also clears a remembered miss for this
  // slot.
  invalidate(std::string(s));
  return result;
}

void CustomImg::remove(std::string_view s) {
  if (has(s)) Files::remove(path_for(s));
  // The next texture call searches again and may come back with the packaged portrait.
  invalidate(std::string(s));
}

// Checks the disk for every listed slot, so the number covers only the player's files and depends
// on the rivals passed in.
int CustomImg::count(const Record& rivals) {
  int n = 0;
  for (const Record& g : slot_list(rivals))
    for (const Record& sl : g["slots"])
      if (has(sl["id"].get<std::string>())) ++n;
  return n;
}

// Builds the groups in display order. The ids made here are the slot names the other methods take,
// so their prefixes must match what kind_of tests.
Record CustomImg::slot_list(const Record& rivals) {
  // The rivals' names come from the modes above this library: read them as outside input.
  auto names = [&rivals](std::string_view table) { return get_arr(rivals, table, MAX_RIVALS); };
  Record out = Record::array();
  Record story = Record::array({slot("portrait_player", "Tú (jugador)")});
  for (const Record& r : names("story"))
    story.push_back(slot("portrait_" + get_str(r, "id", "", 256), get_str(r, "name", "", 256)));
  out.push_back(group("RETRATOS: TÚ E HISTORIA", std::move(story)));

  Record free_duel = Record::array();
  for (std::string_view id : FREE_DUEL_RIVALS)
    free_duel.push_back(slot("portrait_" + std::string(id), capital(id)));
  // The "surv_" part, like "boss_" below, keeps tables apart: a rival "x" present in both gets two
  // separate pictures, and both still count as portraits.
  for (const Record& r : names("survival"))
    free_duel.push_back(slot("portrait_surv_" + get_str(r, "id", "", 256),
                             "Supervivencia: " + get_str(r, "name", "", 256)));
  out.push_back(group("RETRATOS: DUELO LIBRE Y SUPERVIVENCIA", std::move(free_duel)));

  Record bosses = Record::array();
  for (const Record& r : names("bosses"))
    bosses.push_back(
        slot("portrait_boss_" + get_str(r, "id", "", 256), "Jefe: " + get_str(r, "name", "", 256)));
  out.push_back(group("RETRATOS: MODO JEFE", std::move(bosses)));

  out.push_back(
      group("FONDOS Y TÍTULO", Record::array({slot("bg_menu", "Fondo de los menús"),
                                              slot("bg_title", "Fondo de la pantalla de título"),
                                              slot("title_logo", "Logo del título")})));
  Record menu = Record::array();
  for (std::string_view item : MENU_ITEMS)
    menu.push_back(slot("menu_" + std::string(item), "Carta del menú: " + std::string(item)));
  out.push_back(group("CARTA DEL MENÚ", std::move(menu)));
  // Both ids are compared whole in kind_of; renaming one here alone would turn it into a 400x400
  // portrait.
  out.push_back(
      group("FUNDA Y TAPETE PROPIOS", Record::array({slot("sleeve_custom", "Funda personalizada"),
                                                     slot("mat_custom", "Tapete personalizado")})));
  return out;
}
