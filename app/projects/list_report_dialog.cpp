/*
 * Shows the files of a configuration folder's report sub-folder as a table and copies the chosen
 * one over that folder's document. Construction builds an empty list; the rows are read when the
 * dialog is initialised, so folder_name has to be set in between. The OK button and activating a
 * row both lead to copy_file_over_folder_document, and the dialog ends with OK only if the copy
 * succeeds; otherwise it stays open for another choice.
 */
#include "app/projects/list_report_dialog.h"

#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <filesystem>
#include <system_error>

#include "app/projects/configuration_folders.h"
#include "app/projects/folder_operations.h"
#include "app/projects/project_dialog_texts.h"
#include "app/projects/project_literals.h"
#include "ui/text/path_component.h"
#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/shared_handlers.h"
#include "ui/text/path_component.h"
#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/shared_handlers.h"

namespace fs = std::filesystem;

namespace {

enum { ID_LIST_REPORT_DIALOG = 30100, ID_REPORT_LIST = 30101 };

constexpr long REPORT_LIST_STYLE = wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_NO_SORT_HEADER | wxBORDER_THEME;

struct ReportColumn {
    const char* heading;
    wxListColumnFormat alignment;
};
// The order is shared with on_list_report_init, which fills cells 1 to 3 by number, and with the
// handlers, which read the file name back from column 0.
const ReportColumn REPORT_COLUMNS[] = {
    {"File name", wxLIST_FORMAT_LEFT}, {"Date", wxLIST_FORMAT_LEFT}, {"Time", wxLIST_FORMAT_LEFT},
    {"Size", wxLIST_FORMAT_RIGHT}};

}  // namespace

// The walk ends without a message at the first iterator error or after MAX_FOLDER_ENTRIES entries;
// skipped folders count towards that limit as well.
std::vector<ReportRow> list_report_rows(const wxString& folder)
{
    std::vector<ReportRow> rows;
    std::error_code error;
    int count = 0;
    for (fs::directory_iterator it(native_path(folder), error), end; !error && it != end && count < MAX_FOLDER_ENTRIES;
         it.increment(error), ++count) {
        // A separate error code, so that one entry whose type cannot be read does not end the
        // loop, which tests error. is_directory follows links: a link to a folder is skipped, a
        // link to a file is listed.
        std::error_code type_error;
        if (fs::is_directory(it->path(), type_error))
            continue;
        const wxFileName file(wx_path(it->path()));
        const wxDateTime modified = file.GetModificationTime();
        const wxULongLong size = file.GetSize();
        // A time or size that cannot be read leaves its cell empty, and the file keeps its row.
        rows.push_back({wx_path(it->path().filename()), modified.IsValid() ? modified.FormatISODate() : wxString(),
                        modified.IsValid() ? modified.FormatISOTime() : wxString(),
                        size == wxInvalidSize ? wxString() : size.ToString()});
    }
    return rows;
}

wxIMPLEMENT_DYNAMIC_CLASS(ListReportDialog, wxDialog);

wxBEGIN_EVENT_TABLE(ListReportDialog, wxDialog)
    EVT_INIT_DIALOG(ListReportDialog::on_list_report_init)
    EVT_SHARED_HANDLER(wxEVT_CLOSE_WINDOW, wxID_ANY, dialog_end_modal_cancel)
    EVT_LIST_ITEM_ACTIVATED(ID_REPORT_LIST, ListReportDialog::on_list_report_item_activated)
    EVT_BUTTON(wxID_OK, ListReportDialog::on_list_report_ok)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, wxID_CANCEL, dialog_end_modal_cancel)
wxEND_EVENT_TABLE()

ListReportDialog::ListReportDialog(wxWindow* parent, const wxString& caption, const wxSize& size)
{
    Init();
    list_report_dialog_create(parent, caption, size);
}

void ListReportDialog::Init()
{
    report_list = nullptr;
    folder_name.clear();
}

bool ListReportDialog::list_report_dialog_create(wxWindow* parent, const wxString& caption, const wxSize& size)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, ID_LIST_REPORT_DIALOG, caption, wxDefaultPosition, size, PROJECT_DIALOG_STYLE);
    list_report_dialog_create_controls();
    Centre(wxBOTH);
    return true;
}

void ListReportDialog::list_report_dialog_create_controls()
{
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    column->Add(new wxStaticText(this, wxID_STATIC, _("Choose the document that becomes the folder's document:")), 0,
                wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 1, wxEXPAND | wxALL, 5);
    report_list = new wxListCtrl(this, ID_REPORT_LIST, wxDefaultPosition, wxSize(100, 100), REPORT_LIST_STYLE);
    row->Add(report_list, 1, wxEXPAND | wxALL, 5);
    add_ok_cancel_buttons(*this, *column, wxALL | wxALIGN_RIGHT);
}

wxString ListReportDialog::report_folder() const
{
    // Built anew at each call from the current directory, which therefore must not change between
    // filling the list and copying the choice.
    return join_path(configuration_folder(wxGetCwd(), folder_name), REPORT_SUBFOLDER_NAME);
}

void ListReportDialog::on_list_report_init(wxInitDialogEvent&)
{
    int index = 0;
    for (const ReportColumn& column : REPORT_COLUMNS)
        report_list->InsertColumn(index++, column.heading, column.alignment);
    // Without a folder there is nothing to report on (the paths would name the root itself).
    if (is_single_path_component(folder_name.utf8_string()))
        for (const ReportRow& row : list_report_rows(report_folder())) {
            const long item = report_list->InsertItem(report_list->GetItemCount(), row.name);
            report_list->SetItem(item, 1, row.date);
            report_list->SetItem(item, 2, row.time);
            report_list->SetItem(item, 3, row.size);
        }
    // Widths are set after the rows are in, because wxLIST_AUTOSIZE measures the items present;
    // ten pixels are then added to each column.
    for (int column = 0; column < report_list->GetColumnCount(); ++column) {
        report_list->SetColumnWidth(column, wxLIST_AUTOSIZE);
        report_list->SetColumnWidth(column, report_list->GetColumnWidth(column) + 10);
    }
}

void ListReportDialog::on_list_report_ok(wxCommandEvent&)
{
    const long selected = report_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // With nothing selected, OK has no effect and the dialog stays open.
    if (selected < 0)
        return;
    const wxString name = report_list->GetItemText(selected, 0);
    if (!name.empty() && copy_file_over_folder_document(name))
        end_dialog(*this, wxID_OK);
}

void ListReportDialog::on_list_report_item_activated(wxListEvent& event)
{
    // The row comes from the event, not from the selection, since activation names the row it was
    // made on.
    if (copy_file_over_folder_document(report_list->GetItemText(event.GetIndex(), 0)))
        end_dialog(*this, wxID_OK);
}

bool ListReportDialog::copy_file_over_folder_document(const wxString& file_name)
{
    const wxString document = join_path(configuration_folder(wxGetCwd(), folder_name), FOLDER_DOCUMENT_NAME);
    // The order of the tests matters: both names have to pass as single path components before
    // copy_replacing touches the disk. The old document is then replaced without a question or a
    // backup.
    if (is_single_path_component(folder_name.utf8_string()) && is_single_path_component(file_name.utf8_string()) &&
        copy_replacing(native_path(join_path(report_folder(), file_name)), native_path(document)))
        return true;
    show_message_box(_("The document could not be copied: ") + file_name + ".", _("Folder document"), wxOK | wxCENTRE);
    return false;
}
