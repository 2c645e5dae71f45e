/*
 * Declares the tests that Qt Test runs on one shared application. It calls the private slots in
 * order, with init() and cleanup() around each test function and each of its data rows, and a slot
 * ending in _data supplies the rows for its namesake.
 */
#pragma once

#include "app/TApplication.h"

#include <QObject>

class ApplicationTest : public QObject {
    Q_OBJECT

public:
    /* Only a reference is kept, so the application must outlive this object. */
    explicit ApplicationTest(TApplication& application) : application_(application) {}

private slots:
    void init();
    void cleanup();

    void title_data();
    void title();
    void floatingPointEnvironment();
    void mainIcon();
    void errorIcon();

    void errorBox_data();
    void errorBox();
    void ctrlCCopiesTitleAndText();
    void longMessageKeepsTheBoxOnTheScreen();
    void everyLineOfAMessageShows_data();
    void everyLineOfAMessageShows();
    void selectionCopiesTheMessageAsItIs();
    void lineBreakOfALongMessageIsOneRow();
    void failingKeyIsReportedAndTheWindowCarriesOn();
    void megabytePasteFailsEveryKeyAndChangesNothing_data();
    void megabytePasteFailsEveryKeyAndChangesNothing();
    void oddCharactersReachTheBoxWhole_data();
    void oddCharactersReachTheBoxWhole();
    void failedCreationIsReportedAndEndsWithZero();
    void separatorFollowsTheLocale();
    void closingTheWindowEndsTheProgramWithZero();
    void failureInAnyHandlerIsReportedAndTheProgramGoesOn();

private:
    /* Not a slot, so Qt Test does not run it as a test. */
    void ShowWindow();

    TApplication& application_;
};
