// Card nodes, piles and slots: hover and focus through the stage's input, the lift falling
// when both leave, outlines turned with a defence card, the stat strip on field nodes only,
// the pulse, pile faces, badges and tooltips, and the slot's refusal.
#include "duel/presentation/duel_slot.h"
#include "render/card_back.h"
#include "tests/duel/presentation/pres_test_kit.h"

class BoardNodesTest : public PresTest {
 protected:
  void feed(const InputEvent& e) {
    stage->feed(e);
    frames(1);
  }
  static QRgb at(const QImage& img, QPointF p) { return img.pixel(p.toPoint()) & 0xffffff; }
};

TEST_F(BoardNodesTest, HoverAndFocusReportAndTheLiftFallsWhenBothLeave) {
  const CardRef c = bb.hand(0, M1500);
  DuelCardNode* n = node(c, {300, 560}, true);
  int hovered = 0, chosen = 0;
  QObject::connect(n, &DuelCardNode::hovered, [&](DuelCardNode*) { ++hovered; });
  QObject::connect(n, &DuelCardNode::chosen, [&](DuelCardNode*) { ++chosen; });
  frames(1);
  feed(InputEvent::mouse_motion(QPointF(340, 600)));
  EXPECT_EQ(hovered, 1);
  n->set_raise(22);  // the input layer lifts a hovered hand card
  EXPECT_EQ(n->body()->position(), QPointF(0, -22));
  n->grab_focus();
  EXPECT_EQ(hovered, 2);
  feed(InputEvent::mouse_motion(QPointF(800, 100)));
  EXPECT_DOUBLE_EQ(n->raise(), 22);  // still focused
  n->release_focus();
  EXPECT_DOUBLE_EQ(n->raise(), 0);
  feed(InputEvent::mouse_button(QPointF(340, 600), Qt::LeftButton, true));
  feed(InputEvent::mouse_button(QPointF(340, 600), Qt::LeftButton, false));
  EXPECT_EQ(chosen, 1);
  n->grab_focus();
  feed(InputEvent::action_event("ui_accept", true));
  EXPECT_EQ(chosen, 2);
}

TEST_F(BoardNodesTest, StatStripOnFieldNodesOnly) {
  const CardRef f = bb.monster(0, M1500), h = bb.hand(0, M1500);
  DuelCardNode* field = node(f, {400, 294});
  DuelCardNode* hand = node(h, {300, 560}, true);
  field->set_stat("ATK 1500", Color::white());
  hand->set_stat("ATK 1500", Color::white());
  EXPECT_TRUE(field->strip_shown());
  EXPECT_FALSE(hand->strip_shown());
  EXPECT_EQ(DuelCardNode::strip_fill("ATK 1500"), Color(0.42f, 0.1f, 0.08f, 0.92f));
  EXPECT_EQ(DuelCardNode::strip_fill("DEF 1000"), Color(0.08f, 0.2f, 0.42f, 0.92f));
  // A pixel inside the strip, off the text: the dark red fill, flat along the node's bottom
  // edge whether the card is turned or not.
  field->set_rot(M_PI / 2);
  frames(1);
  const QImage turned = stage->grab_image();
  const QColor strip = turned.pixelColor(QPoint(402, 294 + 108 - 3));
  EXPECT_NEAR(strip.red(), 0.42 * 0.92 * 255 + 0.08 * 0x15, 3);
  EXPECT_NEAR(strip.blue(), 0.08 * 0.92 * 255 + 0.08 * 0x2a, 3);
  const QColor hand_bottom = turned.pixelColor(QPoint(302, 560 + 140 - 3));
  EXPECT_GT(hand_bottom.red() + hand_bottom.green(),
            2 * strip.red());  // the hand card's face, no strip
}

TEST_F(BoardNodesTest, OutlinesFollowTheTurnedCard) {
  const CardRef c = bb.monster(0, M1500, true, true);
  DuelCardNode* n = node(c, {400, 294});
  anim(true, true);  // pulse value 1: exact colours
  n->set_highlight(DuelCardNode::CAN_ATTACK);
  n->set_rot(M_PI / 2);
  frames(1);
  const QImage img = stage->grab_image();
  // Turned a quarter, the card spans 108 wide and 74 high about the node's centre (437, 348).
  // The inner outline (grown 3, width 3) lies just outside the turned edge.
  EXPECT_EQ(at(img, QPointF(437, 348 - 37 - 2)), 0xff9a3cU);
  EXPECT_EQ(at(img, QPointF(437 - 54 - 2, 348)), 0xff9a3cU);
  // The unturned edge's place is inside the turned card: no outline there.
  EXPECT_NE(at(img, QPointF(437, 294 - 4)), 0xff9a3cU);
}

TEST_F(BoardNodesTest, OutlineColoursByHighlight) {
  struct Case {
    int h;
    QRgb inner;
  };
  const Case cases[] = {{DuelCardNode::PICKABLE, 0xf3da85},
                        {DuelCardNode::PICKED, 0x7fd69a},
                        {DuelCardNode::CAN_ATTACK, 0xff9a3c}};
  anim(true, true);
  for (const Case& c : cases) {
    const auto o = DuelCardNode::outlines(c.h, 1.0);
    EXPECT_EQ(o[0].color.to_q().rgb() & 0xffffff, c.inner) << c.h;
    EXPECT_DOUBLE_EQ(o[0].grow, 3);
  }
  EXPECT_DOUBLE_EQ(DuelCardNode::outlines(DuelCardNode::PICKED, 1.0)[1].grow, 8);
  EXPECT_NEAR(DuelCardNode::outlines(DuelCardNode::PLAYABLE, 1.0)[0].color.a, 0.75, 1e-6);
  // With reduced motion the pulse value is 1 and the clock stands still.
  const CardRef r = bb.monster(0, M1500);
  DuelCardNode* n = node(r, {400, 294});
  n->set_highlight(DuelCardNode::PICKED);
  frames(10);
  EXPECT_DOUBLE_EQ(n->pulse_value(), 1.0);
  anim(true, false);
  frames(7);
  EXPECT_NE(n->pulse_value(), 1.0);
}

TEST_F(BoardNodesTest, PileFacesBadgesAndTooltips) {
  DuelPile* grave = ds.piles["1:grave"];
  grave->update_pile(0);
  EXPECT_FALSE(grave->face()->is_visible());
  EXPECT_FALSE(grave->back()->is_visible());
  EXPECT_EQ(grave->badge()->text(), "");
  EXPECT_EQ(grave->tooltip(), "Cementerio: 0");
  const CardRef top = bb.grave(1, M1800);
  grave->update_pile(3, d.card(top).data, &d.card(top));
  EXPECT_TRUE(grave->face()->is_visible());
  EXPECT_EQ(grave->badge()->text(), "3");
  EXPECT_EQ(grave->face()->card()->name_raw, d.card(top).data->name_raw);
  DuelPile* deck = ds.piles["0:deck"];
  deck->update_pile(33);
  EXPECT_TRUE(deck->back()->is_visible());
  EXPECT_FALSE(deck->face()->is_visible());
  EXPECT_EQ(deck->tooltip(), "Deck: 33");
  DuelPile* ban = ds.piles["0:banished"];
  EXPECT_EQ(ban->badge()->font_size(), 13);
  DuelPile* rival_extra = ds.piles["1:extra"];
  rival_extra->update_pile(0, d.card(top).data);  // no top card: the rival's face is classic
  EXPECT_EQ(rival_extra->face()->frame_in_use(), "classic");
  EXPECT_EQ(ds.piles["0:extra"]->tooltip(), "Extra Deck: 0");
  EXPECT_EQ(ds.piles["0:banished"]->tooltip(), "Desterradas: 0");
}

TEST_F(BoardNodesTest, PilePulseReturnsOnFixedTime) {
  DuelPile* p = ds.piles["0:grave"];
  ds.speed = 5;
  p->pulse();
  EXPECT_DOUBLE_EQ(p->scale_xy().x(), 1.16);
  frames(18);  // 0.3 s
  EXPECT_NEAR(p->scale_xy().x(), 1.0, 1e-6);
}

TEST_F(BoardNodesTest, SlotRefusesTheAcceptAction) {
  auto* s = new DuelSlot(Zone::MONSTER, 0, 2, scr);
  s->set_rect(QRectF(500, 294, 74, 108));
  frames(1);
  s->grab_focus();
  game->audio().clear_sfx_played();
  feed(InputEvent::action_event("ui_accept", true));
  EXPECT_EQ(sounds(), std::vector<std::string>{"deny"});
  EXPECT_EQ(s->mouse_filter(), Control::MouseFilter::Pass);
}
