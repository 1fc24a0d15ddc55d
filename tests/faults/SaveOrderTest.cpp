// The certificate is saved in the order that keeps it whole through a power cut, as the system sees
// the saving program's own calls (read back with strace): the temporary file written, synced and
// closed, only then given its name, and then the folder synced, so that the name survives too.
// A file named before it is synced can come back from a power cut empty under a certificate's name.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "windows/DesktopPrinter.h"
#include "windows/WholeFile.h"

namespace {

// One traced call: its name, its arguments as strace shows them, and what it returned.
struct Call {
    QString name, arguments;
    long long result = -1;
    QString firstArgument() const { return arguments.section(QLatin1Char(','), 0, 0).trimmed(); }
};

std::vector<Call> readTrace(const QString &path)
{
    QFile file(path);
    std::vector<Call> calls;
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    static const QRegularExpression line(QStringLiteral(R"(^(\w+)\((.*)\)\s+=\s+(-?\d+))"));
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromLatin1(raw));
        if (m.hasMatch())
            calls.push_back({m.captured(1), m.captured(2), m.captured(3).toLongLong()});
    }
    return calls;
}

// The steps of the save, in the order the program made them: what it did with the temporary file
// it made, with the name it gave it, and with the folder, from the making of that file on.
QStringList stepsOf(const std::vector<Call> &calls, const QString &folder)
{
    const QString temporary = QLatin1Char('"') + wholefile::temporaryPrefix(DesktopPrinter::documentName);
    QString folderFd, fileFd;
    QStringList steps;
    auto step = [&](const QString &s) {
        if (steps.isEmpty() || steps.back() != s)
            steps << s;
    };
    for (const Call &c : calls) {
        if (c.name == "openat" && c.result >= 0 && c.arguments.contains(QLatin1Char('"') + folder + QLatin1Char('"'))
            && c.arguments.contains("O_DIRECTORY")) {
            folderFd = QString::number(c.result);
        } else if (c.name == "openat" && c.result >= 0 && c.arguments.contains(temporary) && c.arguments.contains("O_CREAT")) {
            fileFd = QString::number(c.result);
            steps.clear();
            step("make the file");
        } else if (fileFd.isEmpty()) {
            continue;
        } else if ((c.name == "write" || c.name == "pwrite64" || c.name == "writev") && c.firstArgument() == fileFd) {
            step("write");
        } else if ((c.name == "fsync" || c.name == "fdatasync") && c.firstArgument() == fileFd) {
            step("sync the file");
        } else if (c.name == "close" && c.firstArgument() == fileFd) {
            step("close the file");
            fileFd = QStringLiteral("closed");  // its number may be used again
        } else if ((c.name == "renameat2" || c.name == "linkat") && c.arguments.contains(temporary) && c.result == 0) {
            step("name it");
        } else if ((c.name == "fsync" || c.name == "fdatasync") && c.firstArgument() == folderFd) {
            step("sync the folder");
        }
    }
    return steps;
}

}  // namespace

TEST(SaveOrder, TheFileIsWrittenSyncedAndClosedBeforeItIsNamedAndTheFolderSyncedAfter)
{
    ASSERT_FALSE(qEnvironmentVariable("SCALLYWISE_SAVE_CERTIFICATE").isEmpty()) << "the saving program, by its path";
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    ASSERT_FALSE(strace.isEmpty()) << "strace reads the program's calls back; scripts/install-deps.sh installs it";
    QTemporaryDir work, folder;
    ASSERT_TRUE(work.isValid() && folder.isValid());
    const QByteArray bytes(200000, 'x');
    const QString pdf = work.filePath("page.bin");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    const QString trace = work.filePath("trace");
    const QString folderPath = QDir(folder.path()).canonicalPath();

    QProcess traced;
    // A sanitized build's leak check cannot run under a tracer and would fail the traced program.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), (asan.isEmpty() ? QString() : asan + ':') + "detect_leaks=0");
    traced.setProcessEnvironment(env);
    traced.start(strace, {"-qq", "-s", "512", "-o", trace, "-e",
                          "trace=openat,write,pwrite64,writev,fsync,fdatasync,close,renameat2,linkat",
                          qEnvironmentVariable("SCALLYWISE_SAVE_CERTIFICATE"), folderPath, "--pdf", pdf});
    ASSERT_TRUE(traced.waitForFinished(120000));
    ASSERT_EQ(traced.exitCode(), 0) << traced.readAllStandardError().toStdString();
    ASSERT_EQ(QFile(QDir(folderPath).filePath("Scallywise certificate.pdf")).size(), bytes.size());

    const QStringList steps = stepsOf(readTrace(trace), folderPath);
    EXPECT_EQ(steps.join(" -> ").toStdString(),
              "make the file -> write -> sync the file -> close the file -> name it -> sync the folder")
        << "as strace saw them in " << trace.toStdString();
}
