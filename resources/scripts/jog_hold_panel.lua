-- Jog panel: the axis moves while the operator holds a button down and stops when it is let go.
-- A held jog must stop on every way the hold can end, not only on the button's release: the
-- pointer leaving the button, another window taking the mouse (capture lost) and the panel losing
-- the focus all end it, or a release the button never sees would leave the axis running.
local DEVICE = 0
local SPEED = 5.0

local frame = wx.wxFrame(wx.wxGetApp():GetTopWindow(), wx.wxID_ANY, "Jog", wx.wxDefaultPosition, wx.wxDefaultSize)
local panel = wx.wxPanel(frame)
local axis = wx.wxChoice(panel, wx.wxID_ANY, wx.wxDefaultPosition, wx.wxDefaultSize, {"Axis 0", "Axis 1", "Axis 2"})
axis:SetSelection(0)
local minus = wx.wxButton(panel, wx.wxID_ANY, "Hold -")
local plus = wx.wxButton(panel, wx.wxID_ANY, "Hold +")
local status = wx.wxStaticText(panel, wx.wxID_ANY, "Stopped")

local jogging_axis = nil

local function stop_jog()
    if jogging_axis then
        dev.device_jog_stop(DEVICE, jogging_axis)
        jogging_axis = nil
        status:SetLabel("Stopped")
    end
end

local function hold(button, direction)
    button:Connect(wx.wxEVT_LEFT_DOWN, function(event)
        stop_jog()
        jogging_axis = axis:GetSelection()
        dev.device_jog_start(DEVICE, jogging_axis, direction * SPEED)
        status:SetLabel(direction > 0 and "Jogging +" or "Jogging -")
        event:Skip()  -- the button still shows itself pressed
    end)
    for _, ending in ipairs({wx.wxEVT_LEFT_UP, wx.wxEVT_LEAVE_WINDOW, wx.wxEVT_MOUSE_CAPTURE_LOST, wx.wxEVT_KILL_FOCUS}) do
        button:Connect(ending, function(event)
            stop_jog()
            event:Skip()
        end)
    end
end
hold(minus, -1)
hold(plus, 1)

local sizer = wx.wxBoxSizer(wx.wxVERTICAL)
sizer:Add(axis, wx.wxSizerFlags(0):Expand():Border(wx.wxALL, 5))
local buttons = wx.wxBoxSizer(wx.wxHORIZONTAL)
buttons:Add(minus, wx.wxSizerFlags(1):Border(wx.wxALL, 5))
buttons:Add(plus, wx.wxSizerFlags(1):Border(wx.wxALL, 5))
sizer:Add(buttons, wx.wxSizerFlags(0):Expand())
sizer:Add(status, wx.wxSizerFlags(0):Border(wx.wxALL, 5))
panel:SetSizer(sizer)
sizer:SetSizeHints(frame)
frame:Connect(wx.wxEVT_CLOSE_WINDOW, function(event)
    stop_jog()  -- a window that goes while a button is held stops its axis too
    event:Skip()
end)
frame:Show(true)
