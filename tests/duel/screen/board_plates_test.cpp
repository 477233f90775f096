// What the board shows of each side and of each card: the name plates (badge chips beside
// the names, long names shrunk to fit beside them), the turn banners with long names, the
// card zoom in the card owner's look, and the dimming of unusable hand cards, read back
// from the drawn pixels. Gallery grabs of the plates and the dimmed hand.
#include <QImage>
#include <array>
#include <cmath>
#include <functional>

#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/presentation/label_fit.h"
#include "duel/screen/duel_end_state.h"
#include "duel/screen/duel_modal.h"
#include "engine/ui/input_event.h"
#include "engine/ui/label.h"
#include "render/card_view.h"
#include "render/name_tag_chip.h"
#include "tests/duel/kit/board_builder.h"
#include "tests/duel/screen/screen_test_kit.h"

namespace {

constexpr const char* LONG_NAME = "Greta Engranaje del Valle Hondo";
// As long as an online name may be.
constexpr const char* LONGEST_NAME = "Greta Engranaje del Valle de las Colinas";

class BoardPlatesTest : public ScreenTest {
 protected:
  /// A dealt duel that plays no turn against a rival record.
  DuelState& board(const Record& record) {
    enter(record, [](DuelScreen& s) { s.turn_limit = 0; });
    EXPECT_TRUE(until([&] { return scr->stage_reached == "over"; }));
    return *scr->state;
  }
  /// The mean colour of a stage rectangle in a grab.
  static QColor mean(const QImage& img, const QRectF& r) {
    double sr = 0, sg = 0, sb = 0;
    int n = 0;
    for (int y = static_cast<int>(r.top()); y < static_cast<int>(r.bottom()); ++y) {
      for (int x = static_cast<int>(r.left()); x < static_cast<int>(r.right()); ++x) {
        const QColor c = img.pixelColor(x, y);
        sr += c.redF(), sg += c.greenF(), sb += c.blueF();
        ++n;
      }
    }
    return n ? QColor::fromRgbF(static_cast<float>(sr / n), static_cast<float>(sg / n),
                                static_cast<float>(sb / n))
             : QColor();
  }
  /// Both plates: each name fits its box; its chip stands right of the name's text on the
  /// name's line, or (for a name that needs the whole row) at the end of the LP line below,
  /// never over the name or the portrait, inside the left panel. True when beside the name.
  std::array<bool, 2> expect_plates() {
    std::array<bool, 2> beside{};
    const QRectF panel = scr->left_panel->stage_rect();
    for (size_t s = 0; s < 2; ++s) {
      SCOPED_TRACE(s);
      Label* name = scr->name_labels[s];
      Control* chip = scr->name_chips[s];
      if (!chip) {
        ADD_FAILURE() << "no chip";
        continue;
      }
      EXPECT_EQ(chip->name(), NameTagChip::NODE_NAME);
      EXPECT_EQ(name->text_overflow(), "") << name->text();
      const QRectF n = name->stage_rect(), c = chip->stage_rect();
      EXPECT_LE(n.right(), panel.right() - 6)
          << "the name stays inside the panel: " << name->font_size() << " px, "
          << LabelFit::text_width(*name) << " wide, wrap " << name->wrap() << ", min "
          << name->minimum_size().width();
      const double text_right = n.left() + std::min(LabelFit::text_width(*name), n.width());
      beside[s] = std::abs(c.center().y() - n.center().y()) < 1.0;
      if (beside[s]) {
        EXPECT_GE(c.left(), text_right - 0.5);
        EXPECT_LE(c.left(), text_right + 10);
      } else {
        EXPECT_GE(c.top(), n.bottom() - 0.5) << "below the name, on the LP line";
        EXPECT_LE(c.bottom(), n.bottom() + 40);
      }
      EXPECT_TRUE(panel.adjusted(6, 6, -6, -6).contains(c))
          << "inside the panel's border: " << c.x() << ", " << c.y() << ", " << c.width() << " x "
          << c.height();
      EXPECT_GE(c.left(), panel.left() + 70) << "not over the portrait";
    }
    return beside;
  }
};

}  // namespace

TEST_F(BoardPlatesTest, BadgeChipsStandBesideNamesThatFit) {
  game->set_my_badge(Record{{"b", "Fundadora"}, {"bc", "3366ff"}});
  Record r = rival(LONG_NAME);
  r["badge"] = Record{{"b", "Campeona de Otoño"}, {"bc", "ff8800"}};
  board(r);
  frames(2);
  EXPECT_EQ(scr->name_labels[1]->text(), DuelVisuals::upper(LONG_NAME));
  const std::array<bool, 2> beside = expect_plates();
  EXPECT_TRUE(beside[0]) << scr->name_labels[0]->text() << ": a short name keeps its chip beside";
  EXPECT_LT(scr->name_labels[1]->font_size(), 17) << "the long name shrank to fit";
  grab("plates_badges");
  // A boss phase writes a longer plate: it is fitted again.
  scr->name_labels[1]->set_text(DuelVisuals::upper(LONG_NAME) + "  ·  " + trf("FASE %d", 2));
  scr->_place_names();
  expect_plates();
}

TEST_F(BoardPlatesTest, TurnBannersKeepLongNamesInsideTheirBox) {
  board(rival(LONGEST_NAME));
  const std::string text = "TURNO 12 · TURNO DE " + DuelVisuals::upper(scr->state->name_of(1));
  bool done = false;
  std::string shown;
  auto banner = [&]() -> Task<> {
    co_await DuelVisuals::banner_text(*scr, shown, 1.0);
    done = true;
  };
  Label* title = scr->banner_label;
  shown = text;
  scr->start(banner());
  frames(30);
  EXPECT_EQ(title->text(), text);
  EXPECT_EQ(title->size().width(), 740) << "the title keeps its box";
  EXPECT_LE(title->line_count(), 2);
  EXPECT_EQ(title->text_overflow(), "");
  EXPECT_LT(title->font_size(), 44);
  grab("banner_long_name");
  EXPECT_TRUE(until([&] { return done; }, 10));
  // A title that fills most of its box pops in no wider than the box (the coach panel and
  // the side panels lie beyond it).
  done = false;
  shown = "TURNO 11 · TURNO DE GRETA ENGRANAJE";
  scr->start(banner());
  frames(1);
  ASSERT_EQ(title->line_count(), 1);
  EXPECT_LE(title->scale_xy().x() * LabelFit::text_width(*title), 740 + 1);
  EXPECT_TRUE(until([&] { return done; }, 10));
  // A short banner is back at full size.
  done = false;
  shown = "TURNO 2";
  scr->start(banner());
  frames(2);
  EXPECT_EQ(title->font_size(), 44);
  EXPECT_EQ(title->line_count(), 1);
  EXPECT_TRUE(until([&] { return done; }, 10));
}

TEST_F(BoardPlatesTest, PileViewerTitleWithTheLongestNameStaysOnScreen) {
  DuelState& d = board(rival(LONGEST_NAME));
  BoardBuilder bb(d);
  const CardRef gone = bb.monster(1, M1500);
  for (CardRef& m : d.sides[1].monsters)
    if (m == gone) m = NO_CARD;
  d.card(gone).zone = Zone::GRAVE;
  d.card(gone).slot = -1;
  d.sides[1].grave.push_back(gone);
  resync();
  scr->spawn(DuelModal::on_pile_pressed(*scr, scr->pile(1, "grave")));
  frames(3);
  ASSERT_NE(scr->_modal, nullptr);
  Label* title = nullptr;
  std::function<void(Node*)> find = [&](Node* n) {
    for (Node* k : n->children()) {
      if (auto* l = dynamic_cast<Label*>(k); l && !title && l->text().find("DE ") != std::string::npos)
        title = l;
      find(k);
    }
  };
  find(scr->_modal);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), DuelModal::pile_view(*scr, 1, "grave").first);
  EXPECT_EQ(title->text_overflow(), "");
  const QRectF r = title->stage_rect();
  EXPECT_GE(r.left(), 0);
  EXPECT_LE(r.right(), 1280);
  grab("pile_viewer_long_name");
  DuelModal::answer(*scr, -1, NO_CARD);
  frames(2);
}

TEST_F(BoardPlatesTest, ZoomShowsTheCardInItsOwnersLook) {
  DuelState& d = board(rival());
  BoardBuilder bb(d);
  const CardRef theirs = bb.monster(1, M2600);
  const CardRef mine = bb.monster(0, M1800);
  d.card(theirs).cos = std::make_shared<const Record>(Record{{"f", 2}, {"v", "solar"}, {"vn", 1}});
  resync();
  struct Case {
    CardRef card;
    bool own;
  };
  for (const Case& c : {Case{theirs, false}, Case{mine, true}}) {
    SCOPED_TRACE(c.own);
    scr->_show_preview(c.card);
    scr->_zoom_card();
    ASSERT_NE(scr->zoom_ov, nullptr);
    CardView* face = nullptr;
    for (Node* n : scr->zoom_ov->children())
      if (auto* v = dynamic_cast<CardView*>(n)) face = v;
    ASSERT_NE(face, nullptr);
    const DuelCard& k = d.card(c.card);
    EXPECT_EQ(face->frame_override(), k.frame_name());
    EXPECT_EQ(face->foil_ok(), c.own);
    EXPECT_EQ(face->variant_auto(), c.own);
    EXPECT_EQ(face->copy_idx(), k.copy_idx);
    if (c.own) {
      EXPECT_TRUE(face->cos_override().empty());
    } else {
      EXPECT_EQ(face->frame_override(), "classic");
      EXPECT_EQ(get_int(face->cos_override(), "f", 0, 0, 99), 2) << "the rival's foil count kept";
    }
    scr->_close_zoom();
    frames(1);
  }
}

TEST_F(BoardPlatesTest, LongPressOpensNoZoomOverTheResultPanel) {
  DuelState& d = board(rival());
  BoardBuilder bb(d);
  const CardRef mine = bb.monster(0, M1800);
  resync();
  scr->_show_preview(mine);
  auto* panel = new Control(scr);
  panel->set_rect(QRectF(0, 0, 1280, 720));
  DuelEndState::of(*scr).panel = panel;
  InputEvent press = InputEvent::mouse_button(QPointF(640, 400), Qt::RightButton, true);
  press.marker = "long_press";
  scr->unhandled_input(press);
  EXPECT_EQ(scr->zoom_ov, nullptr);
  scr->_zoom_card();
  EXPECT_EQ(scr->zoom_ov, nullptr);
  DuelEndState::of(*scr).panel = nullptr;
  panel->queue_free();
  scr->unhandled_input(press);
  EXPECT_NE(scr->zoom_ov, nullptr) << "without the panel the long press zooms";
}

TEST_F(BoardPlatesTest, UnusableHandCardsAreDrawnDimmed) {
  DuelState& d = my_turn();
  BoardBuilder bb(d);
  const CardRef h = bb.hand(0, M1500);
  d.sides[0].normal_summoned = false;
  resync();
  frames(30);
  DuelCardNode* node = scr->node_of(h);
  ASSERT_NE(node, nullptr);
  const QRectF body = node->body()->stage_rect();
  const QRectF inner = body.adjusted(body.width() * 0.25, body.height() * 0.3,
                                     -body.width() * 0.25, -body.height() * 0.3);
  const QColor lit = mean(stage->grab_image(), inner);
  d.sides[0].normal_summoned = true;  // nothing left to do with it: dimmed
  scr->_update_status();
  ASSERT_TRUE(node->dim_state());
  frames(30);  // past the fade
  const QColor dim = mean(stage->grab_image(), inner);
  grab("hand_dimmed");
  EXPECT_NEAR(dim.redF() / lit.redF(), DuelCardNode::DIM_TINT.r, 0.06);
  EXPECT_NEAR(dim.greenF() / lit.greenF(), DuelCardNode::DIM_TINT.g, 0.06);
  EXPECT_NEAR(dim.blueF() / lit.blueF(), DuelCardNode::DIM_TINT.b, 0.06);
  // The rival's turn lifts the dimming: the card is drawn as before.
  d.phase = Phase::BATTLE;
  scr->_update_status();
  frames(30);
  const QColor back = mean(stage->grab_image(), inner);
  EXPECT_NEAR(back.redF(), lit.redF(), 0.02);
  EXPECT_NEAR(back.blueF(), lit.blueF(), 0.02);
  d.phase = Phase::MAIN1;
}
