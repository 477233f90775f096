#pragma once
// ArtSheet: contact sheets of card pictures for a person to look at: a grid of pictures
// scaled to one cell size, each with a caption line under it (the card's id and a word on
// what it is), on a dark ground. Tools output, never packaged.
#include <QImage>
#include <string>
#include <vector>

class ArtSheet {
 public:
  struct Item {
    QImage picture;
    std::string caption;
  };
  /// A sheet of items in rows of `columns`, each picture scaled to cell_w wide.
  static QImage make(const std::vector<Item>& items, int columns, int cell_w,
                     const std::string& title);
};
