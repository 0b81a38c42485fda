-- Position list: a table of named positions beside a text field. The operator types a name and
-- adds the current position of axis 0 under it, or removes the rows chosen in the table.
local DEVICE = 0

local frame = wx.wxFrame(wx.wxGetApp():GetTopWindow(), wx.wxID_ANY, "Positions", wx.wxDefaultPosition,
                         wx.wxSize(360, 300))
local panel = wx.wxPanel(frame)
local list = wx.wxListCtrl(panel, wx.wxID_ANY, wx.wxDefaultPosition, wx.wxDefaultSize,
                           wx.wxLC_REPORT + wx.wxLC_HRULES)
list:InsertColumn(0, "Name", wx.wxLIST_FORMAT_LEFT, 160)
list:InsertColumn(1, "Axis 0", wx.wxLIST_FORMAT_RIGHT, 100)
local name = wx.wxTextCtrl(panel, wx.wxID_ANY, "", wx.wxDefaultPosition, wx.wxDefaultSize, wx.wxTE_PROCESS_ENTER)
local add = wx.wxButton(panel, wx.wxID_ADD, "Add")
local remove = wx.wxButton(panel, wx.wxID_REMOVE, "Remove")

local function add_row()
    local text = name:GetValue()
    if text == "" then
        wx.wxLogError("a position needs a name")
        return
    end
    local value, status = dev.device_get_position(DEVICE, 0)
    if status ~= dev.DEVICE_OK then
        wx.wxLogError("axis 0 did not give its position")
        return
    end
    local row = list:InsertItem(list:GetItemCount(), text)
    list:SetItem(row, 1, string.format("%.3f", value))
    name:Clear()
end

local function remove_chosen()
    local chosen = {}
    local row = list:GetFirstSelected()
    while row ~= -1 and #chosen < list:GetItemCount() do
        chosen[#chosen + 1] = row
        row = list:GetNextSelected(row)
    end
    for i = #chosen, 1, -1 do  -- from the bottom up, so the indexes stay right
        list:DeleteItem(chosen[i])
    end
end

add:Connect(wx.wxEVT_COMMAND_BUTTON_CLICKED, add_row)
name:Connect(wx.wxEVT_COMMAND_TEXT_ENTER, add_row)
remove:Connect(wx.wxEVT_COMMAND_BUTTON_CLICKED, remove_chosen)

local row_sizer = wx.wxBoxSizer(wx.wxHORIZONTAL)
row_sizer:Add(name, wx.wxSizerFlags(1):Expand():Border(wx.wxRIGHT, 5))
row_sizer:Add(add, wx.wxSizerFlags(0):Border(wx.wxRIGHT, 5))
row_sizer:Add(remove, wx.wxSizerFlags(0))
local sizer = wx.wxBoxSizer(wx.wxVERTICAL)
sizer:Add(list, wx.wxSizerFlags(1):Expand():Border(wx.wxALL, 5))
sizer:Add(row_sizer, wx.wxSizerFlags(0):Expand():Border(wx.wxALL, 5))
panel:SetSizer(sizer)
frame:Show(true)
