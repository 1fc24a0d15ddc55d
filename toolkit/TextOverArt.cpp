// The colour of role-coloured text over artwork, chosen so that it reads in any colour scheme.
#include "toolkit/TextOverArt.h"

#include <algorithm>
#include <vector>

#include "toolkit/Contrast.h"

namespace toolkit {

namespace {

// One role's colour in the light scheme, held as an opaque ARGB value.
struct RoleColour {
    QPalette::ColorRole role;
    QRgb rgb;
};

// Qt's light Fusion palette: black text on light grey, for windows and buttons alike.
constexpr RoleColour lightScheme[] = {
    {QPalette::WindowText, 0xFF000000u},
    {QPalette::ButtonText, 0xFF000000u},
    {QPalette::Text, 0xFF000000u},
};

}  // namespace

// Takes the first table entry for the role. Any role not listed falls through to a default QColor,
// which is invalid, and readableRoleColour then keeps the theme's own colour.
QColor lightSchemeColour(QPalette::ColorRole role)
{
    for (const RoleColour &c : lightScheme)
        if (c.role == role)
            return QColor::fromRgb(c.rgb);
    return {};
}

QColor backdropUnder(const QImage &picture, const QRect &place, const QColor &beyond)
{
    // The conversion lets each scanline be read as QRgb values, whatever format the picture came
    // in.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // Clipping keeps the scanline reads inside the picture. A place wholly outside the picture
    // leaves this empty, and the loops do nothing.
    const QRect inside = place & image.rect();
    struct Pixel {
        double luminance;
        QRgb rgb;
    };
    std::vector<Pixel> pixels;
    pixels.reserve(size_t(std::max(0, place.width() * place.height())));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            pixels.push_back({relativeLuminance(QColor::fromRgb(line[x])), line[x]});
    }
    // Each pixel of the place counts once. For example, a 10 x 10 place with 40 pixels inside gets
    // 60 copies of `beyond`, so the middle luminance is that of `beyond`.
    const qsizetype outside = qsizetype(place.width()) * place.height() - qsizetype(pixels.size());
    pixels.insert(pixels.end(), size_t(std::max<qsizetype>(0, outside)), {relativeLuminance(beyond), beyond.rgb()});
    if (pixels.empty())
        return beyond;
    // With an even count this takes the upper of the two middle ranks: of 4 pixels, the one at
    // index 2.
    const auto middle = pixels.begin() + qsizetype(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](const Pixel &a, const Pixel &b) { return a.luminance < b.luminance; });
    return QColor::fromRgb(middle->rgb);
}

QColor readableRoleColour(QPalette::ColorRole role, const QPalette &theme, const QColor &backdrop)
{
    const QColor own = theme.color(QPalette::Active, role);
    const QColor light = lightSchemeColour(role);
    if (!light.isValid() || contrastRatio(own, backdrop) >= readableContrast)
        return own;
    return light;
}

}  // namespace toolkit
