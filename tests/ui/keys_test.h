/*
 * Declares the key tests, with a _data slot of rows for each.
 */
#pragma once

#include <QObject>

class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void failures_data();
    void failures();
};
