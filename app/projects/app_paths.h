#pragma once

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

#include "app/projects/work_progress.h"

// The paths of one project (a configuration folder below base_folder) and what is done with
// them: packing it into a project archive and mailing that archive.
class wxWindow;

class AppPaths : public wxObject {
public:
    AppPaths() = default;  // every path empty
    AppPaths(const wxString& base, const wxString& name);

    void set_archive_folder(const wxString& folder) { archive_folder = folder; }
    void set_archive_name(const wxString& name) { archive_name = name; }

    // Writes the archive (the folder document's template archive first, then every file of the
    // project folder) and returns its path; empty when the project holds no file, its template
    // archive is missing or the archive could not be written (then no file of that name was made).
    // A project the archive would not hold whole (more entries than MAX_ARCHIVE_ENTRIES with its template, a folder of more than
    // MAX_FOLDER_ENTRIES entries, one too deep for an entry name or one that cannot be read) is
    // refused before anything is written: then refusal gets the reason, with the folder's file count.
    wxString pack_project_archive(const WorkProgress& progress = WorkProgress(), wxString* refusal = nullptr) const;

    // The pack command after its file dialog: asks before an existing archive is replaced, packs
    // with the busy cursor and tells the operator where the archive went, or why there is none.
    // True when the archive was written.
    bool pack_for_operator(wxWindow* parent) const;

    // Packs the project and mails the archive to recipient through the auxiliary library at
    // library_path; true when the mail was sent, cancelled by the operator or the mail system's
    // logon failed. A recipient that is no plain mail address is refused before anything is
    // packed, and an existing archive is replaced only when the operator says so. Every other
    // outcome, except an empty project, tells the operator why, with the archive's path when
    // there is one.
    bool run_aux_library(const wxString& recipient, const wxString& library_path = default_aux_library_path()) const;

    // The auxiliary library's fixed file name in the program's folder.
    static wxString default_aux_library_path();

private:
    // The template archive the folder document names when the template folder does not hold it;
    // empty when it names none, names one that is there, or names no single file.
    wxString missing_template() const;
    // Says so and returns true when the template archive is missing.
    bool tells_missing_template(const wxString& caption, wxWindow* parent) const;

    wxString base_folder;
    wxString entry_base_folder;
    wxString project_folder;
    wxString project_name;
    wxString archive_name;
    wxString archive_folder;

    wxDECLARE_DYNAMIC_CLASS(AppPaths);
};

// Writes every entry of the archive below destination (created when missing). The archive's
// directory is judged first, and an archive that is no regular file, holds more than
// MAX_ARCHIVE_ENTRIES entries, declares more than MAX_UNPACKED_BYTES or names deeper than
// MAX_FOLDER_DEPTH parts is refused before anything is written. Entries with an absolute name, a
// ".." part or a name that is no UTF-8 are skipped (their names, readable, go to skipped). False,
// with the reason in failure, when the archive is refused, cannot be read or a file cannot be
// written: what was written so far stays. progress hears the bytes written out of those declared.
bool unpack_project_archive(const wxString& archive_path, const wxString& destination, wxString& failure,
                            wxArrayString* skipped = nullptr, const WorkProgress& progress = WorkProgress());
