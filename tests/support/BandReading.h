// Reads the band a maximised window shows beside its composition against the picture and the
// picture's backdrop, both drawn afresh at the window's factor and mirrored across the
// composition's edge, as a reflection in the band would stand. It tells the places where the
// picture has ink of its own (a name, a figure, a ship: what stands in the setting, solid over a
// few pixels) from those where picture and backdrop agree, and counts how many of the first the
// band shows as the picture rather than as the backdrop, whatever the dimming over the band.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "assets/drawings/Drawings.h"

namespace testsupport {

struct BandReading {
    int settingPlaces = 0;  // where picture and backdrop agree, the backdrop not too dark to read
    int settingMatched = 0; // ...and the band shows the backdrop there, dimmed
    int inkPlaces = 0;      // where the picture has ink the backdrop lacks
    int inkShown = 0;       // ...and the band shows the picture's ink rather than the backdrop
    double dimming = 0;     // what the band keeps of the backdrop's light
};

namespace bandreading {

inline int difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

inline double distance(QRgb seen, QRgb drawn, double keep)
{
    const double r = qRed(seen) - keep * qRed(drawn), g = qGreen(seen) - keep * qGreen(drawn),
                 b = qBlue(seen) - keep * qBlue(drawn);
    return std::sqrt(r * r + g * g + b * b);
}

// Whether every pixel around (u, v) differs between the two pictures by more than `least`
// (ink) or by at most `most` (setting): a solid place, whatever the smoothing of its edges.
template <typename Test>
bool around(const QImage &picture, const QImage &backdrop, int u, int v, Test test)
{
    for (int dv = -2; dv <= 2; ++dv)
        for (int du = -2; du <= 2; ++du) {
            const int x = u + du, y = v + dv;
            if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
                return false;
            if (!test(difference(picture.pixel(x, y), backdrop.pixel(x, y))))
                return false;
        }
    return true;
}

}  // namespace bandreading

// `shown` is the client area as the window shows it (one pixel to a logical pixel); `band` the
// part of it to read, wholly left or right of the composition at `composition`; the picture stands
// at the composition's top-left corner, drawn at `factor`.
inline BandReading readBand(const QImage &shown, const QRect &composition, const QRect &band,
                            drawings::Picture which, qreal factor)
{
    using namespace bandreading;
    const QImage picture = drawings::render(which, factor).convertToFormat(QImage::Format_RGB32);
    QImage backdrop(picture.size(), QImage::Format_RGB32);
    backdrop.fill(Qt::black);
    {
        QPainter painter(&backdrop);
        drawings::drawBackdrop(painter, which, QPointF(0, 0), factor);
    }
    const bool left = band.right() < composition.left();
    // The picture's pixel that a reflection across the nearer edge puts at x, y of the window.
    const auto mirrored = [&](int x, int y) {
        const int edge = left ? composition.left() : composition.left() + composition.width();
        return QPoint(2 * edge - 1 - x - composition.left(), y - composition.top());
    };
    const auto inside = [&](QPoint p) { return p.x() >= 0 && p.y() >= 0 && p.x() < picture.width() && p.y() < picture.height(); };

    // What the band keeps of the backdrop's light, from the places where only the setting is.
    BandReading reading;
    double seenLight = 0, drawnLight = 0;
    for (int y = band.top(); y <= band.bottom(); y += 2)
        for (int x = band.left(); x <= band.right(); x += 2) {
            const QPoint p = mirrored(x, y);
            if (!inside(p) || qGray(backdrop.pixel(p)) < 60 ||
                !around(picture, backdrop, p.x(), p.y(), [](int d) { return d <= 2; }))
                continue;
            seenLight += qRed(shown.pixel(x, y)) + qGreen(shown.pixel(x, y)) + qBlue(shown.pixel(x, y));
            drawnLight += qRed(backdrop.pixel(p)) + qGreen(backdrop.pixel(p)) + qBlue(backdrop.pixel(p));
        }
    reading.dimming = drawnLight > 0 ? seenLight / drawnLight : 0;
    for (int y = band.top(); y <= band.bottom(); y += 2)
        for (int x = band.left(); x <= band.right(); x += 2) {
            const QPoint p = mirrored(x, y);
            if (!inside(p))
                continue;
            const QRgb seen = shown.pixel(x, y);
            if (around(picture, backdrop, p.x(), p.y(), [](int d) { return d > 60; })) {
                ++reading.inkPlaces;
                if (distance(seen, picture.pixel(p), reading.dimming) < distance(seen, backdrop.pixel(p), reading.dimming))
                    ++reading.inkShown;
            } else if (qGray(backdrop.pixel(p)) >= 60 && around(picture, backdrop, p.x(), p.y(), [](int d) { return d <= 2; })) {
                ++reading.settingPlaces;
                if (distance(seen, backdrop.pixel(p), reading.dimming) < 30)
                    ++reading.settingMatched;
            }
        }
    return reading;
}

// What a band must show: the backdrop mirrored and dimmed, not dark (the premise of telling ink from
// it), matched over nearly all of the setting; and where the scene has a figure, lettering or the
// pirate within the band's reach, next to none of it.
inline void expectOnlyTheSetting(const BandReading &reading)
{
    EXPECT_GT(reading.dimming, 0.3);
    EXPECT_GT(reading.settingMatched, reading.settingPlaces * 9 / 10);
    EXPECT_GT(reading.inkPlaces, 500);
    EXPECT_LT(reading.inkShown, reading.inkPlaces / 50);
}

}  // namespace testsupport
