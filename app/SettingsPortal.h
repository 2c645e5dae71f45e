#pragma once

#include "app/DesktopPreferences.h"

#include <QDBusVariant>
#include <QObject>

class QDBusPendingCallWatcher;

namespace dentaku::app {

// The desktop's settings portal (org.freedesktop.portal.Settings on the session bus), for the
// namespaces of the desktop's appearance: asks it for their settings once without waiting, and
// follows their changes. Without a bus or a portal the settings stay empty, at no cost beyond
// one message that fails.
class SettingsPortal : public QObject {
    Q_OBJECT

public:
    explicit SettingsPortal(QObject* parent = nullptr);

    // Takes in the portal's answer if it has come by now, without waiting; otherwise it is taken
    // when it comes.
    void TakeAnswerIfArrived();

    const DesktopSettings& Settings() const { return settings_; }

signals:
    // The settings have come or changed.
    void Changed();

private slots:
    void OnSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    DesktopSettings settings_;
    QDBusPendingCallWatcher* answer_ = nullptr;
};

} // namespace dentaku::app
