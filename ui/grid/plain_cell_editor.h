#pragma once

#include <wx/grid.h>

class TwoBitmapControl;

// Edits a boolean cell so that the click or key that opens the editor changes the value and
// commits it at once: the edit closes as soon as pending events are processed.
class PlainCellEditor : public wxGridCellEditor {
public:
    PlainCellEditor() = default;

    void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* event_handler) override;
    void SetSize(const wxRect& rect) override;
    void Show(bool show, wxGridCellAttr* attr = nullptr) override;
    void BeginEdit(int row, int col, wxGrid* grid) override;
    bool EndEdit(int row, int col, const wxGrid* grid, const wxString& old_value, wxString* new_value) override;
    void ApplyEdit(int row, int col, wxGrid* grid) override;
    void Reset() override;
    bool IsAcceptedKey(wxKeyEvent& event) override;
    void StartingKey(wxKeyEvent& event) override;
    void StartingClick() override;
    wxGridCellEditor* Clone() const override;
    wxString GetValue() const override;

private:
    TwoBitmapControl* control() const;
    void show_current_value();

    // Defined before the first edit: a cell holding neither text starts from false.
    bool start_value = false;
    bool current_value = false;
};
