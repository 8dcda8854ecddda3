// The quarantine of rogue start-up files: a folder of the user's own that they are moved into
// rather than deleted, so that a file taken by mistake can be brought back.
#pragma once

#include <filesystem>
#include <system_error>

namespace pxa {

// The quarantine folder: PXA_QUARANTINE when set, else "pxa6/quarantine" in the user's data
// folder (XDG_DATA_HOME, else ~/.local/share).
std::filesystem::path quarantineFolder();

// Moves the file into the folder (made, readable by its owner only, when missing) under its own
// name, numbered "name(2).ext", "name(3).ext", ... when the name is taken; across file systems
// it is copied and then removed. False, with the reason, when the file stays where it was.
bool moveToQuarantine(const std::filesystem::path& file, const std::filesystem::path& folder,
                      std::error_code& why);

}  // namespace pxa
