// Raster pictures of the pile viewers (the human's graveyard with five cards, the rival's
// with one), taken on the way through the human's controls; the other states of that walk
// have their raster pictures beside their own tests.
#include "tests/duel/screen/human_gallery_kit.h"

TEST_F(HumanGalleryKit, PileViewers) {
  std::vector<std::string> taken;
  controls([&](const std::string& name) {
    if (name.rfind("pile_", 0) != 0) return;
    grab("human_" + name);
    taken.push_back(name);
  });
  EXPECT_EQ(taken, (std::vector<std::string>{"pile_mine", "pile_rival"}));
}
