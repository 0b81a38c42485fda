#pragma once

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <array>
#include <memory>

// Modeless: shows, per axis, the distance from the device's position to its target, and moves
// the ticked (or the unticked) axes by it.
class LiveValuesDialog : public wxDialog {
public:
    static constexpr int AXIS_COUNT = 6;

    LiveValuesDialog();
    // The id, position and style are fixed by the dialog; the arguments are not used.
    LiveValuesDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                     long style = 0);
    ~LiveValuesDialog() override;

    bool live_values_dialog_create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& position, const wxSize& size, long style);
    // Reads both positions of every axis and updates the labels and check boxes that changed.
    void live_values_dialog_refresh();

private:
    void live_values_dialog_init();
    void live_values_dialog_create_controls();
    void live_values_dialog_on_idle(wxIdleEvent& event);
    void live_values_dialog_on_move_ticked(wxCommandEvent& event);
    void live_values_dialog_on_move_unticked(wxCommandEvent& event);
    void move_axes(bool ticked);

    std::array<wxStaticText*, AXIS_COUNT> value_labels{};  // children: wx deletes them with us
    std::array<wxCheckBox*, AXIS_COUNT> axis_checks{};
    std::array<double, AXIS_COUNT> positions{};
    std::array<double, AXIS_COUNT> targets{};
    std::unique_ptr<wxTimer> refresh_timer;

    wxDECLARE_DYNAMIC_CLASS(LiveValuesDialog);
    wxDECLARE_EVENT_TABLE();
};
