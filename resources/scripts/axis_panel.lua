-- Axis panel: a small window of the script's own beside the main window. It jogs the chosen axis
-- by a step, zeroes it, stops all axes, and shows the axis position while it is open.
local DEVICE = 0

local frame = wx.wxFrame(wx.wxGetApp():GetTopWindow(), wx.wxID_ANY, "Axis panel", wx.wxDefaultPosition,
                         wx.wxDefaultSize, wx.wxDEFAULT_FRAME_STYLE + wx.wxFRAME_FLOAT_ON_PARENT)
local panel = wx.wxPanel(frame)
local axis = wx.wxChoice(panel, wx.wxID_ANY, wx.wxDefaultPosition, wx.wxDefaultSize,
                         {"Axis 0", "Axis 1", "Axis 2", "Axis 3", "Axis 4", "Axis 5"})
axis:SetSelection(0)
-- The step is typed: whole numbers and fractions alike, with '.' or ','.
local step = wx.wxTextCtrl(panel, wx.wxID_ANY, "1")
local note = wx.wxStaticText(panel, wx.wxID_ANY, "")
local position = wx.wxStaticText(panel, wx.wxID_ANY, "0.000", wx.wxDefaultPosition, wx.wxSize(90, -1),
                                 wx.wxALIGN_RIGHT + wx.wxST_NO_AUTORESIZE)
local minus = wx.wxButton(panel, wx.wxID_ANY, "Jog -")
local plus = wx.wxButton(panel, wx.wxID_ANY, "Jog +")
local zero = wx.wxButton(panel, wx.wxID_ANY, "Zero")
local stop = wx.wxButton(panel, wx.wxID_ANY, "Stop")

local grid = wx.wxFlexGridSizer(0, 2, 5, 5)
grid:AddGrowableCol(1)
grid:Add(wx.wxStaticText(panel, wx.wxID_ANY, "Axis"), 0, wx.wxALIGN_CENTER_VERTICAL)
grid:Add(axis, 1, wx.wxEXPAND)
grid:Add(wx.wxStaticText(panel, wx.wxID_ANY, "Step"), 0, wx.wxALIGN_CENTER_VERTICAL)
grid:Add(step, 1, wx.wxEXPAND)
grid:Add(wx.wxStaticText(panel, wx.wxID_ANY, "Position"), 0, wx.wxALIGN_CENTER_VERTICAL)
grid:Add(position, 1, wx.wxEXPAND)
grid:Add(wx.wxStaticText(panel, wx.wxID_ANY, ""), 0, wx.wxALIGN_CENTER_VERTICAL)
grid:Add(note, 1, wx.wxEXPAND)

local buttons = wx.wxBoxSizer(wx.wxHORIZONTAL)
for _, button in ipairs({minus, plus, zero, stop}) do
    buttons:Add(button, 1, wx.wxALL, 5)
end
local column = wx.wxStaticBoxSizer(wx.wxVERTICAL, panel, "Jog")
column:Add(grid, 0, wx.wxEXPAND + wx.wxALL, 5)
column:Add(buttons, 0, wx.wxEXPAND)
local outer = wx.wxBoxSizer(wx.wxVERTICAL)
outer:Add(column, 1, wx.wxEXPAND + wx.wxALL, 5)
panel:SetSizer(outer)
outer:SetSizeHints(frame)

local function chosen_axis()
    return axis:GetSelection()
end

-- A typed number read whole: white space around it, a sign, digits with at most one '.' or ','
-- and an optional exponent; nil for anything else (letters, units, hexadecimal, not finite).
local function typed_number(text)
    text = text:match("^%s*(.-)%s*$")
    local mantissa = text:match("^(.-)[eE][+-]?%d+$") or text
    local digits = mantissa:match("^[+-]?([%d.,]+)$")
    if not digits or not digits:match("%d") or select(2, digits:gsub("[.,]", "")) > 1 then
        return nil
    end
    -- tonumber follows the C library's decimal point: try the point first, then the comma.
    local value = tonumber((text:gsub(",", "."))) or tonumber((text:gsub("%.", ",")))
    if not value or value ~= value or value == math.huge or value == -math.huge then
        return nil
    end
    return value
end

local function jog(direction)
    local value = typed_number(step:GetValue())
    if not value then
        note:SetLabel("The step is no number: nothing was moved.")
        step:SetToolTip("Type a number such as 2.5 or 2,5.")
        return
    end
    note:SetLabel("")
    step:SetToolTip("")
    dev.device_move_relative(DEVICE, chosen_axis(), direction * value)
end

minus:Connect(wx.wxEVT_COMMAND_BUTTON_CLICKED, function() jog(-1) end)
plus:Connect(wx.wxEVT_COMMAND_BUTTON_CLICKED, function() jog(1) end)
zero:Connect(wx.wxEVT_COMMAND_BUTTON_CLICKED, function() dev.device_set_position(DEVICE, chosen_axis(), 0) end)
stop:Connect(wx.wxEVT_COMMAND_BUTTON_CLICKED, function() dev.device_stop_all(DEVICE) end)

local timer = wx.wxTimer(frame)
frame:Connect(wx.wxEVT_TIMER, function()
    local value, status = dev.device_get_position(DEVICE, chosen_axis())
    if status == dev.DEVICE_OK then
        position:SetLabel(string.format("%.3f", value))
    end
end)
frame:Connect(wx.wxEVT_CLOSE_WINDOW, function(event)
    timer:Stop()  -- the close function holds the timer for as long as the window is open
    event:Skip()
end)
timer:Start(200)
frame:Show(true)
