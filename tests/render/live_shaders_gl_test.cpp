// The live shader families on the GL viewport (xvfb-run, Mesa), at a fixed time and phase:
// every mode of the sleeve, frame, foil and variant programs compiles and draws; frames are
// clear at the centre and beyond their reach; sleeves leave the emblem and rim exactly as
// the still drawing has them; out-of-range modes draw their fallback; foil and variants
// only add light. Each family's picture is written to the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <functional>

#include "kit/kit_context.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/shader_rect.h"
#include "engine/ui/stage.h"
#include "render/card_back.h"
#include "catalog/cosmetics.h"
#include "render/frame_skin.h"
#include "render/live_shaders.h"
#include "render/sleeve_art.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"
#include "tests/render/render_test_kit.h"

namespace {

constexpr char PROGRAM[] = "orvande_render_gl_test";
constexpr float TIME = 3.7f, PHASE = 0.25f;
constexpr double CW = 150, CH = 218;  // half the design size

// A still sleeve drawing in the control's rectangle.
class StillSleeve : public Control {
 public:
  StillSleeve(std::string id, bool pattern_live, Node* parent)
      : Control(parent), _id(std::move(id)), _live(pattern_live) {}
  void draw(Canvas& c) override { SleeveArt::draw(c, rect(), _id, _live); }

 private:
  std::string _id;
  bool _live;
};

// A plain face with a frame skin, and the frame's live overlay when the frame is live.
class FramedFace : public Control {
 public:
  FramedFace(std::string frame, Node* parent) : Control(parent), _frame(std::move(frame)) {
    if (FrameSkin::is_live(_frame)) {
      _fx =
          LiveShaders::make_overlay(LiveShaders::live_material(FrameSkin::live_mode(_frame)), this);
    }
  }
  ShaderRect* fx() const { return _fx; }
  void draw(Canvas& c) override {
    c.save();
    c.transform(QPointF(0, 0), 0, QPointF(size().width() / 300, size().height() / 436));
    c.rect(QRectF(0, 0, 300, 436), Color::hex(0x120e0a));
    c.rect(QRectF(5, 5, 290, 426), Color::hex(0x1f9a7c).darkened(0.35f));
    c.rect(QRectF(16, 16, 268, 40), Color::hex(0x1f9a7c).lightened(0.55f));
    c.gradient(QRectF(30, 88, 240, 196), Color::hex(0x1f9a7c).darkened(0.7f),
               Color::hex(0x1f9a7c).darkened(0.15f));
    c.rect(QRectF(16, 311, 268, 108), Color::hex(0xefe3c2));
    c.restore();
    FrameSkin::draw(c, rect(), _frame, "20000015", _fx && _fx->can_run() && _fx->error().empty());
  }

 protected:
  void size_changed() override {
    if (_fx) _fx->set_rect(rect());
  }

 private:
  std::string _frame;
  ShaderRect* _fx = nullptr;
};

class LiveGl : public ::testing::Test {
 protected:
  void SetUp() override {
    GlTestApp::start(PROGRAM);
    if (Stage::is_headless()) GTEST_SKIP() << "no display";
    KitContext::install(&settings);
    stage = std::make_unique<Stage>(true);
    ASSERT_TRUE(stage->is_gl());
    stage->resize(1280, 720);
    stage->show();
    root = new Control();
    root->set_anchors_preset(Control::Preset::FullRect);
    stage->set_screen(root, "gl");
  }
  void TearDown() override {
    stage.reset();
    KitContext::install(nullptr);
  }
  // The top-left corner of grid cell i (eight cells a row, with a gap).
  static QPointF cell(int i) { return QPointF(8 + (i % 8) * (CW + 8), 8 + (i / 8) * (CH + 12)); }
  static void fix_clock(ShaderRect* r) {
    r->set_auto_time(false);
    r->set_uniform("u_time", TIME);
    r->set_uniform("u_phase", PHASE);
  }
  ShaderRect* overlay(const LiveShaders::Material& m, int i) {
    ShaderRect* r = LiveShaders::make_overlay(m, root);
    r->set_rect(QRectF(cell(i), QSizeF(CW, CH)));
    fix_clock(r);
    return r;
  }
  QImage shot() {
    stage->loop().step(1.0 / 60);
    GlTestApp::wait_gl(*stage);
    stage->loop().step(1.0 / 60);
    img = stage->grab_viewport();
    return img;
  }
  // The colour at a point of cell i given in design units (0..300, 0..436).
  QColor at(int i, double dx, double dy) const {
    const double k = stage->fit_scale();
    const QPointF off = stage->fit_offset();
    const QPointF p = cell(i) + QPointF(dx * CW / 300, dy * CH / 436);
    return img.pixelColor(static_cast<int>(off.x() + p.x() * k),
                          static_cast<int>(off.y() + p.y() * k));
  }
  static int diff(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
  }
  // Largest channel difference between two cells over a design-space sample grid.
  int cell_diff(int a, int b) const {
    int worst = 0;
    for (double y = 2; y < 436; y += 5)
      for (double x = 2; x < 300; x += 5) worst = std::max(worst, diff(at(a, x, y), at(b, x, y)));
    return worst;
  }
  // Cell lit shows the finish over the same drawing that cell plain shows bare.
  void expect_only_brightens(int lit, int plain, const std::string& what) {
    int brighter = 0;
    for (double y = 2; y < 436; y += 4)
      for (double x = 2; x < 300; x += 4) {
        const QColor a = at(lit, x, y), b = at(plain, x, y);
        ASSERT_GE(a.red() + 1, b.red()) << what << " " << x << "," << y;
        ASSERT_GE(a.green() + 1, b.green()) << what << " " << x << "," << y;
        ASSERT_GE(a.blue() + 1, b.blue()) << what << " " << x << "," << y;
        brighter += diff(a, b) > 4;
      }
    EXPECT_GT(brighter, 50) << what;
  }
  void save(const std::string& name) { img.save(QString::fromStdString(gallery_path(name))); }

  TestSettings settings;
  std::unique_ptr<Stage> stage;
  Control* root = nullptr;
  QImage img;
};

const Color GREY(0.3f, 0.4f, 0.5f);

TEST_F(LiveGl, FramesAreClearAtTheCentreAndBeyondTheirReach) {
  auto* bg = new ColorRect(GREY, root);
  bg->set_rect(QRectF(0, 0, 1280, 720));
  const int modes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 40};
  std::vector<ShaderRect*> rects;
  for (int i = 0; i < 12; ++i) rects.push_back(overlay(LiveShaders::live_material(modes[i]), i));
  shot();
  save("render_frames_live.png");
  const QColor grey = GREY.to_q();
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(rects[i]->is_live()) << modes[i] << rects[i]->error();
    const double reach = modes[i] == 4 ? 68 : 50;
    EXPECT_EQ(diff(at(i, 150, 218), grey), 0) << modes[i];
    // Everywhere farther in than the reach (a pixel's margin at half size) the face shows.
    for (double y = 2; y < 436; y += 4)
      for (double x = 2; x < 300; x += 4)
        if (std::min(std::min(x, 300 - x), std::min(y, 436 - y)) > reach + 3) {
          ASSERT_EQ(diff(at(i, x, y), grey), 0) << modes[i] << " at " << x << "," << y;
        }
    // Something is drawn along the border.
    int lit = 0;
    for (double x = 4; x < 300; x += 6) lit += diff(at(i, x, 436 - 2), grey) > 8;
    EXPECT_GT(lit, 0) << modes[i];
  }
  // Out-of-range modes draw the electric border of mode 5.
  EXPECT_LE(cell_diff(9, 5), 2);
  EXPECT_LE(cell_diff(10, 5), 2);
  EXPECT_LE(cell_diff(11, 5), 2);
  EXPECT_GT(cell_diff(4, 5), 30);
}

TEST_F(LiveGl, SleeveShadersLeaveTheEmblemAndRimAsTheStillDrawing) {
  settings.values["fx_shine"] = true;
  const char* ids[] = {"live_galaxy", "live_ember",  "live_ocean",
                       "live_matrix", "live_aurora", "live_holo"};
  std::vector<CardBack*> backs;
  for (int i = 0; i < 6; ++i) {
    auto* b = new CardBack(root);
    b->set_rect(QRectF(cell(i), QSizeF(CW, CH)));
    b->set_sleeve_id(ids[i]);
    ASSERT_NE(b->overlay(), nullptr);
    fix_clock(b->overlay());
    backs.push_back(b);
    (new StillSleeve(ids[i], true, root))->set_rect(QRectF(cell(8 + i), QSizeF(CW, CH)));
  }
  // Out-of-range sleeve modes next to the hologram.
  overlay(LiveShaders::live_sleeve_material(6), 16);
  overlay(LiveShaders::live_sleeve_material(-3), 17);
  overlay(LiveShaders::live_sleeve_material(5), 18);
  shot();
  save("render_sleeves_live.png");
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(backs[i]->overlay()->is_live()) << ids[i] << backs[i]->overlay()->error();
    EXPECT_TRUE(backs[i]->live_running()) << ids[i];
    int checked = 0, painted = 0;
    for (double y = 1; y < 436; y += 3)
      for (double x = 1; x < 300; x += 3) {
        const double r = std::hypot(x - 150, y - 218);
        const double edge = std::min(std::min(x, 300 - x), std::min(y, 436 - y));
        if (r < 70 || edge < 13) {
          ASSERT_EQ(diff(at(i, x, y), at(8 + i, x, y)), 0) << ids[i] << " " << x << "," << y;
          ++checked;
        } else if (r > 90 && edge > 20 && diff(at(i, x, y), at(8 + i, x, y)) > 6) {
          ++painted;
        }
      }
    EXPECT_GT(checked, 1000);
    EXPECT_GT(painted, 20) << ids[i];
  }
  EXPECT_LE(cell_diff(16, 18), 2);
  EXPECT_LE(cell_diff(17, 18), 2);
}

// Foil over still sleeves (row 0, with the same sleeves bare in row 1): every channel stays
// or grows, and out-of-range modes show the nearest rarity's look.
TEST_F(LiveGl, FoilOnlyAddsLight) {
  const int foil[] = {2, 3, 4, 5, 1, 6};
  for (int i = 0; i < 6; ++i) {
    (new StillSleeve("classic", false, root))->set_rect(QRectF(cell(i), QSizeF(CW, CH)));
    (new StillSleeve("classic", false, root))->set_rect(QRectF(cell(8 + i), QSizeF(CW, CH)));
    overlay(LiveShaders::foil_material(foil[i]), i);
  }
  shot();
  save("render_foil_live.png");
  for (int i = 0; i < 6; ++i) expect_only_brightens(i, 8 + i, "foil " + std::to_string(foil[i]));
  EXPECT_LE(cell_diff(4, 0), 2);  // mode 1 shows as ULTRA
  EXPECT_LE(cell_diff(5, 3), 2);  // mode 6 shows as STAR
  EXPECT_GT(cell_diff(0, 3), 20);
}

// The eight variant looks over still sleeves (row 0; bare in row 1), and out-of-range modes
// in row 2: below 0 shows crimson, 7 and above lightning.
TEST_F(LiveGl, VariantsOnlyAddLight) {
  auto material = [](int mode) {
    Record m = Record::object();
    m["mode"] = mode;
    m["color"] = Record::array({0.5, 0.8, 1.0});
    m["phase"] = PHASE;
    return LiveShaders::variant_material(m);
  };
  for (int i = 0; i < 8; ++i) {
    (new StillSleeve("tide", false, root))->set_rect(QRectF(cell(i), QSizeF(CW, CH)));
    (new StillSleeve("tide", false, root))->set_rect(QRectF(cell(8 + i), QSizeF(CW, CH)));
    overlay(material(i), i);
  }
  const int extra[] = {-1, 0, 9, 7};
  for (int i = 0; i < 4; ++i) overlay(material(extra[i]), 16 + i);
  shot();
  save("render_variants_live.png");
  for (int i = 0; i < 8; ++i) expect_only_brightens(i, 8 + i, "variant " + std::to_string(i));
  EXPECT_LE(cell_diff(16, 17), 2);
  EXPECT_LE(cell_diff(18, 19), 2);
}

// Every sleeve on a card back and every frame over a face with shine on, live ones running.
TEST_F(LiveGl, GalleryOfEverySleeveAndFrame) {
  settings.values["fx_shine"] = true;
  auto small = [](int i) { return QRectF(8 + (i % 10) * 127, 8 + (i / 10) * 184, 120, 174); };
  auto* bg = new ColorRect(Color(0.11f, 0.1f, 0.14f), root);
  bg->set_rect(QRectF(0, 0, 1280, 720));
  int i = 0, live = 0;
  for (const Record& r : Cosmetics::list("sleeve")) {
    auto* b = new CardBack(root);
    b->set_rect(small(i++));
    b->set_sleeve_id(get_str(r, "id", ""));
    if (b->overlay()) fix_clock(b->overlay());
    live += b->overlay() != nullptr;
  }
  EXPECT_EQ(live, 6);
  shot();
  save("render_sleeves_gallery_live.png");
  delete root;
  root = new Control();
  stage->set_screen(root, "gl2");
  bg = new ColorRect(Color(0.11f, 0.1f, 0.14f), root);
  bg->set_rect(QRectF(0, 0, 1280, 720));
  i = 0;
  std::vector<FramedFace*> faces;
  for (const Record& r : Cosmetics::list("frame")) {
    auto* f = new FramedFace(get_str(r, "id", ""), root);
    f->set_rect(small(i++));
    if (f->fx()) fix_clock(f->fx());
    faces.push_back(f);
  }
  shot();
  save("render_frames_gallery_live.png");
  for (FramedFace* f : faces) {
    if (f->fx()) {
      EXPECT_TRUE(f->fx()->is_live()) << f->fx()->error();
    }
  }
}

}  // namespace
