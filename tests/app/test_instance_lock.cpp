// The single-instance lock, held in this process and in child copies of this test.
#include "app/instance_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

// Child modes of this test binary: report whether the lock could be taken;
// take it and keep it; or just stay alive. A child that stays alive does so
// until its stdin closes, so it never outlives the test.
constexpr const char *TryLock = "--try-lock";
constexpr const char *HoldLock = "--hold-lock";
constexpr const char *StayAlive = "--stay-alive";

bool IsChildMode(const char *argument)
{
    for (const char *mode : {TryLock, HoldLock, StayAlive}) {
        if (std::strcmp(argument, mode) == 0)
            return true;
    }
    return false;
}

void WaitForStdinToClose()
{
    while (std::getchar() != EOF) {
    }
}

int RunChild(const char *mode)
{
    if (std::strcmp(mode, StayAlive) == 0) {
        WaitForStdinToClose();
        return 0;
    }
    app::InstanceLock lock;
    if (std::strcmp(mode, TryLock) == 0 || !lock.acquired())
        return lock.acquired() ? 0 : 1;
    std::puts("held");
    std::fflush(stdout);
    WaitForStdinToClose();
    return 0;
}

int TryInChild()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {TryLock});
    if (!child.waitForFinished(30000))
        return -1;
    return child.exitCode();
}

} // namespace

class TestInstanceLock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondLockInThisProcessIsRefused();
    void childIsRefusedWhileHeld();
    void killedHolderDoesNotBlock();
    void startedProgramsDoNotKeepTheLock();
};

void TestInstanceLock::secondLockInThisProcessIsRefused()
{
    {
        app::InstanceLock first;
        QVERIFY(first.acquired());
        app::InstanceLock second;
        QVERIFY(!second.acquired());
    }
    app::InstanceLock afterRelease;
    QVERIFY(afterRelease.acquired());
}

void TestInstanceLock::childIsRefusedWhileHeld()
{
    {
        app::InstanceLock held;
        QVERIFY(held.acquired());
        QCOMPARE(TryInChild(), 1);
    }
    QCOMPARE(TryInChild(), 0);
}

// SIGKILL leaves no chance to clean up: the lock file stays behind, yet the
// next start must get the lock.
void TestInstanceLock::killedHolderDoesNotBlock()
{
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {HoldLock});
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
    QVERIFY(!app::InstanceLock().acquired());

    holder.kill();
    QVERIFY(holder.waitForFinished(30000));
    QCOMPARE(holder.exitStatus(), QProcess::CrashExit);

    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QVERIFY(QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("TamblorOne"))));
    QVERIFY(app::InstanceLock().acquired());
}

// A program the game starts (a browser for the help page) may outlive it; it
// must not carry the lock along and block the next start.
void TestInstanceLock::startedProgramsDoNotKeepTheLock()
{
    QProcess started;
    {
        app::InstanceLock held;
        QVERIFY(held.acquired());
        started.start(QCoreApplication::applicationFilePath(), {StayAlive});
        QVERIFY(started.waitForStarted(30000));
    }
    QVERIFY(app::InstanceLock().acquired());

    started.closeWriteChannel();
    QVERIFY(started.waitForFinished(30000));
}

int main(int argc, char **argv)
{
    if (argc == 2 && IsChildMode(argv[1]))
        return RunChild(argv[1]);
    QCoreApplication application(argc, argv);
    TestInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_instance_lock.moc"
