#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Small file helpers of the project tests (paths relative to the working directory or absolute).
inline void write_file(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string read_file(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A configuration folder with its folder document.
inline void make_configuration(const std::string& working_folder, const std::string& name,
                               const std::string& template_name = "")
{
    write_file(working_folder + "/configurations/" + name + "/project.ini",
               "[ProjectInfo]\nName=" + name + "\nSource=" + template_name + "\n");
}
