#include "app/projects/folder_document.h"

#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "app/projects/project_literals.h"

namespace {

// The document is the current configuration only while it is read or written.
class CurrentConfiguration {
public:
    // Both callers declare this after the document, so it is destroyed first and the previous
    // configuration is current again while the document still exists.
    explicit CurrentConfiguration(wxConfigBase& config) : previous(wxConfigBase::Set(&config)) {}
    ~CurrentConfiguration() { wxConfigBase::Set(previous); }
    CurrentConfiguration(const CurrentConfiguration&) = delete;
    CurrentConfiguration& operator=(const CurrentConfiguration&) = delete;

private:
    wxConfigBase* previous;
};

// Only the named file is used, and its path is taken as given instead of being placed in the home
// directory.
constexpr long DOCUMENT_STYLE = wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH;

}  // namespace

bool write_folder_document(const wxString& document_path, const wxString& name, const wxString* template_name)
{
    bool written = false;
    {
        // The toolkit's own box ("Failed to update user configuration file") would say less than ours.
        wxLogNull quiet;
        wxFileConfig document(wxEmptyString, wxEmptyString, document_path, wxEmptyString, DOCUMENT_STYLE);
        CurrentConfiguration current(document);
        document.SetPath(FOLDER_DOCUMENT_GROUP);
        written = document.Write(FOLDER_DOCUMENT_NAME_KEY, name);
        if (template_name != nullptr)
            written = document.Write(FOLDER_DOCUMENT_TEMPLATE_KEY, *template_name) && written;
        written = document.Flush() && written;
        if (!written)
            document.DisableAutoSave();  // the destructor would try, and fail, once more
    }
    if (!written)
        wxLogError(_("The folder document \"%s\" could not be written."), document_path);
    return written;
}

wxString read_folder_document_template(const wxString& document_path)
{
    wxLogNull quiet;  // a missing document is an answer, not a fault
    wxFileConfig document(wxEmptyString, wxEmptyString, document_path, wxEmptyString, DOCUMENT_STYLE);
    CurrentConfiguration current(document);
    document.SetPath(FOLDER_DOCUMENT_GROUP);
    return document.Read(FOLDER_DOCUMENT_TEMPLATE_KEY, wxString());
}
