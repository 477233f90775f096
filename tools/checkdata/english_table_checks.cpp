/*
 * Compares the Spanish key and English value of each table entry against numbered rules and
 * returns one text for each breach. english_table is the entry point: it runs check_entries over
 * the table, then check_generated over the entries written from the card data, and joins the two
 * lists. check_entries hands each entry to check_one, where small helpers reduce both texts to a
 * comparable form, such as their placeholders or closing mark. The helpers work on UTF-8 bytes, so
 * accented letters and symbols are searched for as strings, not as single characters.
 */
#include "tools/checkdata/english_table_checks.h"

#include <algorithm>
#include <set>

#include "cards/card_db.h"
#include "engine/base/translation.h"
#include "tools/checkdata/english_card_texts.h"

namespace {

using Problems = std::vector<std::string>;

constexpr const char* SYMBOLS[] = {"·", "—", "→", "×", "►", "◄", "▶", "•", "…", "✓", "●", "✎"};
constexpr const char* HOT_TAGS[] = {"[H]", "[L]", "[P]", "[M]", "[E]"};
constexpr const char* SPANISH_MARKS[] = {"¡", "¿", "«", "»", "á", "é", "í", "ó", "ú",
                                         "ñ", "ü", "Á", "É", "Í", "Ó", "Ú", "Ñ", "Ü"};
// Needed beside the a-z and A-Z tests of all_capitals, which look at single bytes and so cannot
// recognise an accented letter.
constexpr const char* LOWER_ACCENTED[] = {"á", "é", "í", "ó", "ú", "ñ", "ü"};
constexpr const char* UPPER_ACCENTED[] = {"Á", "É", "Í", "Ó", "Ú", "Ñ", "Ü"};

// The game's vocabulary where it is mechanical: a key that is the term gives the English
// term; a term standing as a whole word in a key brings the English term into the value
// (compared without case). The rows whose word varies with context (a type name, a phase,
// "Sobre", "Historia", "Jefes") are `whole_only`: they apply only to a key that is the term.
struct Term {
  const char* es;
  const char* en;
  bool whole_only;
};
// Each row is tested on its own, so rows can overlap: the key "Mazo Inicial" must satisfy its own
// row and also the "Mazo" row, which "Starter Deck" does because it contains "Deck". A new row
// that is not whole_only binds each key that holds the term as a word.
constexpr Term VOCABULARY[] = {
    {"Mazo", "Deck", false},
    {"Mazo Inicial", "Starter Deck", false},
    {"Extra Deck", "Extra Deck", false},
    {"Cementerio", "Graveyard", false},
    {"Desterradas", "Banished", false},
    {"mano", "hand", false},
    {"cadena", "chain", false},
    {"Monstruo", "Monster", false},
    {"Mágica", "Spell", false},
    {"Trampa", "Trap", false},
    {"Ficha", "Token", false},
    {"Carta Mágica", "Spell Card", false},
    {"Carta de Trampa", "Trap Card", false},
    {"Efecto", "Effect", true},
    {"Fusión", "Fusion", false},
    {"Continua", "Continuous", true},
    {"Equipo", "Equip", true},
    {"Juego Rápido", "Quick-Play", false},
    {"de Campo", "Field", true},
    {"Contraefecto", "Counter", false},
    {"OSCURIDAD", "DARK", false},
    {"LUZ", "LIGHT", false},
    {"TIERRA", "EARTH", false},
    {"AGUA", "WATER", false},
    {"FUEGO", "FIRE", false},
    {"VIENTO", "WIND", false},
    {"Dragón", "Dragon", true},
    {"Lanzador de Conjuros", "Spellcaster", false},
    {"Guerrero", "Warrior", true},
    {"Bestia", "Beast", true},
    {"Bestia Alada", "Winged Beast", false},
    {"Demonio", "Fiend", true},
    {"Zombi", "Zombie", true},
    {"Máquina", "Machine", true},
    {"Acuático", "Aqua", true},
    {"Piro", "Pyro", true},
    {"Planta", "Plant", true},
    {"Roca", "Rock", true},
    {"Hada", "Fairy", true},
    {"Reptil", "Reptile", true},
    {"Insecto", "Insect", true},
    {"Trueno", "Thunder", true},
    {"Dinosaurio", "Dinosaur", true},
    {"Pez", "Fish", true},
    {"Serpiente Marina", "Sea Serpent", false},
    {"Bestia Guerrero", "Beast-Warrior", false},
    {"Común", "Common", true},
    {"Rara", "Rare", true},
    {"Súper Rara", "Super Rare", false},
    {"Ultra Rara", "Ultra Rare", false},
    {"Secreta", "Secret Rare", true},
    {"Dorada", "Gold Rare", true},
    {"Estelar Rara", "Stellar Rare", false},
    {"FASE DE ROBO", "DRAW PHASE", false},
    {"FASE DE MANTENIMIENTO", "STANDBY PHASE", false},
    {"FASE PRINCIPAL 1", "MAIN PHASE 1", false},
    {"FASE DE BATALLA", "BATTLE PHASE", false},
    {"FASE PRINCIPAL 2", "MAIN PHASE 2", false},
    {"FASE FINAL", "END PHASE", false},
    {"Robo", "Draw", true},
    {"Mantenimiento", "Standby", true},
    {"Principal 1", "Main 1", true},
    {"Batalla", "Battle", true},
    {"Principal 2", "Main 2", true},
    {"Final", "End", true},
    {"Invocar", "Summon", true},
    {"Colocar", "Set", true},
    {"Atacar", "Attack", true},
    {"Activar", "Activate", true},
    {"Invocación Normal", "Normal Summon", false},
    {"Invocación por Ritual", "Ritual Summon", false},
    {"Invocación por Fusión", "Fusion Summon", false},
    {"boca abajo", "face-down", false},
    {"boca arriba", "face-up", false},
    {"Posición de Ataque", "Attack Position", false},
    {"Posición de Defensa", "Defense Position", false},
    {"Contadores Mágicos", "Magic Counters", false},
    {"Nivel", "Level", false},
    {"ATK", "ATK", false},
    {"DEF", "DEF", false},
    {"Victoria", "Victory", false},
    {"Derrota", "Defeat", false},
    {"Empate", "Draw", false},
    {"Rango", "Rank", false},
    {"Sobre", "Pack", true},
    {"Funda", "Sleeve", false},
    {"Tapete", "Mat", false},
    {"Variante", "Variant", false},
    {"oponente", "opponent", false},
    {"Duelista", "Duelist", false},
    {"Historia", "Story", true},
    {"Supervivencia", "Survival", false},
    {"Liga", "League", false},
    {"Torneo", "Tournament", false},
    {"Reto diario", "Daily Challenge", false},
    {"Jefes", "Bosses", true},
    {"Expedición", "Expedition", false},
    {"Duelo libre", "Free duel", false},
    {"Tienda", "Shop", false},
    {"Colección", "Collection", false},
    {"Logros", "Achievements", false},
    {"BUZÓN", "MAILBOX", false},
    {"MERCADO", "MARKET", false},
    {"FIN DEL TURNO", "END TURN", false},
    {"A LA BATALLA", "TO BATTLE", false},
    {"RENDIRSE", "SURRENDER", false},
};
// Counts matches that do not overlap, so "%%%%" holds "%%" twice. The part must not be empty: the
// search would then stay at the same place and never end.
size_t count_of(std::string_view s, std::string_view part) {
  size_t n = 0;
  for (size_t at = s.find(part); at != std::string_view::npos; at = s.find(part, at + part.size()))
    ++n;
  return n;
}

// The placeholders in order; "?" marks one the formatter cannot fill.
std::vector<std::string> placeholders(std::string_view s) {
  std::vector<std::string> out;
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] != '%') continue;
    std::string_view r = s.substr(i + 1);
    // An escaped percent is stepped over as a pair, so the "s" in "%%s" is not taken for a
    // placeholder. check_one counts the "%%" pairs separately.
    if (r.starts_with("%")) {
      ++i;
    } else if (r.starts_with("s") || r.starts_with("d") || r.starts_with("i")) {
      out.emplace_back(s.substr(i, 2));
      ++i;
    } else if (r.starts_with("+d") || r.starts_with("+i")) {
      out.emplace_back(s.substr(i, 3));
      i += 2;
    } else if (r.size() >= 3 && r[0] == '0' && r[1] >= '1' && r[1] <= '9' &&
               (r[2] == 'd' || r[2] == 'i')) {
      out.emplace_back(s.substr(i, 4));
      i += 3;
    } else if (r.size() >= 3 && r[0] == '.' && r[1] >= '0' && r[1] <= '9' && r[2] == 'f') {
      out.emplace_back(s.substr(i, 4));
      i += 3;
    } else if (std::isalnum(static_cast<unsigned char>(r[0])) || r[0] == '+' || r[0] == '-' ||
               r[0] == '.') {
      out.emplace_back("?");
    }
  }
  return out;
}

// For a text of spaces alone the search gives npos, so the whole text is returned; trail does the
// same.
std::string lead(std::string_view s) {
  return std::string(s.substr(0, s.find_first_not_of(' ')));
}
std::string trail(std::string_view s) {
  size_t e = s.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string(s) : std::string(s.substr(e + 1));
}

// Lengths of the inner runs of two or more spaces, in order: "a  b   c" gives {2, 3}. Single
// spaces are left out because a translation may have another number of words, and the ends belong
// to lead and trail.
std::vector<size_t> space_runs(std::string_view s) {
  std::vector<size_t> out;
  size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  if (a == std::string_view::npos) return out;
  for (size_t i = a; i <= b;) {
    if (s[i] != ' ') {
      ++i;
      continue;
    }
    size_t j = i;
    while (j <= b && s[j] == ' ') ++j;
    if (j - i >= 2) out.push_back(j - i);
    i = j;
  }
  return out;
}

// Line breaks: the same count, and an empty line (or a break at an end) at the same place.
std::vector<bool> line_shape(std::string_view s) {
  std::vector<bool> out;
  size_t a = 0;
  while (true) {
    size_t e = s.find('\n', a);
    std::string_view piece =
        s.substr(a, e == std::string_view::npos ? std::string_view::npos : e - a);
    out.push_back(piece.find_first_not_of(' ') == std::string_view::npos);
    if (e == std::string_view::npos) break;
    a = e + 1;
  }
  return out;
}

// The text without placeholders and hot-key tags, for the capitals rule.
std::string letters_only(std::string_view s) {
  std::string t(s);
  // Without this the small letter in "%d PUNTOS" would make the text count as not all capitals.
  for (const char* p : {"%+d", "%+i", "%s", "%d", "%i", "%.1f", "%.2f", "%%", "{n}"})
    for (size_t at = t.find(p); at != std::string::npos; at = t.find(p))
      t.erase(at, std::string_view(p).size());
  for (size_t at = t.find('['); at != std::string::npos; at = t.find('[', at + 1)) {
    size_t e = t.find(']', at);
    // At most three bytes may stand between the brackets, so "[H]" and "[Esc]" go while a longer
    // bracketed word stays and is judged like the rest.
    if (e != std::string::npos && e - at <= 4) t.erase(at, e - at + 1);
  }
  return t;
}

// True needs at least one capital and no small letter, so "FASE 1" passes while "123" and an empty
// text do not.
bool all_capitals(std::string_view s) {
  std::string t = letters_only(s);
  bool letter = false;
  for (char c : t) {
    if (c >= 'a' && c <= 'z') return false;
    if (c >= 'A' && c <= 'Z') letter = true;
  }
  for (const char* l : LOWER_ACCENTED)
    if (t.find(l) != std::string::npos) return false;
  for (const char* u : UPPER_ACCENTED)
    if (t.find(u) != std::string::npos) letter = true;
  return letter;
}

// Bytes from 0x80 up are parts of multi-byte UTF-8 characters. Counting them as word characters
// keeps an accented letter from ending a word in the middle.
bool is_word_char(unsigned char c) {
  return std::isalnum(c) || c >= 0x80 || c == '_';
}

// Looks for the word with no word character on either side: "Monstruo" is found in "Un Monstruo."
// but not in "Monstruos". After a failed match the search moves on by one byte, so a later whole
// word is still found.
bool has_word(std::string_view text, std::string_view word) {
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    bool before = at == 0 || !is_word_char(static_cast<unsigned char>(text[at - 1]));
    size_t e = at + word.size();
    bool after = e >= text.size() || !is_word_char(static_cast<unsigned char>(text[e]));
    if (before && after) return true;
  }
  return false;
}

std::string lower(std::string_view s) {
  std::string out(s);
  // Works byte by byte, and in the default C locale only A to Z change; accented letters keep
  // their case. The cast to unsigned char is required because std::tolower is undefined for
  // negative values other than EOF.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The closing mark: the last character that is not a space, when it is punctuation.
std::string closing(std::string_view s) {
  size_t e = s.find_last_not_of(' ');
  if (e == std::string_view::npos) return "";
  // These marks take several bytes in UTF-8, so they are compared as strings before the
  // single-byte test below.
  for (const char* m : {"…", "»", "”"})
    if (s.substr(0, e + 1).ends_with(m)) return m;
  char c = s[e];
  return std::string(".:;!?,\"").find(c) != std::string::npos ? std::string(1, c) : "";
}

// A key that ends in the point of a Spanish abbreviation ("ATK máx."): English may drop it.
constexpr const char* ABBREVIATIONS[] = {"máx.", "mín.", "Niv.", "niv.", "aprox.", "pág.", "núm.",
                                         "etc.", "seg.", "min.", "máx",  "tot.",   "prom."};
bool abbreviation_point(std::string_view key) {
  for (const char* a : ABBREVIATIONS)
    if (key.ends_with(std::string(" ") + a) || key == a) return true;
  return false;
}

// Counts key names, with looser edges than has_word: a name may follow a space, "/" or "(", and
// only an ASCII letter after it spoils the match. "Esc" is thus not counted in "Escape". A word
// ending in "+" skips the second test, since "Ctrl+S" has a letter right after it.
size_t key_words(std::string_view s, std::string_view word) {
  size_t n = 0;
  for (size_t at = s.find(word); at != std::string_view::npos; at = s.find(word, at + 1)) {
    bool before = at == 0 || s[at - 1] == ' ' || s[at - 1] == '/' || s[at - 1] == '(';
    size_t e = at + word.size();
    bool after =
        word.ends_with("+") || e >= s.size() || !std::isalpha(static_cast<unsigned char>(s[e]));
    if (before && after) ++n;
  }
  return n;
}

// A term as a whole word: as written, and in lower case too for a one-word term that is not
// all capitals ("Mazo" stands for "mazo"; "TIERRA" does not stand for "tierra").
bool word_in(std::string_view key, std::string_view term) {
  if (has_word(key, term)) return true;
  bool one_word = term.find(' ') == std::string_view::npos;
  return one_word && !all_capitals(term) && has_word(lower(key), lower(term));
}

// Rules are tested one after another without stopping, so one entry can give several problems, and
// the same rule can appear more than once.
void check_one(const LangEn::Entry& e, Problems& out) {
  std::string key = "\"";
  key.append(e.es).append("\"");
  auto bad = [&](int rule, const std::string& what) {
    out.push_back("English table, rule " + std::to_string(rule) + " (" + what + "): " + key);
  };
  std::vector<std::string> pk = placeholders(e.es), pv = placeholders(e.en);
  // The lists must agree in order as well as content: "%s %d" against "%d %s" is a problem,
  // because arguments are filled by position.
  if (pk != pv || count_of(e.es, "%%") != count_of(e.en, "%%") ||
      count_of(e.es, "{n}") != count_of(e.en, "{n}"))
    bad(1, "placeholders");
  if (line_shape(e.es) != line_shape(e.en)) bad(2, "line breaks");
  if (lead(e.es) != lead(e.en) || trail(e.es) != trail(e.en) ||
      space_runs(e.es) != space_runs(e.en))
    bad(3, "spaces");
  for (const char* s : SYMBOLS)
    if (count_of(e.es, s) != count_of(e.en, s)) bad(4, std::string("symbol ") + s);
  if (all_capitals(e.es) != all_capitals(e.en)) bad(5, "capitals");
  for (const char* m : SPANISH_MARKS)
    if (e.en.find(m) != std::string_view::npos) bad(6, std::string("Spanish mark ") + m);
  // Tested only when the Spanish key is a hint. The value must then be a hint too and name the
  // same keys the same number of times, with "Flechas" turned into "Arrows" and "Espacio" into
  // "Space".
  if (EnglishTableChecks::is_key_hint(std::string(e.es))) {
    bool keeps = EnglishTableChecks::is_key_hint(std::string(e.en));
    for (const char* k : {"Enter", "Esc", "Tab", "Ctrl+"})
      keeps = keeps && key_words(e.es, k) == key_words(e.en, k);
    keeps = keeps && key_words(e.es, "Flechas") == key_words(e.en, "Arrows") &&
            key_words(e.es, "Espacio") == key_words(e.en, "Space") &&
            key_words(e.en, "Flechas") == 0 && key_words(e.en, "Espacio") == 0;
    if (!keeps) bad(7, "key hint");
  }
  for (const char* t : HOT_TAGS)
    if (count_of(e.es, t) != count_of(e.en, t)) bad(8, std::string("hot-key tag ") + t);
  std::string ck = closing(e.es), cv = closing(e.en);
  // Two differences are allowed: the point of a Spanish abbreviation may be dropped, though not
  // replaced by another mark, and a closing "»" may become a straight or curly double quote.
  if (ck != cv && !(ck == "." && cv.empty() && abbreviation_point(e.es)) &&
      !(ck == "»" && (cv == "\"" || cv == "”")))
    bad(9, "closing mark");
  if (e.en.empty()) bad(10, "empty value");
  // Needed apart from rule 1, which is satisfied when both sides hold the same unusable
  // placeholder, such as "%x".
  if (std::count(pk.begin(), pk.end(), "?") || std::count(pv.begin(), pv.end(), "?"))
    bad(10, "placeholder the formatter cannot fill");
  for (const Term& t : VOCABULARY) {
    if (e.es == t.es && e.en != t.en && lower(e.en) != lower(t.en))
      bad(11, std::string("vocabulary ") + t.es);
    else if (!t.whole_only && e.es != t.es && word_in(e.es, t.es) &&
             lower(e.en).find(lower(t.en)) == std::string::npos)
      bad(11, std::string("vocabulary ") + t.es + " → " + t.en);
  }
}

}  // namespace

// A text is a hint when a key name starts a word and a ":" or "/" follows before any small letter.
// "Enter: jugar" and "Esc / Tab" are hints; "Enter your name:" is not, because the "y" comes
// first.
bool EnglishTableChecks::is_key_hint(const std::string& text) {
  static const char* WORDS[] = {"Flechas", "Arrows", "Enter",   "Escape",
                                "Esc",     "Tab",    "Espacio", "Space"};
  auto tail_ok = [&](size_t from) {
    for (size_t i = from; i < text.size(); ++i) {
      char c = text[i];
      // Capitals, digits and spaces are passed over, which lets "Ctrl+Z:" and "Enter / Esc:"
      // through.
      if (c == ':' || c == '/') return true;
      if (c >= 'a' && c <= 'z') return false;
      for (const char* l : {"á", "é", "í", "ó", "ú"})
        if (text.compare(i, 2, l) == 0) return false;
    }
    return false;
  };
  for (size_t at = 0; at < text.size(); ++at) {
    if (at > 0 && text[at - 1] != ' ' && text[at - 1] != '\n' && text[at - 1] != '\t') continue;
    // No test for the end of the word here, unlike the names below: the letter of the shortcut
    // follows the plus sign directly.
    if (text.compare(at, 5, "Ctrl+") == 0 && tail_ok(at + 5)) return true;
    for (const char* w : WORDS) {
      size_t n = std::string_view(w).size();
      if (text.compare(at, n, w) != 0) continue;
      size_t e = at + n;
      // Drops a name that is only the start of a longer word, such as "Tab" in "Tabla"; the loop
      // then tries the remaining names.
      if (e < text.size() && is_word_char(static_cast<unsigned char>(text[e]))) continue;
      if (tail_ok(e)) return true;
    }
  }
  return false;
}

std::vector<std::string> EnglishTableChecks::check_entries(
    const std::vector<LangEn::Entry>& entries) {
  Problems out;
  std::set<std::string_view> seen;
  for (const LangEn::Entry& e : entries) {
    // The repeated entry is reported and still goes through check_one, so its own faults are
    // listed as well. Three equal keys give two of these problems.
    if (!seen.insert(e.es).second)
      out.push_back("English table, rule 10 (duplicate key): \"" + std::string(e.es) + "\"");
    check_one(e, out);
  }
  return out;
}

std::vector<std::string> EnglishTableChecks::check_generated(
    const CardDB& db, const std::vector<LangEn::Entry>& generated) {
  Problems out;
  // Builds the expected list afresh from the cards. That call switches the translation locale for
  // a while and restores it before returning, so it must not overlap with other use of
  // Translation.
  std::vector<std::pair<std::string, std::string>> want = EnglishCardTexts::entries(db);
  std::vector<std::pair<std::string, std::string>> have;
  for (const LangEn::Entry& e : generated) have.emplace_back(e.es, e.en);
  // Order counts as well as content, so moving a card in the data can make the list out of date.
  // The two sizes in the message may then be equal.
  if (want != have)
    out.push_back("English table: the entries of the card data are out of date (" +
                  std::to_string(want.size()) + " in the data, " + std::to_string(have.size()) +
                  " in lang/en_data.cpp); run englishgen to write them again");
  return out;
}

std::vector<std::string> EnglishTableChecks::english_table(const CardDB& db) {
  Problems out = check_entries(LangEn::entries());
  // The generated data() returns a span over one constant array on each call, so begin and end
  // from two calls still form a valid range.
  Problems gen = check_generated(db, {LangEn::data().begin(), LangEn::data().end()});
  out.insert(out.end(), gen.begin(), gen.end());
  return out;
}
