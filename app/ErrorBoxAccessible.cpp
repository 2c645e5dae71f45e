/*
 * Gives an ErrorBox an accessible interface that answers both name and description with its
 * message, other texts coming from QAccessibleWidget.
 */
#include "app/ErrorBoxAccessible.h"

#include "app/ErrorBox.h"

#include <QAccessibleWidget>

namespace dentaku::app {

namespace {

class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(ErrorBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name || kind == QAccessible::Description)
            return static_cast<const ErrorBox*>(widget())->Message();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

QAccessibleInterface* ErrorBoxAccessible(const QString&, QObject* object) {
    // Casting the object rather than comparing the class name lets subclasses of ErrorBox match
    // too.
    auto* box = qobject_cast<ErrorBox*>(object);
    return box != nullptr ? new AlertAccessible(box) : nullptr;
}

} // namespace dentaku::app
