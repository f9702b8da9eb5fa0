// The instance lock: a named mutex on Windows, flock on a file in the user's
// runtime folder elsewhere.
#include "instance_lock.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace app {

#ifdef _WIN32

InstanceLock::InstanceLock(const QString &name)
{
    mutex_ = CreateMutexW(nullptr, TRUE, name.toStdWString().c_str());
    acquired_ = mutex_ != nullptr && GetLastError() != ERROR_ALREADY_EXISTS;
}

InstanceLock::~InstanceLock()
{
    if (mutex_)
        CloseHandle(mutex_);
}

#else

InstanceLock::InstanceLock(const QString &name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without the runtime folder a relative path would land in the working
    // folder, where another copy would not look.
    if (folder.isEmpty())
        return;
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));

    // Close-on-exec: programs that the game starts (the help page's browser)
    // must not inherit the lock and hold it after the game has ended.
    do {
        fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        return;

    // The lock belongs to this open file, not to the file on disk: a file left
    // behind by a crashed run carries no lock.
    int result;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    acquired_ = result == 0;
}

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

#endif

} // namespace app
