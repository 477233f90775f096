#pragma once
// CardReveal: the shop's overlay that shows the cards of a purchase face down and lets the
// player turn them one by one (a click or accept, in any order) or all at once (cancel). Each
// turn is staged by rarity: from SUPER up a suspense of growing shakes with a ring (and a
// flash from ULTRA up) before a squeeze turn, then sparks, rings, flashes and a screen shake
// that grow with the rarity, plus a burst for variants and new cards. Rows hold up to 10 cards;
// more go to a scrolling grid of 8 columns (10 above 40 cards). When every card is turned it
// sums up the new cards and variants and offers to buy the same pack again or to go back.
// The opening ceremony runs on top of it first and deals the cards when it ends.
#include <memory>
#include <string>
#include <vector>

#include "cards/card_enums.h"
#include "cards/pack_data.h"
#include "engine/base/record.h"
#include "engine/ui/control.h"

class BoxContainer;
class Button;
class CardBack;
class CardView;
class DuelFX;
class Glow;
class Label;
class PackCeremony;
class PressCatcher;
class ScrollContainer;
class ShopScreen;

class CardReveal : public Control {
  Q_OBJECT
 public:
  /// One turned-down card of the purchase and its widgets.
  struct Slot {
    std::string id, variant;
    bool fresh = false, foil = false, revealed = false, done = false;
    Rarity rarity = Rarity::COMMON;
    PressCatcher* face = nullptr;
    CardBack* back = nullptr;
    CardView* view = nullptr;
    Glow* glow = nullptr;
    Label* tag = nullptr;
    Label* new_tag = nullptr;
  };
  static constexpr double CARD_H_PER_W = 436.0 / 300.0, NARROW_FACE = 150;

  /// Suspense shakes before the turn of a rarity (0 below SUPER).
  static int shakes_for(Rarity r);
  /// Radius of the suspense ring of a rarity.
  static double suspense_ring(Rarity r);
  /// Sparks of the effect after the turn of a rarity.
  static int sparks_for(Rarity r);
  /// Pixel size of the rarity tags under faces of a width: the largest up to 16 (at least
  /// 9) at which every rarity's upper-case name fits one line.
  static int tag_size(double face_width);

  /// The reveal of pulls (PackPull records) of pack number pack_index of the shop.
  CardReveal(ShopScreen* shop, int pack_index, const PackData& pack, const Record& pulls,
             int bought);
  ~CardReveal() override;

  /// Starts the ceremony for the best rarity (with reduced motion: deals at once).
  void start_ceremony();
  bool ceremony_running() const;
  /// The ceremony's accept: tear, or skip once torn.
  void ceremony_action();
  /// Cancel during the ceremony.
  void skip_ceremony();
  PackCeremony* ceremony() const { return _ceremony; }
  /// The ceremony's end: deals the cards (once).
  void deal_cards();
  bool dealt() const { return _dealt; }

  /// Turns slot i (fast: no suspense); nothing when out of range or turned.
  void reveal_slot(int i, bool fast);
  /// The first slot not yet turned, or −1.
  int next_hidden() const;
  /// Turns every hidden card in order, fast.
  void reveal_all();
  bool actions_shown() const { return _actions_shown; }
  /// Closes the overlay and returns to the shop.
  void close();
  /// Closes and buys the same pack again.
  void buy_again();

  // --- for tests ---
  const std::vector<Slot>& cards() const { return _slots; }
  Label* title() const { return _title; }
  Label* hint() const { return _hint; }
  Button* buy_again_button() const { return _again; }
  Button* accept_button() const { return _accept; }
  ScrollContainer* scroll() const { return _scroll; }
  DuelFX* fx() const { return _fx; }
  int flips_done() const { return _flips_done; }
  int columns() const { return _columns; }
  double card_width() const { return _w; }
  /// Effects asked for, in order: "suspense_shake", "suspense_ring", "suspense_flash",
  /// "burst <n>", "ring", "flash", "variant", "new_burst", "screen_shake".
  const std::vector<std::string>& fx_log() const { return _fx_log; }

 private:
  void _build(const Record& pulls);
  PressCatcher* _make_slot(int i, Control* parent);
  void _show_front(int i);
  void _flip_finished(int i);
  void _after_fx(int i);
  void _screen_shake();
  void _show_actions();
  QPointF _face_centre(int i) const;

  ShopScreen* _shop;
  int _pack_index;
  PackData _pack;
  int _bought;
  std::vector<Slot> _slots;
  int _flips_done = 0;
  int _columns = 0;
  double _w = 210, _h = 305;
  int _tag_px = 16;
  bool _dealt = false, _actions_shown = false, _turning_all = false;
  std::vector<std::string> _fx_log;
  QPointF _home;

  Control* _column = nullptr;
  Label* _title = nullptr;
  Label* _hint = nullptr;
  BoxContainer* _actions = nullptr;
  Button* _again = nullptr;
  Button* _accept = nullptr;
  ScrollContainer* _scroll = nullptr;
  DuelFX* _fx = nullptr;
  PackCeremony* _ceremony = nullptr;
};
