#pragma once
// MemoryModeHost: a ModeHost that keeps the sections, DP, collection, counters and
// cosmetics in memory and counts the saves instead of writing a file. The stand-in where
// there is no game service (tools, the modes' tests); the catalogue check is a settable
// function (by default every well-formed "kind:id" with non-empty parts exists), and an
// item's name is its id.
#include <functional>
#include <map>
#include <vector>

#include "modes/mode_host.h"

class MemoryModeHost : public ModeHost {
 public:
  using CosmeticCheck = std::function<bool(const std::string&, const std::string&)>;

  Record& section(ModeSection s) override;
  int64_t dp() const override { return points; }
  void add_dp(int64_t amount) override;
  int64_t owned_copies(const std::string& id) const override;
  void add_to_collection(const std::string& id, int64_t copies = 1) override;
  int64_t stat(const std::string& name) const override;
  void stat_add(const std::string& name, int amount = 1) override;
  void stat_max(const std::string& name, int value) override;
  bool cosmetic_exists(const std::string& kind, const std::string& id) const override;
  std::string cosmetic_name(const std::string& kind_id) const override;
  bool owns_cosmetic(const std::string& kind, const std::string& id) const override;
  void grant_cosmetic(const std::string& kind_id) override;
  std::string display_name() const override { return name; }
  void save_profile() override { ++saves; }

  /// Forgets everything (sections, DP 0, collection, counters, cosmetics, saves, after-duel
  /// records).
  void clear();

  int64_t points = 0;
  std::string name = "DUELISTA";
  Record sections = Record::object();
  Record collection = Record::object();
  Record stats = Record::object();
  std::vector<std::string> cosmetics;
  CosmeticCheck catalogue;
  int saves = 0;
};
