#pragma once
// The rarity badge pictures for tests: a headless stage never builds them (it counts them
// as ready), so a test that needs the pictures draws each badge's surface itself and
// shrinks it as the badge job does.
#include "engine/ui/control.h"
#include "engine/ui/lanczos.h"
#include "engine/ui/stage.h"
#include "render/rarity_badge.h"

inline void render_rarity_badge(int rarity) {
  auto* surface = static_cast<Control*>(RarityBadge::make_surface(rarity));
  const QSize big(RarityBadge::badge_width(rarity) * RarityBadge::SS, RarityBadge::BADGE_H * RarityBadge::SS);
  surface->set_size(QSizeF(big));
  const QImage pic = Stage::render_node(surface, big);
  delete surface;
  RarityBadge::set_image(rarity, Lanczos::resize(pic, QSize(RarityBadge::badge_width(rarity), RarityBadge::BADGE_H)));
}

inline void render_rarity_badges() {
  for (int r = 0; r < RarityBadge::COUNT; ++r) render_rarity_badge(r);
}
