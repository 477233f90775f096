// The text field as a desktop field: editing and selection keys (a table of cases), the
// system clipboard, keys it leaves to the screen's shortcuts and to focus moves, the
// pointer (caret placement, drag, Shift+press, double press) and long text that scrolls
// with the caret, drawn to a picture for a person to look at.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include "engine/base/files.h"
#include "engine/ui/box_container.h"
#include "engine/ui/line_edit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

constexpr auto CTRL = Qt::ControlModifier;
constexpr auto SHIFT = Qt::ShiftModifier;

// One key stroke of a test. Members left off keep their defaults, so {Qt::Key_Delete} is a bare
// key with no modifiers that types nothing.
struct Press {
  int key;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
  std::string text = "";
};

// A screen that records the keys nobody took.
class ShortcutScreen : public Control {
 public:
  // The screen covers the whole stage, so its mouse filter lets the pointer through.
  ShortcutScreen() {
    set_anchors_preset(Preset::FullRect);
    set_mouse_filter(MouseFilter::Ignore);
    set_process_unhandled_input(true);
  }
  // Records presses only, so a press and release pair leaves one entry in seen. Returning true
  // also takes the releases and whatever else comes this far.
  bool unhandled_input(const InputEvent& ev) override {
    if (ev.is_key() && ev.pressed) seen.push_back(ev.key);
    return true;
  }
  std::vector<int> seen;
};

// A focused field of 200 by 34 on a recording screen. The field is a child of root and root is
// handed to the stage, so the fixture only points at both and deletes neither.
class LineEditTest : public StageTest {
 protected:
  // The base class goes first because the stage is used right after it. The focus comes last, as
  // the field must stand in the tree before keys can be sent to it.
  void SetUp() override {
    StageTest::SetUp();
    root = new ShortcutScreen();
    stage->set_screen(root, "test");
    edit = new LineEdit("", root);
    edit->set_rect(QRectF(20, 20, 200, 34));
    layout();
    edit->grab_focus();
  }
  // Events are handled by the next frame.
  void feed(const InputEvent& ev) {
    stage->feed(ev);
    frames();
  }
  // Queues the key down without stepping and lets feed() step after the key up, so both are
  // handled in the same frame. The release carries no text.
  void press(const Press& p) {
    stage->feed(InputEvent::key_event(p.key, true, p.text, p.mods));
    feed(InputEvent::key_event(p.key, false, "", p.mods));
  }
  // Presses one key per byte with a frame for each, so it suits ASCII only: an accented letter is
  // two bytes in UTF-8. The table below gives such letters as a whole Press instead.
  void type(const std::string& s) {
    for (char ch : s) press({ch, Qt::NoModifier, std::string(1, ch)});
  }
  // The stage point of character position i (between characters).
  QPointF point_at(int i) const {
    // Tries the field from its left edge in half-pixel steps and takes the first x that maps to i,
    // moved in by half a pixel to keep off the boundary. A position that is scrolled out of view
    // is not found and gives (0, 0), which lies outside the field.
    for (double x = 0; x < edit->size().width(); x += 0.5)
      if (edit->position_at(x) == i) return edit->to_stage(QPointF(x + 0.5, edit->size().height() / 2));
    return {};
  }
  // The clipboard belongs to the application, not to the fixture, so a test must put its own text
  // there before it relies on what it holds.
  void set_clipboard(const std::string& s) { QGuiApplication::clipboard()->setText(QString::fromStdString(s)); }
  std::string clipboard() const { return QGuiApplication::clipboard()->text().toStdString(); }

  ShortcutScreen* root = nullptr;
  LineEdit* edit = nullptr;
};

// Runs every case on the same field: set the text, select, press the keys, then compare the text
// and the selection.
TEST_F(LineEditTest, EditingKeysSelectMoveAndReplace) {
  // The anchor is the end that stays and the caret the end that moves, so the anchor may be the
  // greater one. The expected sel_from and sel_to are in order instead: anchor 3 and caret 1 is
  // the selection 1 to 3, and Right collapses it to 3.
  struct Case {
    const char* name;
    std::string start;
    int anchor, caret;
    std::vector<Press> keys;
    std::string text;
    int sel_from, sel_to;  // equal: the caret, nothing selected
  };
  // Word moves to the right also pass the space: from 0 in "uno dos tres" the caret lands on 4. A
  // typed run is one undo step and a deletion is another: "ab" becomes "abc", then "ab" by
  // Backspace, two undos go back through "abc" to "ab", and the redo gives "abc". Key 0 with a
  // text stands for input that has only its text, and Ctrl with Alt types where Ctrl alone would
  // be a shortcut.
  const std::vector<Case> cases = {
      {"select all, then typing replaces", "hola mundo", 10, 10, {{Qt::Key_A, CTRL}, {'x', {}, "x"}}, "x", 1, 1},
      {"shift+left twice selects", "abcd", 4, 4, {{Qt::Key_Left, SHIFT}, {Qt::Key_Left, SHIFT}}, "abcd", 2, 4},
      {"backspace takes the selection", "abcd", 4, 2, {{Qt::Key_Backspace}}, "ab", 2, 2},
      {"delete takes the selection", "abcd", 0, 2, {{Qt::Key_Delete}}, "cd", 0, 0},
      {"left collapses to the start", "abcd", 1, 3, {{Qt::Key_Left}}, "abcd", 1, 1},
      {"right collapses to the end", "abcd", 3, 1, {{Qt::Key_Right}}, "abcd", 3, 3},
      {"shift+home from the end", "abcd", 4, 4, {{Qt::Key_Home, SHIFT}}, "abcd", 0, 4},
      {"shift+end, then type", "abcd", 1, 1, {{Qt::Key_End, SHIFT}, {'z', {}, "z"}}, "az", 2, 2},
      {"ctrl+left to the word's start", "uno dos tres", 12, 12, {{Qt::Key_Left, CTRL}}, "uno dos tres", 8, 8},
      {"ctrl+shift+left twice", "uno dos tres", 12, 12,
       {{Qt::Key_Left, CTRL | SHIFT}, {Qt::Key_Left, CTRL | SHIFT}}, "uno dos tres", 4, 12},
      {"ctrl+right past the word", "uno dos tres", 0, 0, {{Qt::Key_Right, CTRL}}, "uno dos tres", 4, 4},
      {"ctrl+backspace a word", "uno dos", 7, 7, {{Qt::Key_Backspace, CTRL}}, "uno ", 4, 4},
      {"ctrl+delete a word", "uno dos", 0, 0, {{Qt::Key_Delete, CTRL}}, "dos", 0, 0},
      {"words stop at punctuation", "ws://host:8910", 14, 14, {{Qt::Key_Backspace, CTRL}}, "ws://host:", 10, 10},
      {"keypad arrows move too", "abc", 3, 3, {{Qt::Key_Left | InputEvent::KEYPAD}}, "abc", 2, 2},
      {"backspace at the start", "abc", 0, 0, {{Qt::Key_Backspace}, {Qt::Key_Backspace, CTRL}}, "abc", 0, 0},
      {"delete at the end", "abc", 3, 3, {{Qt::Key_Delete}, {Qt::Key_Delete, CTRL}}, "abc", 3, 3},
      {"undo takes back a typed run at once", "ab", 2, 2,
       {{'c', {}, "c"}, {'d', {}, "d"}, {Qt::Key_Z, CTRL}}, "ab", 2, 2},
      {"undo, then redo", "ab", 2, 2,
       {{'c', {}, "c"}, {Qt::Key_Backspace}, {Qt::Key_Z, CTRL}, {Qt::Key_Z, CTRL}, {Qt::Key_Y, CTRL}},
       "abc", 3, 3},
      {"ctrl+shift+z redoes", "ab", 0, 2, {{'x', {}, "x"}, {Qt::Key_Z, CTRL}, {Qt::Key_Z, CTRL | SHIFT}}, "x", 1, 1},
      {"undo restores the selection", "hola", 0, 4, {{Qt::Key_Delete}, {Qt::Key_Z, CTRL}}, "hola", 0, 4},
      {"nothing to undo after set_text", "abc", 3, 3, {{Qt::Key_Z, CTRL}}, "abc", 3, 3},
      {"typing after set_text undoes to it", "abc", 3, 3, {{'d', {}, "d"}, {Qt::Key_Z, CTRL}}, "abc", 3, 3},
      {"accents type", "", 0, 0, {{0, {}, "ñ"}, {0, {}, "é"}}, "ñé", 2, 2},
      {"AltGr (ctrl+alt) types", "a", 1, 1, {{Qt::Key_At, CTRL | Qt::AltModifier, "@"}}, "a@", 2, 2},
  };
  // The field is not made anew for each case, so set_text has to drop the undo history of the case
  // before. Otherwise Ctrl+Z in "nothing to undo after set_text" would bring back an older text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edit->set_text(c.start);
    edit->select(c.anchor, c.caret);
    for (const Press& p : c.keys) press(p);
    EXPECT_EQ(edit->text(), c.text);
    EXPECT_EQ(edit->selection_start(), c.sel_from);
    EXPECT_EQ(edit->selection_end(), c.sel_to);
    // The table does not say at which end of a selection the caret stands, so the caret is
    // compared only when nothing is selected.
    if (c.sel_from == c.sel_to) {
      EXPECT_EQ(edit->caret(), c.sel_from);
    }
  }
  // This holds for keys that change nothing too, such as Backspace at the start or Ctrl+Z with an
  // empty history: the field still takes them, and the screen gets no stray shortcut.
  EXPECT_TRUE(root->seen.empty()) << "every key of the table is the field's";
  // A set_text between two typed runs ends the first: undo goes back to the set text.
  edit->set_text("a");
  type("b");
  edit->set_text("xyz");
  type("q");
  press({Qt::Key_Z, CTRL});
  EXPECT_EQ(edit->text(), "xyz");
}

// Each step builds on the text, selection and clipboard left by the one before, so their order
// matters.
TEST_F(LineEditTest, ClipboardCopiesCutsAndPastesOneLine) {
  edit->set_text("sala ABC123");
  edit->select(5, 11);
  press({Qt::Key_C, CTRL});
  EXPECT_EQ(clipboard(), "ABC123");
  // Placing the caret must drop the selection. Were it kept, the paste would replace "ABC123"
  // instead of going in before "sala".
  edit->set_caret(0);
  press({Qt::Key_V, CTRL});
  EXPECT_EQ(edit->text(), "ABC123sala ABC123");
  press({Qt::Key_A, CTRL});
  press({Qt::Key_X, CTRL});
  EXPECT_EQ(edit->text(), "");
  EXPECT_EQ(clipboard(), "ABC123sala ABC123");

  struct Paste {
    std::string clip;
    std::string text;
  };
  // A room code copied from a chat line, an address with a tab, control characters.
  const std::vector<Paste> pastes = {{"ROOM42\n", "ROOM42"},
                                     {"\r\nws://10.0.0.2:8910\r\n", "ws://10.0.0.2:8910"},
                                     {"a\tb\r\nc", "a b c"},
                                     {"x\x01y\x7fz", "xyz"}};
  // Line breaks at either end go away, a tab or a line break inside becomes one space, and other
  // control characters vanish. A letter from a to f right after a hex escape in these strings
  // would be read as part of the escape.
  for (const Paste& p : pastes) {
    SCOPED_TRACE(p.text);
    edit->set_text("");
    set_clipboard(p.clip);
    press({Qt::Key_Insert, SHIFT});
    EXPECT_EQ(edit->text(), p.text);
  }
  // A paste replaces the selection and keeps to the length cap.
  edit->set_max_length(8);
  edit->set_text("abcdefgh");
  edit->select(2, 6);
  set_clipboard("123456789");
  // Taking out "cdef" leaves four characters, so the cap of 8 has room for four of the nine
  // pasted: "1234" goes in at 2 and the caret ends at 2 + 4 = 6.
  press({Qt::Key_V, CTRL});
  EXPECT_EQ(edit->text(), "ab1234gh");
  EXPECT_EQ(edit->caret(), 6);
  // Shift+Delete cuts, Ctrl+Insert copies.
  edit->select(0, 2);
  press({Qt::Key_Insert, CTRL});
  EXPECT_EQ(clipboard(), "ab");
  // The copy left the selection in place, so this cuts the same "ab".
  press({Qt::Key_Delete, SHIFT});
  EXPECT_EQ(edit->text(), "1234gh");
}

TEST_F(LineEditTest, SecretAndReadOnlyFieldsKeepTheirText) {
  // A known text on the clipboard makes a copy or cut that went through show up as a change.
  set_clipboard("antes");
  edit->set_secret(true);
  edit->set_text("clave");
  press({Qt::Key_A, CTRL});
  press({Qt::Key_C, CTRL});
  // A cut that may not copy must not delete either, or the text would be lost.
  press({Qt::Key_X, CTRL});
  EXPECT_EQ(clipboard(), "antes") << "a password is never copied";
  EXPECT_EQ(edit->text(), "clave");
  // Its words stay hidden: Ctrl+arrows and Ctrl+Backspace take it whole.
  edit->set_text("mi clave.2");
  edit->set_caret(5);
  press({Qt::Key_Right, CTRL});
  // The text has 10 characters, so the caret went to the very end. A stop at the dot would show
  // where a hidden word ends.
  EXPECT_EQ(edit->caret(), 10);
  press({Qt::Key_Backspace, CTRL});
  EXPECT_EQ(edit->text(), "");
  edit->set_text("clave");
  // This selection has to outlive both mode changes and the refused keys, because the last Ctrl+C
  // copies it. The clipboard still holds "antes", so a paste that got through would be seen in the
  // text.
  edit->select_all();
  edit->set_secret(false);
  edit->set_editable(false);
  press({Qt::Key_V, CTRL});
  type("zz");
  press({Qt::Key_Backspace});
  EXPECT_EQ(edit->text(), "clave");
  press({Qt::Key_C, CTRL});
  EXPECT_EQ(clipboard(), "clave") << "a read-only field still copies";
}

TEST_F(LineEditTest, ShortcutsAndNavigationGoOnToTheScreen) {
  edit->set_text("Mazo");
  // The spy is made after set_text, so it counts only changes caused by the keys.
  QSignalSpy changed(edit, &LineEdit::text_changed);
  // The texts here are control characters that come along with Ctrl+letter and Escape. A field
  // that inserted whatever text a key carries would put them into "Mazo".
  const std::vector<Press> passed = {{Qt::Key_S, CTRL, "\x13"}, {Qt::Key_M, CTRL, "\r"},
                                     {Qt::Key_F, CTRL, "\x06"}, {Qt::Key_F5},
                                     {Qt::Key_Escape, {}, "\x1b"}, {Qt::Key_PageDown}};
  for (const Press& p : passed) press(p);
  EXPECT_EQ(root->seen, (std::vector<int>{Qt::Key_S, Qt::Key_M, Qt::Key_F, Qt::Key_F5, Qt::Key_Escape,
                                          Qt::Key_PageDown}));
  EXPECT_EQ(edit->text(), "Mazo");
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(edit->has_focus());
  // Tab still moves the focus away.
  auto* other = new LineEdit("", root);
  other->set_rect(QRectF(20, 80, 200, 34));
  layout();
  press({Qt::Key_Tab});
  frames();
  EXPECT_TRUE(other->has_focus());
}

// The steps share one field, and the anchor left by the drag is used by the Shift+press after it.
TEST_F(LineEditTest, PointerPlacesTheCaretDragsAndSelectsWords) {
  edit->set_text("uno dos tres");
  feed(InputEvent::mouse_motion(point_at(5)));
  feed(InputEvent::mouse_button(point_at(5), Qt::LeftButton, true));
  feed(InputEvent::mouse_button(point_at(5), Qt::LeftButton, false));
  EXPECT_EQ(edit->caret(), 5);
  EXPECT_FALSE(edit->has_selection());
  // A drag selects from the press to the pointer.
  feed(InputEvent::mouse_button(point_at(1), Qt::LeftButton, true));
  // Only the last motion counts for the moving end: the anchor stays at 1 while the caret goes to
  // 6 and then 9, which selects characters 1 to 9, "no dos t".
  feed(InputEvent::mouse_motion(point_at(6)));
  feed(InputEvent::mouse_motion(point_at(9)));
  feed(InputEvent::mouse_button(point_at(9), Qt::LeftButton, false));
  feed(InputEvent::mouse_motion(point_at(12)));
  EXPECT_EQ(edit->selected_text(), "no dos t") << "motion after the release selects nothing more";
  // Shift+press extends from the anchor.
  InputEvent shifted = InputEvent::mouse_button(point_at(12), Qt::LeftButton, true);
  // The event was built without modifiers, so Shift is set on it by hand before it is fed.
  shifted.mods = SHIFT;
  feed(shifted);
  feed(InputEvent::mouse_button(point_at(12), Qt::LeftButton, false));
  EXPECT_EQ(edit->selected_text(), "no dos tres");
  // A double press selects the word under it.
  feed(InputEvent::mouse_button(point_at(6), Qt::LeftButton, true));
  feed(InputEvent::mouse_button(point_at(6), Qt::LeftButton, false));
  // The last argument marks the press as a double one, so the test does not depend on real time
  // between the presses.
  feed(InputEvent::mouse_button(point_at(6), Qt::LeftButton, true, true));
  feed(InputEvent::mouse_button(point_at(6), Qt::LeftButton, false));
  EXPECT_EQ(edit->selected_text(), "dos");
  // The word stays selected after the release, so the first letter replaces it. Four letters for
  // three make the text 13 long, the caret position expected at the end.
  type("seis");
  EXPECT_EQ(edit->text(), "uno seis tres");
  // A press beside the text puts the caret at its end.
  click(edit->to_stage(QPointF(edit->size().width() - 4, 10)));
  EXPECT_EQ(edit->caret(), 13);
}

TEST_F(LineEditTest, LongTextScrollsWithTheCaretAndIsDrawnInside) {
  // When the caret is scrolled out of view, point_at() gives (0, 0). That is left of the field,
  // which starts at x = 20, so the check fails as it should.
  auto caret_inside = [&] {
    const QPointF p = point_at(edit->caret());
    return p.x() >= edit->stage_rect().left() && p.x() <= edit->stage_rect().right();
  };
  edit->set_text("wss://un-servidor-con-un-nombre-muy-largo.example:8910/partidas");
  EXPECT_GT(edit->scroll(), 0) << "the end of the text is in view";
  EXPECT_TRUE(caret_inside());
  press({Qt::Key_Home});
  EXPECT_EQ(edit->scroll(), 0);
  // Stops at position 30 of 63, so the caret is checked in the middle of the text and not only at
  // its ends.
  for (int i = 0; i < 30; ++i) press({Qt::Key_Right});
  EXPECT_TRUE(caret_inside());
  EXPECT_EQ(edit->position_at(edit->size().width() / 2) > 0, true);
  // Deleting pulls the text back: no empty room right of a scrolled text.
  press({Qt::Key_End});
  // The view is scrolled to the end at this point. If the old scroll were kept, the five new
  // letters would lie left of the visible part.
  press({Qt::Key_A, CTRL});
  type("corto");
  EXPECT_EQ(edit->scroll(), 0);

  // A 64-character password's dots scroll the same way.
  auto* pass = new LineEdit("", root);
  pass->set_rect(QRectF(20, 70, 200, 34));
  pass->set_secret(true);
  pass->set_max_length(64);
  layout();
  pass->grab_focus();
  // Six characters more than the cap, which must be dropped while the first 64 stay.
  type(std::string(70, 'k'));
  EXPECT_EQ(pass->text().size(), 64u);
  EXPECT_GT(pass->scroll(), 0);

  // Made without the focus, so the password field keeps it and shows its caret in the first
  // picture. The focus moves here only for the second one.
  auto* chosen = new LineEdit("uno dos tres", root);
  chosen->set_rect(QRectF(20, 120, 200, 34));
  layout();
  frames();
  // The password field's caret is drawn at its right edge, inside the box.
  const QImage img = stage->grab_image();
  const std::string dir = Files::env("ORVANDE_BUILD_DIR", _user.path().toStdString());
  const QRectF inner = pass->stage_rect().marginsRemoved(pass->style("normal").margins());
  const int mid = static_cast<int>(inner.center().y());
  int caret_x = -1;
  // Looks through the last nine pixel columns inside the margins. A column counts when it is
  // bright both 4 pixels above and 4 below the middle, which tells a tall line from a spot lit at
  // one height. If none is found, caret_x stays -1.
  for (int x = static_cast<int>(inner.right()) - 8; x <= static_cast<int>(inner.right()); ++x)
    if (qGray(img.pixel(x, mid - 4)) > 150 && qGray(img.pixel(x, mid + 4)) > 150) caret_x = x;
  EXPECT_GE(caret_x, 0) << "the caret line shows at the end of the dots";
  chosen->grab_focus();
  chosen->select(4, 7);
  frames();
  // The empty string means the file was written. The picture itself is not compared with anything.
  EXPECT_EQ(stage->grab(Files::join(dir, "line_edit_states.png")), "");
}

}  // namespace
