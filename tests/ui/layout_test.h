/*
 * Declares the layout tests; two of them take their rows from a _data slot.
 */
#pragma once

#include <QObject>

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void window();
    void font();
    void startsWithAnEmptyFocusedEntry();
    void autoScroll_data();
    void autoScroll();
};
