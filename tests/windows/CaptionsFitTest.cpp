// On the smallest screen the game is made for, the game window's factor is so small that its
// smallest fonts hold at nine device pixels rather than shrink with their controls; a caption that
// then no longer fits is fitted (made narrower or smaller), never cut. The certificate, shrunk whole
// to fit the same screen, shows every caption whole too.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QRegion>
#include <QMenuBar>
#include <QScreen>
#include <gtest/gtest.h>
#include <cerrno>
#include <cmath>
#include <iostream>

#include "CertificateWindow.h"
#include "support/GameDriver.h"
#include "support/WaitUntil.h"
#include "toolkit/FittingLabel.h"
#include "toolkit/Form.h"

namespace {

using toolkit::CommandButton;
using toolkit::Form;

// A caption and what is wrong with it where it is shown, if anything.
struct Cut {
    QString control;
    QString why;
};

// Where a control lays out its caption and how: a button inside its raised face (3 pixels in from
// its sides, 2 from top and bottom), centred and wrapped at spaces; a label in its contents,
// aligned as it says and wrapped when it wraps.
struct CaptionArea {
    QRectF area;
    int flags;
};
CaptionArea captionArea(QWidget *w)
{
    if (auto *button = qobject_cast<QPushButton *>(w))
        return {QRectF(button->rect().adjusted(3, 2, -3, -2)), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic};
    auto *label = qobject_cast<QLabel *>(w);
    return {QRectF(label->contentsRect()), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
}

// Every caption of the window's buttons and labels that its control would cut: too wide for it (a
// word longer than a line) or too tall (more lines than the control holds). A fitting label fits
// itself and is left to its own tests.
std::vector<Cut> cutCaptions(const Form &form)
{
    std::vector<Cut> cut;
    for (QWidget *w : form.clientArea()->findChildren<QWidget *>()) {
        const bool button = qobject_cast<QPushButton *>(w) != nullptr;
        const auto *label = qobject_cast<QLabel *>(w);
        if ((!button && !label) || qobject_cast<toolkit::FittingLabel *>(w))
            continue;
        const QString text = button ? static_cast<QPushButton *>(w)->text() : label->text();
        if (text.trimmed().isEmpty())
            continue;
        const auto [area, flags] = captionArea(w);
        const QRectF needs = QFontMetricsF(w->font(), w).boundingRect(area, flags, text);
        if (needs.width() > area.width() + 0.5 || needs.height() > area.height() + 0.5)
            cut.push_back({w->objectName(), QStringLiteral("%1 needs %2 x %3 in %4 x %5 at %6 px")
                                                .arg(text)
                                                .arg(needs.width())
                                                .arg(needs.height())
                                                .arg(area.width())
                                                .arg(area.height())
                                                .arg(QFontInfo(w->font()).pixelSize())});
    }
    return cut;
}

std::string described(const std::vector<Cut> &cut)
{
    QString all;
    for (const Cut &c : cut)
        all += c.control + QStringLiteral(": ") + c.why + QLatin1Char('\n');
    return all.toStdString();
}

// How many of the window's controls ask for a font held at the floor, larger than its layout size
// times the factor.
int fontsAtTheFloor(const Form &form)
{
    int held = 0;
    for (const toolkit::ControlSpec &spec : form.layout().controls) {
        QWidget *w = form.control(spec.name);
        if (!w || spec.kind == toolkit::ControlKind::Line)
            continue;
        const toolkit::FontSpec &font = spec.font.face.empty() ? form.layout().form.font : spec.font;
        if (w->font().pointSizeF() > font.points * form.factor() + 0.01)
            ++held;
    }
    return held;
}

// For the log: which captions are shown condensed or smaller than their font, and how; the fonts
// differ between Qt versions, and so may the captions that need it.
void reportFitted(const Form &form)
{
    for (const toolkit::ControlSpec &spec : form.layout().controls) {
        QWidget *w = form.control(spec.name);
        if (!w || spec.kind == toolkit::ControlKind::Line)
            continue;
        const qreal wanted = form.fontOf(spec).pointSizeF();
        const int stretch = w->font().stretch();
        if ((stretch != 0 && stretch != 100) || w->font().pointSizeF() < wanted - 0.01)
            std::cout << "     fitted at factor " << form.factor() << ": " << spec.name << " at "
                      << w->font().pointSizeF() << " pt of " << wanted << ", " << (stretch ? stretch : 100)
                      << " % wide\n";
    }
}

}  // namespace

TEST(SmallScreen, TheGameWindowsCaptionsShowWholeWhereItsFontsHoldAtTheFloor)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
    GameDriver game;
    Form &w = game.w();
    // Maximised on the small screen, then smaller still: a window manager's frame and panels take
    // their share of such a screen, and the factor falls to 0.7.
    ASSERT_TRUE(waitUntil([&] { return w.isMaximized() && w.factor() < 1; }));
    for (const qreal smaller : {0.0, 0.7}) {
        if (smaller > 0) {
            w.showNormal();
            const QSize bar(0, w.menuBar()->height());
            w.resize(toolkit::scaled(w.composition(), smaller) + bar);
            ASSERT_TRUE(waitUntil([&] { return std::abs(w.factor() - smaller) < 0.01; })) << w.factor();
        }
        SCOPED_TRACE("factor " + std::to_string(w.factor()));
        // The premise: at this factor some of the game window's fonts hold at the floor.
        ASSERT_GT(fontsAtTheFloor(w), 0);
        const std::vector<Cut> cut = cutCaptions(w);
        EXPECT_TRUE(cut.empty()) << described(cut);
        reportFitted(w);
    }
}

TEST(SmallScreen, TheCertificateShrunkToTheScreenShowsEveryCaptionWhole)
{
    GivenRank rank;
    rank.rank = "Vice Admiral ";
    CertificateWindow certificate(rank);
    Form &w = certificate.w();
    ASSERT_LT(w.factor(), 1.0);
    // Every button shown at one moment or another: the exit button comes with the print.
    w.control("Cmdexit")->show();
    const std::vector<Cut> cut = cutCaptions(w);
    EXPECT_TRUE(cut.empty()) << "at factor " << w.factor() << ":\n" << described(cut);
}

TEST(SmallScreen, TheCertificateShrunkToTheScreenPrintsTheLayoutsPage)
{
    GivenRank rank;
    rank.rank = "Commander ";
    CertificateWindow certificate(rank);
    Form &w = certificate.w();
    ASSERT_LT(w.factor(), 1.0);
    certificate.typeName("Grace O'Malley");
    certificate.click(certificate.w().Cmdmyname);
    certificate.click(certificate.w().Cmdprintit);
    ASSERT_EQ(certificate.printer->printed.size(), 1u);
    const QImage paper = certificate.printer->printed.front().convertToFormat(QImage::Format_RGB32);
    // The page is the layout's client area at factor 1, whatever the window's factor on screen.
    EXPECT_EQ(paper.size(), w.clientSize());
    // The name line's dark red ink stands where the layout puts the line, not where the shrunk
    // window shows it.
    const QRect atOne = w.placeOf(*w.specOf("Label1"), toolkit::Scale{});
    const QRect onScreen = w.placeOf(*w.specOf("Label1"));
    ASSERT_NE(atOne, onScreen);
    const QRegion elsewhere = QRegion(onScreen).subtracted(atOne);
    int inside = 0, outside = 0;
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x) {
            const QRgb p = paper.pixel(x, y);
            if (std::abs(qRed(p) - 0x80) < 48 && qGreen(p) < 48 && qBlue(p) < 48) {
                inside += atOne.contains(x, y);
                outside += elsewhere.contains(QPoint(x, y));
            }
        }
    EXPECT_GT(inside, 200);
    EXPECT_LT(outside, inside / 20);
    // The window shows its factor again once the page is drawn.
    EXPECT_EQ(w.control("Label1")->geometry(), onScreen);
}

TEST(SmallScreen, WhereTheShrunkCertificateWasSavedShowsWhole)
{
    GivenRank rank;
    CertificateWindow certificate(rank);
    Form &w = certificate.w();
    ASSERT_LT(w.factor(), 1.0);
    // A deep home folder, and the documents folder full: the line that says where the certificate
    // went, and why not in the documents folder, needs more than the two lines it has room for.
    const QString home = QStringLiteral("/srv/homes/Wilhelmina-Augusta-Featherstonehaugh-Cholmondeley-Fiennes").repeated(2);
    certificate.printer->answer = {CertificatePrinter::Outcome::Kind::Saved,
                                   home + QStringLiteral("/Scallywise certificate (12).pdf"),
                                   {{home + QStringLiteral("/Documents"), ENOSPC}}};
    certificate.click(certificate.w().Cmdprintit);
    ASSERT_TRUE(waitUntil([&] { return certificate.w().Lblprintnote->isVisible(); }));
    const std::vector<Cut> cut = cutCaptions(w);
    EXPECT_TRUE(cut.empty()) << "at factor " << w.factor() << ":\n" << described(cut);
}
