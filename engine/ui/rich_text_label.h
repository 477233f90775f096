#pragma once
// RichTextLabel: text with inline markup — [b]…[/b], [i]…[/i], [color=#rrggbb]…[/color],
// [center]…[/center], [font_size=N]…[/font_size] and line breaks — always wrapped to the
// width; its height follows the content when fit_content is on.
#include <QTextDocument>
#include <memory>

#include "engine/ui/control.h"

class RichTextLabel : public Control {
  Q_OBJECT
 public:
  explicit RichTextLabel(const std::string& markup = "", Node* parent = nullptr);
  void set_text(const std::string& markup);
  const std::string& text() const { return _text; }
  /// The markup as the HTML the document shows.
  static std::string to_html(const std::string& markup);
  /// The text without markup.
  std::string plain_text() const;
  void set_fit_content(bool on);
  QSizeF content_minimum_size() const override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "RichTextLabel"; }

 protected:
  void size_changed() override;
  void theme_refresh() override;

 private:
  void _rebuild();
  std::string _text;
  bool _fit = false;
  std::unique_ptr<QTextDocument> _doc;
};
