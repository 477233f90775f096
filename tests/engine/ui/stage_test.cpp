/*
 * Drives a stage with fed events and virtual time and checks where input goes, when tooltips show,
 * how screens are replaced and what the drawn pixels are. Events are queued by feed() and handled
 * by the next frame, so each check comes after a step. Small recording controls count what reaches
 * them, and the drawing tests compare single pixels of a grabbed image with values worked out by
 * hand. Pointer positions are in the design space of 1280 by 720.
 */
#include <gtest/gtest.h>

#include <QResizeEvent>
#include <QSignalSpy>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/post_process.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

// Records what reaches it.
class Probe : public Control {
 public:
  using Control::Control;
  // The answer gui_input() gives: true takes the event, false leaves it to the mouse filter
  // whether the parent gets it too.
  bool handle = false;
  std::vector<InputEvent::Type> got;
  bool gui_input(const InputEvent& ev) override {
    got.push_back(ev.type);
    return handle;
  }
};

// Counts events at two points: input() while it is captured, and unhandled_input() for what nobody
// else took. The latter returns true, so the event ends there.
class Catcher : public Node {
 public:
  explicit Catcher(Node* parent, bool capture_all = false) : Node(parent), eat(capture_all) {
    set_process_unhandled_input(true);
  }
  bool eat;
  int seen = 0, unhandled = 0;
  bool input(const InputEvent&) override {
    ++seen;
    return eat;
  }
  bool unhandled_input(const InputEvent&) override {
    ++unhandled;
    return true;
  }
};

class StageRouting : public StageTest {};

// The press at (50, 50) lies in both probes. The outer one keeps its default filter and stops what
// the inner one lets by, so the catcher gets nothing in any row.
TEST_F(StageRouting, MouseFiltersStopPassAndIgnore) {
  Control* root = screen();
  auto* outer = new Probe(root);
  outer->set_rect(QRectF(0, 0, 400, 400));
  auto* inner = new Probe(outer);
  inner->set_rect(QRectF(0, 0, 100, 100));
  auto* catcher = new Catcher(root);
  layout();
  struct Case {
    Control::MouseFilter filter;
    bool inner_handles;
    size_t inner_got, outer_got;
    int unhandled;
  } cases[] = {
      {Control::MouseFilter::Stop, false, 1, 0, 0},
      {Control::MouseFilter::Pass, false, 1, 1, 0},  // outer (Stop) takes it after inner
      {Control::MouseFilter::Pass, true, 1, 0, 0},
      {Control::MouseFilter::Ignore, false, 0, 1, 0},
  };
  // The controls are shared by all rows, so the records are cleared before each press.
  for (const auto& c : cases) {
    inner->set_mouse_filter(c.filter);
    inner->handle = c.inner_handles;
    inner->got.clear();
    outer->got.clear();
    catcher->unhandled = 0;
    stage->feed(InputEvent::mouse_button(QPointF(50, 50), Qt::LeftButton, true));
    frames();
    EXPECT_EQ(inner->got.size(), c.inner_got);
    EXPECT_EQ(outer->got.size(), c.outer_got);
    EXPECT_EQ(catcher->unhandled, c.unhandled);
  }
  // A click on nothing goes to the unhandled handlers.
  stage->feed(InputEvent::mouse_button(QPointF(900, 600), Qt::RightButton, true));
  frames();
  EXPECT_EQ(catcher->unhandled, 1);
}

TEST_F(StageRouting, CaptureEatsEverythingAndKeysFallThroughToUnhandled) {
  Control* root = screen();
  auto* b = new Button("x", root);
  b->set_rect(QRectF(0, 0, 100, 40));
  QSignalSpy clicks(b, &BaseButton::pressed);
  auto* screen_handler = new Catcher(root);
  layout();
  key(Qt::Key_Escape);
  EXPECT_EQ(screen_handler->unhandled, 2);  // press and release
  auto* intro = new Catcher(stage->layer(Stage::LAYER_OVERLAY));
  // intro returns false from input(), yet neither the button nor the screen gets anything: this
  // capture holds events back whatever its handler answers.
  stage->push_capture(intro, true);
  click(QPointF(50, 20));
  key(Qt::Key_Escape);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(intro->seen, 5);  // motion, press, release, key down, key up
  EXPECT_EQ(screen_handler->unhandled, 2);
  stage->remove_capture(intro);
  click(QPointF(50, 20));
  EXPECT_EQ(clicks.count(), 1);
  // Observers see events first and may eat them.
  int observed = 0;
  // The count is raised before it is compared, so the answer is true for every event and the
  // button sees none of the click's motion, press and release.
  const int id = stage->add_observer([&](const InputEvent&) { return ++observed > 0; });
  click(QPointF(50, 20));
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(observed, 3);
  // The observer holds a reference to a local counter, so it has to go before the test returns.
  stage->remove_observer(id);
}

TEST_F(StageRouting, TooltipAppearsAfterHoverDelay) {
  Control* root = screen();
  auto* b = new Button("x", root);
  b->set_rect(QRectF(100, 100, 100, 40));
  b->set_tooltip("Ayuda");
  layout();
  move_to(QPointF(150, 120));
  // The tip is still hidden after 0.4 seconds and shown after 0.6, so the test leaves the exact
  // delay open between the two.
  stage->loop().advance(0.4);
  EXPECT_EQ(stage->tooltip_text(), "");
  stage->loop().advance(0.2);
  EXPECT_EQ(stage->tooltip_text(), "Ayuda");
  move_to(QPointF(600, 600));
  EXPECT_EQ(stage->tooltip_text(), "");
  // A shown tip goes when something opens over its control under the still pointer (a
  // dialog opened by a key), and when its control leaves; the cover's own tip may follow.
  struct Cover {
    const char* name;
    bool remove_instead;
  };
  for (const Cover& c : {Cover{"a dialog over it", false}, Cover{"the control removed", true}}) {
    SCOPED_TRACE(c.name);
    auto* under = new Button("y", root);
    under->set_rect(QRectF(300, 100, 100, 40));
    under->set_tooltip("Debajo");
    layout();
    move_to(QPointF(350, 120));
    stage->loop().advance(0.6);
    ASSERT_EQ(stage->tooltip_text(), "Debajo");
    Control* dim = nullptr;
    if (c.remove_instead) {
      root->remove_child(under);
      // remove_child() only detaches the button, so it is freed separately. In this second pass
      // the button of the first still lies at the same place, and one frame is too short for its
      // tip to show.
      under->deleteLater();
    } else {
      dim = new Control(root);
      dim->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
      dim->set_tooltip("Encima");
      layout();
    }
    // No pointer event is fed here: the stage has to notice by itself, within a frame, that the
    // control under the pointer changed.
    frames();
    EXPECT_EQ(stage->tooltip_text(), "") << "no tip over what covers its control";
    if (dim) {
      stage->loop().advance(0.6);
      EXPECT_EQ(stage->tooltip_text(), "Encima");
      root->remove_child(dim);
      dim->deleteLater();
      frames();
    }
  }
}

TEST_F(StageRouting, ControlHookSeesEveryNewControlAndScreensChangeByName) {
  std::vector<std::string> seen;
  // The hook is added before any screen is made, so it sees the whole new tree, the parent before
  // its child.
  stage->add_control_hook([&](Control* c) { seen.push_back(c->name()); });
  stage->register_screen("menu", [] {
    auto* s = new Control();
    s->set_name("menu");
    auto* l = new Label("hola", s);
    l->set_name("title");
    return s;
  });
  EXPECT_FALSE(stage->change_screen("missing"));
  ASSERT_TRUE(stage->change_screen("menu"));
  EXPECT_EQ(seen, std::vector<std::string>({"menu", "title"}));
  EXPECT_EQ(stage->current_screen_name(), "menu");
  // A QPointer turns null when its object is destroyed, which tells a freed screen from one that
  // was only taken off the stage.
  QPointer<Node> first = stage->current_screen();
  ASSERT_TRUE(stage->change_screen("menu"));
  frames();
  EXPECT_TRUE(first.isNull());  // the old screen is freed at the end of the frame
}

class Swatch : public Control {
 public:
  using Control::Control;
  void draw(Canvas& c) override { c.rect(rect(), Color(0.5f, 0.5f, 0.5f)); }
};

TEST_F(StageRouting, ModulateMultipliesChildrenAndBrightensAboveOne) {
  Control* root = screen();
  auto* parent = new Swatch(root);
  parent->set_rect(QRectF(0, 0, 100, 100));
  auto* child = new Swatch(parent);
  child->set_rect(QRectF(200, 0, 100, 100));
  // The parent's modulate reaches the child, while the self modulate is the child's own. From grey
  // 0.5 the parent gets (1, 0.5, 0.25), or 255, 128, 64. The child gets 0.5 * 1 * 0.5 = 0.25 in
  // green and 0.5 * 0.5 * 1 = 0.25 in blue, both 64.
  parent->set_modulate(Color(2, 1, 0.5f, 1));
  child->set_self_modulate(Color(1, 0.5f, 1, 1));
  const QImage img = stage->grab_image();
  const QColor p = img.pixelColor(50, 50), c = img.pixelColor(250, 50);
  EXPECT_NEAR(p.red(), 255, 2);
  EXPECT_NEAR(p.green(), 128, 2);
  EXPECT_NEAR(p.blue(), 64, 2);
  EXPECT_NEAR(c.green(), 64, 2);
  EXPECT_NEAR(c.blue(), 64, 2);
  // Alpha of the modulate is the opacity of the subtree.
  parent->set_modulate(Color(1, 1, 1, 0.5f));
  // Red is now 0.5 at half opacity over black, so 0.25 * 255, about 64.
  EXPECT_NEAR(stage->grab_image().pixelColor(250, 50).red(), 64, 3);
}

TEST_F(StageRouting, PivotScalesAndTurnsAboutItsCentre) {
  Control* root = screen();
  auto* s = new Swatch(root);
  s->set_rect(QRectF(100, 100, 100, 50));
  s->set_pivot(QPointF(50, 25));
  s->set_scale(QPointF(2, 0.04));  // a card flip narrows the body, not its place
  // The pivot stays at (150, 125) on the stage. The corner is 50 left of it and 25 above, scaled
  // to 100 and 1, which gives (50, 124).
  EXPECT_NEAR(s->to_stage(QPointF(0, 0)).x(), 50, 1e-9);
  EXPECT_NEAR(s->to_stage(QPointF(0, 0)).y(), 124, 1e-9);
  s->set_scale(QPointF(1, 1));
  s->set_rotation(M_PI);
  // Half a turn about the same pivot takes the top left corner to where the bottom right one was.
  EXPECT_NEAR(s->to_stage(QPointF(0, 0)).x(), 200, 1e-9);
  EXPECT_NEAR(s->to_stage(QPointF(0, 0)).y(), 150, 1e-9);
}

class Invert : public PostProcess {
 public:
  bool active() const override { return true; }
  void apply(QImage& img) const override { img.invertPixels(); }
  std::string glsl() const override { return "vec3 post(vec3 c) { return 1.0 - c; }"; }
  std::map<std::string, float> uniforms() const override { return {}; }
};

TEST_F(StageRouting, GrabAppliesThePostProcessAndWritesPng) {
  Control* root = screen();
  auto* s = new ColorRect(Color(1, 0, 0), root);
  s->set_rect(QRectF(0, 0, 10, 10));
  Invert inv;
  stage->set_post_process(&inv);
  const QImage img = stage->grab_image();
  EXPECT_EQ(img.size(), QSize(1280, 720));
  EXPECT_EQ(img.pixelColor(5, 5), QColor(0, 255, 255));
  // Without the effect the saved file must show the plain red again, so the effect is not baked
  // into the controls.
  stage->set_post_process(nullptr);
  const std::string path = _user.filePath("shot.png").toStdString();
  EXPECT_EQ(stage->grab(path), "");
  QImage back(QString::fromStdString(path));
  EXPECT_EQ(back.pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_NE(stage->grab("/nonexistent-dir/x.png"), "");
}

TEST_F(StageRouting, LetterboxKeepsTheDesignSpace) {
  stage->resize(1920, 1200);
  // The event is sent directly, so the new fit does not wait for the window system to deliver one.
  QResizeEvent ev(QSize(1920, 1200), QSize(1280, 720));
  QApplication::sendEvent(stage.get(), &ev);
  // The smaller of 1920 / 1280 = 1.5 and 1200 / 720 = 1.67 wins. The picture is then 1080 high,
  // and the 120 left over are split into bars of 60 above and below.
  EXPECT_DOUBLE_EQ(stage->fit_scale(), 1.5);
  EXPECT_EQ(stage->fit_offset(), QPointF(0, 60));
  const QPointF p = stage->to_stage(QPointF(960, 600));
  EXPECT_NEAR(p.x(), 640, 1);
  EXPECT_NEAR(p.y(), 360, 1);
}

TEST(CanvasImages, DownscaleAveragesEverySourcePixel) {
  // A fine checkerboard must turn grey, not into stripes or a single colour.
  QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) img.setPixel(x, y, (x + y) % 2 ? 0xffffffff : 0xff000000);
  }
  // Each result pixel stands for a block of 8 by 8 with 32 white and 32 black pixels, so the
  // average is about 128. Taking one source pixel in eight would hit the same colour every time.
  const QImage small = Canvas::resized(img, QSize(8, 8));
  ASSERT_EQ(small.size(), QSize(8, 8));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_NEAR(qRed(small.pixel(x, y)), 128, 2);
  }
  EXPECT_EQ(Canvas::resized(img, QSize(48, 48)).size(), QSize(48, 48));
  EXPECT_TRUE(Canvas::resized(QImage(), QSize(4, 4)).isNull());
}

TEST_F(StageRouting, RenderNodeDrawsADetachedSubtree) {
  auto* badge = new ColorRect(Color(0, 0, 1));
  badge->set_rect(QRectF(0, 0, 8, 8));
  const QImage img = Stage::render_node(badge, QSize(16, 16));
  EXPECT_EQ(img.pixelColor(2, 2), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(12, 12).alpha(), 0);
  // The badge has no parent and render_node() does not take it over, so the test frees it.
  delete badge;
}

}  // namespace
