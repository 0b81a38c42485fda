// The project commands of the main window: pack the project into an archive, mail it.
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "app/main_frame/main_frame.h"
#include "app/projects/app_paths.h"
#include "app/projects/project_literals.h"
#include "ui/toolkit/file_dialog.h"

void MainFrame::on_pack_project(wxCommandEvent&)
{
    AppPaths paths(device_folder, start_folder);
    wxString chosen;
    {
        wxFileDialog chooser(this, wxString::Format(_("Pack the project %s"), start_folder), wxGetCwd(),
                             start_folder + PROJECT_ARCHIVE_SUFFIX, PROJECT_ARCHIVE_FILE_TYPES, wxFD_SAVE);
        // The question before replacing a file is the pack command's own, so it is asked once.
        if (show_file_dialog(chooser, chosen) != wxID_OK)
            return;
    }
    const wxFileName archive(chosen);
    paths.set_archive_folder(archive.GetPath());
    paths.set_archive_name(archive.GetFullName());
    paths.pack_for_operator(this);
}

void MainFrame::on_run_aux_library(wxCommandEvent&)
{
    // Entry 0 is filled from the device's item list during start-up.
    AppPaths(device_folder, start_folder).run_aux_library(device_description_texts[0]);
}
