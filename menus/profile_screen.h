#pragma once
// ProfileScreen: the scene "profile", where the player shapes how others see them: name
// (16 characters) and motto (40), title, accent colour, avatar and favourite card, with a
// live preview on the left and twelve statistics chips under the controls. Every change is
// saved at once; the two text fields are committed on Enter, on losing the focus, before a
// dialog opens, before the statistics and when the screen leaves. The title, avatar and card
// pickers open one at a time on a dimmed layer; the card picker fills its tiles twelve a
// frame under a generation counter, so a newer query always wins. Cancel closes the open
// dialog, else commits and leaves to the main menu; "ESTADÍSTICAS [E]" leads to the
// statistics. The league line of the preview comes through league_title(), which answers ""
// while the league is disabled or unplayed, and the line is then hidden.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/task.h"
#include "kit/screen_shell.h"

class BoxContainer;
class Button;
class CardData;
class CardView;
class CenterContainer;
class GridContainer;
class Label;
class LineEdit;
class PanelContainer;
class ProfilePicture;
class ProfileTile;

class ProfileScreen : public ScreenShell {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "profile";
  static constexpr int NAME_CHARS = 16, MOTTO_CHARS = 40;
  static constexpr int PICKER_BATCH = 12;
  /// Width the preview's name and motto wrap at, inside the 380 px panel.
  static constexpr int PREVIEW_TEXT_W = 320;
  struct FavFilter {
    const char* key;
    const char* caption;
  };
  /// The favourite-card filter chips in order.
  static const std::vector<FavFilter>& FAV_FILTERS();
  /// True when a card passes a FAV_FILTERS key ("all" and unknown keys keep every card).
  static bool passes(const CardData& card, const std::string& filter);
  /// Owned cards matching a query (trimmed, any case, display or stored name) and a filter,
  /// by display name.
  static std::vector<const CardData*> owned_matches(const std::string& query,
                                                    const std::string& filter = "all");
  /// The twelve statistics [caption, value] in grid order.
  static std::vector<std::pair<std::string, std::string>> stats_list();
  /// The league title and rank colour shown in the preview ({"", ""}: no line).
  using LeagueSource = std::function<std::pair<std::string, std::string>()>;
  static void set_league_source(LeagueSource source);
  static std::pair<std::string, std::string> league_title();

  explicit ProfileScreen(Node* parent = nullptr);
  ~ProfileScreen() override;

  /// Stores the two fields (name trimmed, cut, "DUELISTA" when empty; motto trimmed, cut).
  void commit();
  /// Steps the title or the avatar through its options (wrapping), saves.
  void step_title(int step);
  void step_avatar(int step);
  /// Chooses an accent by index, saves.
  void choose_accent(int i);
  /// Clears the favourite card, saves.
  void clear_favourite();
  void open_title_dialog();
  void open_avatar_dialog();
  void open_card_picker();
  void close_dialog();
  /// Picks the card picker's filter and refills.
  void set_picker_filter(const std::string& key);

  LineEdit* name_field() const { return _name_field; }
  LineEdit* motto_field() const { return _motto_field; }
  PanelContainer* preview() const { return _preview; }
  Label* preview_name() const { return _pv_name; }
  Label* preview_title() const { return _pv_title; }
  Label* preview_league() const { return _pv_league; }
  Label* preview_motto() const { return _pv_motto; }
  Label* preview_no_card() const { return _pv_no_card; }
  CardView* preview_card() const { return _pv_card; }
  Button* title_button() const { return _title_button; }
  Button* avatar_button() const { return _avatar_button; }
  ProfilePicture* avatar_picture() const { return _avatar_pic; }
  Label* fav_label() const { return _fav_label; }
  const std::vector<Button*>& swatches() const { return _swatches; }
  const std::vector<Label*>& stat_values() const { return _stat_values; }
  Button* stats_button() const { return _stats_button; }
  /// The open dialog's key ("title", "avatar", "card") or "".
  const std::string& dialog() const { return _dialog; }
  /// The open dialog's tiles or rows, in order.
  const std::vector<ProfileTile*>& dialog_tiles() const { return _tiles; }
  LineEdit* picker_search() const { return _picker_search; }
  Label* picker_count() const { return _picker_count; }
  Label* picker_empty() const { return _picker_empty; }
  const std::vector<Button*>& picker_chips() const { return _picker_chips; }
  const std::string& picker_filter() const { return _picker_filter; }
  int generation() const { return _generation; }
  /// The ids the running or finished fill is for.
  const std::vector<std::string>& picker_ids() const { return _picker_ids; }

 protected:
  void build() override;
  Control* make_backdrop(Node* parent) override;
  /// Cancel closes the open dialog, else stores the edits and leaves to the main menu.
  bool cancel() override;
  void exiting() override;

 private:
  void _build_top();
  Control* _build_preview();
  Control* _build_editor();
  BoxContainer* _editor_row(BoxContainer* parent, const std::string& caption);
  void _build_stats(BoxContainer* parent);
  void _refresh();
  void _leave(const std::string& scene);
  BoxContainer* _open_layer(const std::string& key, const std::string& title, QSizeF size);
  void _fill_picker();
  void _fit_layer();
  Task<> _fill_tiles(int generation, std::vector<const CardData*> cards);
  void _choose_avatar(const std::string& id);

  LineEdit* _name_field = nullptr;
  LineEdit* _motto_field = nullptr;
  PanelContainer* _preview = nullptr;
  Control* _pv_holder = nullptr;
  CardView* _pv_card = nullptr;
  Label* _pv_no_card = nullptr;
  Label* _pv_name = nullptr;
  Label* _pv_title = nullptr;
  Label* _pv_league = nullptr;
  Label* _pv_motto = nullptr;
  Button* _title_button = nullptr;
  Button* _avatar_button = nullptr;
  ProfilePicture* _avatar_pic = nullptr;
  Control* _avatar_pic_box = nullptr;
  Label* _fav_label = nullptr;
  Button* _stats_button = nullptr;
  std::vector<Button*> _swatches;
  std::vector<Label*> _stat_values;
  std::vector<PanelContainer*> _stat_chips;

  std::string _dialog;
  Control* _layer = nullptr;
  CenterContainer* _layer_centre = nullptr;
  BoxContainer* _area = nullptr;
  GridContainer* _grid = nullptr;
  std::vector<ProfileTile*> _tiles;
  LineEdit* _picker_search = nullptr;
  Label* _picker_count = nullptr;
  Label* _picker_empty = nullptr;
  std::vector<Button*> _picker_chips;
  std::string _picker_filter = "all";
  std::vector<std::string> _picker_ids;
  int _generation = 0;
  bool _left = false;
};
