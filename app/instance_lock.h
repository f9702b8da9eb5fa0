// The per-user lock that keeps a second copy of the game from starting.
#pragma once

#include <QString>

namespace app {

// Taken on construction and held for the object's lifetime. The system drops
// it when the process ends, however it ends, so a crashed run never blocks the
// next start. Nobody ever waits for it: a lock held elsewhere, or one that
// can't be made at all, leaves acquired() false.
class InstanceLock {
public:
    explicit InstanceLock(const QString &name = QStringLiteral("TamblorOne"));
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    bool acquired() const { return acquired_; }

private:
    bool acquired_ = false;
#ifdef _WIN32
    void *mutex_ = nullptr;
#else
    int fd_ = -1;
#endif
};

} // namespace app
