#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/PreferenceStore.h"

namespace cs {

// The backend that writes the save file: SQLite in WAL mode, one commit per write (per batch for
// writeMany). `version` is the format version the file holds (0 for a new or empty file, whose
// table is created), `values` what it holds. A file that cannot be opened now (a full disk, an I/O
// error) is opened again at the next write, so the progress kept meanwhile is saved as soon as
// writing works.
std::unique_ptr<PreferenceBackend> openSaveWriter(const std::filesystem::path& file, int version,
                                                  std::map<std::string, PreferenceValue> values);

}  // namespace cs
