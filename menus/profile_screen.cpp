/*
 * Lays out the profile editor and keeps its preview in step with the player's state. build()
 * creates the widgets once; after that _refresh() repaints them, taking name and motto from the
 * text fields and most of the rest from Game. The step, choose and clear handlers change Game,
 * play a sound, save and then call _refresh(), while typing only calls _refresh() and leaves
 * storing to commit(). _refresh() uses the widgets without testing them, so it must not run before
 * they are made. The two top buttons and cancel() leave by way of commit() and then _leave().
 */
#include "menus/profile_screen.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "core/achievements.h"
#include "core/game.h"
#include "core/player_identity.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "menus/profile_picture.h"
#include "menus/stats_screen.h"
#include "modes/league.h"
#include "render/card_view.h"
#include "render/menu_background.h"

namespace {
constexpr const char* HINT = "Los cambios se guardan solos.     Esc: volver";
constexpr Color CHIP_FILL = Color(0.12f, 0.09f, 0.22f, 0.9f);

// Takes bare hex digits: "ff8800" gives 0xff8800. Parsing stops at the first character that is not
// a hex digit, so a leading "#" would give 0.
Color hex_color(const std::string& rgb) {
  return Color::hex(static_cast<uint32_t>(std::strtoul(rgb.c_str(), nullptr, 16)));
}

// Read anew by each _refresh(), so a newly chosen accent shows at once; gold stands in while there
// is no Game.
Color accent() {
  Game* g = Game::get();
  return g ? Color::from_q(g->accent_color()) : UI::GOLD;
}

// With no Game the counts are empty, so no card counts as owned.
OwnedCounts owned_counts() {
  const Game* g = Game::get();
  return g ? g->owned_counts() : OwnedCounts();
}

// A card missing from the map counts as 0 copies; find() is used because operator[] cannot be
// called on a const map.
int64_t owned_of(const std::unordered_map<std::string, int64_t>& owned, const std::string& id) {
  const auto found = owned.find(id);
  return found == owned.end() ? 0 : found->second;
}

// One shared source, held as a static inside the function and returned by reference, so
// set_league_source() can replace it for league_title(). The default asks League on each call and
// answers with an empty title while the mode is disabled or has no title, which hides the
// preview's line.
ProfileScreen::LeagueSource& league_source() {
  static ProfileScreen::LeagueSource source = []() -> std::pair<std::string, std::string> {
    if (Achievements::mode_disabled("league")) return {"", ""};
    const std::string title = League::title();
    if (title.empty()) return {"", ""};
    return {title, League::rank_color(League::rank())};
  };
  return source;
}
}  // namespace

// The keys must match the strings tested in passes(): a key it does not know would keep every
// card. The captions are untranslated texts.
const std::vector<ProfileScreen::FavFilter>& ProfileScreen::FAV_FILTERS() {
  static const std::vector<FavFilter> t = {{"all", "TODAS"},         {"monster", "MONSTRUOS"},
                                           {"effect", "CON EFECTO"}, {"normal", "NORMALES"},
                                           {"fusion", "FUSIÓN"},     {"ritual", "RITUAL"},
                                           {"spell", "MÁGICAS"},     {"trap", "TRAMPAS"}};
  return t;
}

// The four frame filters also require a monster, so each gives a subset of "monster".
bool ProfileScreen::passes(const CardData& c, const std::string& f) {
  if (f == "monster") return c.is_monster();
  if (f == "effect") return c.is_monster() && c.frame == Frame::EFFECT;
  if (f == "normal") return c.is_monster() && c.frame == Frame::NORMAL;
  if (f == "fusion") return c.is_monster() && c.frame == Frame::FUSION;
  if (f == "ritual") return c.is_monster() && c.frame == Frame::RITUAL;
  if (f == "spell") return c.is_spell();
  if (f == "trap") return c.is_trap();
  return true;
}

// Collects each match with its display name, so the sort compares ready strings instead of asking
// the cards for their names again.
std::vector<const CardData*> ProfileScreen::owned_matches(const std::string& query,
                                                          const std::string& filter) {
  const std::string q = Utf8::lower(Utf8::trim(query));
  const auto owned = owned_counts();
  std::vector<std::pair<std::string, const CardData*>> found;
  for (const CardData* c : CardDB::get().all()) {
    if (owned_of(owned, c->id) <= 0 || !passes(*c, filter)) continue;
    const std::string shown = c->card_name();
    // The query may sit anywhere in either name, so a card shown under a translated name is also
    // found by its stored one. A blank query skips this test and keeps every owned card that
    // passes the filter.
    if (!q.empty() && Utf8::lower(shown).find(q) == std::string::npos &&
        Utf8::lower(c->name_raw).find(q) == std::string::npos)
      continue;
    found.push_back({shown, c});
  }
  // Cards with the same display name keep the database's order, so the result does not shuffle
  // between searches.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const CardData*> out;
  for (const auto& f : found) out.push_back(f.second);
  return out;
}

// Returns untranslated captions with finished values; without a Game the list is empty and the
// grid gets no chips.
std::vector<std::pair<std::string, std::string>> ProfileScreen::stats_list() {
  Game* g = Game::get();
  if (!g) return {};
  const int64_t duels = g->won_duels() + g->lost_duels();
  const auto owned = owned_counts();
  // Three copies of one card and one of another make 2 distinct and 4 in total. Walking the
  // database's ids leaves out counts for cards it does not hold.
  int64_t distinct = 0, total = 0;
  for (const std::string& id : CardDB::get().ids()) {
    const int64_t n = owned_of(owned, id);
    if (n > 0) ++distinct;
    total += n;
  }
  const Record active = Achievements::active();
  int64_t unlocked = 0;
  // Only active achievements are looked up, so one unlocked earlier but no longer active adds to
  // neither side, and the first number cannot exceed the second.
  for (const Record& row : active) {
    const std::string id = get_str(row, "id", "");
    if (g->has_achievement(id)) ++unlocked;
  }
  const auto n = [](int64_t v) { return std::to_string(v); };
  // The percentage is rounded to the nearest whole: 2 wins and 1 defeat give 66.67, shown as
  // "67%". With no duels a dash is shown, which also avoids dividing by zero.
  return {{"Victorias", n(g->won_duels())},
          {"Derrotas", n(g->lost_duels())},
          {"% de victorias",
           duels > 0 ? fmt("%d%%", std::llround(100.0 * g->won_duels() / duels)) : "—"},
          {"Mejor racha", n(g->stat("best_streak"))},
          {"Cartas distintas", fmt("%d / %d", distinct, CardDB::get().count())},
          {"Cartas en total", n(total)},
          {"Sobres abiertos", n(g->stat("packs"))},
          {"DP", n(g->dp())},
          {"Duelos jugados", n(duels)},
          {"Cartas destruidas", n(g->stat("cards_destroyed"))},
          {"Logros", fmt("%d / %d", unlocked, static_cast<int64_t>(active.size()))},
          {"Daño total", n(g->stat("damage_dealt"))}};
}

// An empty function is swapped for one that answers with two empty strings, since calling an empty
// std::function would throw in league_title().
void ProfileScreen::set_league_source(LeagueSource source) {
  league_source() = source ? std::move(source) : LeagueSource([] {
    return std::pair<std::string, std::string>{"", ""};
  });
}

// Calls the source each time and keeps no result, so a replaced source takes effect at the next
// _refresh().
std::pair<std::string, std::string> ProfileScreen::league_title() {
  return league_source()();
}

ProfileScreen::ProfileScreen(Node* parent) : ScreenShell(parent) {}

ProfileScreen::~ProfileScreen() = default;

Control* ProfileScreen::make_backdrop(Node* parent) {
  return new MenuBackground(parent);
}

// The preview and the editor must both exist before the first _refresh(), which writes to widgets
// of each.
void ProfileScreen::build() {
  Game* g = Game::get();
  BoxContainer* column = begin_column();
  _build_top();
  BoxContainer* content = UI::row(column, 24);
  content->set_v_size_flags(SIZE_EXPAND_FILL);
  content->add_child(_build_preview());
  content->add_child(_build_editor());
  UI::guard_all(content);
  auto* hint_panel = new PanelContainer(column);
  hint_panel->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 1, 4, 8));
  UI::label(hint_panel, g ? g->hint(::tr(HINT)) : ::tr(HINT), 18, UI::TEXT_DIM);
  if (Mobile::is_mobile()) hint_panel->set_visible(false);  // no keys to name on touch
  if (g) {
    // A player still using the default name gets an empty field with the placeholder showing, so
    // there is nothing to delete before typing.
    _name_field->set_text(g->player_name == ProfileState::DEFAULT_NAME ? "" : g->player_name);
    _name_field->set_placeholder(g->display_name());
    _motto_field->set_text(g->motto());
  }
  _motto_field->set_placeholder(::tr("Una frase tuya (opcional)"));
  _refresh();
  _name_field->grab_focus_deferred();
}

// Raising the counter makes a card picker fill still under way out of date. The commit comes
// before the base class's own exit work and catches text typed since the last save, whichever way
// the screen is left.
void ProfileScreen::exiting() {
  ++_generation;
  commit();
  Control::exiting();
}

void ProfileScreen::_build_top() {
  BoxContainer* top = top_bar(::tr("MI PERFIL"));
  _stats_button = UI::menu_button(::tr("ESTADÍSTICAS [E]"), 18, 8);
  _stats_button->set_v_size_flags(SIZE_SHRINK_CENTER);
  // Committing before the scene request stores the edits even when _leave() is refused, and lets
  // the statistics screen open with them already saved.
  connect(_stats_button, &Button::pressed, this, [this] {
    commit();
    sfx("accept");
    _leave(StatsScreen::SCENE);
  });
  top->add_child(_stats_button);
  Button* back = UI::menu_button(::tr("VOLVER"), 20, 8);
  back->set_v_size_flags(SIZE_SHRINK_CENTER);
  connect(back, &Button::pressed, this, [this] {
    commit();
    sfx("back");
    _leave(Game::MAIN_MENU);
  });
  top->add_child(back);
}

// Only builds the panel: the labels start empty, and _refresh() supplies their texts, their
// colours and the panel's frame.
Control* ProfileScreen::_build_preview() {
  _preview = new PanelContainer();
  _preview->set_custom_minimum_size(QSizeF(380, 0));
  auto* centre = new CenterContainer(_preview);
  BoxContainer* col = UI::column(centre, 8);
  _pv_holder = new Control(col);
  _pv_holder->set_custom_minimum_size(QSizeF(234, 340));
  _pv_holder->set_h_size_flags(SIZE_SHRINK_CENTER);  // centred over the wider text lines
  _pv_holder->set_mouse_filter(MouseFilter::Ignore);
  // The card and the "no favourite" label fill the same 234 x 340 area of the holder; _refresh()
  // shows exactly one of them, so the panel keeps its size when the favourite changes.
  _pv_card = new CardView(_pv_holder);
  _pv_card->set_custom_minimum_size(QSizeF(234, 340));
  _pv_card->set_rect(QRectF(0, 0, 234, 340));
  _pv_no_card = UI::label(::tr("Sin carta favorita"), 20, UI::TEXT_DIM, true);
  _pv_no_card->set_alignment(Qt::AlignCenter);
  _pv_no_card->set_wrap(true);
  _pv_no_card->set_rect(QRectF(0, 0, 234, 340));
  _pv_holder->add_child(_pv_no_card);
  _pv_name = UI::label(col, "", 30, UI::GOLD, true);
  _pv_title = UI::label(col, "", 20, UI::GOLD);
  _pv_league = UI::label(col, "", 18, UI::GOLD, true);
  _pv_motto = UI::label(col, "", 17, UI::TEXT_DIM);
  // A long name or motto wraps inside the panel's width (a name of wide letters has no
  // space to break at: it breaks anywhere) instead of widening the panel past its guard.
  for (Label* l : {_pv_name, _pv_motto}) {
    l->set_wrap(true);
    l->set_custom_minimum_size(QSizeF(PREVIEW_TEXT_W, 0));
  }
  for (Label* l : {_pv_name, _pv_title, _pv_league, _pv_motto})
    l->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  return _preview;
}

// The fixed minimum width of the caption lines up the controls of the different rows. The caption
// is translated here, so callers pass the plain text.
BoxContainer* ProfileScreen::_editor_row(BoxContainer* parent, const std::string& caption) {
  BoxContainer* row = UI::row(parent, 8);
  Label* c = UI::label(row, ::tr(caption), 18, UI::TEXT);
  c->set_custom_minimum_size(QSizeF(110, 0));
  c->set_v_size_flags(SIZE_SHRINK_CENTER);
  return row;
}

Control* ProfileScreen::_build_editor() {
  auto* panel = new PanelContainer();
  panel->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 2, 6, 14));
  panel->set_h_size_flags(SIZE_EXPAND_FILL);
  BoxContainer* col = UI::column(panel, 7);
  UI::label(col, ::tr("PERSONALIZAR PERFIL"), 20, UI::GOLD, true);
  // Builds one captioned text field. The limit is set on the field itself, so the player cannot
  // type past it.
  auto field = [&](const std::string& caption, int limit) {
    BoxContainer* row = _editor_row(col, caption);
    auto* f = new LineEdit("", row);
    f->set_max_length(limit);
    f->set_font_size_override(20);
    f->set_focus_mode(FocusMode::All);
    f->set_h_size_flags(SIZE_EXPAND_FILL);
    // Each keystroke updates the preview only; the profile is saved on Enter or when the focus
    // leaves, not once per letter.
    connect(f, &LineEdit::text_changed, this, [this] { _refresh(); });
    connect(f, &LineEdit::text_submitted, this, [this] { commit(); });
    connect(f, &Control::focus_exited, this, [this] { commit(); });
    return f;
  };
  _name_field = field("Nombre", NAME_CHARS);
  _motto_field = field("Lema", MOTTO_CHARS);

  // Builds the "◄ value ►" group shared by title and avatar. The middle button is returned through
  // a reference to the member pointer, because _refresh() later writes the current value on it.
  auto arrows = [&](BoxContainer* row, Button*& middle, auto on_step, auto on_open) {
    Button* prev = UI::menu_button("◄", 18, 6);
    // The step function is captured by value: the lambda outlives this call, and a reference to
    // the parameter would dangle.
    connect(prev, &Button::pressed, this, [on_step] { on_step(-1); });
    row->add_child(prev);
    middle = UI::menu_button("", 17, 6);
    middle->set_custom_minimum_size(QSizeF(220, 0));
    connect(middle, &Button::pressed, this, on_open);
    row->add_child(middle);
    Button* next = UI::menu_button("►", 18, 6);
    connect(next, &Button::pressed, this, [on_step] { on_step(1); });
    row->add_child(next);
  };
  arrows(
      _editor_row(col, "Título"), _title_button, [this](int s) { step_title(s); },
      [this] { open_title_dialog(); });

  BoxContainer* colours = _editor_row(col, "Color");
  const auto& accents = PlayerIdentity::ACCENTS();
  // Swatches are added in the order of ACCENTS(), so a swatch's position is also its accent index;
  // choose_accent() and the colouring in _refresh() both rely on that.
  for (size_t i = 0; i < accents.size(); ++i) {
    auto* b = new Button("", colours);
    b->set_custom_minimum_size(QSizeF(34, 34));
    b->set_focus_mode(FocusMode::All);
    b->set_v_size_flags(SIZE_SHRINK_CENTER);
    connect(b, &Button::pressed, this, [this, i] { choose_accent(static_cast<int>(i)); });
    _swatches.push_back(b);
  }

  BoxContainer* avatar_row = _editor_row(col, "Avatar");
  arrows(
      avatar_row, _avatar_button, [this](int s) { step_avatar(s); },
      [this] { open_avatar_dialog(); });
  // An empty holder of fixed size: _refresh() puts the picture inside it, so swapping pictures
  // does not disturb the row.
  _avatar_pic_box = new Control(avatar_row);
  _avatar_pic_box->set_custom_minimum_size(QSizeF(56, 56));
  _avatar_pic_box->set_mouse_filter(MouseFilter::Ignore);

  BoxContainer* fav_row = _editor_row(col, "Carta favorita");
  Button* pick = UI::menu_button(::tr("ELEGIR CARTA"), 17, 6);
  connect(pick, &Button::pressed, this, [this] { open_card_picker(); });
  fav_row->add_child(pick);
  Button* clear = UI::menu_button(::tr("QUITAR"), 17, 6);
  connect(clear, &Button::pressed, this, [this] { clear_favourite(); });
  fav_row->add_child(clear);
  _fav_label = UI::label(col, "", 16, UI::TEXT_DIM);
  _fav_label->set_wrap(true);

  auto* rule = new ColorRect(UI::GOLD_DIM, col);
  rule->set_custom_minimum_size(QSizeF(0, 2));
  rule->set_mouse_filter(MouseFilter::Ignore);
  UI::label(col, ::tr("ESTADÍSTICAS"), 20, UI::GOLD, true);
  _build_stats(col);
  return panel;
}

// The values are read once, while the screen is built; _refresh() later recolours the chips'
// frames but leaves the numbers alone.
void ProfileScreen::_build_stats(BoxContainer* parent) {
  auto* grid = new GridContainer(4, parent);
  grid->set_constant_override("h_separation", 10);
  grid->set_constant_override("v_separation", 7);
  for (const auto& [caption, value] : stats_list()) {
    auto* chip = new PanelContainer(grid);
    chip->set_h_size_flags(SIZE_EXPAND_FILL);
    BoxContainer* c = UI::column(chip, 0);
    UI::label(c, Utf8::upper(::tr(caption)), 12, UI::TEXT_DIM);
    _stat_values.push_back(UI::label(c, value, 22, UI::GOLD_LIGHT, true));
    _stat_chips.push_back(chip);
  }
}

// Does nothing until both fields exist, since exiting() also calls it. Both texts are handed over
// first, so a single save covers them.
void ProfileScreen::commit() {
  Game* g = Game::get();
  if (!g || !_name_field || !_motto_field) return;
  g->set_player_name(_name_field->text());
  g->set_motto(_motto_field->text());
  g->save_profile();
}

// Repaints everything that depends on the profile and changes nothing stored, so it may be called
// after any edit and at each keystroke.
void ProfileScreen::_refresh() {
  Game* g = Game::get();
  if (!g) return;
  const Color acc = accent();
  _preview->set_style_override("panel", UI::glow_box(UI::PANEL_BG, acc, acc.with_alpha(0.28f)));
  const CardData* fav = g->fav_card();
  _pv_card->set_visible(fav != nullptr);
  _pv_no_card->set_visible(fav == nullptr);
  if (fav) _pv_card->set_card(fav);
  // The name the field will store: a field left blank (empty or only spaces) stores the
  // default name, so the preview shows that rather than the name stored before.
  const std::string typed = Utf8::trim(_name_field->text());
  _pv_name->set_text(Utf8::upper(typed.empty() ? ::tr(ProfileState::DEFAULT_NAME) : typed));
  _pv_name->set_color_override("font_color", acc.lightened(0.3f));
  _pv_title->set_text(trf("« %s »", ::tr(g->current_title())));
  _pv_title->set_color_override("font_color", acc);
  // The source is asked once and both values come from that answer, so title and colour belong
  // together.
  const auto [league, rank_rgb] = league_title();
  _pv_league->set_visible(!league.empty());
  if (!league.empty()) {
    _pv_league->set_text(fmt("◆ %s %s ◆", ::tr("Liga"), league));
    _pv_league->set_color_override("font_color", hex_color(rank_rgb).lightened(0.25f));
  }
  const std::string motto = Utf8::trim(_motto_field->text());
  _pv_motto->set_text(motto.empty() ? "" : fmt("“%s”", motto));
  _pv_motto->set_visible(!motto.empty());

  // Titles and avatar names are translated only for display; Game keeps the plain title, which
  // step_title() searches for.
  _title_button->set_text(::tr(g->current_title()));
  const std::string avatar = g->avatar_id();
  const std::string avatar_name =
      avatar.empty() ? ::tr("Sin avatar") : ::tr(g->avatar_name(avatar));
  _avatar_button->set_text(avatar_name);
  // The picture is rebuilt only when the avatar id has changed; otherwise every typed letter would
  // create a new control.
  if (!_avatar_pic || _avatar_pic->avatar_id() != avatar) {
    if (_avatar_pic) {
      // queue_free() deletes later, so the old picture is taken out of the holder first and does
      // not sit there beside the new one.
      _avatar_pic_box->remove_child(_avatar_pic);
      _avatar_pic->queue_free();
    }
    _avatar_pic = new ProfilePicture(avatar, avatar.empty() ? g->display_name() : avatar_name,
                                     _avatar_pic_box);
    _avatar_pic->set_rect(QRectF(0, 0, 56, 56));
  }
  _fav_label->set_text(fav ? fav->card_name()
                           : ::tr("Elige una carta de tu colección para lucirla en tu perfil."));
  const auto& accents = PlayerIdentity::ACCENTS();
  const int64_t chosen = g->accent_index();
  for (size_t i = 0; i < _swatches.size(); ++i) {
    const Color c = hex_color(accents[i]);
    const StyleBox s = static_cast<int64_t>(i) == chosen ? UI::box(c, Color::white(), 3, 17, 2)
                                                         : UI::box(c, c.darkened(0.5f), 1, 17, 2);
    // All five button states get the same box, so the white border of the chosen accent stays
    // visible under the mouse, while pressed and with the focus.
    for (const char* k : {"normal", "hover", "pressed", "focus", "disabled"})
      _swatches[i]->set_style_override(k, s);
  }
  for (PanelContainer* chip : _stat_chips)
    chip->set_style_override("panel", UI::box(CHIP_FILL, acc.darkened(0.3f), 1, 6, 5));
}

// Moves to the neighbouring title and wraps at both ends; step is -1 or 1 from the arrow buttons.
void ProfileScreen::step_title(int step) {
  Game* g = Game::get();
  if (!g) return;
  const auto titles = g->available_titles();
  const auto at = std::find(titles.begin(), titles.end(), g->current_title()) - titles.begin();
  const int n = static_cast<int>(titles.size());
  // In C++ the remainder of a negative number is negative, hence the added n: with 5 titles,
  // stepping back from 0 gives -1 % 5 = -1, then -1 + 5 = 4, the last one.
  g->set_title(titles[((static_cast<int>(at) + step) % n + n) % n]);
  sfx("move");
  g->save_profile();
  _refresh();
}

void ProfileScreen::step_avatar(int step) {
  Game* g = Game::get();
  if (!g) return;
  const auto options = g->avatar_options();
  const std::string cur = g->avatar_id();
  const auto found = std::find(options.begin(), options.end(), cur);
  // An avatar that is not among the options counts as -1, so a step forward gives 0 and lands on
  // the first option.
  const int at = found == options.end() ? -1 : static_cast<int>(found - options.begin());
  const int n = static_cast<int>(options.size());
  g->set_avatar(options[((at + step) % n + n) % n]);
  sfx("move");
  g->save_profile();
  _refresh();
}

// Takes a position in ACCENTS(), as passed by the swatch that was pressed.
void ProfileScreen::choose_accent(int i) {
  Game* g = Game::get();
  if (!g) return;
  g->set_accent(i);
  sfx("accept");
  g->save_profile();
  _refresh();
}

// The empty id means no favourite; _refresh() then hides the card and shows the two hint texts.
void ProfileScreen::clear_favourite() {
  Game* g = Game::get();
  if (!g) return;
  g->set_fav_card("");
  sfx("back");
  g->save_profile();
  _refresh();
}

// Lets one accepted request through and ignores later ones, so a second press while the scene is
// changing asks for nothing more.
void ProfileScreen::_leave(const std::string& scene) {
  if (_left) return;
  Game* g = Game::get();
  // A request during this screen's own opening is ignored and leaves the exits open.
  if (g && g->request_scene(scene)) _left = true;
}

// Closes one level at a time: with a dialog open, the first cancel only closes it and the next one
// leaves the screen. It returns true either way.
bool ProfileScreen::cancel() {
  if (!_dialog.empty()) {
    sfx("back");
    close_dialog();
    return true;
  }
  // Same order as the back button: store, sound, then leave.
  commit();
  sfx("back");
  _leave(Game::MAIN_MENU);
  return true;
}
