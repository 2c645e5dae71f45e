/*
 * Declares the input tests as private slots, which Qt Test runs by name, taking rows from the
 * matching _data slot.
 */
#pragma once

#include <QObject>

class InputTest : public QObject {
    Q_OBJECT

private slots:
    void arrowsInTheEntryDoNotScroll();
    void mousePressFocusesTheKeyAtOnce();
    void tabSelectsTheEntryButAClickDoesNot();
    void pasteKeepsTheFirstLine_data();
    void pasteKeepsTheFirstLine();
};
