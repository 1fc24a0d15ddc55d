// A small program of the tests': saves a certificate through the desktop printer into a folder,
// saying on standard output when the save begins and where it went, so that the kill test can kill
// it at random moments of the save.
// Usage: save-certificate FOLDER             names the certificate window's certificate and saves it
//        save-certificate FOLDER --pdf FILE  saves that certificate's PDF again, as the window would:
//                                           no window and no drawing, so that a kill lands in the
//                                           writing and naming of the file, and many kills are quick
//        save-certificate FOLDER --pdf FILE --times N
//                                           the same N times over, after saying "ready" and reading a
//                                           line from standard input: several of these, told to go
//                                           at once, save into one folder at the same moment; says
//                                           when its saves began and ended on the monotonic clock
#include <QApplication>
#include <QFile>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "toolkit/Fonts.h"
#include "windows/DesktopPrinter.h"
#include "windows/Frmreward.h"

namespace {

struct Captain : RankSource {
    std::string_view rankTitle() const override { return "Captain "; }
};

int report(bool saved, const QString &file)
{
    std::printf("%s %s\n", saved ? "saved" : "not-saved", qPrintable(file));
    return saved ? 0 : 1;
}

void sayTheSaveBegins()
{
    std::puts("saving");
    std::fflush(stdout);
}

// Saves the bytes N times once told to go, saying where each went or the error number why not.
int saveManyTimes(const QByteArray &bytes, const QString &folder, int times)
{
    std::puts("ready");
    std::fflush(stdout);
    char go[16];
    if (!std::fgets(go, sizeof go, stdin))
        return 2;
    // On the system-wide monotonic clock, so that the test can see the programs' saves overlap.
    const auto now = [] { return static_cast<long long>(std::chrono::steady_clock::now().time_since_epoch().count()); };
    std::printf("began %lld\n", now());
    int failed = 0;
    for (int i = 0; i < times; ++i) {
        const wholefile::Saved saved = DesktopPrinter::saveAsPdf(bytes, folder);
        if (saved.error == 0)
            std::printf("saved %s\n", qPrintable(saved.path));
        else
            std::printf("not-saved %d\n", saved.error);
        failed += saved.error != 0;
    }
    std::printf("ended %lld\n", now());
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if ((argc == 4 || argc == 6) && QByteArray(argv[2]) == "--pdf") {
        QFile pdf(QFile::decodeName(argv[3]));
        if (!pdf.open(QIODevice::ReadOnly))
            return 2;
        const QByteArray bytes = pdf.readAll();
        if (argc == 6)
            return QByteArray(argv[4]) == "--times" ? saveManyTimes(bytes, QFile::decodeName(argv[1]), std::atoi(argv[5])) : 2;
        sayTheSaveBegins();
        const wholefile::Saved saved = DesktopPrinter::saveAsPdf(bytes, QFile::decodeName(argv[1]));
        return report(saved.error == 0, saved.path);
    }
    if (argc != 2)
        return 2;
    QApplication app(argc, argv);
    toolkit::pinFonts();
    const Captain rank;
    Frmreward window(rank);
    window.showForm();
    QTest::keyClicks(window.Txtmyname->editor(), QStringLiteral("Ada"));
    QTest::mouseClick(window.Cmdmyname, Qt::LeftButton);
    window.Cmdprintit->hide();

    sayTheSaveBegins();
    const CertificatePrinter::Outcome outcome = DesktopPrinter({QFile::decodeName(argv[1])}).print(window.certificatePage());
    return report(outcome.kind == CertificatePrinter::Outcome::Kind::Saved, outcome.file);
}
