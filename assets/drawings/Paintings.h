// The pictures as painting code: each paints its whole picture in its own 1x coordinates (x to the
// right, y down, from the picture's top-left pixel) with whatever transform the painter holds, so the
// same code draws the picture at any size. Drawings.cpp puts them behind the public API.
#pragma once

#include <QImage>
#include <QPainter>

namespace drawings {

void paintTitleScene(QPainter &p);   // 800 x 600: the name across the top, the deck, the deckhouse, sailor, captain and hold
void paintOkPicture(QPainter &p);    // 76 x 76: O and K with a parrot, on dark blue
void paintSeaScene(QPainter &p);     // 735 x 456: the ship, the board and the sea the pirate falls into
void paintShip(QPainter &p);         // 156 x 135: the fleet's warship
void paintCertificate(QPainter &p);  // 800 x 600: the parchment, with no text on it

// The settings of the pictures that have one, as their backdrops: the same layers the picture starts
// from, with nothing standing in them.
void paintTitleBackdrop(QPainter &p);  // sky and sea, bulwark, deck and hold: no name, figures, deckhouse or rigging
void paintSeaBackdrop(QPainter &p);    // sky, clouds and sea: no sun, ship, board or foam at the bow

// One of the pirate's twelve 50 x 84 cells on transparency, the cell's top-left corner at the origin.
void paintPirateCell(QPainter &p, int row, int column);
// The twelve cells at the factor on one transparent sheet, from which the sprite and mask are split.
QImage pirateFigures(qreal factor);

}  // namespace drawings
