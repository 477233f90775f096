#pragma once
// HowToPlay: the body of the hub's "CÓMO JUGAR" dialog: seven pages of rules (a title and a
// two-paragraph text each), a page counter, the buttons "◄", "CERRAR" and "►", and
// "PRACTICAR" across the bottom. Turning past either end stays put and still plays "move".
// Page texts go through Game::hint, so they name the player's own keys, and page 2 names the
// keys bound to the two duel actions. It always opens on page 1. CERRAR asks the hub to close
// the modal; PRACTICAR asks it to start the practice duel.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/box_container.h"

class Button;
class Label;

class HowToPlay : public BoxContainer {
  Q_OBJECT
 public:
  static constexpr int PAGES = 7;
  /// The pages' source titles and bodies (page 2's holds two "%s" for the duel keys).
  static const std::vector<std::pair<std::string, std::string>>& TUTORIAL();
  /// A page's shown text: translated, keys filled in, passed through Game::hint.
  static std::string page_text(int page);

  explicit HowToPlay(Node* parent = nullptr);
  int page() const { return _page; }
  /// Turns by a step (clamped to the pages; "move" always plays).
  void go(int step);
  Label* title_label() const { return _title; }
  Label* body_label() const { return _body; }
  Label* counter_label() const { return _counter; }
  Button* prev_button() const { return _prev; }
  Button* next_button() const { return _next; }
  Button* close_button() const { return _close; }
  Button* practice_button() const { return _practice; }

 signals:
  void close_requested();
  void practice_requested();

 private:
  void _show();
  int _page = 0;
  Label* _title = nullptr;
  Label* _body = nullptr;
  Label* _counter = nullptr;
  Button* _prev = nullptr;
  Button* _next = nullptr;
  Button* _close = nullptr;
  Button* _practice = nullptr;
};
