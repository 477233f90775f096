#pragma once
// CardPicture: the packaged picture of one card, 480x392 like the card face's art window. A
// monster stands in the scene of its attribute, drawn by its race's body plan, larger and
// more ornamented the higher its level (aura, ground circle, rays, a halo of gems); Fusion
// monsters stand before a vortex of their frame's violet and Ritual monsters on a circle of
// its blue. Spells and traps are drawn by SpellEmblem. Every choice is drawn from an Rng
// seeded by the card's id and name, so the same card gives the same picture byte for byte.
#include <QImage>
#include <string>

class CardData;

class CardPicture {
 public:
  static constexpr int W = 480;
  static constexpr int H = 392;
  /// WebP quality of the packaged files.
  static constexpr int QUALITY = 85;
  /// The file extension of the packaged pictures (one the art store reads).
  static constexpr const char* EXT = "webp";

  /// The picture of a card (opaque RGB32).
  static QImage picture(const CardData& card);
  /// The encoded file of a picture; "" when encoding fails.
  static std::string encode(const QImage& picture);
  /// The seed of a card's draws.
  static uint64_t seed_of(const CardData& card);
  /// Level 0..12 → the size factor of the creature.
  static double scale_for(int level);
  /// Level → ornament step 0..3.
  static int ornament_for(int level);

 private:
  static void monster(QImage& img, const CardData& card);
};
