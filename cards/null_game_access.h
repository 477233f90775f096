#pragma once
// NullGameAccess: the stand-in for the game service where there is none (server, tools,
// tests): variant holdings kept in memory, statistics ignored, the language switch only
// sets the translation locale.
#include "cards/game_access.h"

class NullGameAccess : public GameAccess {
 public:
  Record& variants() override { return _variants; }
  void stat_add(const std::string&, int) override {}
  void stat_max(const std::string&, int) override {}
  void set_language(const std::string& code) override;

 private:
  Record _variants = Record::object();
};
