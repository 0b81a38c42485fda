#pragma once

#include <wx/string.h>

#include <cstdint>

// The settings dialog's reads and writes of device settings: texts cross as UTF-8, read into a
// cleared buffer of the given size. Statuses come back for the callers that test them.
constexpr int32_t SETTING_TEXT_SIZE = 80;
constexpr int32_t SETTING_PATH_SIZE = 260;

wxString read_setting_text(int32_t device, const char* section, const char* key, const wxString& default_text,
                           int32_t size = SETTING_TEXT_SIZE, int32_t* status = nullptr);
int32_t read_setting_int(int32_t device, const char* section, const char* key, int32_t default_value,
                         int32_t* status = nullptr);
void write_setting_text(int32_t device, const char* section, const char* key, const wxString& text);
// A number field's text, stored in the C locale so every reader gets the number back ("1,5" is
// stored as "1.5"); an empty text is stored empty, and a refused one is not stored at all.
void write_number_setting_text(int32_t device, const char* section, const char* key, const wxString& text);

// A wide text as the UTF-8 bytes the device takes.
inline std::string utf8_of(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}
