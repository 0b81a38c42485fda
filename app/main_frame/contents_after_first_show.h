#pragma once

class wxFrame;

// Hides the frame's menu bar and child windows until the frame is first shown and laid out. With
// a window manager the toolkit lays the window out once at a tiny size while it learns the
// window manager's frame extents; contents that cannot shrink that far make the toolkit print
// warnings there.
void show_contents_after_first_show(wxFrame& frame);
