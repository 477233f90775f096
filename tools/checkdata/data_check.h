#pragma once
// DataCheck: one named check of the packaged data. Each check reads what it needs from the
// resource root through the card database it is given and returns its problems as texts
// (empty = clean). The program runs every check of DataCheck::all() in order.
#include <string>
#include <vector>

class CardDB;

struct DataCheck {
  using Run = std::vector<std::string> (*)(const CardDB& db);
  const char* name;
  Run run;

  /// Every check, in the order they run (add new checks to data_check_list.cpp).
  static const std::vector<DataCheck>& all();
};
