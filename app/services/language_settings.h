#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

#include <cstdint>

class wxAppConsole;
class wxTranslations;

// The interface language: one wxLanguage value kept in the program's file configuration, and the
// catalogs found in <catalog_folder>/<language>/<app_name>.mo.
class LanguageSettings {
public:
    LanguageSettings(const wxAppConsole& application, const wxString& catalog_folder);

    bool language_settings_load();  // true when a translation was installed
    void language_settings_save();
    void list_available_languages(wxArrayString& names, wxArrayInt& ids) const;
    bool choose_language_dialog(const wxArrayString& names, const wxArrayInt& ids);
    bool choose_and_save_language();  // lists, asks and keeps the choice; true when one was made

    wxString catalog_folder;
    wxTranslations* translations = nullptr;  // owned by wx once installed
    int32_t language;
    wxString app_name;

private:
    void install_language(int32_t value);
};
