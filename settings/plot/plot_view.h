#pragma once

// The pixel scale a canvas starts with, and the upper end of its first view range on both axes.
constexpr double PLOT_INITIAL_SCALE = 1.0;
constexpr double PLOT_INITIAL_SCALE_Y = 1.0;

// Zoom stays inside spans whose mapping is finite and still tells pixels apart: at least
// PLOT_MIN_RELATIVE_SPAN of the magnitude of the values shown (and PLOT_MIN_SPAN), at most
// PLOT_MAX_SPAN.
constexpr double PLOT_MIN_RELATIVE_SPAN = 1e-10;
constexpr double PLOT_MIN_SPAN = 1e-100;
constexpr double PLOT_MAX_SPAN = 1e300;

// A pixel coordinate within this bound is a plain int; farther ones are not drawn.
constexpr double PLOT_PIXEL_LIMIT = 2147483647.0;

// value cut toward zero, when it is finite and within the int range.
bool plot_pixel(double value, int& pixel);

// The view of a plot canvas without its window: the mapping between data and pixels, the stored
// view range and the data bounds, and the operations that move the view. y grows upward in data
// and downward on the screen; a data point (x, y) lies at column trunc((x - offset_x) * scale_x)
// and row trunc((offset_y - y) * scale_y).
struct PlotView {
    double data_min_x = 0, data_max_x = 0, data_min_y = 0, data_max_y = 0;
    double scale_x = PLOT_INITIAL_SCALE, scale_y = PLOT_INITIAL_SCALE_Y;
    double offset_x = 0, offset_y = 0;
    int client_width = 64, client_height = 64;
    double view_min_x = 0, view_max_x = PLOT_INITIAL_SCALE, view_min_y = 0, view_max_y = PLOT_INITIAL_SCALE;
    int margin_top = 0, margin_right = 0, margin_bottom = 0, margin_left = 0;
    bool equal_scale = false;

    // False (pixel untouched) when the value maps outside the int range or is not finite.
    bool column_of(double x, int& column) const { return plot_pixel((x - offset_x) * scale_x, column); }
    bool row_of(double y, int& row) const { return plot_pixel((offset_y - y) * scale_y, row); }
    double x_at(double column) const { return column / scale_x + offset_x; }
    double y_at(double row) const { return offset_y - row / scale_y; }

    // The plot area: the client area less the margins; empty when the margins fill the client.
    int plot_width() const { return client_width - margin_left - margin_right; }
    int plot_height() const { return client_height - margin_top - margin_bottom; }
    bool has_plot_area() const { return plot_width() > 0 && plot_height() > 0; }
    int plot_centre_x() const { return margin_left + plot_width() / 2; }
    int plot_centre_y() const { return margin_top + plot_height() / 2; }

    // Stores the range and the client size and fits the range into the plot area (the middle of
    // the range at the middle of the area). A zero-width range gives the scale 1 on that axis; a
    // bound that is not finite keeps the stored range; an empty plot area keeps the scales.
    void set_view_range(double x0, double x1, double y0, double y1, int width, int height);
    // Multiplies both scales by factor (within the zoom limits), keeping the data point under the
    // pixel where it is, and stores the new view range.
    void zoom_at(int px, int py, double factor);
    // Moves the view by pixels: dx to the right shows data further right, dy down shows data
    // further up; the stored range moves along. Nothing changes when the result is not finite.
    void pan(double dx, double dy);
    // Moves the offsets so that the pixel comes to the middle of the plot area; the stored range
    // stays.
    void centre_on(int px, int py);

    // The largest scale at which pixels pixels still span a range around magnitude within the
    // zoom limits, and the smallest.
    static double max_scale(int pixels, double magnitude);
    static double min_scale(int pixels);
};
