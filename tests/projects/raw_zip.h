#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A ZIP archive written byte by byte, so that a test can hold entry names that no well-behaved
// writer produces (absolute names, "..", anything). Stored entries, no compression.
inline uint32_t raw_zip_crc32(const std::string& data)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// One entry of a hand-made archive. declared_size, when set, is what the directory claims the
// entry unpacks to; shares_body_of, when set, makes the directory record point at an earlier
// entry's local header and data instead of a body of its own.
struct RawZipEntry {
    std::string name;
    std::string data;
    long long declared_size = -1;
    int shares_body_of = -1;
};

// With zip64, the archive is written as Info-ZIP's `zip -fz` writes it, and its entry count
// marked too: the unpacked sizes and the directory's offset marked 0xFFFFFFFF, their values in the entries' ZIP64 fields and in the ZIP64
// end record, which a locator before the end record points at.
inline std::string raw_zip_of(const std::vector<RawZipEntry>& entries, bool zip64 = false)
{
    const auto put16 = [](std::string& out, uint32_t value) {
        out += static_cast<char>(value & 0xFF);
        out += static_cast<char>((value >> 8) & 0xFF);
    };
    const auto put32 = [&](std::string& out, uint32_t value) {
        put16(out, value & 0xFFFF);
        put16(out, value >> 16);
    };
    const auto put64 = [&](std::string& out, uint64_t value) {
        put32(out, static_cast<uint32_t>(value));
        put32(out, static_cast<uint32_t>(value >> 32));
    };
    constexpr uint32_t MARK = 0xFFFFFFFF;
    std::string out, central;
    std::vector<uint32_t> offsets;
    for (const RawZipEntry& entry : entries) {
        const std::string& name = entry.name;
        const std::string& data = entry.shares_body_of >= 0 ? entries[entry.shares_body_of].data : entry.data;
        const uint32_t crc = raw_zip_crc32(data);
        const uint32_t stored = static_cast<uint32_t>(data.size());
        const uint64_t declared = entry.declared_size >= 0 ? static_cast<uint64_t>(entry.declared_size) : stored;
        const uint32_t size = static_cast<uint32_t>(declared);  // a ZIP64 archive holds it whole
        uint32_t offset = static_cast<uint32_t>(out.size());
        if (entry.shares_body_of >= 0) {
            offset = offsets[entry.shares_body_of];
        } else {
            put32(out, 0x04034b50);
            for (uint32_t value : {zip64 ? 45u : 20u, 0u, 0u, 0u, 0x21u})  // version, flags, stored, time, date
                put16(out, value);
            for (uint32_t value : {crc, zip64 ? MARK : stored, zip64 ? MARK : size})
                put32(out, value);
            put16(out, static_cast<uint32_t>(name.size()));
            put16(out, zip64 ? 20 : 0);
            out += name;
            if (zip64) {  // the local ZIP64 field holds both sizes, the unpacked one first
                put16(out, 1);
                put16(out, 16);
                put64(out, declared);
                put64(out, stored);
            }
            out += data;
        }
        offsets.push_back(offset);
        put32(central, 0x02014b50);
        for (uint32_t value : {zip64 ? 45u : 20u, zip64 ? 45u : 20u, 0u, 0u, 0u, 0x21u})
            put16(central, value);
        for (uint32_t value : {crc, stored, zip64 ? MARK : size})
            put32(central, value);
        for (uint32_t value : {static_cast<uint32_t>(name.size()), zip64 ? 12u : 0u, 0u, 0u, 0u})
            put16(central, value);
        put32(central, 0);
        put32(central, offset);
        central += name;
        if (zip64) {  // only the marked value: the unpacked size
            put16(central, 1);
            put16(central, 8);
            put64(central, declared);
        }
    }
    const uint32_t central_offset = static_cast<uint32_t>(out.size());
    out += central;
    if (zip64) {
        const uint64_t record_offset = out.size();
        put32(out, 0x06064b50);
        put64(out, 44);  // the record's size after this field
        for (uint32_t value : {45u, 45u})
            put16(out, value);
        for (uint32_t value : {0u, 0u})
            put32(out, value);
        for (uint64_t value : {uint64_t{entries.size()}, uint64_t{entries.size()}, uint64_t{central.size()},
                               uint64_t{central_offset}})
            put64(out, value);
        put32(out, 0x07064b50);
        put32(out, 0);
        put64(out, record_offset);
        put32(out, 1);
    }
    put32(out, 0x06054b50);
    const uint32_t count = static_cast<uint32_t>(zip64 || entries.size() > 0xFFFF ? 0xFFFF : entries.size());
    for (uint32_t value : {0u, 0u, count, count})
        put16(out, value);
    put32(out, static_cast<uint32_t>(central.size()));
    put32(out, zip64 ? MARK : central_offset);
    put16(out, 0);
    return out;
}

inline std::string raw_zip(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::vector<RawZipEntry> raw;
    for (const auto& [name, data] : entries)
        raw.push_back({name, data});
    return raw_zip_of(raw);
}
