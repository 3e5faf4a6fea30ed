#include "windowslot.h"

#include <QDir>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The desktop this copy shows on, fit for a file name.
QString desktopName() {
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty()) name = qEnvironmentVariable("DISPLAY");
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return name.isEmpty() ? QStringLiteral("default") : name;
}

}  // namespace

WindowSlot::WindowSlot(const QString& folder) {
    QString dir = folder.isEmpty()
                      ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                      : folder;
    if (dir.isEmpty()) dir = QDir::tempPath();
    const QString stem = dir + QStringLiteral("/glyphquest-windows-") + desktopName();
    for (int n = 0; n < Count; ++n) {
        auto lock = std::make_unique<QLockFile>(stem + QStringLiteral("-%1.lock").arg(n));
        // Only a copy that has ended leaves its number free, however long the others have run.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            m_number = n;
            return;
        }
    }
}

WindowSlot::~WindowSlot() = default;
