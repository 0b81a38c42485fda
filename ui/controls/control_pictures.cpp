#include "ui/controls/control_pictures.h"

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

struct Rgb {
    unsigned char red, green, blue;
};

// One lamp colour per look; look 3, the default, is green.
const Rgb INDICATOR_COLOURS[INDICATOR_LOOK_COUNT] = {
    {230, 40, 30},    // red
    {250, 200, 20},   // yellow
    {40, 110, 240},   // blue
    {40, 200, 60},    // green
    {250, 130, 20},   // orange
    {240, 240, 240},  // white
    {30, 210, 220},   // cyan
};

struct Pixel {
    Rgb colour;
    double coverage;  // 0 transparent to 1 opaque
};

// An image of size x size whose pixels come from shade(x, y), sampled at the pixel centres.
wxBitmap draw_picture(int size, const std::function<Pixel(double, double)>& shade)
{
    wxImage image(size, size);
    image.SetAlpha();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Pixel pixel = shade(x + 0.5, y + 0.5);
            image.SetRGB(x, y, pixel.colour.red, pixel.colour.green, pixel.colour.blue);
            image.SetAlpha(x, y, static_cast<unsigned char>(std::lround(std::clamp(pixel.coverage, 0.0, 1.0) * 255)));
        }
    return wxBitmap(image);
}

unsigned char mix(unsigned char from, unsigned char to, double amount)
{
    return static_cast<unsigned char>(std::lround(from + (to - from) * std::clamp(amount, 0.0, 1.0)));
}

Rgb mix(Rgb from, Rgb to, double amount)
{
    return {mix(from.red, to.red, amount), mix(from.green, to.green, amount), mix(from.blue, to.blue, amount)};
}

// Coverage of a shape edge at signed distance d (negative inside), one pixel of soft edge.
double edge(double distance)
{
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

double segment_distance(double x, double y, double x0, double y0, double x1, double y1)
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
}

}  // namespace

wxBitmap indicator_picture(int look, bool first)
{
    const Rgb base = INDICATOR_COLOURS[std::clamp(look, 0, INDICATOR_LOOK_COUNT - 1)];
    const Rgb lamp = first ? base : mix(base, Rgb{0, 0, 0}, 0.65);
    const Rgb rim{60, 60, 60};
    const double centre = INDICATOR_PICTURE_SIZE / 2.0;
    const double radius = centre - 1;
    return draw_picture(INDICATOR_PICTURE_SIZE, [&](double x, double y) {
        const double distance = std::hypot(x - centre, y - centre);
        // A highlight toward the top left makes the lamp look round; only the lit lamp glows.
        const double glow = first ? 1 - std::hypot(x - centre * 0.7, y - centre * 0.7) / radius : 0;
        Rgb colour = mix(lamp, Rgb{255, 255, 255}, glow * 0.6);
        colour = mix(colour, rim, distance - (radius - 1.5));
        return Pixel{colour, edge(distance - radius)};
    });
}

wxBitmap check_picture(bool value)
{
    const double size = CHECK_PICTURE_SIZE;
    const Rgb frame{90, 90, 90}, inside{255, 255, 255}, tick{20, 130, 40};
    return draw_picture(CHECK_PICTURE_SIZE, [&](double x, double y) {
        // Signed distance to the box outline (a square 1.5 pixels in from the edge).
        const double box = std::max(std::abs(x - size / 2), std::abs(y - size / 2)) - (size / 2 - 1.5);
        Rgb colour = mix(inside, frame, edge(-box - 1));
        if (value) {
            const double stroke = std::min(segment_distance(x, y, 4, 8.5, 7, 11.5), segment_distance(x, y, 7, 11.5, 12, 4.5));
            colour = mix(colour, tick, edge(stroke - 1.2));
        }
        return Pixel{colour, edge(box)};
    });
}
