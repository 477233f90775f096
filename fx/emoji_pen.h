#pragma once
// EmojiPen: the shorthand the sticker drawings are written in. It holds the canvas and a
// drawing's frame and takes every position and size in units u from the centre c, so a
// drawing reads as its picture: pen.disc(0.3, -0.1, 0.08, INK).
#include <QPointF>
#include <QSizeF>
#include <initializer_list>
#include <vector>

#include "engine/ui/color.h"
#include "fx/emojis.h"

class Canvas;

class EmojiPen {
 public:
  EmojiPen(Canvas& c, const Emojis::Frame& f) : cv(c), fr(f) {}

  Canvas& cv;
  const Emojis::Frame& fr;

  /// The point (x, y) units from the centre.
  QPointF at(double x, double y) const { return fr.c + QPointF(x * fr.u, y * fr.u); }
  /// Points given in units.
  std::vector<QPointF> pts(std::initializer_list<QPointF> units) const;
  std::vector<QPointF> pts(const std::vector<QPointF>& units) const;
  void disc(double x, double y, double r, Color col) const;
  void ring(double x, double y, double r, double width, Color col) const;
  void oval(double x, double y, double rx, double ry, Color col) const;
  void line(double x0, double y0, double x1, double y1, double width, Color col) const;
  void lines(const std::vector<QPointF>& units, double width, Color col) const;
  /// An arc of n points about (x, y) in units; angles in radians.
  void arc(double x, double y, double r, double a0, double a1, double width, Color col,
           int n = 12) const;
  /// A filled polygon with an outline (width in units; 0 = no outline).
  void poly(const std::vector<QPointF>& units, Color fill, Color line, double width) const;
  void fill(const std::vector<QPointF>& units, Color fill) const;
  /// An oval of radii rx × ry turned by rot, as 20 units points.
  std::vector<QPointF> tilted_oval(double x, double y, double rx, double ry, double rot) const;
  /// A rounded rectangle in units.
  std::vector<QPointF> rrect(double x, double y, double w, double h, double r) const;
  /// A drop with its round end at (x, y) and its point up (units).
  std::vector<QPointF> drop(double x, double y, double r) const;
  /// The smiley face.
  void smiley() const;
};
