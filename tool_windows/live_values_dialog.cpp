#include "tool_windows/live_values_dialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/shared_handlers.h"
#include "device/device_entries.h"
#include "tool_windows/axis_values.h"

namespace {

enum {
    ID_LIVE_VALUES_DIALOG = 30000,
    ID_FIRST_AXIS_CHECK = 30001,  // to 30006, axes 0 to 5
    ID_MOVE_TICKED = 30007,
    ID_MOVE_UNTICKED = 30008,
};

// At this interval an otherwise quiet dialog refreshes about ten times a second; other events can
// cause further passes in between.
constexpr int REFRESH_WAKE_MS = 100;

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(LiveValuesDialog, wxDialog);

wxBEGIN_EVENT_TABLE(LiveValuesDialog, wxDialog)
    EVT_IDLE(LiveValuesDialog::live_values_dialog_on_idle)
    EVT_BUTTON(ID_MOVE_TICKED, LiveValuesDialog::live_values_dialog_on_move_ticked)
    EVT_BUTTON(ID_MOVE_UNTICKED, LiveValuesDialog::live_values_dialog_on_move_unticked)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, wxID_OK, skip_event)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, wxID_CANCEL, skip_event)
wxEND_EVENT_TABLE()

LiveValuesDialog::LiveValuesDialog()
{
    // The window does not exist yet; live_values_dialog_create has to run before labels, boxes or
    // timer can be used.
    live_values_dialog_init();
}

LiveValuesDialog::LiveValuesDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& position, const wxSize& size, long style)
{
    // Has to come before the creation, which fills the same pointers; the other way round, the new
    // labels and boxes would be forgotten.
    live_values_dialog_init();
    live_values_dialog_create(parent, id, caption, position, size, style);
}

LiveValuesDialog::~LiveValuesDialog() = default;  // the timer goes before the window

void LiveValuesDialog::live_values_dialog_init()
{
    value_labels.fill(nullptr);
    axis_checks.fill(nullptr);
    refresh_timer.reset();
}

bool LiveValuesDialog::live_values_dialog_create(wxWindow* parent, wxWindowID, const wxString& caption,
                                                 const wxPoint&, const wxSize& size, long)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxWS_EX_PROCESS_IDLE);  // it refreshes on idle
    wxDialog::Create(parent, ID_LIVE_VALUES_DIALOG, caption, wxDefaultPosition, size,
                     TOOL_DIALOG_STYLE);
    live_values_dialog_create_controls();
    // Fits the dialog to its controls and makes that its minimum size, so it has to follow their
    // creation; centring comes last because it depends on the final size.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);

    // The timer only wakes the event loop, so idle events (and the refresh) keep coming; it runs
    // only while the dialog is shown.
    const int timer_id = wxWindow::NewControlId();
    refresh_timer = std::make_unique<wxTimer>(this, timer_id);
    Bind(wxEVT_TIMER, [](wxTimerEvent&) {}, timer_id);
    // Bound once refresh_timer exists, because the handler uses it without a check.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (event.IsShown())
            refresh_timer->Start(REFRESH_WAKE_MS);
        else
            refresh_timer->Stop();
        event.Skip();
    });
    return true;
}

void LiveValuesDialog::live_values_dialog_create_controls()
{
    const wxString axis_labels[AXIS_COUNT] = {_("X:"), _("Y:"), _("Z:"), _("A:"), _("B:"), _("C:")};
    const wxString check_labels[AXIS_COUNT] = {_("X"), _("Y"), _("Z"), _("A"), _("B"), _("C")};

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    wxStaticBox* box1 = new wxStaticBox(this, wxID_ANY, _("Distance to target"));
    wxStaticBoxSizer* box1_sizer = new wxStaticBoxSizer(box1, wxHORIZONTAL);
    top->Add(box1_sizer, 1, wxEXPAND | wxALL, 5);
    // Six columns hold three pairs of label and value, so X, Y and Z fill the first row and A, B
    // and C the second.
    wxGridSizer* grid = new wxGridSizer(2, 6, 0, 0);
    box1_sizer->Add(grid, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    for (int axis = 0; axis < AXIS_COUNT; ++axis) {
        const long label_style = axis == 0 ? wxST_NO_AUTORESIZE : 0;
        grid->Add(new wxStaticText(box1, wxID_STATIC, axis_labels[axis], wxDefaultPosition, wxDefaultSize, label_style),
                  0, wxALIGN_CENTER | wxLEFT | wxTOP | wxBOTTOM, 5);
        value_labels[axis] = new wxStaticText(box1, wxID_STATIC, format_axis_position(0.0));
        grid->Add(value_labels[axis], 0, wxALIGN_CENTER | wxRIGHT | wxTOP | wxBOTTOM, 5);
    }

    wxStaticText* note = new wxStaticText(this, wxID_STATIC,
                                          _("Tick the axes to move, then move the ticked or the unticked axes "
                                            "by their distance to the target."));
    // Breaks the note into lines of at most 280 pixels, so that one long line does not set the
    // dialog's width.
    note->Wrap(280);
    top->Add(note, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    wxStaticBox* box2 = new wxStaticBox(this, wxID_ANY, _("Move axes"));
    wxStaticBoxSizer* box2_sizer = new wxStaticBoxSizer(box2, wxHORIZONTAL);
    top->Add(box2_sizer, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    wxFlexGridSizer* checks = new wxFlexGridSizer(0, 3, 0, 0);
    box2_sizer->Add(checks, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    for (int axis = 0; axis < AXIS_COUNT; ++axis) {
        axis_checks[axis] = new wxCheckBox(box2, ID_FIRST_AXIS_CHECK + axis, check_labels[axis], wxDefaultPosition,
                                           wxDefaultSize, wxALIGN_RIGHT);
        axis_checks[axis]->SetValue(false);
        checks->Add(axis_checks[axis], 0, wxALIGN_CENTER | wxALL, 5);
    }
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    box2_sizer->Add(buttons, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(box2, ID_MOVE_TICKED, _("Move ticked axes")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(box2, ID_MOVE_UNTICKED, _("Move unticked axes")), 0, wxEXPAND | wxALL, 5);

    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    add_ok_cancel_buttons(*this, *top, wxALIGN_CENTER_HORIZONTAL | wxALL);
}

void LiveValuesDialog::live_values_dialog_refresh()
{
    bool relayout = false;
    for (int axis = 0; axis < AXIS_COUNT; ++axis) {
        device_get_position_b(0, axis, &positions[axis]);
        device_e067_ii_to_d(0, axis, &targets[axis]);
        // The sign gives the direction of a relative move: target 12.5 and position 10 give 2.5,
        // the reverse gives -2.5.
        const double distance = targets[axis] - positions[axis];
        const wxString text = format_axis_position(distance);
        // Idle passes come often, so a label is set only when its text differs, and one layout at
        // the end serves all changed labels.
        if (text != value_labels[axis]->GetLabel()) {
            value_labels[axis]->SetLabel(text);
            relayout = true;
        }
        // Disabling a box keeps its tick, so the axis is still ticked when its distance becomes
        // movable again.
        const bool movable = live_distance_movable(distance);
        if (axis_checks[axis]->IsEnabled() != movable)
            axis_checks[axis]->Enable(movable);
    }
    if (relayout)
        Layout();
}

void LiveValuesDialog::live_values_dialog_on_idle(wxIdleEvent& event)
{
    if (IsShown())
        live_values_dialog_refresh();
    event.Skip();
}

void LiveValuesDialog::live_values_dialog_on_move_ticked(wxCommandEvent&)
{
    move_axes(true);
}

void LiveValuesDialog::live_values_dialog_on_move_unticked(wxCommandEvent&)
{
    move_axes(false);
}

void LiveValuesDialog::move_axes(bool ticked)
{
    for (int axis = 0; axis < AXIS_COUNT; ++axis) {
        const wxCheckBox* check = axis_checks[axis];
        // A disabled box belongs to neither group; without this test, moving the unticked axes
        // would also pick axes that are unticked but not movable.
        if (check->GetValue() != ticked || !check->IsEnabled())
            continue;
        const double distance = targets[axis] - positions[axis];
        if (!live_distance_movable(distance))
            continue;  // the box is disabled for it already; this keeps the device safe regardless
        // A busy axis is passed over, not queued; its tick stays, so a later press can still move
        // it.
        int32_t busy = 0;
        device_get_axis_busy(0, axis, &busy);
        if (busy == 0)
            device_move_relative(0, axis, distance);
    }
}
