#pragma once
// CardPublisher: packs the player's edited cards and card art into ZIP archives from which
// another copy of the game becomes a locked copy carrying those cards. The small archive
// ("cartas_publicadas.zip") holds the baked card data, the lock flag and the art; the
// project archive ("proyecto_publico.zip") holds the whole project tree under "proyecto/"
// with the same files in place. Archives are built in memory and written atomically; a
// locked copy refuses to publish. Offered to card-editing tools.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"
#include "engine/base/zip_archive.h"

class CardPublisher {
 public:
  /// Default output folder under the user data root.
  static constexpr const char* OUT_DIR = "publicado";
  static constexpr const char* SMALL_ZIP = "cartas_publicadas.zip";
  static constexpr const char* FULL_ZIP = "proyecto_publico.zip";
  static constexpr const char* ROOT_IN_ZIP = "proyecto/";
  /// Top-level folders of the project tree left out of the project archive.
  static constexpr std::array<std::string_view, 5> SKIP_DIRS = {"build", "tests", "tools", ".git",
                                                                "art_pub"};
  /// Top-level folder name prefix of build folders, also left out.
  static constexpr std::string_view BUILD_PREFIX = "build-";
  /// File names left out of the project archive wherever they lie.
  static constexpr std::array<std::string_view, 4> SKIP_FILES = {
      "plantilla_cartas.csv", "efectos_disponibles.txt", "lista_ids.txt", "locked.flag"};
  /// Picture extensions published from the user art folder.
  static constexpr std::array<std::string_view, 4> ART_EXTS = {"png", "jpg", "jpeg", "webp"};

  /// Publishes into folder ("" = OUT_DIR under the user root): {"ok", "error", "dir",
  /// "cards", "art", "full_zip", "failed": [files that could not be read or written]}.
  static Record publish(const std::string& folder = "", bool project = true);
  /// The user art folder ("art" under the user data root), or the one set for tests.
  static std::string art_dir();
  /// Sets the art folder (tests); "" returns to the default.
  static void set_art_dir(const std::string& dir);
  /// True when the resource root is the project tree (it holds CMakeLists.txt), not an export.
  static bool in_project_tree();

  /// File name → bytes of the art files directly in the art folder; unreadable ones are
  /// appended to failed.
  static std::map<std::string, std::string> _art_files(std::vector<std::string>& failed);
  /// Adds one entry.
  static void _add(std::vector<ZipArchive::Entry>& zip, const std::string& name, std::string bytes);
  /// Adds one folder of the project tree (sub-folders first, then files), recursively.
  static void _add_tree(std::vector<ZipArchive::Entry>& zip, const std::string& root,
                        const std::string& rel, std::vector<std::string>& failed);

 private:
  static bool _skip_file(const std::string& rel, const std::string& name);
  static bool _skip_dir(const std::string& rel, const std::string& name);
  static void _add_published(std::vector<ZipArchive::Entry>& zip, const std::string& prefix,
                             const std::string& cards,
                             const std::map<std::string, std::string>& art);
};
