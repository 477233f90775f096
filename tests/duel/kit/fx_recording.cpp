/*
 * Keeps a duel's presentation events in a list owned by the caller and filters that list by kind.
 */
#include "tests/duel/kit/fx_recording.h"

namespace {

// Takes the event by value so that the coroutine owns it.
Task<void> record_event(std::vector<FxEvent>* out, FxEvent e) {
  out->push_back(std::move(e));
  co_return;
}

}  // namespace

void record_events(DuelState& d, std::vector<FxEvent>* out) {
  // Replaces the hook set before. The list must outlive the hook, which holds only its pointer.
  d.fx = [out](const DuelState&, FxEvent e) { return record_event(out, std::move(e)); };
}

std::vector<std::string> event_kinds(const std::vector<FxEvent>& events, bool skip_log) {
  std::vector<std::string> out;
  for (const FxEvent& e : events)
    if (!skip_log || e.kind != "log") out.push_back(e.kind);
  return out;
}

std::vector<FxEvent> events_of(const std::vector<FxEvent>& events, const std::string& kind) {
  std::vector<FxEvent> out;
  for (const FxEvent& e : events)
    if (e.kind == kind) out.push_back(e);
  return out;
}
