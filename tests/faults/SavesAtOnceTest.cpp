// Games saving their certificates into one folder at the same moment (a family's two computers on
// one shared home, or two games on one): every save lands in that folder, whole, under a name of its
// own, and nothing of a save is left behind. Several copies of the tests' saving program
// (save-certificate) are started, told to go at once, and each saves many times over; again and
// again, each time into a new folder.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>
#include <memory>
#include <vector>

#include "support/PdfPage.h"
#include "windows/DesktopPrinter.h"

namespace {

constexpr int programs = 4;
constexpr int savesEach = 50;
constexpr int rounds = 8;

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small certificate's PDF, so that the saves are many and quick and the time goes on their
// making, syncing and naming of files, where they meet.
QByteArray smallCertificate()
{
    QImage picture(160, 112, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y, (x * y) & 0xFF));
    return DesktopPrinter::pdfOf(picture, QPageSize(QPageSize::A4));
}

// One saving program: started, then waiting for the word to go.
struct Saver {
    QProcess process;
    QStringList saved;     // where each save went
    QStringList notSaved;  // the error numbers of saves that went nowhere
    qint64 began = 0, ended = 0;

    void start(const QString &folder, const QString &pdf, int times)
    {
        process.start(qEnvironmentVariable("SCALLYWISE_SAVE_CERTIFICATE"),
                      {folder, "--pdf", pdf, "--times", QString::number(times)});
    }
    bool waitUntilReady()
    {
        if (!process.waitForStarted(30000))
            return false;
        while (!process.canReadLine())
            if (!process.waitForReadyRead(60000))
                return false;
        return process.readLine().trimmed() == "ready";
    }
    // Said and sent at once: a QProcess without an event loop only writes while it is waited on.
    bool go()
    {
        process.write("go\n");
        return process.waitForBytesWritten(30000);
    }
    bool finish()
    {
        if (!process.waitForFinished(120000))
            return false;
        for (const QByteArray &raw : process.readAllStandardOutput().split('\n')) {
            const QString line = QString::fromLocal8Bit(raw);
            if (line.startsWith("saved "))
                saved << line.mid(6);
            else if (line.startsWith("not-saved "))
                notSaved << line.mid(10);
            else if (line.startsWith("began "))
                began = line.mid(6).toLongLong();
            else if (line.startsWith("ended "))
                ended = line.mid(6).toLongLong();
        }
        return process.exitStatus() == QProcess::NormalExit;
    }
};

}  // namespace

TEST(SavesAtOnce, EverySaveLandsInTheFolderWholeUnderANameOfItsOwn)
{
    ASSERT_FALSE(qEnvironmentVariable("SCALLYWISE_SAVE_CERTIFICATE").isEmpty()) << "the saving program, by its path";
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QByteArray bytes = smallCertificate();
    ASSERT_FALSE(bytes.isEmpty());
    const QString pdf = work.filePath("page.bin");  // not a certificate's name
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    ASSERT_EQ(pdfpage::pageCount(pdf), 1) << "a PDF that a reader opens";

    int saves = 0, overlapping = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        std::vector<std::unique_ptr<Saver>> savers;
        for (int i = 0; i < programs; ++i) {
            savers.push_back(std::make_unique<Saver>());
            savers.back()->start(folder.path(), pdf, savesEach);
        }
        for (auto &s : savers)
            ASSERT_TRUE(s->waitUntilReady()) << s->process.readAllStandardError().toStdString();
        for (auto &s : savers)
            ASSERT_TRUE(s->go());
        QStringList saved, notSaved;
        qint64 lastBegan = 0, firstEnded = std::numeric_limits<qint64>::max();
        for (auto &s : savers) {
            ASSERT_TRUE(s->finish()) << s->process.readAllStandardError().toStdString();
            saved << s->saved;
            notSaved << s->notSaved;
            lastBegan = std::max(lastBegan, s->began);
            firstEnded = std::min(firstEnded, s->ended);
        }
        // The premise: at some moment every program was saving.
        overlapping += lastBegan < firstEnded;

        EXPECT_EQ(notSaved.size(), 0) << "saves that passed over the folder, by their error numbers: "
                                      << notSaved.join(' ').toStdString();
        EXPECT_EQ(saved.size(), programs * savesEach);
        const QSet<QString> distinct(saved.begin(), saved.end());
        EXPECT_EQ(distinct.size(), saved.size()) << "two saves reported one name";
        // In the folder: the saves' files and nothing else, no temporary file left.
        QStringList names;
        for (const QString &path : saved)
            names << QDir(folder.path()).relativeFilePath(path);
        names.sort();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                QDir::Name),
                  names);
        // Each read back byte for byte: the very PDF that a reader opens (below), whole.
        int whole = 0;
        for (const QString &path : saved)
            whole += contents(path) == bytes;
        EXPECT_EQ(whole, saved.size()) << "certificates that are not the PDF as saved";
        saves += int(saved.size());
    }
    std::cout << "[ figures  ] " << saves << " saves, " << programs << " programs at once saving " << savesEach
              << " times each, in " << rounds << " rounds (" << overlapping << " with every program saving at one moment)"
              << std::endl;
    RecordProperty("saves", saves);
    EXPECT_GE(overlapping, rounds / 2) << "the programs hardly ever saved at the same moment";
}
