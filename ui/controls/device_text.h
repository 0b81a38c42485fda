#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// A text the device wrote into a buffer of capacity bytes: read up to the first zero byte but
// never past the buffer, decoded as UTF-8 with every byte that is not part of a valid UTF-8
// sequence taken as Latin-1, so a stray byte never blanks the text.
wxString decode_device_text(const char* buffer, std::size_t capacity);

// The text with &, <, > and " written as HTML entities, so that it shows as written.
wxString escape_html(const wxString& text);

// Reads a text into a cleared buffer of read_limit + 1 bytes and takes what lies within the limit.
std::string read_device_text(const std::function<void(char* buffer, int32_t read_limit)>& read, int32_t read_limit);
