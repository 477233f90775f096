/*
 * Makes the rarity badges and marks thumbnails with them. ensure() gives a BadgeJob a fresh id and
 * the job runs render_missing(), which draws each missing badge large, shrinks it and stores it in
 * images(). A null entry there means "not made yet", and stamp() then falls back to pixel_stamp().
 * The id in g_job ties it together: it admits one rendering at a time and tells a job when its own
 * has ended.
 */
#include "render/rarity_badge.h"

#include <QPainter>
#include <array>
#include <map>
#include <memory>

#include "cards/rarity_tag.h"
#include "kit/ui_style.h"
#include "engine/ui/await.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/lanczos.h"
#include "engine/ui/stage.h"

namespace {

constexpr uint32_t COLORS[RarityBadge::COUNT] = {0x8d93a3, 0x4a90e2, 0xe0b030, 0xe0602a,
                                                 0xd94fb5, 0xc9962a, 0x3fd0e0};

std::array<QImage, RarityBadge::COUNT>& images() {
  static std::array<QImage, RarityBadge::COUNT> imgs;
  return imgs;
}

// The id of the job under way (0 = none).
int g_job = 0;
// Ids start at 1 because 0 means none, and they are not reused, so a late Guard or job cannot
// clear the flag of a newer rendering.
int g_next_job = 1;

bool in_table(int r) {
  return r >= 0 && r < RarityBadge::COUNT;
}

Color color_of(int r) {
  return Color::from_q(RarityBadge::color(r));
}

// One badge drawn at SS times its size: panel, highlight strip and the outlined tag.
class BadgeSurface : public Control {
 public:
  // Sizes here are final badge pixels times SS. A two-letter tag gives 12 + 16 = 28 by 17, so the
  // surface is 112 by 68.
  explicit BadgeSurface(int rarity) : _r(rarity) {
    const int ss = RarityBadge::SS;
    set_size(QSizeF(RarityBadge::badge_width(rarity) * ss, RarityBadge::BADGE_H * ss));
    set_mouse_filter(MouseFilter::Ignore);
  }
  void draw(Canvas& c) override {
    const float ss = RarityBadge::SS;
    const Color col = color_of(_r);
    StyleBox panel = StyleBox::flat(col.darkened(0.45f), col.lightened(0.35f), 2 * ss, 5 * ss);
    c.style_box(panel, rect());
    const double w = RarityBadge::badge_width(_r);
    c.rect(QRectF(3 * ss, 2.5 * ss, (w - 6) * ss, 4 * ss), Color(1, 1, 1, 0.22f));
    Canvas::TextStyle st;
    st.font = UI::title_font();
    st.font.setPixelSize(static_cast<int>(11 * ss));
    st.color = Color::white();
    st.align = Qt::AlignCenter;
    st.outline_size = 3 * ss;
    st.outline_color = Color(0, 0, 0, 0.85f);
    c.text(rect(), RarityBadge::tag(_r), st);
  }

 private:
  int _r;
};

// Fills the empty entries of images() one after another. The surface is held by a unique_ptr, so
// it is freed even when the coroutine is destroyed during a wait.
Task<> render_missing(int job) {
  // Clears the flag however the coroutine ends: finished, or destroyed with its node.
  struct Guard {
    int id;
    ~Guard() {
      if (g_job == id) g_job = 0;
    }
  } guard{job};
  for (int r = 0; r < RarityBadge::COUNT; ++r) {
    if (!images()[static_cast<size_t>(r)].isNull()) continue;
    std::unique_ptr<Node> surface(RarityBadge::make_surface(r));
    co_await Await::next_frame();
    co_await Await::next_frame();
    const QSize big(RarityBadge::badge_width(r) * RarityBadge::SS,
                    RarityBadge::BADGE_H * RarityBadge::SS);
    const QImage pic = Stage::render_node(surface.get(), big);
    // A failed rendering leaves the entry null and the loop goes on, so a later ensure() tries
    // that badge again.
    if (pic.isNull() || pic.width() == 0 || pic.height() == 0) continue;
    images()[static_cast<size_t>(r)] =
        Lanczos::resize(pic.convertToFormat(QImage::Format_RGBA8888),
                        QSize(RarityBadge::badge_width(r), RarityBadge::BADGE_H));
  }
}

// Holds the rendering under its host; leaving the tree ends it.
class BadgeJob : public Node {
 public:
  BadgeJob(int id, Node* host) : Node(host), _id(id) { set_name("RarityBadgeJob"); }
  void run() {
    start(render_missing(_id));
    if (g_job != _id) queue_free();  // finished at once
  }
  // Polls for the end of the rendering: once Guard has cleared g_job the ids differ and the job
  // node removes itself.
  void process(double) override {
    if (g_job != _id) queue_free();
  }
  // The flag is cleared here and not left to Guard, since the deletion is only queued and ensure()
  // under another host should not have to wait for it.
  void exiting() override {
    if (g_job == _id) g_job = 0;
    queue_free();
  }

 private:
  int _id;
};

// Blends c over a pixel with straight alpha, so the weighted channels are divided by the resulting
// alpha. With c at 0.6 over a pixel at 0.5, that alpha is 0.6 + 0.5 × 0.4 = 0.8. When it is zero
// the pixel stays as it was, which avoids dividing by zero.
void blend_px(QImage& img, int x, int y, Color c) {
  const QColor under = img.pixelColor(x, y);
  const float a = c.a, ua = static_cast<float>(under.alphaF());
  const float oa = a + ua * (1 - a);
  if (oa <= 0) return;
  auto ch = [&](float s, double u) { return (s * a + static_cast<float>(u) * ua * (1 - a)) / oa; };
  img.setPixelColor(
      x, y,
      QColor::fromRgbF(ch(c.r, under.redF()), ch(c.g, under.greenF()), ch(c.b, under.blueF()), oa));
}

// Blends a one-pixel frame lying depth pixels inside the edge; an image too small for it is left
// alone.
void ring(QImage& img, int depth, Color c) {
  const int w = img.width(), h = img.height();
  if (w <= 2 * depth || h <= 2 * depth) return;
  for (int x = depth; x < w - depth; ++x) {
    blend_px(img, x, depth, c);
    blend_px(img, x, h - 1 - depth, c);
  }
  // The columns leave out the corners, which the rows have already covered; a translucent colour
  // would come out stronger there if blended twice.
  for (int y = depth + 1; y < h - 1 - depth; ++y) {
    blend_px(img, depth, y, c);
    blend_px(img, w - 1 - depth, y, c);
  }
}

// Draws the tag from glyph() at two pixels per cell, one pixel in from the right and bottom edges.
// For "N", four cells wide, the width is 4 × 2 + 2 - 2 + 6 = 14 and the height 5 × 2 + 4 = 14. On
// a 100 wide image the box starts at x = 85.
void pixel_stamp(QImage& img, int r) {
  const std::string t = RarityBadge::tag(r);
  int sw = 0;
  for (char ch : t)
    sw += static_cast<int>(RarityBadge::glyph(ch).empty() ? 3 : RarityBadge::glyph(ch)[0].size()) *
              2 +
          2;
  sw = sw - 2 + 6;
  const int sh = 5 * 2 + 4;
  const int x0 = img.width() - sw - 1, y0 = img.height() - sh - 1;
  // An image too small for the whole box gets no stamp, which also keeps the pixel writes below
  // inside the image.
  if (x0 < 0 || y0 < 0) return;
  const Color col = color_of(r);
  for (int y = y0; y < y0 + sh; ++y)
    for (int x = x0; x < x0 + sw; ++x) {
      const bool edge = x == x0 || y == y0 || x == x0 + sw - 1 || y == y0 + sh - 1;
      if (edge)
        img.setPixelColor(x, y, col.to_q());
      else
        blend_px(img, x, y, col.darkened(0.55f).with_alpha(0.95f));
    }
  // Three pixels of padding on the left, matching the 6 added to the width. The advance per letter
  // must stay equal to the one summed above, blank width of 3 for unknown letters included, or the
  // text leaves its box.
  int gx = x0 + 3;
  for (char ch : t) {
    const std::vector<std::string>& rows = RarityBadge::glyph(ch);
    const int cols = rows.empty() ? 3 : static_cast<int>(rows[0].size());
    for (size_t row = 0; row < rows.size(); ++row)
      for (int col_i = 0; col_i < cols; ++col_i) {
        if (rows[row][static_cast<size_t>(col_i)] != '1') continue;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx)
            img.setPixelColor(gx + col_i * 2 + dx, y0 + 2 + static_cast<int>(row) * 2 + dy,
                              Qt::white);
      }
    gx += cols * 2 + 2;
  }
}

}  // namespace

std::string RarityBadge::tag(int rarity) {
  return std::string(RarityTag::tag(rarity));
}

QColor RarityBadge::color(int rarity) {
  return Color::hex(COLORS[in_table(rarity) ? rarity : 0]).to_q();
}

int RarityBadge::badge_width(int rarity) {
  return 12 + 8 * static_cast<int>(tag(rarity).size());
}

const std::vector<std::string>& RarityBadge::glyph(char letter) {
  // A new letter needs five rows of equal length: the stamp's height is fixed for five, and the
  // column count is read from the first row and used for the others.
  static const std::map<char, std::vector<std::string>> glyphs = {
      {'N', {"1001", "1101", "1011", "1001", "1001"}}, {'R', {"110", "101", "110", "101", "101"}},
      {'S', {"011", "100", "010", "001", "110"}},      {'U', {"101", "101", "101", "101", "111"}},
      {'C', {"011", "100", "100", "100", "011"}},      {'G', {"011", "100", "101", "101", "011"}},
      {'T', {"111", "010", "010", "010", "010"}}};
  static const std::vector<std::string> none;
  auto it = glyphs.find(letter);
  return it == glyphs.end() ? none : it->second;
}

// On a headless display this is true although no picture was rendered, so icon() can still return
// a null image.
bool RarityBadge::is_ready() {
  if (Stage::is_headless()) return true;
  for (const QImage& i : images())
    if (i.isNull()) return false;
  return true;
}

bool RarityBadge::rendering() {
  return g_job != 0;
}

void RarityBadge::ensure(Node* host) {
  if (g_job != 0 || Stage::is_headless() || !host || !host->is_inside_tree()) return;
  bool missing = false;
  for (const QImage& i : images()) missing = missing || i.isNull();
  if (!missing) return;
  // Must be set before the job runs, because run() takes a g_job other than its own id as the sign
  // that the rendering has ended.
  g_job = g_next_job++;
  auto* job = new BadgeJob(g_job, host);
  job->set_process(true);
  job->run();
}

QImage RarityBadge::icon(int rarity) {
  if (!in_table(rarity)) return {};
  return images()[static_cast<size_t>(rarity)].copy();
}

// May change the format of the caller's image to RGBA8888. A rarity outside the table is marked as
// rarity 0.
void RarityBadge::stamp(QImage& img, int rarity) {
  if (img.isNull()) return;
  if (img.format() != QImage::Format_RGBA8888) img = img.convertToFormat(QImage::Format_RGBA8888);
  const int r = in_table(rarity) ? rarity : 0;
  const Color col = color_of(r);
  ring(img, 0, col.lightened(0.15f));
  // Rarities from SUPER upwards get a second, fainter ring just inside the first.
  if (r >= static_cast<int>(Rarity::SUPER)) ring(img, 1, col.with_alpha(0.6f));
  const QImage& badge = images()[static_cast<size_t>(r)];
  if (!badge.isNull()) {
    // Two pixels are kept free at the right and bottom: a 28 by 17 badge on a 100 by 140 image
    // lands at (70, 121). If it does not fit, the pixel stamp is tried instead.
    const int x = img.width() - badge.width() - 2, y = img.height() - BADGE_H - 2;
    if (x >= 0 && y >= 0) {
      QPainter p(&img);
      p.drawImage(QPoint(x, y), badge);
      return;
    }
  }
  pixel_stamp(img, r);
}

Node* RarityBadge::make_surface(int rarity) {
  return new BadgeSurface(in_table(rarity) ? rarity : 0);
}

void RarityBadge::set_image(int rarity, const QImage& img) {
  if (in_table(rarity)) images()[static_cast<size_t>(rarity)] = img;
}

// Does not stop a rendering under way, which still fills the empty entries it has yet to reach.
void RarityBadge::reset() {
  for (QImage& i : images()) i = QImage();
}
