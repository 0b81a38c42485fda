#pragma once

#include <wx/ffile.h>

#include <string>

// The bytes of a file exactly as stored; empty when it cannot be read.
inline std::string file_bytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    if (!file.IsOpened())
        return bytes;
    char buffer[256];
    size_t count;
    while ((count = file.Read(buffer, sizeof buffer)) > 0)
        bytes.append(buffer, count);
    return bytes;
}
