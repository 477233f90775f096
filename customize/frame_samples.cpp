#include "customize/frame_samples.h"

#include "cards/card_db.h"
#include "core/game.h"
#include "render/card_view.h"
#include "customize/sample_row.h"

FrameSamples::FrameSamples(Node* parent) : CosmeticPreview(parent) {
  std::vector<const CardData*> cards;
  if (Game* g = Game::get()) cards = samples(g->db());
  for (const CardData* c : cards) {
    auto* face = new CardView(this);
    face->set_card(c);
    _faces.push_back(face);
  }
}

std::vector<const CardData*> FrameSamples::samples(const CardDB& db, const std::string& sample_id) {
  const std::vector<const CardData*> all = db.all();
  std::vector<const CardData*> out;
  const CardData* sample = db.get_card(sample_id);
  // Each sample's stand-in is the card at its own place; a list shorter than that shows
  // what it has and is never read past its end.
  if (sample)
    out.push_back(sample);
  else if (!all.empty())
    out.push_back(all[0]);
  const size_t places[2][2] = {{40, 1}, {300, 2}};
  for (const auto& [wanted, own] : places) {
    if (wanted < all.size())
      out.push_back(all[wanted]);
    else if (own < all.size())
      out.push_back(all[own]);
  }
  return out;
}

void FrameSamples::set_item(const std::string& id) {
  _item = id;
  for (CardView* f : _faces) f->set_frame_override(id);
}

void FrameSamples::size_changed() {
  const auto rects = SampleRow::rects(size(), static_cast<int>(_faces.size()));
  for (size_t i = 0; i < _faces.size() && i < rects.size(); ++i) {
    // A face claims its design size as its minimum: the samples are smaller.
    _faces[i]->set_custom_minimum_size(rects[i].size());
    _faces[i]->set_rect(rects[i]);
  }
}
