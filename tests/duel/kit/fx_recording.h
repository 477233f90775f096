#pragma once
// Recording of a duel's presentation events for the tests: a hook that appends every event
// to a list, and the usual views of that list.
#include <string>
#include <vector>

#include "duel/rules/duel_state.h"

/// Installs a presentation hook on the duel that appends every event to *out.
void record_events(DuelState& d, std::vector<FxEvent>* out);
/// The kinds of the events, in order (without "log" when skip_log).
std::vector<std::string> event_kinds(const std::vector<FxEvent>& events, bool skip_log);
/// The events of one kind.
std::vector<FxEvent> events_of(const std::vector<FxEvent>& events, const std::string& kind);
