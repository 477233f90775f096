#pragma once
// SpanishAudit: the English pass's look for Spanish left on a screen. After each kit grab it
// walks the stage's visible labels, buttons, rich texts and list items (while a full-screen
// exclusive capture node is on top, only what it holds) and reports each text holding a
// marker of Spanish: a word of the small list below, a Spanish mark, or a win–loss record
// in Spanish letters ("3V-1D"). Texts that read the same in both languages and hold such a
// word are exceptions: the card names and texts of the installed database as the English game
// shows them (the test kits' cards are named in Spanish), the packaged duelists' names, and
// the list below of names and fixture texts the kits give as the player or the data would.
// Header-only.
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "engine/base/files.h"
#include "engine/base/record.h"
#include "engine/ui/button.h"
#include "engine/ui/item_list.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/stage.h"

class SpanishAudit {
 public:
  struct Finding {
    std::string text;
    std::string marker;
  };

  /// Whole words (any case) that only Spanish uses among the game's texts.
  static const std::vector<QString>& WORDS() {
    static const std::vector<QString> w = {
        "de",       "del",       "el",       "los",       "las",    "la",       "con",
        "sin",      "por",       "para",     "que",       "una",    "mazo",     "carta",
        "cartas",   "turno",     "fase",     "cero",      "ataque", "defensa",  "novato",
        "variante", "victorias", "derrotas", "sobre",     "vidas",  "duelista", "jugar",
        "volver",   "salir",     "tienda",   "colección", "logros", "mágica",   "trampa",
        "monstruo", "monstruos", "conexión", "servidor",  "buzón",  "mercado",  "encontradas",
        "rango",    "temporada", "aprendiz", "se",        "pudo",   "tu",       "tus",
    };
    return w;
  }
  /// Letters and signs of Spanish ("«" and "»" become quotes in English).
  static const std::vector<QString>& MARKS() {
    static const std::vector<QString> m = {"¡", "¿", "ñ", "Ñ", "«", "»", "á", "é",
                                           "í", "ó", "ú", "Á", "É", "Í", "Ó", "Ú"};
    return m;
  }
  /// Texts shown alike in both languages that hold a marker: the language list names Spanish
  /// in Spanish; names and texts the kits give as a player or the data would (a motto, rival
  /// and boss names, a story line written only in Spanish, a banner a test shows as such).
  static const std::vector<std::string>& ALLOWED() {
    static const std::vector<std::string> a = {
        "Español",
        // names the kits give as a player would
        "La forja no perdona",
        "Ciro el Largo",
        "Mazo de prueba",
        "Moneda del destino",
        // the kits' rivals, bosses and story lines, written only in Spanish
        "GRAN MAESTRA DEL VIENTO",
        "Gran Maestra del Viento",
        "FURIA RÁPIDA",
        "Sus monstruos ganan 300 ATK.",
        "Furia rápida",
        "FASE 2  ·  LA FURIA DEL ABISMO",
        "Yo tampoco recuerdo de dónde vengo, pero sé adónde voy.",
        "Un desconocido murmura algo desde la sombra del muelle.",
        "Empieza por el puerto. Allí todos los caminos comienzan.",
    };
    return a;
  }

  /// The marker a text holds, "" for none; the exceptions are taken out first, the longest
  /// first (a card's text holds its name).
  static std::string marker(const std::string& text) {
    const std::string m = raw_marker(QString::fromStdString(text));
    if (m.empty()) return m;
    std::vector<QString> same;
    for (const std::string& ok : ALLOWED()) same.push_back(QString::fromStdString(ok));
    for (const std::string& name : duelist_names()) same.push_back(QString::fromStdString(name));
    const CardDB& db = CardDB::get();
    for (const std::string& id : db.ids()) {
      const CardData* c = db.get_card(id);
      if (!c) continue;
      for (const std::string& s : {c->card_name(), c->display_text(), c->text}) {
        if (s.size() <= 2) continue;
        same.push_back(QString::fromStdString(s));
        same.push_back(QString::fromStdString(s).toUpper());
      }
    }
    std::stable_sort(same.begin(), same.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString t = QString::fromStdString(text);
    for (const QString& s : same) t.replace(s, " ");
    return raw_marker(t);
  }

  /// Every visible text of the stage with a Spanish marker.
  static std::vector<Finding> scan(Stage& stage, Node* top) {
    std::vector<Finding> out;
    if (Node* from = top ? top : stage.root()) walk(from, out);
    return out;
  }

  /// One line per finding.
  static std::string describe(const std::vector<Finding>& found) {
    std::string s;
    for (const Finding& f : found) s += "  \"" + f.text + "\" holds \"" + f.marker + "\"\n";
    return s;
  }

 private:
  /// The names of the packaged duelists (rivals, survival and story speakers): names are
  /// the same in both languages, accents and all.
  static const std::vector<std::string>& duelist_names() {
    static const std::vector<std::string> names = [] {
      std::vector<std::string> out;
      for (const char* file : {"data/opponents.json", "data/survival.json", "data/story.json"}) {
        std::string text;
        if (!Files::read(Files::join(ORVANDE_TEST_SOURCE_DIR, file), text).empty()) continue;
        if (auto rec = parse_record(text)) collect_names(*rec, out);
      }
      return out;
    }();
    return names;
  }

  static void collect_names(const Record& r, std::vector<std::string>& out) {
    if (r.is_object())
      for (auto it = r.begin(); it != r.end(); ++it) {
        if (it.key() == "name" && it.value().is_string()) out.push_back(it.value());
        collect_names(it.value(), out);
      }
    else if (r.is_array())
      for (const Record& v : r) collect_names(v, out);
  }

  static std::string raw_marker(const QString& t) {
    for (const QString& m : MARKS())
      if (t.contains(m)) return m.toStdString();
    static const QRegularExpression record("\\b\\d+V\\s*-?\\s*\\d+D\\b|\\b\\d+\\s*PL\\b|\\bPL\\b");
    if (const auto r = record.match(t); r.hasMatch()) return r.captured().toStdString();
    static const QRegularExpression word("\\b\\w+\\b",
                                         QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = word.globalMatch(t); it.hasNext();) {
      const QString w = it.next().captured().toLower();
      if (std::find(WORDS().begin(), WORDS().end(), w) != WORDS().end()) return w.toStdString();
    }
    return "";
  }

  static void walk(Node* n, std::vector<Finding>& out) {
    if (!n->is_visible() || n->modulate().a < 0.05f) return;
    for (const std::string& t : texts_of(n)) {
      const std::string m = marker(t);
      if (!m.empty()) out.push_back({t, m});
    }
    for (Node* k : n->children()) walk(k, out);
  }

  static std::vector<std::string> texts_of(Node* n) {
    if (auto* l = dynamic_cast<Label*>(n)) {
      if (l->visible_characters() == 0) return {};
      return {l->text()};
    }
    if (auto* b = dynamic_cast<Button*>(n)) return {b->text()};
    if (auto* r = dynamic_cast<RichTextLabel*>(n)) return {r->plain_text()};
    if (auto* list = dynamic_cast<ItemList*>(n)) {
      std::vector<std::string> out;
      for (int i = 0; i < list->item_count(); ++i) out.push_back(list->item_text(i));
      return out;
    }
    return {};
  }
};
