// The text-fit queries of Label and Button, and the audit walk over a stage that the
// galleries' English pass fails on.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "tests/core/game_kit/text_fit_audit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

const std::string LONG = "Una frase bastante larga que no cabe en una caja estrecha de ningún modo";

}  // namespace

class TextFitTest : public StageTest {};

// Every row starts from the same text and changes only wrapping, line limit, clipping and box
// size. A clipped label is still held to its height: at 900 px wide it passes at 40 px high and is
// reported at 8.
TEST_F(TextFitTest, LabelTellsEachWayItsTextDoesNotFit) {
  Control* root = screen();
  struct Case {
    const char* name;
    bool wrap;
    int max_lines;
    bool clip;
    QSizeF size;
    const char* expect;  // start of the reason ("" = fits)
  };
  const Case cases[] = {
      {"short text in a wide box", false, 0, false, {900, 40}, ""},
      {"single line squeezed", false, 0, false, {60, 40}, "text "},
      {"wrapped, room for every line", true, 0, false, {200, 400}, ""},
      {"wrapped, cut after two lines", true, 2, false, {120, 400}, "cut after 2 of "},
      {"wrapped, box too short", true, 0, false, {120, 30}, "text "},
      {"clipped single line, tall enough", false, 0, true, {900, 40}, ""},
      {"clipped single line, box too low", false, 0, true, {900, 8}, "text "},
  };
  for (const auto& c : cases) {
    auto* l = new Label(LONG);
    root->add_child(l);
    l->set_wrap(c.wrap);
    l->set_max_lines(c.max_lines);
    l->set_clip_text(c.clip);
    l->layout_set_size(c.size);  // as a container would, below the minimum size
    const std::string why = l->text_overflow();
    // The fitting rows need an exact comparison. rfind with an empty prefix returns 0 for every
    // string, so the check below would accept a reported overflow as a fit.
    if (std::string(c.expect).empty())
      EXPECT_EQ(why, "") << c.name;
    else
      EXPECT_EQ(why.rfind(c.expect, 0), 0u) << c.name << ": " << why;
    // Each row builds its own label, so no wrap, limit or clip setting carries over to the next
    // one.
    delete l;
  }
  auto* empty = new Label("");
  root->add_child(empty);
  empty->layout_set_size(QSizeF(1, 1));
  EXPECT_EQ(empty->text_overflow(), "");
}

TEST_F(TextFitTest, ButtonTextAgainstItsContentMargins) {
  Control* root = screen();
  auto* b = new Button("ACEPTAR");
  root->add_child(b);
  b->set_position(QPointF(10, 10));
  EXPECT_EQ(b->text_overflow(), "") << "a button sized by its text";
  // Read before the first layout_set_size, while the size still comes from the text; both later
  // widths are offsets from it.
  const QSizeF natural = b->size();
  // The height stays natural, so the missing 8 px of width alone must cause the report.
  b->layout_set_size(QSizeF(natural.width() - 8, natural.height()));
  EXPECT_EQ(b->text_overflow().rfind("text ", 0), 0u);
  b->layout_set_size(QSizeF(natural.width() + 40, natural.height()));
  EXPECT_EQ(b->text_overflow(), "");
  b->set_text("");
  b->layout_set_size(QSizeF(2, 2));
  EXPECT_EQ(b->text_overflow(), "") << "no text, nothing to cut";
}

// One label that fits is placed beside the faults both on the screen and in the panel, so the
// exact list also catches a scan that reports too much.
TEST_F(TextFitTest, AuditFindsTextsLeavingTheScreenTheirPanelOrTheirClip) {
  Control* root = screen();
  auto add_label = [](Control* parent, const std::string& text, QPointF at) {
    auto* l = new Label(text);
    parent->add_child(l);
    l->set_position(at);
    return l;
  };
  add_label(root, "Dentro de la pantalla", {20, 20});
  // Only 30 px remain before the right edge, less than this text needs.
  add_label(root, "Se sale por la derecha", {Stage::WIDTH - 30, 80});
  auto* panel = new Panel();
  root->add_child(panel);
  panel->set_rect(QRectF(100, 200, 160, 60));
  add_label(panel, "Cabe", {10, 10});
  // From x 10 in a panel 160 px wide, 150 px remain for the text. It ends far from the screen's
  // edge, so the panel is the only limit it breaks.
  add_label(panel, LONG, {10, 30});
  auto* clip = new Control();
  root->add_child(clip);
  clip->set_rect(QRectF(600, 200, 120, 60));
  clip->set_clip_contents(true);
  add_label(clip, LONG, {0, 0});
  add_label(clip, "Fuera de la vista", {0, 300});  // wholly clipped away: not drawn
  // This label and the faded one would both leave the screen if they were drawn. Invisibility and
  // a modulate alpha of 0 must each be enough to keep them out of the findings.
  auto* hidden = add_label(root, LONG, {Stage::WIDTH - 10, 600});
  hidden->set_visible(false);
  auto* faded = add_label(root, LONG, {Stage::WIDTH - 10, 640});
  faded->set_modulate(Color(1, 1, 1, 0));
  layout();

  const auto found = TextFitAudit::scan(*stage);
  std::vector<std::pair<std::string, std::string>> got;
  // The reason is kept with the text because the panel and the clip findings share the same LONG
  // string. The comparison also fixes the order, which here is the order in which the labels were
  // added.
  for (const auto& f : found) got.emplace_back(f.text, f.why);
  const std::vector<std::pair<std::string, std::string>> want = {
      {"Se sale por la derecha", "leaves the screen"},
      {LONG, "runs out of its panel"},
      {LONG, "cut by its clipping parent"},
  };
  EXPECT_EQ(got, want) << TextFitAudit::describe(found);
}

// Being cut vertically is normal for a scrolled list, while being cut sideways is a fault, since
// scrolling down never shows the rest of the line.
TEST_F(TextFitTest, AScrolledListCutAtItsTopAndBottomIsNoFault) {
  Control* root = screen();
  auto* scroll = new ScrollContainer();
  root->add_child(scroll);
  scroll->set_rect(QRectF(100, 100, 400, 90));
  auto* rows = new Control();
  scroll->add_child(rows);
  rows->set_custom_minimum_size(QSizeF(380, 400));
  for (int i = 0; i < 10; ++i) {
    auto* l = new Label("Fila " + std::to_string(i));
    rows->add_child(l);
    // The rows start at -5, 35, 75, 115 and so on in a view 90 px high. Row 0 is therefore cut at
    // the top, row 2 has 15 px left at the bottom, and row 3 onwards lies out of view.
    l->set_position(QPointF(0, i * 40 - 5));
  }
  // Two copies of LONG on one line exceed the 400 px view, which makes this the one label cut
  // sideways.
  auto* wide = new Label(LONG + " " + LONG);
  rows->add_child(wide);
  wide->set_position(QPointF(0, 40));
  layout();
  frames();
  const auto found = TextFitAudit::scan(*stage);
  // An assertion that stops the test, because the next line indexes the first finding.
  ASSERT_EQ(found.size(), 1u) << TextFitAudit::describe(found);
  EXPECT_EQ(found[0].why, "cut by its clipping parent");
}

TEST_F(TextFitTest, AFullScreenExclusiveCaptureHidesWhatLiesBeneathIt) {
  Control* root = screen();
  auto* under = new Label("Placa del rival bajo la presentación");
  root->add_child(under);
  under->set_position(QPointF(Stage::WIDTH - 40, 20));  // leaves the screen
  auto* cover = new Control();
  // The cover hangs from the stage's root and not from the screen, so it is no descendant of the
  // control it hides.
  stage->root()->add_child(cover);
  auto* on_top = new Label("Se sale por la derecha");
  cover->add_child(on_top);
  on_top->set_position(QPointF(Stage::WIDTH - 30, 300));
  auto* fits = new Label("Cabe");
  cover->add_child(fits);
  fits->set_position(QPointF(20, 20));
  struct Case {
    const char* name;
    QRectF rect;
    bool capture, exclusive, visible;
    std::vector<std::string> want;
  };
  // Children move with their parent: in the partial row on_top starts at Stage::WIDTH + 70, wholly
  // past the edge, and is still expected among the findings.
  const QRectF full(0, 0, Stage::WIDTH, Stage::HEIGHT), part(100, 100, 1180, 400);
  const std::string both_a = under->text(), both_b = on_top->text();
  const Case cases[] = {
      {"full-screen exclusive capture", full, true, true, true, {both_b}},
      {"no capture", full, false, false, true, {both_a, both_b}},
      {"capture that lets events through", full, true, false, true, {both_a, both_b}},
      {"exclusive capture over part of the screen", part, true, true, true, {both_a, both_b}},
      {"hidden exclusive capture", full, true, true, false, {both_a}},
  };
  for (const auto& c : cases) {
    // Drops the capture left by the previous row. The first row calls this before any push, so
    // removing a control that holds no capture has to be harmless.
    stage->remove_capture(cover);
    cover->set_rect(c.rect);
    cover->set_visible(c.visible);
    if (c.capture) stage->push_capture(cover, c.exclusive);
    layout();
    std::vector<std::string> got;
    const auto found = TextFitAudit::scan(*stage);
    for (const auto& f : found) got.push_back(f.text);
    // Only the set of texts matters here, so both sides are sorted before they are compared.
    std::sort(got.begin(), got.end());
    std::vector<std::string> want = c.want;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.name << "\n" << TextFitAudit::describe(found);
  }
  // The last row leaves its capture pushed, and it is taken off before the stage goes away.
  stage->remove_capture(cover);
}
