#pragma once
// OnlineScreenTest: the duel screen world of ScreenTest with the online duel installed as the
// program installs it: every duel screen the test enters, and each one `online_screen` makes,
// asks DuelOnline for its extension.
#include <functional>

#include "online/duel/duel_online.h"
#include "tests/duel/screen/screen_test_kit.h"

class OnlineScreenTest : public ScreenTest {
 protected:
  /// A duel screen as the program makes it.
  static DuelScreen* online_screen() {
    auto* s = new DuelScreen();
    DuelOnline::install(*s);
    return s;
  }
  /// ScreenTest::enter with the online duel installed before `prep`.
  DuelScreen* enter(const Record& record, std::function<void(DuelScreen&)> prep = nullptr) {
    return ScreenTest::enter(record, [prep](DuelScreen& s) {
      DuelOnline::install(s);
      if (prep) prep(s);
    });
  }
};
