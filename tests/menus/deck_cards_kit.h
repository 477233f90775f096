#pragma once
// The deck screens' small card file: every category, limits 0, 1, 2 and 3, a fusion, a ritual
// monster and twenty plain monsters (enough for a legal 40-card deck), ids 900000xx, plus a
// helper that writes a card picture into the user's art folder.
#include <QImage>
#include <cstdio>
#include <string>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/media/art_store.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/record.h"

namespace deck_kit {

inline Record card(const std::string& id, const std::string& name, const std::string& kind,
                   const std::string& frame, int level, int limit, const std::string& rarity,
                   const std::string& type = "normal") {
  Record r = {{"id", id},         {"name", name},  {"kind", kind}, {"text", "Texto de " + name},
              {"rarity", rarity}, {"limit", limit}};
  if (kind == "monster") {
    r["frame"] = frame;
    r["attribute"] = "fire";
    r["race"] = "dragon";
    r["level"] = level;
    r["atk"] = level * 300;
    r["def"] = level * 200;
  } else {
    r["type"] = type;
  }
  return r;
}

/// The id of plain monster i (0..19) of the fixture.
inline std::string soldier(int i) {
  char id[16];
  std::snprintf(id, sizeof id, "900001%02d", i % 20);
  return id;
}

/// The fixture's cards: ids 900000xx.
inline Record cards() {
  Record list = Record::array();
  list.push_back(card("90000001", "Brasa Menor", "monster", "normal", 4, 3, "common"));
  list.push_back(card("90000002", "Gigante Gris", "monster", "normal", 7, 3, "rare"));
  list.push_back(card("90000003", "Eco Veloz", "monster", "effect", 4, 1, "super"));
  list.push_back(card("90000004", "Sombra Vetada", "monster", "effect", 3, 0, "common"));
  list.push_back(card("90000005", "Guardián del Rito", "monster", "ritual", 6, 3, "ultra"));
  Record fusion = card("90000006", "Quimera Doble", "monster", "fusion", 7, 3, "secret");
  fusion["materials"] = {"90000001", "90000002"};
  list.push_back(fusion);
  list.push_back(card("90000007", "Chispa Arcana", "spell", "", 0, 3, "common", "normal"));
  list.push_back(card("90000008", "Lanza Ligada", "spell", "", 0, 2, "rare", "equip"));
  list.push_back(card("90000009", "Red Oculta", "trap", "", 0, 3, "common", "normal"));
  list.push_back(card("90000010", "Negación", "trap", "", 0, 3, "gold", "counter"));
  for (int i = 0; i < 20; ++i) {
    char id[16];
    std::snprintf(id, sizeof id, "900001%02d", i);
    list.push_back(card(id, "Soldado " + std::string(1, static_cast<char>('A' + i)), "monster",
                        "normal", 1 + i % 4, 3, "common"));
  }
  return Record{{"cards", list}};
}

}  // namespace deck_kit

namespace deck_kit {

/// A database over the fixture's cards, written into folder, installed as the process
/// database. Card files carry no copy limit (every card reads 3), so the fixture sets the
/// limits of its restricted cards on the live definitions.
inline std::shared_ptr<CardDB> load(const std::string& folder) {
  const std::string path = Files::join(folder, "deck_cards.json");
  const Record all = cards();
  if (!AtomicFile::write(path, dump_record(all)).empty()) return nullptr;
  auto db = std::make_shared<CardDB>("", folder);
  db->set_custom_enabled(false);
  db->load_all(path);
  for (const auto& c : all["cards"])
    if (const CardData* live = db->get_card(c["id"].get<std::string>()))
      const_cast<CardData*>(live)->limit = c["limit"].get<int>();
  CardDB::install(db);
  return db;
}

/// Writes a picture for a card into the user's art folder: the top square in top, the rest
/// in rest (a wide picture is split into a middle square in top and its sides in rest).
inline bool picture(const std::string& id, QSize size, QColor top, QColor rest = Qt::darkGray) {
  QImage img(size, QImage::Format_RGBA8888);
  img.fill(rest);
  const int side = std::min(size.width(), size.height());
  const int x0 = (size.width() - side) / 2;
  for (int y = 0; y < side; ++y)
    for (int x = x0; x < x0 + side; ++x) img.setPixelColor(x, y, top);
  Files::make_dirs(ArtStore::dir());
  const bool ok = img.save(QString::fromStdString(Files::join(ArtStore::dir(), id + ".png")));
  ArtStore::invalidate();
  return ok;
}

}  // namespace deck_kit
