/*
 * Reads the story file as raw JSON and gathers readable problems in file order, so one run reports
 * many faults at once. A single walker goes from chapters to nodes and from each node to its
 * rival, decks, rewards and dialogues, and all of them append to one shared list. Ids, the node
 * count, the last skill and LP and the mirror count carry over from chapter to chapter, so nodes
 * have to be visited in story order. The checks on the story as a whole use those totals and
 * therefore come after the loop. A walker serves one run, since its counters are never cleared.
 */
#include "tools/checkdata/story_checks.h"

#include <set>

#include "cards/card_db.h"
#include "modes/story.h"
#include "catalog/cosmetics.h"
#include "tools/checkdata/rival_fields.h"
#ifdef ORVANDE_CHECKDATA_GOALS
#include "core/achievements.h"
#endif

using Problems = std::vector<std::string>;

namespace {

// Optional dialogue lists of a chapter; every node needs its three. Every line of any list
// has its text in both languages.
constexpr const char* CHAPTER_DIALOGUES[] = {"intro", "outro"};
constexpr const char* NODE_DIALOGUES[] = {"pre", "win", "lose"};
// These are the keys looked up in every dialogue line, so a language added here becomes required
// in all of them.
constexpr const char* LANGUAGES[] = {"es", "en"};
// The achievements whose goals count story nodes: the first chapter's, and the whole story's.
constexpr const char* FIRST_CHAPTER_GOAL = "story_1";
constexpr const char* WHOLE_STORY_GOAL = "story_5";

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
  // With required false, a missing, null or empty list is accepted; with true, each of these is a
  // problem.
  void dialogue(const Record& owner, const char* key, const std::string& where, bool required);
  void chapter(const Record& c, size_t ci);
  void node(const Record& n, size_t ci, size_t ni, bool last);
  void rival(const Record& r, const std::string& where);
  void decks(const Record& n, const std::string& where);
  void rewards(const Record& n, const std::string& where, bool boss);
  void goals(const Record& chapters);

  // Held by reference: the database must outlive the walker, which StoryChecks::story ensures by
  // using it within one expression.
  const CardDB& _db;
  Problems _out;
  // Ids seen in any chapter so far: an id has to be unique across the whole story, not just inside
  // its chapter.
  std::set<std::string> _ids;
  // Counts the nodes that are JSON objects, over all chapters; the whole-story goal and the game's
  // own node list are compared with it.
  size_t _objects = 0;
  // Rivals grow along the unlock order: neither skill nor LP falls from one node to the next.
  double _last_skill = 0.0;
  // Only valid values move these two marks. With skills 0.4, 1.5, 0.3 the second is reported as
  // out of range and the third as a fall from 0.4.
  int64_t _last_lp = 0;
  int _mirrors = 0;
};

Problems StoryWalk::run() {
  const std::optional<Record> doc = _db.read_json(Story::PATH);
  // The early returns build their own one-entry list, because without a usable chapter list no
  // later check has anything to work on.
  if (!doc) return {std::string(Story::PATH) + ": falta o no es JSON válido"};
  if (!doc->is_object()) return {std::string(Story::PATH) + ": no es un objeto"};
  const Record* chapters = find_key(*doc, "chapters");
  // Refusing an empty list here is also what lets goals() index chapters[0].
  if (!chapters || !chapters->is_array() || chapters->empty())
    return {std::string(Story::PATH) + ": falta la lista \"chapters\" o está vacía"};
  dialogue(*doc, "prologue", "prólogo", false);
  for (size_t ci = 0; ci < chapters->size(); ++ci) chapter((*chapters)[ci], ci);
  // One mirror rival anywhere in the story is enough, so this can only be judged once every
  // chapter has been walked.
  if (_mirrors == 0) add(Story::PATH, "ningún rival juega con el mazo del jugador (\"mirror\")");
  goals(*chapters);
  // What the game reads must be what was checked: the same nodes, in the same number.
  Story::reset();
  // A node that is not an object is left out of _objects and has its own message, so it does not
  // add to the expected number here.
  if (Story::nodes().size() != _objects)
    add(Story::PATH, "el juego lee " + std::to_string(Story::nodes().size()) + " nodo(s) de " +
                         std::to_string(_objects));
  Story::reset();
  // _out is a member, so a plain return would copy it; the move hands the list over and ends the
  // walker's use.
  return std::move(_out);
}

void StoryWalk::dialogue(const Record& owner, const char* key, const std::string& where,
                         bool required) {
  const Record* lines = find_key(owner, key);
  // A null list counts as absent, so an optional dialogue may be written either way.
  if (!lines || lines->is_null()) {
    if (required) add(where, std::string("falta el diálogo \"") + key + "\"");
    return;
  }
  if (!lines->is_array()) return add(where, std::string("\"") + key + "\" no es una lista");
  if (required && lines->empty()) add(where, std::string("el diálogo \"") + key + "\" está vacío");
  for (size_t i = 0; i < lines->size(); ++i)
    for (const char* lang : LANGUAGES)
      if (get_str((*lines)[i], lang).empty())
        add(where, std::string("\"") + key + "\" línea " + std::to_string(i) + " sin texto \"" +
                       lang + "\"");
}

// Compares the node totals with the achievement goals in builds that have the achievements table;
// elsewhere it does nothing. It needs the final _objects, so it runs after all chapters.
void StoryWalk::goals(const Record& chapters) {
#ifdef ORVANDE_CHECKDATA_GOALS
  // The first chapter may itself be a non-object, already reported by chapter(); it then counts as
  // 0 nodes instead of being searched for a list.
  const size_t first = chapters[0].is_object() ? get_arr(chapters[0], "nodes", 100000).size() : 0;
  const struct {
    const char* id;
    size_t nodes;
  } goals[] = {{FIRST_CHAPTER_GOAL, first}, {WHOLE_STORY_GOAL, _objects}};
  for (const auto& g : goals) {
    // No node count is negative, so a goal read as -1 is reported as a mismatch.
    const int64_t goal = get_int(Achievements::find(g.id), "goal", -1, -1, INT64_MAX);
    if (goal != static_cast<int64_t>(g.nodes))
      add(Story::PATH, std::string("el logro \"") + g.id + "\" pide " + std::to_string(goal) +
                           " nodo(s) y la historia tiene " + std::to_string(g.nodes));
  }
#else
  (void)chapters;
#endif
}

// Checks one chapter and then its nodes. A chapter that is not an object is reported and skipped,
// but it still uses up its index, so the chapters after it keep their own numbers.
void StoryWalk::chapter(const Record& c, size_t ci) {
  const std::string where = "capítulo " + std::to_string(ci);
  if (!c.is_object()) return add(where, "no es un objeto");
  RivalFields::local_text(c, "title", where, _out);
  RivalFields::local_text(c, "place", where, _out);
  for (const char* key : CHAPTER_DIALOGUES) dialogue(c, key, where, false);
  const Record* nodes = find_key(c, "nodes");
  if (!nodes || !nodes->is_array() || nodes->empty())
    return add(where, "falta la lista \"nodes\" o está vacía");
  // Whether a node is the last comes from its place in the list: with 3 nodes, ni = 2 gives 2 + 1
  // == 3. A chapter with a single node therefore needs that node to be the boss.
  for (size_t ni = 0; ni < nodes->size(); ++ni) node((*nodes)[ni], ci, ni, ni + 1 == nodes->size());
}

// Apart from a non-object node, no fault ends these checks early: a node without an id or a rival
// still has its decks, rewards and dialogues examined.
void StoryWalk::node(const Record& n, size_t ci, size_t ni, bool last) {
  std::string where = "capítulo " + std::to_string(ci) + " nodo " + std::to_string(ni);
  if (!n.is_object()) return add(where, "no es un objeto");
  ++_objects;
  const std::string id = get_str(n, "id");
  if (id.empty())
    add(where, "sin \"id\"");
  else if (!_ids.insert(id).second)
    add(where, "id repetido '" + id + "'");
  // Added only after the id checks, so the messages about a missing or repeated id give the
  // position, and the later ones give the position and the id.
  if (!id.empty()) where += " (" + id + ")";
  // The stored numbers must repeat the node's real place, counted from 0. The fallback -1 matches
  // no place, so a missing number is not mistaken for 0.
  if (get_int(n, "chapter", -1, -1, INT32_MAX) != static_cast<int64_t>(ci))
    add(where, "\"chapter\" no es " + std::to_string(ci));
  if (get_int(n, "index", -1, -1, INT32_MAX) != static_cast<int64_t>(ni))
    add(where, "\"index\" no es " + std::to_string(ni));
  // One comparison covers both faults: a last node without the mark, and a mark on an earlier
  // node.
  if (get_bool(n, "boss", false) != last)
    add(where,
        last ? "el último nodo del capítulo no es jefe" : "solo el último nodo puede ser jefe");
  const Record* r = find_key(n, "rival");
  if (!r || !r->is_object())
    add(where, "falta el objeto \"rival\"");
  else
    rival(*r, where);
  decks(n, where);
  // Passes the node's position, not its "boss" field, so a last node that lacks the mark still has
  // to give the boss rewards.
  rewards(n, where, last);
  for (const char* key : NODE_DIALOGUES) dialogue(n, key, where, true);
}

// Checks one rival on its own and against the rivals before it, through _last_skill and _last_lp.
// It relies on being called in unlock order.
void StoryWalk::rival(const Record& r, const std::string& where) {
  if (get_str(r, "name").empty()) add(where, "el rival no tiene nombre");
  RivalFields::local_text(r, "title", where + " rival", _out);
  if (!RivalFields::is_color(find_key(r, "color"))) add(where, "\"color\" del rival no es #rrggbb");
  const Record* skill = find_key(r, "skill");
  if (!skill || !skill->is_number() ||
      !(skill->get<double>() >= 0.0 && skill->get<double>() <= 1.0)) {
    add(where, "\"skill\" del rival fuera de 0..1");
  } else {
    // Equal skills pass. After a fall the lower value becomes the new mark, so 0.5, 0.3, 0.4 gives
    // one problem and not two.
    if (skill->get<double>() < _last_skill)
      add(where, "\"skill\" del rival baja respecto al nodo anterior");
    _last_skill = skill->get<double>();
  }
  const Record* lp = find_key(r, "lp");
  // The type is tested before the value is read; LP has to be an integer and at least 1.
  if (!lp || !lp->is_number_integer() || lp->get<int64_t>() <= 0) {
    add(where, "\"lp\" del rival no es mayor que 0");
  } else {
    if (lp->get<int64_t>() < _last_lp)
      add(where, "\"lp\" del rival baja respecto al nodo anterior");
    _last_lp = lp->get<int64_t>();
  }
  if (get_bool(r, "mirror", false)) ++_mirrors;
  const std::string sleeve = get_str(r, "sleeve");
  if (!Cosmetics::exists("sleeve", sleeve)) add(where, "funda desconocida '" + sleeve + "'");
  const std::string music = get_str(r, "music");
  if (!RivalFields::music_exists(_db, music))
    add(where, "falta la música '" + music + "' en audio/");
}

void StoryWalk::decks(const Record& n, const std::string& where) {
  RivalFields::deck(_db, n, where, _out);
}

// Every chapter boss gives a packaged card and at least one catalogue cosmetic.
void StoryWalk::rewards(const Record& n, const std::string& where, bool boss) {
  const Record* card = find_key(n, "reward_card");
  if (card && !card->is_null()) {
    // A value that is not a string is dumped as JSON so the message can show it. That dump never
    // reaches has_card, because the type test comes first.
    const std::string id = card->is_string() ? card->get<std::string>() : dump_record(*card);
    if (!card->is_string() || !_db.has_card(id)) add(where, "\"reward_card\" desconocida " + id);
  } else if (boss) {
    add(where, "el jefe no da \"reward_card\"");
  }
  const Record* cosmetics = find_key(n, "cosmetics");
  // A node that is not a boss may leave cosmetics out or give an empty list, but whatever any node
  // does list is checked below.
  if (!cosmetics || cosmetics->is_null()) {
    if (boss) add(where, "el jefe no da \"cosmetics\"");
    return;
  }
  if (!cosmetics->is_array()) return add(where, "\"cosmetics\" no es una lista");
  if (boss && cosmetics->empty()) add(where, "el jefe no da \"cosmetics\"");
  for (const Record& c : *cosmetics) {
    std::string kind, id;
    const std::string text = c.is_string() ? c.get<std::string>() : dump_record(c);
    // The order matters: parse_id fills kind and id, which exists() then looks up, and neither
    // runs for an entry that is not a string.
    if (!c.is_string() || !Cosmetics::parse_id(text, kind, id) || !Cosmetics::exists(kind, id))
      add(where, "cosmético desconocido " + text);
  }
}

}  // namespace

Problems StoryChecks::story(const CardDB& db) {
  return StoryWalk(db).run();
}
