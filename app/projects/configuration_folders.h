#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include "app/projects/work_progress.h"

class wxWindow;

// The configuration folders below the configuration root of a working folder, and the steps of
// the start-up dialog's commands without its window.

wxString configuration_root(const wxString& working_folder);
wxString template_folder(const wxString& working_folder);
wxString configuration_folder(const wxString& working_folder, const wxString& name);

// The names of the root's entries that hold a folder document, in file-system order and in full.
// False when the root cannot be listed.
bool list_configuration_folders(const wxString& root, wxArrayString& names);

// rows with name appended, sorted by character code (upper case first).
wxArrayString rows_with_name(const wxArrayString& rows, const wxString& name);

// rows without the first row equal to name, and the row to select afterwards: the remembered
// index while it is still a row, else 0; -1 when no row is left.
struct RowsAfterDelete {
    wxArrayString rows;
    int selection;
};
RowsAfterDelete rows_after_delete(const wxArrayString& rows, const wxString& name, int remembered_index);

// True when the operator's name can be one folder of the root; otherwise tells the operator and
// returns false.
bool accept_folder_name(const wxString& name, wxWindow* parent);

// The new-folder command after its dialog: the template archive (made from the default template
// when missing; a name typed without an extension gets ".zip"), the folder, its sub-folder and its
// folder document. True when the folder was made.
bool create_configuration_folder(const wxString& working_folder, const wxString& name, const wxString& template_name,
                                 wxWindow* parent);

// The copy command after its dialog: a new folder name with everything of source_name, whose
// folder document then names it. True when the copy is complete.
// A name that exists already is refused with a message.
bool copy_configuration_folder(const wxString& working_folder, const wxString& source_name, const wxString& name,
                               wxWindow* parent);

// What of an unpacked archive in work_folder is merged into the working folder: the one project
// tree below the configuration root and the files of the template folder. Everything else is
// left out and named in left_out (relative to work_folder, '/' between the parts).
struct ImportPlan {
    wxString project_name;  // the first folder below the configuration root; empty when none
    wxArrayString template_files;
    wxArrayString left_out;
};
ImportPlan plan_import(const wxString& work_folder);

// Merges the plan's project (under the name it has in work_folder by now) and template files into
// the working folder. Every file that would replace an existing one is asked for first (Yes keeps the
// old file as its newest backup, No keeps the existing file); only then is anything copied.
enum class MergeOutcome {
    MERGED,     // every file the operator did not keep was copied
    REFUSED,    // the trees do not fit together (too deep, a file where a folder is): nothing copied
    CANCELLED,  // the operator cancelled a question: nothing copied
    FAILED,     // a copy failed: copied files stay, the rest were not copied
};
struct MergeReport {
    MergeOutcome outcome = MergeOutcome::MERGED;
    int copied = 0;
    int kept = 0;        // existing files the operator kept
    int not_copied = 0;  // after a failure
};
MergeReport merge_import(const wxString& work_folder, const wxString& working_folder, const ImportPlan& plan,
                         const WorkProgress& progress = WorkProgress());
