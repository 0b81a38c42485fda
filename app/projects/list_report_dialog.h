#pragma once

#include <wx/dialog.h>

#include <vector>

class wxListCtrl;
class wxListEvent;

// One file of a report folder as the list report shows it.
struct ReportRow {
    wxString name;
    wxString date;  // modification, local time, year-month-day
    wxString time;  // hours:minutes:seconds
    wxString size;  // bytes, decimal
};

// The files (no folders) of folder in file-system order; empty when it cannot be listed.
std::vector<ReportRow> list_report_rows(const wxString& folder);

// Lists the files of the report sub-folder of one configuration folder; choosing one copies it
// over the folder's folder document and ends the dialog with OK.
class ListReportDialog : public wxDialog {
public:
    ListReportDialog() { Init(); }
    ListReportDialog(wxWindow* parent, const wxString& caption, const wxSize& size);

    bool list_report_dialog_create(wxWindow* parent, const wxString& caption, const wxSize& size);
    bool copy_file_over_folder_document(const wxString& file_name);

    wxListCtrl* report_list;
    wxString folder_name;  // set by the caller before ShowModal

private:
    void Init();
    void list_report_dialog_create_controls();
    wxString report_folder() const;
    void on_list_report_init(wxInitDialogEvent& event);
    void on_list_report_item_activated(wxListEvent& event);
    void on_list_report_ok(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(ListReportDialog);
    wxDECLARE_EVENT_TABLE();
};
