#pragma once
// FrameSamples: the frame preview, three card faces (CardView) in the centred sample row, each
// showing the selected frame through frame_override. The samples are the sample card, the
// 41st and the 301st card of the database in file order; a sample the database lacks, or a
// place past the end of its list, is replaced by the card at the sample's own place (the first,
// second or third card), and with fewer cards than that the row shows what there is.
#include <string>
#include <vector>

#include "customize/cosmetic_preview.h"

class CardData;
class CardDB;
class CardView;

class FrameSamples : public CosmeticPreview {
  Q_OBJECT
 public:
  /// The fixed packaged card the frames are shown on first.
  static constexpr const char* SAMPLE_CARD = "10000020";

  explicit FrameSamples(Node* parent = nullptr);
  /// The sample cards of a database by the rule above (at most three, never past the list).
  static std::vector<const CardData*> samples(const CardDB& db,
                                              const std::string& sample_id = SAMPLE_CARD);
  void set_item(const std::string& id) override;
  const std::vector<CardView*>& faces() const { return _faces; }

 protected:
  void size_changed() override;

 private:
  std::vector<CardView*> _faces;
};
