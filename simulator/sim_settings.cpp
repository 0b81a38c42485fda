/*
 * Holds the settings in a sorted map and rewrites the whole file from it after each write. Changes
 * reach the disk only after open has set the path; before that, or after clear, saving returns at
 * once and values live in memory alone. The number helpers at the end do not touch the store.
 */
#include "simulator/sim_settings.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "simulator/sim_files.h"
#include "simulator/sim_text.h"

void SimSettings::open(const std::string& folder)
{
    values.clear();
    unparsed_lines.clear();
    file = folder + "/" + FILE_NAME;
    std::vector<std::string> lines;
    sim_read_lines(file, lines);
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = sim_split_fields(line);
        // Fields are counted after unescaping, so an escaped tab inside a value does not add one.
        // If two lines name the same section and key, the later one wins.
        if (fields.size() == 3)
            values[{fields[0], fields[1]}] = fields[2];
        else if (!line.empty())
            unparsed_lines.push_back(line);  // written back as it was: it may be the operator's data
    }
}

void SimSettings::clear()
{
    values.clear();
    unparsed_lines.clear();
    file.clear();
}

std::optional<std::string> SimSettings::read(const std::string& section, const std::string& key) const
{
    const auto found = values.find({section, key});
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

void SimSettings::write(const std::string& section, const std::string& key, const std::string& value)
{
    values[{section, key}] = value;
    save();
}

void SimSettings::add_missing(const std::map<std::pair<std::string, std::string>, std::string>& defaults)
{
    // emplace leaves an existing value alone, so a stored setting wins over its default.
    for (const auto& [name, value] : defaults)
        values.emplace(name, value);
    save();
}

void SimSettings::save() const
{
    if (file.empty())
        return;
    std::ostringstream text;
    // These lines move to the top of the file but keep their order among themselves.
    for (const std::string& line : unparsed_lines)
        text << line << '\n';
    for (const auto& [name, value] : values)
        text << sim_join_fields({name.first, name.second, value}) << '\n';
    sim_replace_file(file, text.str());
}

std::string sim_format_double(double value)
{
    // The longest shortest-form double has 24 characters, as in -2.2250738585072014e-308, so it
    // fits. No zero byte is added; result.ptr marks the end.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

bool sim_parse_double(const std::string& text, double& value)
{
    double parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Parsing must reach the end of the text: "1.5x" stops at the x and is refused, and so is a
    // leading space or plus sign.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}

bool sim_parse_int(const std::string& text, int32_t& value)
{
    int32_t parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // "12.5" stops at the dot and is refused; a number beyond int32_t sets an error code.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}
