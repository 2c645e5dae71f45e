#include "app/SettingsPortal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStringList>

namespace dentaku::app {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The portal's own appearance settings, and GNOME's where a desktop keeps its high-contrast
// switch and its GTK theme.
const QStringList kNamespaces = {
    QStringLiteral("org.freedesktop.appearance"),
    QStringLiteral("org.gnome.desktop.a11y.interface"),
    QStringLiteral("org.gnome.desktop.interface"),
};

} // namespace

SettingsPortal::SettingsPortal(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    static const QMetaType registered = qDBusRegisterMetaType<DesktopSettings>();
    Q_UNUSED(registered);
    // Qt 6.4 finds the slot's parameter types by their names, which only a registered type has:
    // unregistered, the connection fails with no word of why.
    qRegisterMetaType<QDBusVariant>();

    // Listening first, so that no change is missed between the question and its answer.
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(OnSettingChanged(QString, QString, QDBusVariant)));
    // ReadAll: a portal of any version has it, and one answer holds every setting.
    QDBusMessage readAll =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("ReadAll"));
    readAll << kNamespaces;
    answer_ = new QDBusPendingCallWatcher(bus.asyncCall(readAll), this);
    connect(answer_, &QDBusPendingCallWatcher::finished, this,
            &SettingsPortal::TakeAnswerIfArrived);
}

void SettingsPortal::TakeAnswerIfArrived() {
    if (answer_ == nullptr || !answer_->isFinished())
        return;
    const QDBusPendingReply<DesktopSettings> reply = *answer_;
    answer_->deleteLater();
    answer_ = nullptr;
    // No portal, or one without settings: there is nothing to follow.
    if (reply.isError())
        return;
    settings_ = reply.value();
    emit Changed();
}

void SettingsPortal::OnSettingChanged(const QString& group, const QString& key,
                                      const QDBusVariant& value) {
    if (!kNamespaces.contains(group))
        return;
    settings_[group][key] = value.variant();
    emit Changed();
}

} // namespace dentaku::app
