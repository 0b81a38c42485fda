/*
 * Replaces whole files, reads files as lines and tells folders from regular files, reporting
 * failure through the return value.
 */
#include "simulator/sim_files.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>

bool sim_replace_file(const std::string& path, const std::string& content)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        output << content;
        // Pushes buffered data out now, so that a write error shows in the check below, before the
        // rename.
        output.flush();
        if (!output) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

bool sim_read_lines(const std::string& path, std::vector<std::string>& lines)
{
    std::ifstream input(path, std::ios::binary);
    if (!input)
        return false;
    lines.clear();
    std::string line;
    while (std::getline(input, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    // Reaching the end also stops getline, so only bad(), a real read error, counts as failure.
    return !input.bad();
}

bool sim_is_folder(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool sim_is_file(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}
