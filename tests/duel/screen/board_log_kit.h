#pragma once
// The duel log's check, shared by the raster and the GL programs: a long duel's lines added
// one by one to the log of a shown board; after each batch the stage's own viewport (where
// a real window's picture caches apply) and a direct drawing of the scene agree over the
// log's window, the window rests at the log's end and the log keeps every line.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "duel/presentation/duel_visuals.h"
#include "engine/ui/scroll_container.h"
#include "tests/duel/screen/screen_test_kit.h"

class BoardLogKit : public ScreenTest {
 protected:
  // A line of a long duel's log: turn heads, short moves and effect texts that wrap.
  static std::string log_line(int i) {
    const int turn = i / 12 + 1;
    switch (i % 12) {
      case 0: return "── TURNO " + std::to_string(turn) + "  ·  TU TURNO ──";
      case 3: return "Tú invoca a Vigía.";
      case 5:
        return "Lancero ataca a Vigía: Lancero 1800 contra Vigía 1500; Vigía es destruido y "
               "Kael pierde 300 LP (línea " + std::to_string(i) + ").";
      case 8: return "Dragón Áureo: Kael roba 1 carta y la coloca boca abajo en su campo.";
      default: return "Línea " + std::to_string(i) + " del duelo.";
    }
  }
  // How many pixels of r differ clearly between the two pictures.
  static int differing(const QImage& a, const QImage& b, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
        if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                std::abs(p.blue() - q.blue()) > 24)
          ++n;
      }
    return n;
  }
  void play_long_log(const std::string& picture) {
    stage->resize(Stage::WIDTH, Stage::HEIGHT);
    stage->show();
    enter(rival(), [](DuelScreen& s) { s.turn_limit = 0; });
    ASSERT_TRUE(until([&] { return scr->stage_reached == "over"; }));
    frames(30);
    ScrollContainer* win = scr->log_scroll;
    ASSERT_NE(win, nullptr);
    const QRect box = win->stage_rect().toAlignedRect().adjusted(2, 2, -8, -2);  // less the bar
    int worst = 0, worst_at = -1;
    for (int i = 0; i < 360; ++i) {
      DuelVisuals::log_add(*scr, log_line(i));
      frames(1);
      stage->grab_viewport();  // the window paints after every line, as a shown one does
      if (i % 20 != 19 && i != 359) continue;
      EXPECT_NEAR(win->scroll_v(), win->max_scroll_v(), 0.5) << "line " << i;
      const QImage view = stage->grab_viewport().convertToFormat(QImage::Format_RGB32);
      const QImage scene = stage->grab_image().convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(view.size(), scene.size());
      const int n = differing(view, scene, box);
      if (n > worst) worst = n, worst_at = i;
      if (n > 40) view.save(QString::fromStdString(picture_path(picture + "_view")));
    }
    EXPECT_LT(worst, 40) << "window and scene differ by " << worst << " pixels at line "
                         << worst_at;
    EXPECT_NE(scr->log->text().find(log_line(359)), std::string::npos);
    EXPECT_NE(scr->log->text().find(log_line(0)), std::string::npos);  // every line is kept
    grab(picture);
  }
  static std::string picture_path(const std::string& name) {
    const char* b = std::getenv("ORVANDE_BUILD_DIR");
    return std::string(b ? b : "/tmp") + "/gallery/duel_screen/" + name + ".png";
  }
};
