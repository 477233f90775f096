#include "tools/checkdata/english_card_texts.h"

#include <set>

#include "cards/card_db.h"
#include "engine/base/translation.h"

namespace {

constexpr const char* PROBE_LOCALE = "zz-probe";
constexpr char PROBE_MARK[] = "\x01";

std::string escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '"')
      out += "\\\"";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> EnglishCardTexts::entries(const CardDB& db) {
  // The card's own display code decides which texts reach the lookup whole: under a probe
  // locale whose table marks every card text, those texts come back as the mark.
  Translation::Table probe;
  for (const CardData* c : db.all()) probe.insert_or_assign(c->text, std::string(PROBE_MARK));
  const std::string before = Translation::locale();
  Translation::add_table(PROBE_LOCALE, std::move(probe));
  Translation::set_locale(PROBE_LOCALE);
  std::vector<std::pair<std::string, std::string>> out;
  std::set<std::string> seen;
  for (const CardData* c : db.all())
    if (c->effect_id != "script" && !c->text_en.empty() && c->display_text() == PROBE_MARK &&
        seen.insert(c->text).second)
      out.emplace_back(c->text, c->text_en);
  Translation::add_table(PROBE_LOCALE, {});
  Translation::set_locale(before);
  return out;
}

std::string EnglishCardTexts::source(
    const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string out =
      "// Written by englishgen from data/cards.json: the card texts that reach the lookup whole,\n"
      "// with the cards' own English. Do not edit by hand; run englishgen after changing the "
      "data.\n"
      "#include \"lang/lang_en.h\"\n\nnamespace {\n\nconstexpr LangEn::Entry ENTRIES[] = {\n";
  for (const auto& [es, en] : entries)
    out += "    {\"" + escaped(es) + "\",\n     \"" + escaped(en) + "\"},\n";
  if (entries.empty()) out += "    {\"\", \"\"},\n";
  out += "};\n\n}  // namespace\n\nstd::span<const LangEn::Entry> LangEn::data() {\n";
  out += entries.empty() ? "  return std::span(ENTRIES).first(0);\n" : "  return ENTRIES;\n";
  out += "}\n";
  return out;
}
