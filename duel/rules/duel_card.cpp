/*
 * Answers questions about one card from its shared definition, falling back to false, 0, an empty
 * string or the caller's default when data is null.
 */
#include "duel/rules/duel_card.h"

#include "cards/card_data.h"

namespace {
// Gives name_raw and effect something lasting to refer to when there is no definition.
const std::string EMPTY;
}

int DuelCard::attribute() const {
  // Any override from 0 up wins; -1 means none.
  if (attr_override >= 0) return attr_override;
  return data ? enum_value(data->attribute) : 0;
}

std::string DuelCard::title() const { return data ? data->card_name() : std::string(); }

const std::string& DuelCard::name_raw() const { return data ? data->name_raw : EMPTY; }

const std::string& DuelCard::effect() const { return data ? data->effect_id : EMPTY; }

bool DuelCard::has_effect(const char* id) const { return data && data->effect_id == id; }

bool DuelCard::scripted() const { return data && data->effect_id == "script"; }

// With a default of 1000, a stored 800 gives 800 and a stored 0 gives 1000.
int DuelCard::value(int def) const { return data && data->effect_value > 0 ? data->effect_value : def; }

bool DuelCard::is_monster() const { return data && data->is_monster(); }

bool DuelCard::is_spell() const { return data && data->is_spell(); }

bool DuelCard::is_trap() const { return data && data->is_trap(); }

bool DuelCard::is_extra_deck() const { return data && data->is_extra_deck(); }

std::string DuelCard::frame_name() const {
  if (owner == 0) return "";
  if (!cos) return "classic";
  std::string id = get_str(*cos, "frame", "classic", 64);
  // Without an installed frame_known test, every frame ends up as "classic".
  if (id.empty() || !frame_known || !frame_known(id)) return "classic";
  return id;
}
