#pragma once
// StoryDialogue: the story's typewriter dialogue overlay and its player. play() shows a
// list of lines on a dim layer that fades in to 72 % black over 0.4 s, with a panel along
// the bottom (portrait place, speaker name, body, hint). Each line types at 40 characters a
// second (0.3 s to 3 s a line) on the frame clock; advance() (the accept action or any mouse
// press) first completes a typing line, then goes on; skip() (cancel) ends the list. While
// it plays it holds an exclusive stage capture, so it takes every key and press. Speakers:
// "T" the player, "R" the rival, "V" the Voice, "N" the narrator (no name, no portrait),
// anything else a nameless grey speaker.
#include <string>

#include "engine/base/record.h"
#include "engine/base/task.h"
#include "engine/ui/control.h"

class Label;
class PanelContainer;
class Portrait;

class StoryDialogue : public Control {
  Q_OBJECT
 public:
  static constexpr float DIM_ALPHA = 0.72f;
  static constexpr double DIM_IN = 0.4, SECONDS_PER_CHAR = 0.025, MIN_LINE = 0.3, MAX_LINE = 3.0;
  static constexpr Color RIVAL_DEFAULT = Color::hex(0x9b59b6), VOICE = Color::hex(0x5b2c6f),
                         OTHER = Color::hex(0x9aa0b5);

  /// Who speaks a line: shown name (not upper-cased), colour, portrait slot, and whether a
  /// portrait shows.
  struct Speaker {
    std::string name;
    Color color;
    std::string slot;
    bool portrait = true;
  };
  /// The speaker of code `w`, given the player's and the rival's name, colour and slot.
  static Speaker speaker(const std::string& w, const std::string& player, const std::string& slot,
                         const std::string& rival, Color rival_color, const std::string& node_id);
  /// Seconds a line of `chars` characters takes to type.
  static double type_time(int chars);

  explicit StoryDialogue(Node* parent = nullptr);
  ~StoryDialogue() override;

  /// Plays the lines (returns at once for an empty list); the rival's name, colour, node id.
  Task<> play(Record lines, std::string rival, Color rival_color, std::string node_id);
  /// Ends the current list.
  void skip() { _skip = true; }
  /// Completes the typing line, or goes on to the next.
  void advance() { _advance = true; }

  /// The dim layer, the name and body labels and the current portrait (tests read them).
  Control* dim() const { return _dim; }
  Label* name_label() const { return _name; }
  Label* body_label() const { return _body; }
  Portrait* portrait() const { return _portrait; }
  /// Characters of the body now visible, and the body's length.
  int visible() const { return _visible; }
  int length() const { return _length; }
  /// The line being shown (index in the list), −1 before the first.
  int line_index() const { return _line; }

  bool input(const InputEvent& ev) override;

 protected:
  void process(double dt) override;

 private:
  void _show_speaker(const Speaker& s);
  void _set_visible(int n);

  Control* _dim = nullptr;
  PanelContainer* _panel = nullptr;
  Control* _face = nullptr;
  Portrait* _portrait = nullptr;
  Label* _name = nullptr;
  Label* _body = nullptr;
  double _clock = 0;
  int _visible = 0, _length = 0, _line = -1;
  bool _skip = false, _advance = false;
};
