// artgen: draws the packaged card pictures from the card data.
//   artgen [--root DIR] [--out DIR] [--sheets DIR] [--only ID]...
// --root: the resource root whose data/cards.json is read (default: the source tree);
// --out: where the pictures go (default <root>/art_pub; a file is rewritten only when its
// bytes change, pictures of cards that are gone are removed); --sheets: also write the
// contact sheets (all cards, one per race, one per spell and trap sub-type) into DIR;
// --only: draw just these cards.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "tools/artgen/art_sheet.h"
#include "tools/artgen/card_picture.h"
#include "tools/artgen/spell_motif.h"

namespace {

// An empty out is filled in by parse(), an empty sheets means no contact sheets, and an empty only
// means that no card is left out.
struct Options {
  std::string root = ORVANDE_SOURCE_ROOT, out, sheets;
  std::set<std::string> only;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Every option takes a value, so a flag in last place fails before it is even looked at.
    // Repeating --only adds to the set, while for the others the last value wins.
    if (i + 1 >= argc) return false;
    const std::string v = argv[++i];
    if (a == "--root")
      o.root = v;
    else if (a == "--out")
      o.out = v;
    else if (a == "--sheets")
      o.sheets = v;
    else if (a == "--only")
      o.only.insert(v);
    else
      return false;
  }
  // Done after the loop so that the default follows --root wherever it stands on the command line.
  if (o.out.empty()) o.out = Files::join(o.root, "art_pub");
  return true;
}

std::string group_of(const CardData& c) {
  if (c.is_monster()) return "race_" + std::string(CardData::key_of(c.race));
  return std::string(c.is_spell() ? "spell_" : "trap_") +
         std::string(CardData::key_of(c.spell_trap_type));
}

std::string caption_of(const CardData& c) {
  if (c.is_monster())
    return c.id + " L" + std::to_string(c.level) + " " +
           std::string(CardData::key_of(c.attribute)) +
           (c.frame == Frame::FUSION   ? " fus"
            : c.frame == Frame::RITUAL ? " rit"
                                       : "");
  return c.id + " " + std::string(SpellMotif::name(SpellMotif::of(c)));
}

bool write_if_changed(const std::string& path, const std::string& bytes) {
  std::string old;
  // Files::read gives an error text, empty on success, so an unreadable old file is not taken for
  // an equal one. True means that the file holds these bytes, whether or not it was rewritten.
  if (Files::read(path, old).empty() && old == bytes) return true;
  const std::string err = AtomicFile::write(path, bytes);
  if (!err.empty()) std::fprintf(stderr, "artgen: %s: %s\n", path.c_str(), err.c_str());
  return err.empty();
}

void write_sheets(const std::string& dir, const std::vector<const CardData*>& cards,
                  const std::map<std::string, QImage>& pictures) {
  Files::make_dirs(dir);
  std::vector<ArtSheet::Item> all;
  std::map<std::string, std::vector<ArtSheet::Item>> groups;
  for (const CardData* c : cards) {
    auto it = pictures.find(c->id);
    // Cards left out by --only or failed in main have no entry here. Walking cards instead of the
    // map keeps the sheets in the database's order.
    if (it == pictures.end()) continue;
    all.push_back({it->second, caption_of(*c)});
    groups[group_of(*c)].push_back({it->second, caption_of(*c)});
  }
  ArtSheet::make(all, 24, 96, "Todas las cartas")
      .save(QString::fromStdString(Files::join(dir, "all.png")));
  for (const auto& [name, items] : groups)
    ArtSheet::make(items, 6, 240, name)
        .save(QString::fromStdString(Files::join(dir, name + ".png")));
}

}  // namespace

int main(int argc, char** argv) {
  // Must be set before the QGuiApplication is made, which picks its platform then; offscreen needs
  // no display. The 0 keeps a value the caller has already set.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: artgen [--root DIR] [--out DIR] [--sheets DIR] [--only ID]...\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  unsetenv("CARDS_FIXTURE");
  Log::set_sink(nullptr, true);
  auto db = std::make_shared<CardDB>(o.root, "/nonexistent-user-root");
  db->set_custom_enabled(false);
  CardDB::install(db);
  db->start();
  if (!db->has_data()) {
    std::fprintf(stderr, "artgen: no cards under %s\n", o.root.c_str());
    return 1;
  }
  Files::make_dirs(o.out);
  std::vector<const CardData*> cards = db->all();
  std::map<std::string, QImage> pictures;
  size_t bytes = 0;
  int written = 0, failed = 0;
  for (const CardData* c : cards) {
    if (!o.only.empty() && !o.only.count(c->id)) continue;
    const QImage img = CardPicture::picture(*c);
    const std::string file = CardPicture::encode(img);
    // An empty encoding stops the test before any write, so a picture already on disk stays. The
    // run goes on with the next card, and the exit code reports the failure.
    if (file.empty() ||
        !write_if_changed(Files::join(o.out, c->id + "." + CardPicture::EXT), file)) {
      ++failed;
      continue;
    }
    bytes += file.size();
    ++written;
    // Images are kept just for the sheets, as each one takes 480 * 392 * 4 = 752640 bytes.
    if (!o.sheets.empty()) pictures[c->id] = img;
  }
  // A run limited by --only does not prune. The test is against the database rather than this
  // run's output, so a card that failed to draw keeps its old picture.
  if (o.only.empty()) {
    // Pictures of cards that are no longer in the data go.
    for (const std::string& name : Files::list(o.out)) {
      const std::string ext = std::string(".") + CardPicture::EXT;
      // The length test drops a bare ".webp" and keeps the subtraction from wrapping. For
      // "12.webp" the last 5 characters match and the id is "12".
      if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
        continue;
      if (!db->get_card(name.substr(0, name.size() - ext.size())))
        Files::remove(Files::join(o.out, name));
    }
  }
  if (!o.sheets.empty()) write_sheets(o.sheets, cards, pictures);
  std::printf("artgen: %d picture(s), %.1f MB, %d failed\n", written, bytes / 1e6, failed);
  CardDB::install(nullptr);
  return failed == 0 ? 0 : 1;
}
