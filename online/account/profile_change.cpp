/*
 * Each profile text is boiled down to two totals, and comparing first the texts and then the
 * totals picks the notice's wording.
 */
#include "online/account/profile_change.h"

#include <algorithm>

#include "engine/base/record.h"
#include "engine/base/translation.h"

ProfileChange::Figures ProfileChange::figures(const std::string& text) {
  Figures f;
  auto root = parse_object(text);
  if (!root) return f;
  f.dp = get_int(*root, "duel_points", 0, 0, INT64_MAX / 4);
  const Record col = get_obj(*root, "collection");
  // Non-integer counts are skipped and the rest are held to 0..99, so counts of 3, 120 and -2 add
  // 3 + 99 + 0 = 102.
  for (const auto& [id, n] : col.items())
    if (n.is_number_integer()) f.cards += std::clamp<int64_t>(n.get<int64_t>(), 0, 99);
  return f;
}

std::string ProfileChange::replaced_text(const std::string& local_text,
                                         const std::string& cloud_text) {
  if (local_text == cloud_text) return "";
  const Figures here = figures(local_text), cloud = figures(cloud_text);
  const std::string head =
      ::tr("Otro equipo guardó tu perfil después: su copia reemplazó los cambios de este.");
  const std::string keep = ::tr("Tu copia local queda en las copias de seguridad.");
  // The texts can differ elsewhere while both totals match; figures would then show no change, so
  // they are left out.
  if (here == cloud) return head + "\n" + keep;
  return head + "\n" + trf("DP %d → %d · cartas %d → %d · %s", here.dp, cloud.dp, here.cards,
                           cloud.cards, keep);
}
