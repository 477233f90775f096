/*
 * Turns bracket markup into HTML and lets a QTextDocument lay it out and paint it. New text and
 * theme changes both go through _rebuild, which converts the stored markup, loads the document and
 * asks for a new minimum size and a redraw. A resize only rewraps the document already loaded. The
 * wrap width has to be set before the height is read, because the fitted height comes from the
 * wrapped lines.
 */
#include "engine/ui/rich_text_label.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextDocument>
#include <cmath>

#include "engine/ui/canvas.h"

RichTextLabel::RichTextLabel(const std::string& markup, Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
  _doc = std::make_unique<QTextDocument>();
  _doc->setDocumentMargin(0);
  set_text(markup);
}

std::string RichTextLabel::to_html(const std::string& markup) {
  // Escaping comes first so that a typed < or & shows as text. Done after the rules, it would
  // escape the tags they insert as well.
  QString s = QString::fromStdString(markup).toHtmlEscaped();
  struct Rule {
    const char* from;
    const char* to;
  };
  static const Rule RULES[] = {
      {R"(\[b\])", "<b>"},
      {R"(\[/b\])", "</b>"},
      {R"(\[i\])", "<i>"},
      {R"(\[/i\])", "</i>"},
      {R"(\[u\])", "<u>"},
      {R"(\[/u\])", "</u>"},
      {R"(\[color=(#[0-9a-fA-F]{6,8}|[a-z]+)\])", "<span style=\"color:\\1\">"},
      {R"(\[/color\])", "</span>"},
      {R"(\[font_size=(\d{1,3})\])", "<span style=\"font-size:\\1px\">"},
      {R"(\[/font_size\])", "</span>"},
      {R"(\[center\])", "<div align=\"center\">"},
      {R"(\[/center\])", "</div>"},
      {R"(\[right\])", "<div align=\"right\">"},
      {R"(\[/right\])", "</div>"},
  };
  // Each tag is replaced on its own, without matching pairs: [color=red]Hi[/color] becomes <span
  // style="color:red">Hi</span>.
  for (const auto& r : RULES) s.replace(QRegularExpression(r.from), r.to);
  s.replace("\n", "<br>");
  return s.toStdString();
}

void RichTextLabel::set_text(const std::string& markup) {
  _text = markup;
  _rebuild();
}

std::string RichTextLabel::plain_text() const { return _doc->toPlainText().toStdString(); }

void RichTextLabel::set_fit_content(bool on) {
  _fit = on;
  update_minimum_size();
}

void RichTextLabel::_rebuild() {
  _doc->setDefaultFont(font());
  const Color c = color("font_color");
  // A default style sheet acts only on HTML loaded after it, so it is set before setHtml.
  _doc->setDefaultStyleSheet(QString("body { color: %1; }").arg(c.to_q().name()));
  _doc->setHtml(QString::fromStdString("<body>" + to_html(_text) + "</body>"));
  _doc->setTextWidth(std::max(1.0, size().width()));
  update_minimum_size();
  queue_redraw();
}

QSizeF RichTextLabel::content_minimum_size() const {
  if (!_fit) return QSizeF(1, 1);
  return QSizeF(1, std::ceil(_doc->size().height()));
}

void RichTextLabel::size_changed() {
  _doc->setTextWidth(std::max(1.0, size().width()));
  if (_fit) update_minimum_size();
}

void RichTextLabel::theme_refresh() { _rebuild(); }

void RichTextLabel::draw(Canvas& c) {
  QPainter& p = c.painter();
  p.save();
  // Intersecting keeps a clip already set on the painter, such as that of a clipping ancestor.
  p.setClipRect(rect(), Qt::IntersectClip);
  QAbstractTextDocumentLayout::PaintContext ctx;
  ctx.palette.setColor(QPalette::Text, c.tint(color("font_color")));
  _doc->documentLayout()->draw(&p, ctx);
  p.restore();
}
