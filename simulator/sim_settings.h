#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The device settings by section and key. Sections, keys and values are opaque byte texts; the
// file holds one escaped "section TAB key TAB value" line per setting, so no byte of them can
// break its structure. Every change is written at once, through a temporary file and a rename.
class SimSettings {
public:
    // Reads the file of folder (an empty store when there is none); changes go to that file.
    void open(const std::string& folder);
    void clear();  // no values, no file

    std::optional<std::string> read(const std::string& section, const std::string& key) const;
    void write(const std::string& section, const std::string& key, const std::string& value);
    // Fills in the settings that are missing (one save for all of them).
    void add_missing(const std::map<std::pair<std::string, std::string>, std::string>& defaults);

    static constexpr const char* FILE_NAME = "device-settings.txt";

private:
    void save() const;
    std::map<std::pair<std::string, std::string>, std::string> values;
    std::vector<std::string> unparsed_lines;  // lines of the file this store cannot read
    std::string file;
};

// Number texts in the C locale, whatever the process's locale: the shortest text that reads back
// exactly, and a whole-text parse (false on junk, leaving value unchanged).
std::string sim_format_double(double value);
bool sim_parse_double(const std::string& text, double& value);
bool sim_parse_int(const std::string& text, int32_t& value);
