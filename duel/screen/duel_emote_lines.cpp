/*
 * Holds every emote text in constant tables and looks them up by index, style and situation. The
 * rival's lines sit in one table whose rows are situations and whose columns follow the style
 * list, so a lookup turns the style into a column and scans the rows for the situation. The
 * accessors hand out references to function-local statics, built on first call and never changed
 * afterwards. Bad input never fails: it yields an empty string, the default style or a clamped
 * pick.
 */
#include "duel/screen/duel_emote_lines.h"

#include <algorithm>

namespace {

// One row per situation; the four pairs follow the order of STYLES.
struct LineRow {
  std::string_view situation;
  // First index the style column, second the pick: a "pain" line for "estratega" with pick 1 reads
  // lines[2][1], "Nada mal...".
  std::array<std::array<const char*, 2>, 4> lines;
};

constexpr std::array<LineRow, 8> LINES = {{
    {"greet",
     {{{"¡Prepárate!", "¡Esto será rápido!"},
       {"Que gane el mejor.", "Con calma."},
       {"Veamos qué tienes.", "Interesante mazo..."},
       {"¡Buen duelo!", "¡Mucha suerte!"}}}},
    {"reply",
     {{{"¡No te será fácil!", "¡Ja! ¡Veremos!"},
       {"Gracias, igualmente.", "Hmm..."},
       {"Todo según el plan.", "Qué amable."},
       {"¡Igualmente!", "¡Va a ser un gran duelo!"}}}},
    {"pain",
     {{{"¡Me las pagarás!", "¡Auch!"},
       {"Aún resisto.", "¡Uf!"},
       {"Un error calculado.", "Nada mal..."},
       {"¡Buen golpe!", "¡Uf!"}}}},
    {"taunt",
     {{{"¡Ja! ¡Eso es poco!", "¡Te lo dije!"},
       {"Con calma...", "Aguanta."},
       {"Todo según lo previsto.", "Predecible."},
       {"¡Sigue así!", "¡Buen intento!"}}}},
    {"show",
     {{{"¡Siente mi poder!", "¡Mira esto!"},
       {"Mi mejor defensa.", "Aquí me quedo."},
       {"Como lo planeé.", "Ahora sí."},
       {"¡Aquí voy!", "¡Prueba esto!"}}}},
    {"awe",
     {{{"¿Eso es todo?", "¡Vaya!"},
       {"Hmm, peligroso...", "¡Vaya!"},
       {"No lo esperaba...", "Interesante."},
       {"¡Wow!", "¡Buena invocación!"}}}},
    {"low_me",
     {{{"¡Aún no termina!", "¡No me rendiré!"},
       {"Todavía puedo...", "Resistiré."},
       {"Me queda un as.", "Aún hay jugadas."},
       {"¡Esto se pone feo!", "¡No me rindo!"}}}},
    {"low_you",
     {{{"¿Ya te rindes?", "¡Un golpe más!"},
       {"Se acaba el tiempo...", "Casi."},
       {"Jaque, casi.", "El final se acerca."},
       {"¡Ánimo!", "¡Aguanta!"}}}},
}};

}  // namespace

const std::array<DuelEmoteLines::Phrase, DuelEmoteLines::PHRASE_COUNT>& DuelEmoteLines::PHRASES() {
  // The position is the phrase's code for the wheel, the digit keys and the sender hook, so
  // reordering entries changes what an index means to a peer.
  static const std::array<Phrase, PHRASE_COUNT> v = {{{"gg", "¡Buen duelo!"},
                                                      {"go", "¡Vamos!"},
                                                      {"thanks", "¡Gracias!"},
                                                      {"wow", "¡Wow!"},
                                                      {"ouch", "¡Uf...!"},
                                                      {"think", "¡Piénsalo bien!"},
                                                      {"nice", "¡Buena jugada!"},
                                                      {"luck", "¡Suerte!"}}};
  return v;
}

const std::array<std::string_view, 4>& DuelEmoteLines::STYLES() {
  // The order must match the four pairs in each LINES row, because line() uses the position found
  // here as the column.
  static const std::array<std::string_view, 4> v = {"agresivo", "defensivo", "estratega",
                                                    "equilibrado"};
  return v;
}

const std::array<std::string_view, 8>& DuelEmoteLines::SITUATIONS() {
  // Copied from LINES so that names and order cannot differ from the table. The loop runs to
  // LINES.size() while the result holds eight, so both sizes have to change together.
  static const std::array<std::string_view, 8> v = [] {
    std::array<std::string_view, 8> out{};
    for (size_t i = 0; i < LINES.size(); ++i) out[i] = LINES[i].situation;
    return out;
  }();
  return v;
}

const std::array<std::string_view, 8>& DuelEmoteLines::ANSWER_STICKERS() {
  static const std::array<std::string_view, 8> v = {"grin", "joy", "cool",  "love",
                                                    "star", "gg",  "crown", "fire"};
  return v;
}

std::string DuelEmoteLines::phrase(int index) {
  // Checked while still signed: -1 cast to size_t would become a huge index.
  if (index < 0 || index >= PHRASE_COUNT) return "";
  return PHRASES()[static_cast<size_t>(index)].text;
}

bool DuelEmoteLines::is_style(std::string_view style) {
  const auto& s = STYLES();
  return std::find(s.begin(), s.end(), style) != s.end();
}

std::string DuelEmoteLines::style_or_default(std::string_view style) {
  return std::string(is_style(style) ? style : DEFAULT_STYLE);
}

std::string DuelEmoteLines::line(std::string_view situation, std::string_view style, int pick) {
  const auto& styles = STYLES();
  const std::string key = style_or_default(style);
  // The search cannot miss, since key is already one of STYLES or the default, so col stays within
  // 0..3. This relies on DEFAULT_STYLE itself being listed in STYLES.
  const size_t col =
      static_cast<size_t>(std::find(styles.begin(), styles.end(), key) - styles.begin());
  // Clamped to the two lines of a pair: -3 gives the first, 5 the second.
  const size_t which = static_cast<size_t>(std::clamp(pick, 0, 1));
  for (const LineRow& r : LINES)
    if (r.situation == situation) return r.lines[col][which];
  return "";
}
