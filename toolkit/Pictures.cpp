// Loading the embedded pictures, icons and the parrot pointer.
#include "toolkit/Pictures.h"

#include "assets/drawings/Drawings.h"

#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QString>
#include <optional>

namespace toolkit {

static QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Pictures decoded ahead, and copies of them, by resource path, until their window takes them.
static QHash<QString, QImage> &keptAhead()
{
    static QHash<QString, QImage> kept;
    return kept;
}

static QHash<QString, QImage> &copiesAhead()
{
    static QHash<QString, QImage> copies;
    return copies;
}

static QImage decode(const QString &resource)
{
    if (QImage kept = keptAhead().take(resource); !kept.isNull())
        return kept;
    return QImage(resource);
}

void keepAhead(std::string_view resource, bool withCopy)
{
    const QString path = qstr(resource);
    QPixmap ready;
    if (!keptAhead().contains(path) && !QPixmapCache::find(path, &ready))
        keptAhead().insert(path, QImage(path));
    if (withCopy && !copiesAhead().contains(path)) {
        QImage copy = keptAhead().value(path).copy();
        copy.bits();  // its own pages, touched now
        copiesAhead().insert(path, copy);
    }
}

QImage takeCopyAhead(std::string_view resource) { return copiesAhead().take(qstr(resource)); }

QImage loadImage(std::string_view resource)
{
    if (resource.empty())
        return {};
    QImage image = decode(qstr(resource));
    // Bitmaps decode as RGB32 already; icons carry alpha. Keep both in a format QPainter raster ops take.
    if (!image.isNull() && image.format() != QImage::Format_RGB32 && !image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

QPixmap loadPixmap(std::string_view resource)
{
    if (resource.empty())
        return {};
    // One picture shown by several controls (the three ships) is decoded once and shared.
    const QString path = qstr(resource);
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap = QPixmap::fromImage(decode(path));
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

const QIcon &windowIcon()
{
    static const QIcon icon(qstr(art::pirateFace));
    return icon;
}

const QCursor &parrotCursor()
{
    static const QCursor cursor = [] {
        const QPixmap pixmap(qstr(art::parrot));
        if (pixmap.isNull())
            return QCursor(Qt::ArrowCursor);
        return QCursor(pixmap, art::parrotHotSpot.x(), art::parrotHotSpot.y());
    }();
    return cursor;
}

namespace {

struct Drawn {
    std::string_view resource;
    drawings::Picture picture;
};
constexpr Drawn drawn[] = {
    {art::titleScene, drawings::Picture::title},     {art::okPicture, drawings::Picture::ok},
    {art::seaScene, drawings::Picture::seaScene},    {art::ship, drawings::Picture::ship},
    {art::certificate, drawings::Picture::certificate},
};

// The drawing behind a resource of the program; none for a bitmap only.
std::optional<drawings::Picture> drawingOf(std::string_view resource)
{
    for (const Drawn &d : drawn)
        if (d.resource == resource)
            return d.picture;
    return std::nullopt;
}

}  // namespace

QSize drawnSize(std::string_view resource)
{
    const auto picture = drawingOf(resource);
    return picture ? drawings::sizeAt1x(*picture) : QSize();
}

QImage drawnAt(std::string_view resource, const QImage &atOne, qreal factor)
{
    if (qFuzzyCompare(factor, 1.0))
        return atOne;
    if (const auto picture = drawingOf(resource))
        return drawings::render(*picture, factor);
    if (atOne.isNull())
        return {};
    const QSize size(qRound(atOne.width() * factor), qRound(atOne.height() * factor));
    return atOne.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool drawBackdrop(std::string_view resource, QPainter &painter, QPointF topLeft, qreal factor)
{
    const auto picture = drawingOf(resource);
    if (picture)
        drawings::drawBackdrop(painter, *picture, topLeft, factor);
    return picture.has_value();
}

QImage drawnToSize(std::string_view resource, const QImage &atOne, QSize size)
{
    if (size.isEmpty())
        return {};
    if (const auto picture = drawingOf(resource)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        drawings::draw(painter, *picture, QRectF(QPointF(0, 0), QSizeF(size)));
        return image;
    }
    if (atOne.isNull())
        return {};
    // Pixel art: every pixel of the icon a block of whole device pixels, the nearest whole number
    // to its share of the size, with no blending; only a size smaller than the icon merges pixels,
    // smoothly, as no pixel may simply be dropped.
    if (size.width() % atOne.width() == 0 && size.width() / atOne.width() == size.height() / atOne.height() &&
        size.height() % atOne.height() == 0)
        return drawings::portrait(atOne, size.width() / atOne.width());
    const bool enlarged = size.width() >= atOne.width() && size.height() >= atOne.height();
    return atOne.scaled(size, Qt::IgnoreAspectRatio, enlarged ? Qt::FastTransformation : Qt::SmoothTransformation);
}

}  // namespace toolkit
