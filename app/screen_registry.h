#pragma once
// ScreenRegistry: the one list of the game's screens by scene name, registered on a stage by
// the game program and by the tests alike (later screens add their line here). The title
// screen is the first screen; the hub is "main_menu".
class Stage;

class ScreenRegistry {
 public:
  /// Registers every screen of the game on the stage.
  static void register_screens(Stage& stage);
};
