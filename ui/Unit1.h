#pragma once

#include "ui_Unit1.h"

#include "shell/FormOwner.h"
#include <dentaku/calculator.h>

#include <QMainWindow>

#include <string_view>

// The calculator's window: the entry box Edit1 and the keys Button1 to Button6, laid out by
// Unit1.ui. It owns the calculator, and each key's handler runs that key on the entry box.
class TForm1 : public QMainWindow, private Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(dentaku::shell::FormOwner& owner);

private slots:
    // The handlers that Unit1.ui binds the keys' clicks to, by name.
    void Button2Click();
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

private:
    // Runs the key that the handler named `handler` runs (shell::kClickHandlers) on the entry.
    void RunHandler(std::string_view handler);

    dentaku::shell::FormOwner& owner_;
    dentaku::Calculator calculator_;
};

// The program's one window, set while the application creates it.
extern TForm1* Form1;
