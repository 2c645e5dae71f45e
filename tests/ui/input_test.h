#pragma once

#include <QObject>

class InputTest : public QObject {
    Q_OBJECT

private slots:
    void tabCyclesThroughTheTabOrder();
    void arrowsOnKeys_data();
    void arrowsOnKeys();
    void keysPressed_data();
    void keysPressed();
    void arrowsInTheEntryDoNotScroll();
    void mousePressFocusesTheKeyAtOnce();
    void tabSelectsTheEntryButAClickDoesNot();
    void pasteKeepsTheFirstLine_data();
    void pasteKeepsTheFirstLine();
    void pastedNumberWithALineBreakCalculates();
};
