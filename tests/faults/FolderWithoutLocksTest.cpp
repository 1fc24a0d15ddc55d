// A folder on a filesystem that takes no locks (some network shares answer ENOLCK or EOPNOTSUPP):
// the certificate is still saved there, whole, under the next free name, and the temporary file of
// an earlier, killed save is left alone, since no lock can say whether a save still writes it. The
// kernel refuses the saving program's locks with those errors (a seccomp filter set in the child
// before it starts), on the test's own folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstddef>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include "windows/DesktopPrinter.h"
#include "windows/WholeFile.h"

namespace {

// Every flock() of the process from now on fails with the error, as on a filesystem without locks.
void refuseLocks(int error)
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (unsigned(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Case {
    const char *what;
    int error;
};
const Case cases[] = {
    {"ENOLCK", ENOLCK},
    {"EOPNOTSUPP", EOPNOTSUPP},
};

}  // namespace

TEST(FolderWithoutLocks, TheCertificateIsStillSavedThereWholeAndAKilledSavesFileIsLeftAlone)
{
    ASSERT_FALSE(qEnvironmentVariable("SCALLYWISE_SAVE_CERTIFICATE").isEmpty()) << "the saving program, by its path";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir work, folder;
        ASSERT_TRUE(work.isValid() && folder.isValid());
        const QString pdf = work.filePath("page.bin");
        QByteArray bytes(30000, 'x');
        {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
        // What a save killed while writing leaves: its hidden temporary file, held by no one.
        const QString abandoned = QDir(folder.path()).filePath(wholefile::temporaryPrefix(DesktopPrinter::documentName)
                                                               + "AbCdEf" + wholefile::temporarySuffix);
        {
            QFile f(abandoned);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("part of a certificate");
        }

        // The premise: the filter takes, so that a program's lock fails with the error.
        QProcess probe;
        probe.setChildProcessModifier([error = c.error] { refuseLocks(error); });
        probe.start("flock", {"--nonblock", abandoned, "true"});
        ASSERT_TRUE(probe.waitForFinished(30000));
        if (probe.exitCode() == 0)
            GTEST_SKIP() << "this system lets no filter refuse a program's locks (seccomp)";

        QProcess saver;
        saver.setChildProcessModifier([error = c.error] { refuseLocks(error); });
        saver.start(qEnvironmentVariable("SCALLYWISE_SAVE_CERTIFICATE"), {folder.path(), "--pdf", pdf, "--times", "3"});
        ASSERT_TRUE(saver.waitForStarted(30000));
        saver.write("go\n");
        ASSERT_TRUE(saver.waitForBytesWritten(30000));
        ASSERT_TRUE(saver.waitForFinished(60000));
        EXPECT_EQ(saver.exitCode(), 0) << saver.readAllStandardOutput().toStdString()
                                       << saver.readAllStandardError().toStdString();

        const QStringList names{"Scallywise certificate.pdf", "Scallywise certificate (2).pdf",
                                "Scallywise certificate (3).pdf"};
        for (const QString &name : names)
            EXPECT_EQ(contents(QDir(folder.path()).filePath(name)), bytes) << name.toStdString();
        EXPECT_TRUE(QFile::exists(abandoned)) << "no lock says that no save writes it: it stays";
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
                  names.size() + 1)
            << "the three certificates and the file left before, nothing else";
    }
}
