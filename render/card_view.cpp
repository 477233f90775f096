/*
 * Works out which finishes one card shows: foil shine, variant and live frame, each a shader
 * overlay made on first need and hidden, not deleted, when unused. Most setters store a value,
 * rerun the _eval steps it affects and end in _changed(), which queues the redraw. Whether shaders
 * can run depends on the stage, so entered() evaluates everything again and process() watches for
 * programs that failed.
 */
#include "render/card_view.h"

#include <algorithm>

#include "cards/media/art_store.h"
#include "cards/variants_data.h"
#include "kit/gfx.h"
#include "engine/base/utf8.h"
#include "engine/ui/shader_rect.h"
#include "engine/ui/stage.h"
#include "render/frame_skin.h"
#include "render/live_shaders.h"

namespace {
// -1: ask the stage; 0 or 1: forced by a test.
int g_force_able = -1;

constexpr size_t VARIANT_MAX = 24;

// The cleaned form of an online opponent's per-card cosmetics: only the three known keys,
// through the typed getters; a variant the list does not hold counts as none.
Record clean_cos(const Record& raw) {
  // An empty record means no override. Any other object comes out with all three keys, so {"f": 0}
  // still counts as an override and shows no foil instead of falling back to the look.
  if (!raw.is_object() || raw.empty()) return Record::object();
  std::string v = get_str(raw, "v", "", VARIANT_MAX);
  if (!v.empty() && Variants::def(v).empty()) v.clear();
  return {{"f", get_int(raw, "f", 0, 0, 99)}, {"v", v}, {"vn", get_int(raw, "vn", 0, 0, 99)}};
}
}  // namespace

CardView::CardView(Node* parent) : Control(parent) {
  set_custom_minimum_size(QSizeF(W, H));
  set_mouse_filter(MouseFilter::Ignore);
}

void CardView::force_shader_able(int on) {
  // Shared by all views; a view follows the new value when its finishes are next evaluated.
  g_force_able = on < 0 ? -1 : (on ? 1 : 0);
}

// --- properties ---

void CardView::set_card(const CardData* card) {
  // Takes a copy, so the caller's card may change or go away afterwards; later changes to it show
  // only after another set_card().
  _card = card ? std::make_shared<const CardData>(*card) : nullptr;
  _full_pic = _art_pic = QImage();
  // Only marks the pictures as due; _look_up_pictures() fetches them when they are needed, so
  // setting a card stays cheap.
  _pictures_due = card != nullptr;
  _eval_shine();
  _eval_frame();
  _eval_variant();
  _changed();
}

void CardView::_look_up_pictures() const {
  if (!_pictures_due) return;
  // Cleared before the lookup, so a card without a picture is not searched for again until the
  // next set_card(). The art picture is fetched only when there is no full one.
  _pictures_due = false;
  _full_pic = _card ? ArtStore::full_texture_for(_card.get()) : QImage();
  _art_pic = (_card && _full_pic.isNull()) ? ArtStore::texture_for(_card.get()) : QImage();
}

void CardView::set_foil(bool on) {
  _foil = on;
  _eval_shine();
  _changed();
}

void CardView::set_foil_ok(bool on) {
  _foil_ok = on;
  _eval_shine();
  _changed();
}

void CardView::set_cos_override(const Record& cos) {
  // Only stores the record: foil and variant pick it up at their next evaluation, so call
  // refresh() or a setter that evaluates both afterwards.
  _cos = clean_cos(cos);
}

void CardView::set_copy_idx(int idx) {
  _copy_idx = std::max(0, idx);
  _eval_shine();
  _eval_variant();
  _changed();
}

void CardView::set_variant_id(const std::string& id) {
  _variant_id = id;
  _eval_variant();
  _changed();
}

void CardView::set_variant_auto(bool on) {
  _variant_auto = on;
  _eval_variant();
  _changed();
}

void CardView::set_frame_override(const std::string& id) {
  _frame_override = id;
  _eval_frame();
  _changed();
}

void CardView::set_look(const PlayerLook* look) {
  _look = look;
  refresh();
}

void CardView::set_dimmed(bool on) {
  _dimmed = on;
  _eval_shine();
  _eval_variant();
  _changed();
}

void CardView::set_atk_now(int v) {
  _atk_now = v;
  _changed();
}

void CardView::set_def_now(int v) {
  _def_now = v;
  _changed();
}

void CardView::_changed() {
  ++_rev;
  queue_redraw();
}

void CardView::refresh() {
  _eval_shine();
  _eval_frame();
  _eval_variant();
  _changed();
}

// --- answers ---

std::string CardView::frame_color() const {
  if (!_card) return "normal";
  if (_card->is_spell()) return "spell";
  if (_card->is_trap()) return "trap";
  switch (_card->frame) {
    case Frame::EFFECT:
      return "effect";
    case Frame::RITUAL:
      return "ritual";
    case Frame::FUSION:
      return "fusion";
    default:
      return "normal";
  }
}

std::string CardView::frame_in_use() const {
  if (!_frame_override.empty()) return _frame_override;
  return look().look_frame();
}

// The first source that applies decides: forced foil, then the override, then the look if _foil_ok
// allows it. Copies count from 0, so with "f" at 2 copies 0 and 1 are foil and copy 2 is not.
bool CardView::has_foil() const {
  if (_foil) return true;
  if (!_card) return false;
  if (!_cos.empty()) return _copy_idx < get_int(_cos, "f", 0, 0, 99);
  return _foil_ok && _copy_idx < look().look_foils(_card->id);
}

// An explicit id wins even without a card. An override ends the search even when it gives no
// variant, so the automatic choice cannot show through it.
std::string CardView::current_variant() const {
  if (!_variant_id.empty()) return _variant_id;
  if (!_card) return "";
  if (!_cos.empty()) return _copy_idx < get_int(_cos, "vn", 0, 0, 99) ? get_str(_cos, "v") : "";
  if (_variant_auto) return Variants::current_for(_card->id, _copy_idx);
  return "";
}

// The ring replaces the variant overlay where shaders are off or cannot run. Dimming is not
// considered here: a dimmed card that could run shaders shows neither of the two.
bool CardView::shows_ring() const {
  return _card && !current_variant().empty() && !(Gfx::shine_ok() && _shader_able());
}

bool CardView::frame_live_running() const {
  return _frame_fx && _frame_fx->is_visible() && _shader_able();
}

// 0 means no shine, and _eval_shine() then shows no overlay even if has_foil() is true.
int CardView::foil_mode(Rarity r) {
  switch (r) {
    case Rarity::ULTRA:
      return 2;
    case Rarity::SECRET:
      return 3;
    case Rarity::GOLD:
      return 4;
    case Rarity::STAR:
      return 5;
    default:
      return 0;
  }
}

double CardView::face_scale() const {
  // The smaller ratio keeps the whole face inside the control; face_rect() centres it along the
  // axis with room to spare.
  return std::min(size().width() / W, size().height() / H);
}

QRectF CardView::face_rect() const {
  const double s = face_scale();
  return QRectF((size().width() - W * s) / 2, (size().height() - H * s) / 2, W * s, H * s);
}

// --- finishes ---

bool CardView::_shader_able() const {
  // A forced value skips both the stage test and the compile errors.
  if (g_force_able >= 0) return g_force_able == 1;
  Stage* s = stage();
  if (!s || !s->is_gl()) return false;
  // A program that failed to compile will not run on this view.
  for (ShaderRect* fx : {_foil_fx, _variant_fx, _frame_fx})
    if (fx && !fx->error().empty()) return false;
  return true;
}

void CardView::_eval_shine() {
  const int mode = _card ? foil_mode(_card->rarity) : 0;
  const bool show =
      _card && !_dimmed && mode > 0 && has_foil() && Gfx::shine_ok() && _shader_able();
  if (!show) {
    if (_foil_fx) _foil_fx->set_visible(false);
    return;
  }
  if (!_foil_fx) {
    const LiveShaders::Material m = LiveShaders::foil_material(mode);
    _foil_phase = m.phase;
    _foil_fx = LiveShaders::make_overlay(m, this);
    _foil_fx->set_name("FoilShine");
    _foil_mode = mode;
  } else if (mode != _foil_mode) {
    // The overlay keeps the phase it was given when it was made.
    LiveShaders::Material m = LiveShaders::foil_material(mode);
    m.phase = _foil_phase;
    LiveShaders::apply(*_foil_fx, m);
    _foil_mode = mode;
  }
  _foil_fx->set_visible(true);
  _fit_overlays();
}

void CardView::_eval_variant() {
  const std::string v = current_variant();
  const bool live = Gfx::shine_ok() && _shader_able();
  if (_card && !v.empty() && !_dimmed && live) {
    if (!_variant_fx) {
      _variant_fx = new ShaderRect("", this);
      _variant_fx->set_name("VariantFx");
      _variant_fx->set_mouse_filter(MouseFilter::Ignore);
    }
    // _variant_mat names the material now on the overlay, so repeated evaluations of the same
    // variant do not build it again.
    if (v != _variant_mat) {
      LiveShaders::apply(*_variant_fx, LiveShaders::variant_material(Variants::material(v)));
      _variant_mat = v;
      ++_materials_made;
    }
    _variant_fx->set_visible(true);
    _fit_overlays();
    return;
  }
  if (_variant_fx) _variant_fx->set_visible(false);
  // With a variant but no shine the ring stands in and the material may return.
  if (v.empty() || live) _variant_mat.clear();
}

void CardView::_eval_frame() {
  const std::string f = frame_in_use();
  // Dimming is not tested, unlike for foil and variant, so a live frame keeps running on a dimmed
  // card. _frame_mat survives hiding, so returning to the same frame reuses its material.
  if (_card && Gfx::shine_ok() && _shader_able() && FrameSkin::is_live(f)) {
    if (!_frame_fx) {
      _frame_fx = new ShaderRect("", this);
      _frame_fx->set_name("FrameFx");
      _frame_fx->set_mouse_filter(MouseFilter::Ignore);
    }
    if (f != _frame_mat) {
      LiveShaders::apply(*_frame_fx, LiveShaders::live_material(FrameSkin::live_mode(f)));
      _frame_mat = f;
      ++_materials_made;
    }
    _frame_fx->set_visible(true);
    _fit_overlays();
    return;
  }
  if (_frame_fx) _frame_fx->set_visible(false);
}

// The overlays do not follow the face by themselves, so this runs on each resize and whenever one
// is shown.
void CardView::_fit_overlays() {
  const QRectF r = face_rect();
  for (ShaderRect* fx : {_frame_fx, _variant_fx, _foil_fx})
    if (fx) fx->set_rect(r);
}

void CardView::size_changed() {
  _fit_overlays();
  _changed();
}

void CardView::entered() {
  Control::entered();
  // Whether a shader can run is known only on a stage; the finishes follow it.
  refresh();
  set_process(true);
}

void CardView::process(double) {
  // A program that failed to compile turns the view into its still look once.
  for (ShaderRect* fx : {_foil_fx, _variant_fx, _frame_fx}) {
    if (fx && fx->is_visible() && !fx->error().empty()) {
      // The error makes _shader_able() false, so refresh() hides the overlays and the visibility
      // test fails on the next frame. Without that the refresh would repeat, as it does while a
      // test forces shaders on.
      refresh();
      return;
    }
  }
  // The live frame can stop running without a setter being called, so its state is compared on
  // each frame.
  if (frame_live_running() != _drawn_live_frame) queue_redraw();
}
