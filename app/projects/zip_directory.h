#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The central directory of a ZIP archive, read as stored: names are the bytes the archive holds
// (a leading '/' and bytes that are no UTF-8 stay as they are), sizes as declared. Reading it
// touches no entry's data, so an archive can be judged before anything of it is written.

struct ZipDirectoryEntry {
    std::string stored_name;
    uint64_t compressed_size = 0;
    uint64_t declared_size = 0;  // sizes and offset from the entry's ZIP64 field where it has one
    uint64_t local_header_offset = 0;
};

enum class ZipDirectoryResult {
    READ,
    CANNOT_OPEN,
    DAMAGED,           // no end record, or a directory that does not hold together
    TOO_MANY_ENTRIES,  // more than the bound the caller gave, by the end record or by counting
};

// Reads at most max_entries entries of the archive at path, ZIP64 archives too. The end record's
// entry count and the entries found must agree.
ZipDirectoryResult read_zip_directory(const std::string& path, std::size_t max_entries,
                                      std::vector<ZipDirectoryEntry>& entries);
