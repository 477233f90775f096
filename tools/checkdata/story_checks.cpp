#include "tools/checkdata/story_checks.h"

#include <set>

#include "cards/card_db.h"
#include "cards/deck_data.h"
#include "engine/base/files.h"
#include "modes/story.h"
#include "render/catalog/cosmetics.h"

using Problems = std::vector<std::string>;

namespace {

// Optional dialogue lists of a chapter and of a node ("pre" is required, checked apart);
// every line of any list needs its Spanish text.
constexpr const char* CHAPTER_DIALOGUES[] = {"intro", "outro"};
constexpr const char* NODE_DIALOGUES[] = {"win", "lose"};
// A music key names audio/music_<key> with one of the extensions the game's audio plays.
constexpr const char* MUSIC_EXTENSIONS[] = {".ogg", ".wav"};

// Walks the raw file rather than Story's cached lists: those skip what is not an object
// and cap the lengths, which would hide exactly the faults looked for here.
class StoryWalk {
 public:
  explicit StoryWalk(const CardDB& db) : _db(db) {}

  Problems run();

 private:
  void add(const std::string& where, const std::string& what) {
    _out.push_back(where + ": " + what);
  }
  void dialogue(const Record& owner, const char* key, const std::string& where, bool required);
  void chapter(const Record& c, size_t ci);
  void node(const Record& n, size_t ci, size_t ni, bool last);
  void rival(const Record& r, const std::string& where);
  void decks(const Record& n, const std::string& where);
  void rewards(const Record& n, const std::string& where);
  bool music_exists(const std::string& key) const;

  const CardDB& _db;
  Problems _out;
  std::set<std::string> _ids;
  size_t _objects = 0;
};

Problems StoryWalk::run() {
  const std::optional<Record> doc = _db.read_json(Story::PATH);
  if (!doc) return {std::string(Story::PATH) + ": falta o no es JSON válido"};
  if (!doc->is_object()) return {std::string(Story::PATH) + ": no es un objeto"};
  const Record* chapters = find_key(*doc, "chapters");
  if (!chapters || !chapters->is_array() || chapters->empty())
    return {std::string(Story::PATH) + ": falta la lista \"chapters\" o está vacía"};
  dialogue(*doc, "prologue", "prólogo", false);
  for (size_t ci = 0; ci < chapters->size(); ++ci) chapter((*chapters)[ci], ci);
  // What the game reads must be what was checked: the same nodes, in the same number.
  Story::reset();
  if (Story::nodes().size() != _objects)
    add(Story::PATH, "el juego lee " + std::to_string(Story::nodes().size()) + " nodo(s) de " +
                         std::to_string(_objects));
  Story::reset();
  return std::move(_out);
}

void StoryWalk::dialogue(const Record& owner, const char* key, const std::string& where,
                         bool required) {
  const Record* lines = find_key(owner, key);
  if (!lines || lines->is_null()) {
    if (required) add(where, std::string("falta el diálogo \"") + key + "\"");
    return;
  }
  if (!lines->is_array()) return add(where, std::string("\"") + key + "\" no es una lista");
  if (required && lines->empty()) add(where, std::string("el diálogo \"") + key + "\" está vacío");
  for (size_t i = 0; i < lines->size(); ++i)
    if (get_str((*lines)[i], "es").empty())
      add(where, std::string("\"") + key + "\" línea " + std::to_string(i) + " sin texto \"es\"");
}

void StoryWalk::chapter(const Record& c, size_t ci) {
  const std::string where = "capítulo " + std::to_string(ci);
  if (!c.is_object()) return add(where, "no es un objeto");
  for (const char* key : CHAPTER_DIALOGUES) dialogue(c, key, where, false);
  const Record* nodes = find_key(c, "nodes");
  if (!nodes || !nodes->is_array() || nodes->empty())
    return add(where, "falta la lista \"nodes\" o está vacía");
  for (size_t ni = 0; ni < nodes->size(); ++ni) node((*nodes)[ni], ci, ni, ni + 1 == nodes->size());
}

void StoryWalk::node(const Record& n, size_t ci, size_t ni, bool last) {
  std::string where = "capítulo " + std::to_string(ci) + " nodo " + std::to_string(ni);
  if (!n.is_object()) return add(where, "no es un objeto");
  ++_objects;
  const std::string id = get_str(n, "id");
  if (id.empty())
    add(where, "sin \"id\"");
  else if (!_ids.insert(id).second)
    add(where, "id repetido '" + id + "'");
  if (!id.empty()) where += " (" + id + ")";
  if (get_int(n, "chapter", -1, -1, INT32_MAX) != static_cast<int64_t>(ci))
    add(where, "\"chapter\" no es " + std::to_string(ci));
  if (get_int(n, "index", -1, -1, INT32_MAX) != static_cast<int64_t>(ni))
    add(where, "\"index\" no es " + std::to_string(ni));
  if (get_bool(n, "boss", false) != last)
    add(where,
        last ? "el último nodo del capítulo no es jefe" : "solo el último nodo puede ser jefe");
  const Record* r = find_key(n, "rival");
  if (!r || !r->is_object())
    add(where, "falta el objeto \"rival\"");
  else
    rival(*r, where);
  decks(n, where);
  rewards(n, where);
  dialogue(n, "pre", where, true);
  for (const char* key : NODE_DIALOGUES) dialogue(n, key, where, false);
}

void StoryWalk::rival(const Record& r, const std::string& where) {
  if (get_str(r, "name").empty()) add(where, "el rival no tiene nombre");
  const Record* skill = find_key(r, "skill");
  if (!skill || !skill->is_number() ||
      !(skill->get<double>() >= 0.0 && skill->get<double>() <= 1.0))
    add(where, "\"skill\" del rival fuera de 0..1");
  const Record* lp = find_key(r, "lp");
  if (!lp || !lp->is_number_integer() || lp->get<int64_t>() <= 0)
    add(where, "\"lp\" del rival no es mayor que 0");
  const std::string sleeve = get_str(r, "sleeve");
  if (!Cosmetics::exists("sleeve", sleeve)) add(where, "funda desconocida '" + sleeve + "'");
  const std::string music = get_str(r, "music");
  if (!music_exists(music)) add(where, "falta la música '" + music + "' en audio/");
}

bool StoryWalk::music_exists(const std::string& key) const {
  if (key.empty() || key.find('/') != std::string::npos || key.find("..") != std::string::npos)
    return false;
  for (const char* ext : MUSIC_EXTENSIONS)
    if (Files::exists(Files::join(_db.resource_root(), "audio/music_" + key + ext))) return true;
  return false;
}

void StoryWalk::decks(const Record& n, const std::string& where) {
  const Record* main = find_key(n, "main");
  const Record* extra = find_key(n, "extra");
  if (!main || !main->is_object()) return add(where, "\"main\" no es un objeto de copias");
  if (extra && !extra->is_object()) return add(where, "\"extra\" no es un objeto de copias");
  const DeckData deck =
      DeckData::from_counts("story", *main, extra ? *extra : CardCounts::object());
  for (const std::string& p : deck.validate_with(_db)) add(where, "mazo: " + p);
}

void StoryWalk::rewards(const Record& n, const std::string& where) {
  if (const Record* card = find_key(n, "reward_card"); card && !card->is_null()) {
    const std::string id = card->is_string() ? card->get<std::string>() : dump_record(*card);
    if (!card->is_string() || !_db.has_card(id)) add(where, "\"reward_card\" desconocida " + id);
  }
  const Record* cosmetics = find_key(n, "cosmetics");
  if (!cosmetics || cosmetics->is_null()) return;
  if (!cosmetics->is_array()) return add(where, "\"cosmetics\" no es una lista");
  for (const Record& c : *cosmetics) {
    std::string kind, id;
    const std::string text = c.is_string() ? c.get<std::string>() : dump_record(c);
    if (!c.is_string() || !Cosmetics::parse_id(text, kind, id))
      add(where, "cosmético desconocido " + text);
  }
}

}  // namespace

Problems StoryChecks::story(const CardDB& db) {
  return StoryWalk(db).run();
}
