// The pirate faces the way he walks: towards the board's outer end (left, where x falls) on the walk
// out, towards the ship (right, where x grows) on the walk back, in every step and at every factor.
#include "assets/drawings/Drawings.h"
#include "assets/drawings/Palette.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

enum class Side { left, right, unclear };

const char *name(Side side) { return side == Side::left ? "left" : side == Side::right ? "right" : "unclear"; }

struct Reach {
    double left = 0, right = 0;  // how far something reaches out each side of the cell's middle
    Side side(double margin) const
    {
        return left > right + margin ? Side::left : right > left + margin ? Side::right : Side::unclear;
    }
};

// The hat's peak and the nose both point the way he looks. The hat is the figure's rows above the
// first row of skin: its peak reaches further from the cell's middle than its back. In the rows of
// skin above the hands (the upper half of the cell), the nose reaches further than the back of the
// head; the head is centred in the cell.
struct Looks {
    Side hatPeak = Side::unclear;
    Side nose = Side::unclear;
};

Looks looks(const drawings::PirateSheets &sheets, const QRect &cell)
{
    const QImage sprite = sheets.sprite.convertToFormat(QImage::Format_RGB32);
    const QImage mask = sheets.mask.convertToFormat(QImage::Format_RGB32);
    const QRgb skin = palette::skinPeach.rgb();
    const double middle = cell.left() + cell.width() / 2.0;
    int hatLeft = cell.right(), hatRight = cell.left(), skinLeft = cell.right(), skinRight = cell.left();
    bool skinSeen = false;
    for (int y = cell.top(); y < cell.top() + cell.height() / 2; ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (sprite.pixel(x, y) == skin) {
                skinSeen = true;
                skinLeft = std::min(skinLeft, x);
                skinRight = std::max(skinRight, x);
            }
        }
    for (int y = cell.top(); y < cell.top() + cell.height() / 2; ++y) {
        bool rowHasSkin = false;
        for (int x = cell.left(); x <= cell.right(); ++x)
            rowHasSkin |= sprite.pixel(x, y) == skin;
        if (rowHasSkin)
            break;
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (mask.pixel(x, y) == qRgb(0, 0, 0)) {
                hatLeft = std::min(hatLeft, x);
                hatRight = std::max(hatRight, x);
            }
    }
    const double margin = 1.0 * sheets.factor;  // a clear pixel at 1x
    Looks result;
    if (hatLeft <= hatRight)
        result.hatPeak = Reach{middle - hatLeft, hatRight + 1 - middle}.side(margin);
    if (skinSeen)
        result.nose = Reach{middle - skinLeft, skinRight + 1 - middle}.side(margin);
    return result;
}

TEST(PirateFacing, EachWalkFacesTheWayHeWalks)
{
    struct Walk {
        int row;
        Side towards;
    };
    // The board's outer end is left of the ship: walking out x falls, walking back it grows.
    constexpr Walk walks[] = {{0, Side::left}, {3, Side::right}};
    for (qreal factor : {1.0, 1.5, 2.4}) {
        const drawings::PirateSheets sheets = drawings::pirateSheets(factor);
        for (const Walk &walk : walks)
            for (int column = 0; column < 3; ++column) {
                const Looks seen = looks(sheets, drawings::cellAt(walk.row, column, factor));
                EXPECT_STREQ(name(seen.hatPeak), name(walk.towards))
                    << "hat's peak, walking row " << walk.row << ", step " << column << ", factor " << factor;
                EXPECT_STREQ(name(seen.nose), name(walk.towards))
                    << "nose, walking row " << walk.row << ", step " << column << ", factor " << factor;
            }
    }
}

}  // namespace
