// The bare commit: POSIX calls only, fixed names, nothing looked at twice.
#include "BareCommit.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bf::bench {

namespace {

// Replaces a set of files as a unit, and a step that fails before the clean-up ends the commit
// with a thrown error. New contents, links to the old ones and the journal reach the disk before
// the first rename, and the renames reach it before the clean-up. One folder descriptor carries
// both the lock and the syncs of the folder's entries.
void fail(const std::string& what) {
    throw std::runtime_error("bare commit: " + what);
}

void writeFlushed(const std::string& path, const char* data, std::size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        fail("cannot create " + path);
    // A short write counts as failure and skips the flush; the descriptor is closed before the
    // throw.
    const bool ok = ::write(fd, data, size) == ssize_t(size) && ::fdatasync(fd) == 0;
    ::close(fd);
    if (!ok)
        fail("cannot write " + path);
}

} // namespace

void commitBare(const std::string& folder, const std::vector<BareFile>& files) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::flock(dir, LOCK_EX) != 0)
        fail("cannot hold " + folder);
    const std::string journal = folder + "/.bare-journal";
    struct stat left {};
    if (::stat(journal.c_str(), &left) == 0)
        fail("a journal was left in " + folder);
    std::string names;
    for (const BareFile& file : files) {
        writeFlushed(file.path + ".bare-new", file.data, file.size);
        // The link keeps the old contents reachable once the rename takes their name. It fails if
        // the target does not exist yet.
        if (::link(file.path.c_str(), (file.path + ".bare-old").c_str()) != 0)
            fail("no second name of " + file.path);
        names += file.path + '\n';
    }
    names += "end\n"; // a journal cut short has none
    writeFlushed(journal, names.data(), names.size());
    if (::fsync(dir) != 0)
        fail("cannot sync " + folder);
    for (const BareFile& file : files)
        if (::rename((file.path + ".bare-new").c_str(), file.path.c_str()) != 0)
            fail("cannot rename over " + file.path);
    // Without this sync the removals below could reach the disk before the renames.
    if (::fsync(dir) != 0)
        fail("cannot sync " + folder);
    for (const BareFile& file : files)
        ::unlink((file.path + ".bare-old").c_str());
    ::unlink(journal.c_str());
    ::fsync(dir);
    ::close(dir); // lets go of the hold
}

} // namespace bf::bench
