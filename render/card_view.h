#pragma once
// CardView: the one widget that draws the face of a card wherever a card is shown. The face
// is drawn in the card design space of 300 × 436, scaled uniformly to the largest size that
// fits the control and centred. A card with a full-card picture shows that picture (with a
// stat strip when a monster's current ATK or DEF differs from the printed value); any other
// card is drawn: body, name plate with the name fitted from 22 px down to 11 px in the title
// font, attribute or spell/trap badge, level stars or the spell/trap line, art box (picture
// or placeholder), type line, text box wrapped and cut after 5 or 7 lines, stats, then the
// frame skin of the frame in use, the still variant ring and the dim layer. Names and texts
// are plain text (never markup); a name still too wide at 11 px and an over-long text end
// in "…". The face ignores the pointer and is cached: it is redrawn only when a property or
// the size changes. A turned face (a defence-position card) and a squeezed one (in the middle of
// a flip) keep their still picture in a CardViewCache keyed by a revision that every property,
// size change and refresh bumps, the locale, the frame in use and its live state, the variant
// ring and the fonts, so turning or flipping never draws the layers again.
//
// Finishes: up to three ShaderRect children lie over the scaled face, made on first need and
// refitted on every resize — the foil shine (mode 2–5 by rarity, its own random phase), the
// rare-variant overlay and the live frame. They show only while animated shine is allowed
// (Gfx::shine_ok) and a shader can run (GL viewport, program compiled); otherwise the view
// looks as with shine off: the still variant ring, the live frame's still drawing, no foil.
// The variant and frame materials are made again only when their id changes.
//
// Order for callers: set cos_override, copy_idx, variant_auto, foil_ok and frame_override
// first and `card` last. cos_override triggers nothing by itself; it is read when the shine
// or the variant are next re-evaluated (by copy_idx, card, dimmed, ...).
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_data.h"
#include "engine/base/record.h"
#include "engine/ui/control.h"
#include "kit/player_look.h"
#include "render/card_view_cache.h"

class ShaderRect;

class CardView : public Control {
  Q_OBJECT
 public:
  static constexpr double W = 300, H = 436;

  explicit CardView(Node* parent = nullptr);

  // --- properties (each redraws and re-evaluates its finishes) ---
  /// The card shown (copied); nullptr shows nothing. Looks the pictures up again when the face
  /// is next drawn, so a face never painted (off screen in a long grid) never decodes its art.
  void set_card(const CardData* card);
  const CardData* card() const { return _card.get(); }
  void set_foil(bool on);
  bool foil() const { return _foil; }
  void set_foil_ok(bool on);
  bool foil_ok() const { return _foil_ok; }
  /// An online opponent's {"f", "v", "vn"} for this card (cleaned here); re-evaluates nothing.
  void set_cos_override(const Record& cos);
  const Record& cos_override() const { return _cos; }
  void set_copy_idx(int idx);
  int copy_idx() const { return _copy_idx; }
  void set_variant_id(const std::string& id);
  const std::string& variant_id() const { return _variant_id; }
  void set_variant_auto(bool on);
  bool variant_auto() const { return _variant_auto; }
  void set_frame_override(const std::string& id);
  const std::string& frame_override() const { return _frame_override; }
  /// The look this face reads the equipped frame and the foil holdings from (not owned;
  /// nullptr = the installed PlayerLook).
  void set_look(const PlayerLook* look);
  const PlayerLook& look() const { return _look ? *_look : PlayerLook::get(); }
  void set_dimmed(bool on);
  bool dimmed() const { return _dimmed; }
  /// Current ATK and DEF in a duel; -1 shows the printed value.
  void set_atk_now(int v);
  int atk_now() const { return _atk_now; }
  void set_def_now(int v);
  int def_now() const { return _def_now; }

  // --- answers ---
  /// "normal", "effect", "ritual", "fusion", "spell" or "trap" for the current card.
  std::string frame_color() const;
  /// The frame cosmetic in use: frame_override, else the player's equipped frame.
  std::string frame_in_use() const;
  /// The variant this view shows now ("" = none), by the current-variant rule.
  std::string current_variant() const;
  /// True when this copy counts as foil (holdings or override).
  bool has_foil() const;
  /// True when the still variant ring is drawn (a variant and no overlay possible).
  bool shows_ring() const;
  /// True while the live frame overlay runs over this face (its still drawing then steps aside).
  bool frame_live_running() const;
  /// The rectangle of the scaled face inside the control.
  QRectF face_rect() const;
  /// The design-to-control scale.
  double face_scale() const;

  // --- overlays (nullptr until first needed; hidden when not in use) ---
  ShaderRect* foil_overlay() const { return _foil_fx; }
  ShaderRect* variant_overlay() const { return _variant_fx; }
  ShaderRect* frame_overlay() const { return _frame_fx; }
  /// Redraws and re-evaluates every finish (after shine or holdings changed elsewhere).
  void refresh();

  // --- drawing helpers, shared with the tests ---
  /// Frame colour of a frame colour key (FRAME_COLORS; "normal" for unknown keys).
  static QColor frame_rgb(const std::string& key);
  /// ATTRIBUTE_COLORS.
  static QColor attribute_rgb(Attribute a);
  /// The short attribute name for a locale ("en" uses the English table).
  static std::string attribute_short(Attribute a, const std::string& locale);
  /// The name's font size: 22 px down to 11 px while wider than 196 px.
  static int name_font_size(const std::string& name);
  /// Colour of a current value against the printed one (now < 0 counts as equal).
  static QColor value_color(int now, int printed);
  /// The foil shader mode of a rarity (0 below ULTRA).
  static int foil_mode(Rarity r);
  /// The text wrapped to width at the body font, cut after max_lines ("…" at a cut).
  static std::vector<std::string> wrap_text(const std::string& text, double width, int max_lines);
  /// The fitted name (elided with "…" when too wide at the smallest size).
  static std::string fitted_name(const std::string& name, int* px = nullptr);
  /// Forces the shader-able answer (tests on the raster viewport): 1 able, 0 not, -1 ask.
  static void force_shader_able(int on);
  /// How many variant and frame materials this view has made (each id change makes one).
  int materials_made() const { return _materials_made; }
  /// The phase the foil overlay was made with.
  float foil_phase() const { return _foil_phase; }
  /// The turned face's picture cache (tests).
  const CardViewCache& still_cache() const { return _still; }
  /// The text of everything the still drawing reads; a change makes the turned picture again.
  std::string still_key() const;

  /// Draws the face in design coordinates (what draw() scales into face_rect()).
  void draw_face(Canvas& c) const;
  void draw(Canvas& c) override;
  void process(double dt) override;
  std::string theme_class() const override { return "CardView"; }

 protected:
  void size_changed() override;
  void entered() override;

 private:
  void _eval_shine();
  void _eval_variant();
  void _eval_frame();
  void _fit_overlays();
  bool _shader_able() const;
  void _drawn_path(Canvas& c) const;
  void _full_path(Canvas& c) const;
  void _finish_layers(Canvas& c) const;
  void _dim_layer(Canvas& c) const;
  void _changed();

  std::shared_ptr<const CardData> _card;
  void _look_up_pictures() const;
  mutable QImage _full_pic, _art_pic;  // looked up at the first drawing after set_card
  mutable bool _pictures_due = false;
  bool _foil = false, _foil_ok = true, _variant_auto = false, _dimmed = false;
  Record _cos = Record::object();
  const PlayerLook* _look = nullptr;
  int _copy_idx = 0;
  std::string _variant_id, _frame_override;
  int _atk_now = -1, _def_now = -1;
  ShaderRect* _foil_fx = nullptr;
  ShaderRect* _variant_fx = nullptr;
  ShaderRect* _frame_fx = nullptr;
  int _foil_mode = 0;
  float _foil_phase = 0;
  int _materials_made = 0;
  std::string _variant_mat, _frame_mat;  // ids of the overlays' materials
  bool _drawn_live_frame = false;        // what the last still drawing assumed
  uint64_t _rev = 0;                     // bumped by every change of the still drawing
  CardViewCache _still;
};
