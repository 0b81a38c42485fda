#pragma once

class wxGrid;

// Widens the row-label column and each column to the widest label they show (translated texts and
// the device's names can be longer than the sizes the layout gives), up to a bound; never narrows.
void fit_grid_labels(wxGrid& grid);
