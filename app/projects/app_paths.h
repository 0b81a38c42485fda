#pragma once

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

// The paths of one project (a configuration folder below base_folder) and what is done with
// them: packing it into a project archive and mailing that archive.
class AppPaths : public wxObject {
public:
    AppPaths() = default;  // every path empty
    AppPaths(const wxString& base, const wxString& name);

    void set_archive_folder(const wxString& folder) { archive_folder = folder; }
    void set_archive_name(const wxString& name) { archive_name = name; }

    // Writes the archive (the folder document's template archive first, then every file of the
    // project folder) and returns its path; empty when the project holds no file or the archive
    // could not be written (then no file of that name was made).
    wxString pack_project_archive() const;

    // Packs the project and mails the archive to recipient through the auxiliary library at
    // library_path; true when the mail was sent, cancelled by the operator or the mail system's
    // logon failed. Every other outcome, except an empty project, tells the operator why, with the
    // archive's path when there is one.
    bool run_aux_library(const wxString& recipient, const wxString& library_path = default_aux_library_path()) const;

    // The auxiliary library's fixed file name in the program's folder.
    static wxString default_aux_library_path();

private:
    wxString base_folder;
    wxString entry_base_folder;
    wxString project_folder;
    wxString project_name;
    wxString archive_name;
    wxString archive_folder;

    wxDECLARE_DYNAMIC_CLASS(AppPaths);
};

// Writes every file entry of the archive below destination (created when missing). Entries with
// an absolute name or a ".." part are skipped (their names go to skipped). False, with the reason
// in failure, when the archive cannot be opened or read or a file cannot be written: what was
// written so far stays.
bool unpack_project_archive(const wxString& archive_path, const wxString& destination, wxString& failure,
                            wxArrayString* skipped = nullptr);
