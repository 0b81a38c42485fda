/*
 * Reads a ZIP archive's list of entries starting from its end: the end record gives the place,
 * size and count of the directory, then the directory's records are walked one after the other.
 * Offsets and sizes taken from the file are checked against the bytes present before they are used
 * to read on. On a result other than READ, entries may hold the records read so far and must not
 * be taken for the whole list.
 */
#include "app/projects/zip_directory.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr uint32_t END_RECORD_SIGNATURE = 0x06054b50;
constexpr uint32_t DIRECTORY_SIGNATURE = 0x02014b50;
constexpr std::size_t END_RECORD_SIZE = 22;
constexpr std::size_t DIRECTORY_RECORD_SIZE = 46;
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
    // One past the last possible start, because the loop steps down before it reads. Starting at
    // least 22 bytes before the end keeps the record's fixed fields inside tail.
    std::size_t record = tail.size() - END_RECORD_SIZE + 1;
    do {
        --record;
        if (read32(&tail[record]) == END_RECORD_SIGNATURE)
            break;
    } while (record > 0);
    if (read32(&tail[record]) != END_RECORD_SIGNATURE)
        return ZipDirectoryResult::DAMAGED;
    const unsigned char* end_record = &tail[record];
    const uint32_t declared_count = read16(end_record + 10);
    const uint64_t directory_size = read32(end_record + 12);
    const uint64_t directory_offset = read32(end_record + 16);
    if (declared_count > max_entries)
        return ZipDirectoryResult::TOO_MANY_ENTRIES;
    // Two 32-bit values cannot wrap when added in 64 bits. The size is bounded before memory is
    // taken for it.
    if (directory_size > MAX_DIRECTORY_BYTES || directory_offset + directory_size > file_size)
        return ZipDirectoryResult::DAMAGED;

    std::vector<unsigned char> directory;
    if (!read_at(file.get(), directory_offset, static_cast<std::size_t>(directory_size), directory))
        return ZipDirectoryResult::DAMAGED;
    std::size_t at = 0;
    while (at + DIRECTORY_RECORD_SIZE <= directory.size() && read32(&directory[at]) == DIRECTORY_SIGNATURE) {
        // The declared count may be too low, so the records themselves are held to the bound as
        // well.
        if (entries.size() >= max_entries)
            return ZipDirectoryResult::TOO_MANY_ENTRIES;
        const unsigned char* fields = &directory[at];
        const std::size_t name_size = read16(fields + 28);
        // Name, extra field and comment follow the 46 fixed bytes: lengths 8, 4 and 0 give a
        // record of 58 bytes.
        const std::size_t record_size = DIRECTORY_RECORD_SIZE + name_size + read16(fields + 30) + read16(fields + 32);
        if (at + record_size > directory.size())
            return ZipDirectoryResult::DAMAGED;
        ZipDirectoryEntry entry;
        entry.stored_name.assign(reinterpret_cast<const char*>(fields + DIRECTORY_RECORD_SIZE), name_size);
        entry.compressed_size = read32(fields + 20);
        entry.declared_size = read32(fields + 24);
        entry.local_header_offset = read32(fields + 42);
        entries.push_back(std::move(entry));
        at += record_size;
    }
    if (entries.size() != declared_count)
        return ZipDirectoryResult::DAMAGED;
    return ZipDirectoryResult::READ;
}
