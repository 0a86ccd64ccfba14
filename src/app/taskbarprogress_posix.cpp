// POSIX side of the taskbar progress (taskbarprogress.h): the Unity launcher entry's
// Update signal on the session bus, which KDE's task manager, Dock-style launchers and
// others read. Without Qt D-Bus or a session bus, nothing is shown.
#include "taskbarprogress.h"

#ifdef ORBIVANE_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#endif

namespace orbivane {

namespace {

#ifdef ORBIVANE_HAVE_DBUS
class LauncherEntryProgress final : public TaskbarProgress
{
public:
    void show(const RunProgress &progress) override
    {
        const QVariantMap properties = launcherEntryProperties(progress);
        if (properties == m_shown)
            return; // each file's step need not be sent twice
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        QDBusMessage update = QDBusMessage::createSignal(
            QStringLiteral("/app/orbivane/Orbivane"),
            QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
        update << QStringLiteral("application://" ORBIVANE_APP_ID ".desktop") << properties;
        if (bus.send(update))
            m_shown = properties;
    }

private:
    QVariantMap m_shown;
};
#endif

class NoProgress final : public TaskbarProgress
{
public:
    void show(const RunProgress &) override {}
};

} // namespace

std::unique_ptr<TaskbarProgress> desktopTaskbarProgress(QWidget *)
{
#ifdef ORBIVANE_HAVE_DBUS
    return std::make_unique<LauncherEntryProgress>();
#else
    return std::make_unique<NoProgress>();
#endif
}

} // namespace orbivane
