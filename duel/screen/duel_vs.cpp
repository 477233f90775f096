/*
 * Turns an opponent record into the texts, colours and picture slots of the versus splash and
 * drives its timeline. play() fills a node through setup(), lets the duel's extension adjust it
 * and adds it to the screen, where entered() starts the clock. From then on process() adds up the
 * time and derives slide, slam, shake and fade from that one value for the drawing code to read.
 * Running out of time and a press seen by input() both end in _finish(), whose signal wakes play()
 * to remove the node.
 */
#include "duel/screen/duel_vs.h"

#include <algorithm>
#include <cmath>

#include "cards/media/custom_img.h"
#include "core/game.h"
#include "duel/ai/duel_ai.h"
#include "duel/presentation/duel_depth.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/screen/duel_extension.h"
#include "duel/screen/duel_screen.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/await.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"
#include "modes/mode_duels.h"
#include "catalog/name_tag.h"
#include "kit/ui_style.h"

namespace {
constexpr int64_t LP_DEFAULT = 8000;

// The portrait candidates in the order they are tried: slot prefix and record key.
constexpr std::pair<const char*, const char*> PORTRAIT_KEYS[] = {
    {"portrait_", "story_id"},
    {"portrait_boss_", "boss_id"},
    {"portrait_", "id"},
    {"portrait_surv_", "theme"},
};

// An empty name gives "?", so the watermark and a panel without a picture still have something to
// draw.
std::string first_letter(const std::string& name) {
  return name.empty() ? "?" : DuelVisuals::upper(Utf8::cut(name, 1));
}

// Reads a loosely typed flag: a number is true unless 0, a string is true unless empty, so the
// text "false" counts as true. A missing key or null is false.
bool flag(const Record& r, const char* key) {
  if (!r.contains(key)) return false;
  const Record& v = r[key];
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0;
  if (v.is_string()) return !v.get<std::string>().empty();
  return !v.is_null();
}
}  // namespace

bool DuelVS::wanted(const Record& opponent) {
  return DuelVisuals::anim_on() && !flag(opponent, "tutorial");
}

double DuelVS::ease_out(double t) {
  const double x = 1.0 - std::clamp(t, 0.0, 1.0);
  return 1.0 - x * x * x;
}

std::string DuelVS::stars(double skill) {
  // NaN would pass through both clamps and make the cast to int undefined. The default 0.7 gives
  // 0.7 × 5 + 0.5 = 4, so four stars.
  if (!std::isfinite(skill)) skill = 0.7;
  const int n =
      static_cast<int>(std::clamp(std::floor(std::clamp(skill, -10.0, 10.0) * 5 + 0.5), 1.0, 5.0));
  std::string s;
  for (int i = 0; i < n; ++i) s += "★";
  return s;
}

int DuelVS::name_size(const std::string& name) {
  const size_t n = Utf8::length(name);
  return n <= 10 ? 52 : n <= 15 ? 42 : 32;
}

// The first match wins, so the order matters: a record with both boss_id and story_id shows the
// boss line.
std::string DuelVS::topline_for(const Record& r) {
  if (get_int(r, "league", 0, 0, 1000) > 0)
    return ::tr("LIGA") + "  ·  " + ModeDuels::league_standing(0).rank;
  if (const int64_t round = get_int(r, "survival", 0, 0, 1000000); round > 0)
    return ::tr("SUPERVIVENCIA") + "  ·  " + ::tr("RONDA") + fmt(" %d", round);
  if (!get_str(r, "boss_id", "", 64).empty()) return "★ " + ::tr("JEFE") + " ★";
  if (flag(r, "tournament")) return ::tr("TORNEO");
  if (get_int(r, "daily", 0, 0, 1000000000) > 0) return ::tr("RETO DIARIO");
  if (flag(r, "draft")) return "DRAFT";
  if (!get_str(r, "story_id", "", 64).empty()) return ::tr("MODO HISTORIA");
  if (flag(r, "exp")) return ::tr("EXPEDICIÓN");
  if (flag(r, "online")) return ::tr("DUELO ONLINE");
  return ::tr("DUELO LIBRE");
}

std::string DuelVS::portrait_slot(const Record& r) {
  for (const auto& [prefix, key] : PORTRAIT_KEYS) {
    const std::string v = get_str(r, key, "", 64);
    if (v.empty()) continue;
    const std::string slot = prefix + v;
    if (!CustomImg::texture(slot).isNull()) return slot;
  }
  return "";
}

DuelVS::DuelVS(Node* parent) : Control(parent) {
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  set_mouse_filter(MouseFilter::Stop);
  set_z(DuelDepth::VERSUS);
  set_process(true);
  // Every frame of the splash differs: a cached picture of it would only add a full-screen
  // clear and copy per frame.
  setCacheMode(QGraphicsItem::NoCache);
}

void DuelVS::setup(const Record& r) {
  // This picture has no key to compare, unlike the still layers, so it is dropped by hand and
  // painted anew at the next slam.
  _vs_image = QImage();
  Game* g = Game::get();
  const std::string me = g ? g->display_name() : ::tr("Duelista");
  left.name = me;
  left.sub = g ? ::tr(g->current_title()) : "";
  left.tag = fmt("LP %d", get_int(r, "lp_player", LP_DEFAULT, 1, 999999));
  left.color = g ? Color::from_q(g->accent_color()) : UI::GOLD;
  left.letter = first_letter(me);
  left.slot = g ? g->player_slot() : "";
  left.badge = g ? g->my_badge() : Record::object();

  const std::string name = get_str(r, "name", "", 80);
  std::string shown = get_str(r, "short_name", "", 80);
  if (shown.empty()) shown = name.empty() ? "Rival" : name;
  right.name = ::tr(shown);
  right.sub = r.contains("title") ? ModeDuels::rival_text(r["title"]) : "";
  const std::string star_text = stars(get_num(r, "skill", 0.7, -10, 10));
  right.tag = fmt("%s   ·   LP %d", star_text, get_int(r, "lp", LP_DEFAULT, 1, 999999));
  const QColor col(QString::fromStdString(get_str(r, "color", "#c0392b", 16)));
  right.color = col.isValid() ? Color::from_q(col) : Color::hex(0xc0392b);
  right.letter = first_letter(name);
  right.slot = portrait_slot(r);
  right.badge = NameTag::clean(r.contains("badge") ? r["badge"] : Record());
  right.style.clear();
  const std::string style = get_str(r, "style", "", 32);
  // An unknown style key matches nothing and leaves the style empty, which gives no style chip.
  for (const auto& [key, label] : DuelAI::STYLE_NAMES)
    if (key == style) right.style = ::tr(std::string(label));

  if (flag(r, "online")) {
    // The online look (avatar, sent picture, ratings) belongs to the online duel; offline
    // fields only here: no stars and no style.
    right.tag = fmt("LP %d", get_int(r, "lp", LP_DEFAULT, 1, 999999));
    right.style.clear();
  }
  // A league duel shows ranks: the player's title gives way to rank and points, and the rival's LP
  // to the rival's rank. The accent colour changes only if the standing's colour parses.
  if (const int64_t league = get_int(r, "league", 0, 0, 1000); league > 0) {
    const ModeDuels::LeagueStanding standing = ModeDuels::league_standing(league);
    left.sub = trf("%s  ·  %d PL", standing.rank, standing.pl);
    const QColor rc(QString::fromStdString(standing.color));
    if (rc.isValid()) left.color = Color::from_q(rc);
    right.tag = fmt("%s   ·   %s", star_text, standing.rival_rank);
  }
  topline = topline_for(r);
}

Task<> DuelVS::play(DuelScreen& screen) {
  if (!wanted(screen.opponent)) co_return;
  auto* intro = new DuelVS();
  intro->setup(screen.opponent);
  // Runs after setup(), which would overwrite these fields, and before the node enters the screen.
  if (screen.extension)
    screen.extension->fill_intro(intro->left.sub, intro->right.sub, intro->right.slot);
  screen.add_child(intro);
  // A signal emitted before the wait began would be missed and the coroutine would never resume,
  // hence the check first.
  if (!intro->done()) co_await Await::signal(intro, &DuelVS::finished);
  // The signal comes from inside the intro's own input() or process(), so the node is taken out
  // only after that call has returned.
  co_await Await::end_of_frame();
  screen.remove_child(intro);
  intro->queue_free();
}

void DuelVS::entered() {
  if (_started) return;
  _started = true;
  if (Stage* s = stage()) s->push_capture(this, true);
  if (Game* g = Game::get()) g->play_sfx("accept");
}

void DuelVS::exiting() {
  if (Stage* s = stage()) s->remove_capture(this);
}

bool DuelVS::input(const InputEvent& ev) {
  if (_done) return false;
  // Key repeats are ignored, so a key still held from the previous screen does not skip the
  // splash.
  const bool key = ev.is_key() && ev.pressed && !ev.echo;
  const bool button = (ev.is_mouse_button() && ev.pressed) || ev.type == InputEvent::Type::Wheel ||
                      ev.type == InputEvent::Type::TouchDown;
  if (!key && !button) return false;
  _finish();
  return true;
}

void DuelVS::_finish() {
  // A press and the end of the timeline can both arrive here. The flag is set before the signal
  // goes out, so a second call does nothing.
  if (_done) return;
  _done = true;
  if (Stage* s = stage()) s->remove_capture(this);
  emit finished();
}

void DuelVS::_slam() {
  _slammed = true;
  _flash = 1;
  _shake = 1;
  if (Game* g = Game::get()) g->play_sfx("deny");
  _rays.clear();
  for (int i = 0; i < RAYS; ++i) {
    Ray r;
    r.angle = _rng.real() * 2 * M_PI;
    r.speed = 260 + _rng.real() * 640;
    r.age = 0;
    r.life = 0.4 + _rng.real() * 0.5;
    r.width = 2 + _rng.real() * 3;
    _rays.push_back(r);
  }
}

void DuelVS::process(double dt) {
  if (!_started || _done) return;
  _t += dt;
  // _a is already eased, and the drawing code eases it again: halfway through the slide _a is
  // 0.875 and the drawn position 0.998.
  _a = ease_out(_t / SLIDE);
  // ZOOM is longer than the whole timeline, so the zoom is still moving at the end (2.48 / 2.6,
  // about 0.95).
  _zoom = std::min(1.0, _t / ZOOM);
  if (!_slammed && _t >= SLIDE) _slam();
  if (_slammed) {
    // Counted from the planned end of the slide, not from the frame that noticed it, so a late
    // frame does not stretch the timeline.
    const double since = _t - SLIDE;
    _flash = std::max(0.0, 1.0 - since / FLASH);
    _shake = std::max(0.0, 1.0 - since / SHAKE);
    // An ease-out that overshoots and settles back (the "back" curve).
    const double x = std::clamp(since / VS_IN, 0.0, 1.0) - 1.0;
    // K sets the overshoot: _vs starts at 0, peaks near 1.1 about 0.16 s after the slam and
    // settles at 1.
    constexpr double K = 1.70158;
    _vs = since <= 0 ? 0 : 1.0 + (K + 1) * x * x * x + K * x * x;
  }
  // 0.55 + 0.28 + 1.35 = 2.18 s, which leaves the last 0.3 s for the fade.
  const double fade_at = SLIDE + VS_IN + HOLD;
  _fade = _t <= fade_at ? 1.0 : std::max(0.0, 1.0 - (_t - fade_at) / FADE);
  _shake_off =
      _shake > 0 ? QPointF((_rng.real() * 2 - 1) * 14 * _shake, (_rng.real() * 2 - 1) * 14 * _shake)
                 : QPointF();
  _step_particles(dt);
  queue_redraw();
  // The tolerance absorbs rounding in the summed frame times, which could otherwise cost one more
  // frame.
  if (_t >= TOTAL - 1e-9) _finish();
}

void DuelVS::_step_particles(double dt) {
  for (Ray& r : _rays) r.age += dt;
  std::erase_if(_rays, [](const Ray& r) { return r.age >= r.life; });
  // At most one mote is born per frame. Positions are fractions of the screen, x being measured
  // from the seam, and y starts just below the bottom edge.
  if (_a > 0.6 && _motes.size() < static_cast<size_t>(MOTES_MAX) && _rng.real() < 0.5) {
    Mote m;
    m.x = -0.02 + _rng.real() * 0.04;
    m.y = 1.02;
    m.speed = 0.1 + _rng.real() * 0.18;
    m.radius = 1.2 + _rng.real() * 2.0;
    m.phase = _rng.real() * 2 * M_PI;
    m.side = _rng.real() < 0.5 ? 0 : 1;
    _motes.push_back(m);
  }
  for (Mote& m : _motes) m.y -= m.speed * dt;
  std::erase_if(_motes, [](const Mote& m) { return m.y < -0.05; });
}
