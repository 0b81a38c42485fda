#pragma once

class wxGrid;

// A grid keeps the control of each cell editor it has used as a hidden child; on GTK every scroll
// of the grid moves its children, and moving a hidden one makes GTK complain on the standard
// error. Once an edit has ended, the control of that cell's editor is released (the grid makes a
// new one for the next edit), so a scroll meets no hidden editor control.
void release_cell_editors_when_hidden(wxGrid& grid);
