#include "app/services/language_settings.h"

#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/translation.h>

#include <memory>

#include "app/services/checked_file_config.h"
#include "ui/toolkit/dialog_parts.h"

namespace {

const char* const LANGUAGE_GROUP = "/Localisation";
const char* const LANGUAGE_KEY = "InterfaceLanguageCode";
const char* const CATALOG_EXTENSION = ".mo";
constexpr int LANGUAGE_LIST_WIDTH = 200;
constexpr int LANGUAGE_LIST_HEIGHT = 120;

std::unique_ptr<wxFileConfig> open_language_config(const wxString& app_name)
{
    std::unique_ptr<wxFileConfig> config =
        open_checked_file_config(app_name, wxEmptyString, wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE);
    // Set here so that loading and saving use the same group; a key written without it would not
    // be found again.
    config->SetPath(LANGUAGE_GROUP);
    return config;
}

}  // namespace

LanguageSettings::LanguageSettings(const wxAppConsole& application, const wxString& catalog_folder)
    : catalog_folder(catalog_folder), language(wxLANGUAGE_UNKNOWN), app_name(application.GetAppName())
{
}

bool LanguageSettings::language_settings_load()
{
    // A missing entry reads as English. English is looked for among the catalogs like the others,
    // so without an English catalog the result is false and nothing is installed.
    const long stored = open_language_config(app_name)->ReadLong(LANGUAGE_KEY, wxLANGUAGE_ENGLISH);
    if (stored == wxLANGUAGE_UNKNOWN)
        return false;
    wxArrayString names;
    wxArrayInt ids;
    list_available_languages(names, ids);
    for (size_t index = 0; index < ids.size(); ++index) {
        if (ids[index] == stored) {
            install_language(ids[index]);
            return true;
        }
    }
    return false;
}

void LanguageSettings::language_settings_save()
{
    const std::unique_ptr<wxFileConfig> config = open_language_config(app_name);
    // The XDG configuration folder may not exist yet on a fresh account.
    wxFileName::Mkdir(wxFileConfig::GetLocalFile(app_name).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    config->Write(LANGUAGE_KEY, static_cast<long>(language));
    // Flush writes the file, so the folder has to be made before this point.
    config->Flush();
}

void LanguageSettings::list_available_languages(wxArrayString& names, wxArrayInt& ids) const
{
    // The arrays run in parallel: names[i] describes ids[i], so both are filled and cleared
    // together. A missing or unreadable folder leaves both empty.
    names.clear();
    ids.clear();
    if (!wxDirExists(catalog_folder)) {
        wxLogTrace("language", "no catalog folder %s", catalog_folder);
        return;
    }
    wxDir folder(catalog_folder);
    if (!folder.IsOpened())
        return;
    wxString name;
    for (bool found = folder.GetFirst(&name, "*", wxDIR_DIRS); found; found = folder.GetNext(&name)) {
        const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
        // A folder whose name wx does not know as a language, such as "backup", is passed over.
        if (info == nullptr)
            continue;
        const wxString language_folder = wxFileName(catalog_folder, name).GetFullPath();
        // For the folder "de" and an app_name of "tool" this gives <catalog_folder>/de/tool.mo.
        const wxString catalog = wxFileName(language_folder, app_name + CATALOG_EXTENSION).GetFullPath();
        wxLogTrace("language", "catalog %s", catalog);
        if (wxFileExists(catalog)) {
            names.push_back(info->Description);
            ids.push_back(info->Language);
        }
    }
}

bool LanguageSettings::choose_and_save_language()
{
    wxArrayString names;
    wxArrayInt ids;
    list_available_languages(names, ids);
    // The program's own texts are English: offered whatever the catalogs, so a chosen language
    // can always be left again.
    if (ids.Index(wxLANGUAGE_ENGLISH) == wxNOT_FOUND) {
        // Both arrays get their entry at the front, which keeps the pairs aligned.
        names.insert(names.begin(), wxLocale::GetLanguageInfo(wxLANGUAGE_ENGLISH)->Description);
        ids.insert(ids.begin(), wxLANGUAGE_ENGLISH);
    }
    const bool chosen = choose_language_dialog(names, ids);
    // A cancelled dialog leaves the stored language as it was.
    if (chosen)
        language_settings_save();
    return chosen;
}

bool LanguageSettings::choose_language_dialog(const wxArrayString& names, const wxArrayInt& ids)
{
    wxCHECK_MSG(names.size() == ids.size(), false, "language names and ids differ in number");
    // wxGetSingleChoiceIndex's dialog, with its buttons in the interface language.
    wxSingleChoiceDialog dialog(nullptr, _("Choose the language of the interface:"), _("Language"), names);
    translate_stock_buttons(dialog);
    // A list sized to one or two names is too low for GTK to fit its scroll bar in.
    for (wxWindow* child : dialog.GetChildren())
        if (dynamic_cast<wxListBox*>(child) != nullptr)
            child->SetMinSize(dialog.FromDIP(wxSize(LANGUAGE_LIST_WIDTH, LANGUAGE_LIST_HEIGHT)));
    dialog.GetSizer()->Fit(&dialog);
    dialog.Centre();
    // The language in use; English, the program's own texts, while no catalog is installed.
    int in_use = ids.Index(language);
    if (in_use == wxNOT_FOUND)
        in_use = ids.Index(wxLANGUAGE_ENGLISH);
    dialog.SetSelection(in_use != wxNOT_FOUND ? in_use : 0);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const int index = dialog.GetSelection();
    if (index < 0 || static_cast<size_t>(index) >= ids.size())
        return false;
    install_language(ids[index]);
    return true;
}

void LanguageSettings::install_language(int32_t value)
{
    // wxTranslations::Set takes ownership and deletes the object installed before, so the old
    // pointer must not be used after this call. Language and lookup folder are set before
    // AddCatalog, which needs both to find the file.
    translations = new wxTranslations;
    language = value;
    translations->SetLanguage(static_cast<wxLanguage>(value));
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(catalog_folder);
    wxLogTrace("language", "catalog folder %s", catalog_folder);
    translations->AddCatalog(app_name);
    wxLogTrace("language", "catalog domain %s", app_name);
    wxTranslations::Set(translations);
}
