/*
 * Flattens an event into a record, writing a key just where the field differs from its default.
 */
#include "duel/rules/trigger_context.h"

Record TriggerContext::to_record() const {
  // `extra` goes in first, so a named field that is set replaces an extra key of the same name.
  Record r = extra.is_object() ? extra : Record::object();
  if (!trig.empty()) r["_trig"] = trig;
  const std::pair<const char*, CardRef> refs[] = {{"card", card},         {"monster", monster},
                                                  {"attacker", attacker}, {"target", target},
                                                  {"host", host}};
  for (const auto& [k, v] : refs)
    if (v != NO_CARD) r[k] = v;
  // Side 0 is valid, so these two test against -1, not zero.
  if (owner >= 0) r["owner"] = owner;
  if (victim >= 0) r["victim"] = victim;
  if (amount) r["amount"] = amount;
  if (direct) r["direct"] = true;
  if (defender) r["defender"] = true;
  if (!reason.empty()) r["reason"] = reason;
  return r;
}
