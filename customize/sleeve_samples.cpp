/*
 * Keeps three card backs, created once as its children, in step: a new id goes to each of them,
 * and a resize places them by SampleRow's rectangles.
 */
#include "customize/sleeve_samples.h"

#include "render/card_back.h"
#include "customize/sample_row.h"

SleeveSamples::SleeveSamples(Node* parent) : CosmeticPreview(parent) {
  for (int i = 0; i < 3; ++i) _backs.push_back(new CardBack(this));
}

void SleeveSamples::set_item(const std::string& id) {
  _item = id;
  for (CardBack* b : _backs) b->set_sleeve_id(id);
}

void SleeveSamples::size_changed() {
  const auto rects = SampleRow::rects(size(), 3);
  for (size_t i = 0; i < _backs.size() && i < rects.size(); ++i) _backs[i]->set_rect(rects[i]);
}
