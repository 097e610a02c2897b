// The save rows' floor: the same crash-safe commit of a folder's files written as bare as it
// can be, the fewest calls and syncs that leave, after a kill or a power cut at any moment, every
// file old or every file new.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bf::bench {

struct BareFile {
    std::string path; // in the commit's folder
    const char* data;
    std::size_t size;
};

// Held against other savers (flock of the folder), a look for a journal left behind; each new
// file written beside its target and flushed, a second name of each old file, a journal naming
// them flushed, the folder synced; the renames and one sync; the second names and the journal
// removed, and a last sync.
void commitBare(const std::string& folder, const std::vector<BareFile>& files);

} // namespace bf::bench
