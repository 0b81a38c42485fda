#include "app/projects/zip_directory.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr uint32_t END_RECORD_SIGNATURE = 0x06054b50;
constexpr uint32_t DIRECTORY_SIGNATURE = 0x02014b50;
constexpr uint32_t ZIP64_LOCATOR_SIGNATURE = 0x07064b50;
constexpr uint32_t ZIP64_END_RECORD_SIGNATURE = 0x06064b50;
constexpr std::size_t END_RECORD_SIZE = 22;
constexpr std::size_t ZIP64_LOCATOR_SIZE = 20;
constexpr std::size_t ZIP64_END_RECORD_SIZE = 56;  // without its extensible data, which is not read
constexpr std::size_t DIRECTORY_RECORD_SIZE = 46;
constexpr uint16_t ZIP64_EXTRA_ID = 0x0001;
constexpr uint32_t ZIP64_MARK16 = 0xFFFF;      // "the value is in the ZIP64 record"
constexpr uint32_t ZIP64_MARK32 = 0xFFFFFFFF;
// Largest value of the 16-bit comment length, so the tail read below is at most 22 + 65535 = 65557
// bytes.
constexpr std::size_t MAX_COMMENT_SIZE = 0xFFFF;
constexpr uint64_t MAX_DIRECTORY_BYTES = 64ULL << 20;  // far more than the entry bound needs

// ZIP numbers are little-endian; building them byte by byte works on a host of either order.
// Through read32 the bytes 50 4b 01 02 give 0x02014b50.
uint32_t read16(const unsigned char* bytes)
{
    return bytes[0] | (uint32_t{bytes[1]} << 8);
}

uint32_t read32(const unsigned char* bytes)
{
    return read16(bytes) | (read16(bytes + 2) << 16);
}

uint64_t read64(const unsigned char* bytes)
{
    return read32(bytes) | (uint64_t{read32(bytes + 4)} << 32);
}

// Closes the file on each return path; unique_ptr does not call it for a null pointer, so a failed
// fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A short read counts as a failure. Size 0 succeeds with an empty vector, as for an archive
// without entries.
bool read_at(std::FILE* file, uint64_t offset, std::size_t size, std::vector<unsigned char>& bytes)
{
    bytes.resize(size);
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0 &&
           std::fread(bytes.data(), 1, size, file) == size;
}

// Where the end records say the directory is.
struct DirectoryPlace {
    uint64_t count = 0;
    uint64_t size = 0;
    uint64_t offset = 0;
};

// The ZIP64 end record, when its locator sits just before the end record at end_record_offset:
// false when there is a locator but no ZIP64 end record where it points.
bool read_zip64_end_record(std::FILE* file, uint64_t end_record_offset, DirectoryPlace& place)
{
    std::vector<unsigned char> locator;
    if (end_record_offset < ZIP64_LOCATOR_SIZE ||
        !read_at(file, end_record_offset - ZIP64_LOCATOR_SIZE, ZIP64_LOCATOR_SIZE, locator) ||
        read32(locator.data()) != ZIP64_LOCATOR_SIGNATURE)
        return true;  // no locator: the 32-bit record holds the values
    const uint64_t record_offset = read64(locator.data() + 8);
    std::vector<unsigned char> record;
    if (end_record_offset - ZIP64_LOCATOR_SIZE < ZIP64_END_RECORD_SIZE ||
        record_offset > end_record_offset - ZIP64_LOCATOR_SIZE - ZIP64_END_RECORD_SIZE ||
        !read_at(file, record_offset, ZIP64_END_RECORD_SIZE, record) ||
        read32(record.data()) != ZIP64_END_RECORD_SIGNATURE)
        return false;
    place.count = read64(record.data() + 32);
    place.size = read64(record.data() + 40);
    place.offset = read64(record.data() + 48);
    return true;
}

// Replaces the marked 32-bit values of an entry by those of its ZIP64 extra field, which holds
// them in this order, each only when marked; false when a marked value is missing.
bool read_zip64_extra(const unsigned char* extra, std::size_t extra_size, ZipDirectoryEntry& entry)
{
    uint64_t* const values[] = {&entry.declared_size, &entry.compressed_size, &entry.local_header_offset};
    bool marked = false;
    for (uint64_t* value : values)
        marked = marked || *value == ZIP64_MARK32;
    if (!marked)
        return true;
    std::size_t at = 0;
    while (at + 4 <= extra_size) {  // each block moves on by at least its 4 header bytes
        const uint32_t id = read16(extra + at);
        const std::size_t block_size = read16(extra + at + 2);
        if (at + 4 + block_size > extra_size)
            return false;
        if (id == ZIP64_EXTRA_ID) {
            std::size_t used = 0;
            for (uint64_t* value : values) {
                if (*value != ZIP64_MARK32)
                    continue;
                if (used + 8 > block_size)
                    return false;
                *value = read64(extra + at + 4 + used);
                used += 8;
            }
            return true;
        }
        at += 4 + block_size;
    }
    return false;
}

}  // namespace

ZipDirectoryResult read_zip_directory(const std::string& path, std::size_t max_entries,
                                      std::vector<ZipDirectoryEntry>& entries)
{
    entries.clear();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return ZipDirectoryResult::CANNOT_OPEN;
    if (fseeko(file.get(), 0, SEEK_END) != 0)
        return ZipDirectoryResult::DAMAGED;
    const off_t end = ftello(file.get());
    if (end < static_cast<off_t>(END_RECORD_SIZE))
        return ZipDirectoryResult::DAMAGED;
    const uint64_t file_size = static_cast<uint64_t>(end);

    // The end record sits in the last 22 bytes plus at most a comment's length; the last one found counts.
    const uint64_t tail_size = std::min<uint64_t>(file_size, END_RECORD_SIZE + MAX_COMMENT_SIZE);
    std::vector<unsigned char> tail;
    if (!read_at(file.get(), file_size - tail_size, static_cast<std::size_t>(tail_size), tail))
        return ZipDirectoryResult::DAMAGED;
    std::size_t record = tail.size() - END_RECORD_SIZE + 1;
    do {
        --record;
        if (read32(&tail[record]) == END_RECORD_SIGNATURE)
            break;
    } while (record > 0);
    if (read32(&tail[record]) != END_RECORD_SIGNATURE)
        return ZipDirectoryResult::DAMAGED;
    const unsigned char* end_record = &tail[record];
    DirectoryPlace place{read16(end_record + 10), read32(end_record + 12), read32(end_record + 16)};
    if ((place.count == ZIP64_MARK16 || place.size == ZIP64_MARK32 || place.offset == ZIP64_MARK32) &&
        !read_zip64_end_record(file.get(), file_size - tail_size + record, place))
        return ZipDirectoryResult::DAMAGED;
    if (place.count > max_entries)
        return ZipDirectoryResult::TOO_MANY_ENTRIES;
    if (place.size > MAX_DIRECTORY_BYTES || place.size > file_size || place.offset > file_size - place.size)
        return ZipDirectoryResult::DAMAGED;
    const uint64_t declared_count = place.count;
    const uint64_t directory_size = place.size;
    const uint64_t directory_offset = place.offset;

    std::vector<unsigned char> directory;
    if (!read_at(file.get(), directory_offset, static_cast<std::size_t>(directory_size), directory))
        return ZipDirectoryResult::DAMAGED;
    std::size_t at = 0;
    while (at + DIRECTORY_RECORD_SIZE <= directory.size() && read32(&directory[at]) == DIRECTORY_SIGNATURE) {
        if (entries.size() >= max_entries)
            return ZipDirectoryResult::TOO_MANY_ENTRIES;
        const unsigned char* fields = &directory[at];
        const std::size_t name_size = read16(fields + 28);
        const std::size_t record_size = DIRECTORY_RECORD_SIZE + name_size + read16(fields + 30) + read16(fields + 32);
        if (at + record_size > directory.size())
            return ZipDirectoryResult::DAMAGED;
        ZipDirectoryEntry entry;
        entry.stored_name.assign(reinterpret_cast<const char*>(fields + DIRECTORY_RECORD_SIZE), name_size);
        entry.compressed_size = read32(fields + 20);
        entry.declared_size = read32(fields + 24);
        entry.local_header_offset = read32(fields + 42);
        if (!read_zip64_extra(fields + DIRECTORY_RECORD_SIZE + name_size, read16(fields + 30), entry))
            return ZipDirectoryResult::DAMAGED;
        entries.push_back(std::move(entry));
        at += record_size;
    }
    if (entries.size() != declared_count)
        return ZipDirectoryResult::DAMAGED;
    return ZipDirectoryResult::READ;
}
