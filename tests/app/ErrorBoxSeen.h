/*
 * Copies what an open error box shows into plain values, so that a test can compare them after the
 * box has closed. Examine has to run while the box is open, as a ModalWatcher callback does.
 */
#pragma once

#include "app/ErrorBox.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QStyle>

// What a test sees of an open error box.
struct BoxSeen {
    QString title;
    // The text as a screen reader reads it: the name of the alert.
    QString text;
    QAccessible::Role role = QAccessible::NoRole;
    QStringList buttons;
    bool criticalIcon = false;
    bool modal = false;
    QWidget* owner = nullptr;
    QRect frame;
    // In screen coordinates; a null rectangle when the box has no button.
    QRect okButton;
};

inline BoxSeen Examine(QWidget* widget) {
    BoxSeen seen;
    auto* box = qobject_cast<dentaku::app::ErrorBox*>(widget);
    // Any other widget, or null, gives the defaults, so a test's comparisons fail instead of
    // crashing.
    if (box == nullptr)
        return seen;
    seen.title = box->windowTitle();
    if (QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box)) {
        seen.text = alert->text(QAccessible::Name);
        seen.role = alert->role();
    }
    // The mnemonic marker is dropped: "&OK" is recorded as "OK".
    for (const QPushButton* button : box->findChildren<QPushButton*>())
        seen.buttons << button->text().remove(u'&');
    if (const QPushButton* ok = box->findChild<QPushButton*>())
        seen.okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    const int iconSize = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
    const QImage critical = box->style()
                                ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box)
                                .pixmap(iconSize)
                                .toImage();
    // One label with exactly the style's pixels is enough; later labels cannot reset the flag.
    for (const QLabel* label : box->findChildren<QLabel*>())
        seen.criticalIcon = seen.criticalIcon || label->pixmap().toImage() == critical;
    seen.modal = box->isModal();
    seen.owner = box->parentWidget();
    seen.frame = box->frameGeometry();
    return seen;
}
