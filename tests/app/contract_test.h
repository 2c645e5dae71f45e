#pragma once

#include "app/TApplication.h"

#include <QObject>

// The behaviour contract (tests/contract/) on the Qt window, through the application: real
// clicks, typing and pastes, the real error box.
class ContractTest : public QObject {
    Q_OBJECT

public:
    explicit ContractTest(TApplication& application) : application_(application) {}

private slots:
    void init();
    void keyScenarios_data();
    void keyScenarios();
    void keyboard_data();
    void keyboard();

private:
    void ShowWindow();

    TApplication& application_;
};
