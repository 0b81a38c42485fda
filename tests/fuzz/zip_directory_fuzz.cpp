#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/projects/zip_directory.h"

namespace {

// A small bound, so that inputs reach the entry limit as well as the end of the directory.
constexpr std::size_t MAX_ENTRIES = 64;

// The reader takes a path: each input becomes the whole of one file kept in memory.
int input_file()
{
    static const int fd = memfd_create("zip_directory_fuzz", 0);
    if (fd < 0)
        std::abort();
    return fd;
}

}  // namespace

// Any bytes as an archive: the reader never reads outside the file, never gives more entries than
// the bound, and an entry's name is never longer than the file that holds it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int fd = input_file();
    if (ftruncate(fd, 0) != 0 || (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)))
        std::abort();
    std::vector<ZipDirectoryEntry> entries;
    const auto result = read_zip_directory("/proc/self/fd/" + std::to_string(fd), MAX_ENTRIES, entries);
    if (result == ZipDirectoryResult::CANNOT_OPEN || entries.size() > MAX_ENTRIES)
        std::abort();
    for (const auto& entry : entries) {
        if (entry.stored_name.size() > size)
            std::abort();
    }
    return 0;
}
