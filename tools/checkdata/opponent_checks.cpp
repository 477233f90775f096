/*
 * Loads the rivals list and walks it in file order, gathering every problem as a line of text
 * instead of stopping at the first. The walk carries state from one entry to the next (ids seen,
 * styles seen, last skill, last win reward), so the order of entries matters and the style
 * coverage can only be judged after the loop. Checks on a single record go to RivalFields, which
 * appends to the same list. The first entry also has its deck rebuilt as the tutorial's copy and
 * validated again.
 */
#include "tools/checkdata/opponent_checks.h"

#include <set>

#include "cards/card_db.h"
#include "cards/rivals_file.h"
#include "cards/deck_data.h"
#include "duel/ai/duel_ai.h"
#include "tools/checkdata/rival_fields.h"

using Problems = std::vector<std::string>;

namespace {

// The rivals named in the picture list, each with a duel track of its own.
constexpr const char* NAMED[][2] = {{"kael", "Kael"}, {"sera", "Sera"}, {"nefer", "Nefer"}};

// The tutorial's copy of a main deck: monsters keep their counts and every other copy
// becomes one more copy of a monster, taking the monsters in turn.
Record tutorial_main(const CardDB& db, const Record& main) {
  // The ids keep the order in which items() yields the monsters, which is also the order of the
  // turns below. Monsters A:2 and B:1 with a spell S:3 give three spare copies that go to A, B and
  // A, so the result is A:4, B:2 and the total stays 6.
  std::vector<std::string> ids;
  int others = 0;
  Record out = Record::object();
  for (const auto& [id, n] : main.items()) {
    const int copies = n.is_number_integer() ? static_cast<int>(n.get<int64_t>()) : 0;
    const CardData* c = db.get_card(id);
    if (c && c->is_monster()) {
      ids.push_back(id);
      out[id] = copies;
    } else {
      // An id the database lacks also lands here, and a negative count adds nothing, so it cannot
      // cancel the copies of another card.
      others += std::max(0, copies);
    }
  }
  // Without the test for empty ids, a deck with no monsters would divide by zero in the modulo; it
  // yields an empty record instead.
  for (int i = 0; i < others && !ids.empty(); ++i) {
    Record& n = out[ids[static_cast<size_t>(i) % ids.size()]];
    n = n.get<int64_t>() + 1;
  }
  return out;
}

class OpponentWalk {
 public:
  explicit OpponentWalk(const CardDB& db) : _db(db) {}
  Problems run();

 private:
  void add(const std::string& where, const std::string& what) {
    _out.push_back(where + ": " + what);
  }
  void entry(const Record& r, size_t i);
  void first_deck(const Record& r, const std::string& where);

  const CardDB& _db;
  Problems _out;
  std::set<std::string> _ids;
  std::set<std::string> _styles;
  double _last_skill = 0.0;
  int64_t _last_win = 0;
};

Problems OpponentWalk::run() {
  const RivalsFile::Result doc = RivalsFile::load(_db);
  const std::string file = RivalsFile::PATH;
  // These early returns stand alone because there is no list to walk; the ok() test after this one
  // then covers a readable file without a usable list.
  if (doc.missing() || doc.state == RivalsFile::State::NOT_JSON)
    return {file + ": falta o no es JSON válido"};
  if (!doc.ok()) return {file + ": falta la lista \"opponents\""};
  const Record* list = &doc.rivals;
  if (list->size() < OpponentChecks::MIN_RIVALS)
    add(file, "solo " + std::to_string(list->size()) + " rival(es), se esperan al menos " +
                  std::to_string(OpponentChecks::MIN_RIVALS));
  for (size_t i = 0; i < list->size(); ++i) entry((*list)[i], i);
  // Must follow the loop, since entry() fills _styles. Unknown styles are in the set too, but only
  // the keys of STYLE_NAMES are looked up.
  for (const auto& [key, _] : DuelAI::STYLE_NAMES)
    if (!_styles.count(std::string(key)))
      add(file, "ningún rival juega con el estilo '" + std::string(key) + "'");
  for (const auto& named : NAMED) {
    bool found = false;
    // Entries that are not objects were reported by entry() and are skipped. The loop does not
    // stop at a match, so each entry with this id has its name and music compared.
    for (const Record& r : *list)
      if (r.is_object() && get_str(r, "id") == named[0]) {
        found = true;
        if (get_str(r, "name") != named[1])
          add(file, std::string("'") + named[0] + "' no se llama " + named[1]);
        if (get_str(r, "music") != std::string("duel_") + named[0])
          add(file, std::string("'") + named[0] + "' no usa su música duel_" + named[0]);
      }
    if (!found) add(file, std::string("falta el rival '") + named[0] + "'");
  }
  // A member is copied on return unless moved. The move gives up the list, so run() serves one
  // call per walker.
  return std::move(_out);
}

void OpponentWalk::entry(const Record& r, size_t i) {
  std::string where = "rival " + std::to_string(i);
  if (!r.is_object()) return add(where, "no es un objeto");
  const std::string id = get_str(r, "id");
  // The order of the tests matters: a malformed id is reported as such and never enters _ids, so
  // it cannot also count as a duplicate.
  if (id.empty() ||
      id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
    add(where, "\"id\" vacío o con caracteres fuera de a-z, 0-9 y _");
  else if (!_ids.insert(id).second)
    add(where, "id repetido '" + id + "'");
  // Extended only after the id checks: those problems show the bare index, later ones read like
  // "rival 0 (kael)".
  if (!id.empty()) where += " (" + id + ")";
  if (get_str(r, "name").empty()) add(where, "sin \"name\"");
  RivalFields::local_text(r, "title", where, _out);
  RivalFields::local_text(r, "desc", where, _out);
  if (!RivalFields::is_color(find_key(r, "color"))) add(where, "\"color\" no es #rrggbb");
  const std::string style = get_str(r, "style");
  bool known = false;
  for (const auto& [key, _] : DuelAI::STYLE_NAMES) known = known || key == style;
  if (!known) add(where, "estilo desconocido '" + style + "'");
  _styles.insert(style);
  const Record* skill = find_key(r, "skill");
  // A missing or out-of-range skill leaves _last_skill alone, so the next rival is compared with
  // the last valid one.
  if (!skill || !skill->is_number() ||
      !(skill->get<double>() >= 0.0 && skill->get<double>() <= 1.0)) {
    add(where, "\"skill\" fuera de 0..1");
  } else {
    const double s = skill->get<double>();
    if (i == 0 && s >= OpponentChecks::GENTLE_SKILL)
      add(where, "el primer rival no es suave (skill < 0.2)");
    if (s < _last_skill) add(where, "\"skill\" más baja que la del rival anterior");
    // Stored even after a drop, so each fall is reported once: 0.1, 0.5, 0.3, 0.4 gives one
    // problem, at 0.3.
    _last_skill = s;
  }
  // Optional: a rival without "lp" passes, and only a present value is tested.
  if (const Record* lp = find_key(r, "lp");
      lp && (!lp->is_number_integer() || lp->get<int64_t>() < 1))
    add(where, "\"lp\" no es un entero mayor que 0");
  RivalFields::sleeve(r, where, _out);
  const std::string music = get_str(r, "music", "duel");
  if (!RivalFields::music_exists(_db, music))
    add(where, "falta la música '" + music + "' en audio/");
  for (const char* key : {"reward_win", "reward_lose"}) {
    const Record* v = find_key(r, key);
    if (!v || !v->is_number_integer() || v->get<int64_t>() < 0)
      add(where, std::string("\"") + key + "\" no es un entero de 0 o más");
  }
  // A missing reward reads as 0 here, so after a rival with a positive one it is reported both
  // above and as a decrease.
  const int64_t win = get_int(r, "reward_win", 0, 0, INT64_MAX);
  if (win < _last_win) add(where, "\"reward_win\" menor que la del rival anterior");
  _last_win = win;
  if (get_bool(r, "disabled", false)) add(where, "un rival empaquetado no puede estar desactivado");
  RivalFields::deck(_db, r, where, _out);
  if (i == 0) first_deck(r, where);
}

void OpponentWalk::first_deck(const Record& r, const std::string& where) {
  const Record* main = find_key(r, "main");
  // RivalFields::deck has already reported a bad "main".
  if (!main || !main->is_object()) return;
  int total = 0;
  for (const auto& [id, n] : main->items())
    total += n.is_number_integer() ? static_cast<int>(n.get<int64_t>()) : 0;
  const int monsters = RivalFields::monsters(_db, *main);
  // The share itself is enough: of 40 cards, 30 monsters pass and 29 do not.
  if (monsters < total * OpponentChecks::FIRST_MONSTER_SHARE)
    add(where, "el primer mazo tiene pocos monstruos (" + std::to_string(monsters) + " de " +
                   std::to_string(total) + ")");
  // The copy holds more copies of its monsters than the real deck does, so it is validated
  // separately, and the prefix tells its problems from those of the real deck.
  const DeckData copy = DeckData::from_counts("tutorial", tutorial_main(_db, *main));
  for (const std::string& p : copy.validate_with(_db)) add(where, "copia del tutorial: " + p);
}

}  // namespace

Problems OpponentChecks::opponents(const CardDB& db) {
  return OpponentWalk(db).run();
}
