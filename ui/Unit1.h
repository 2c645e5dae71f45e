#pragma once

#include "ui_Unit1.h"

#include "shell/FormOwner.h"
#include <dentaku/calculator.h>

#include <QMainWindow>

// The calculator's window: the entry box Edit1 and the keys Button1 to Button6, laid out by
// Unit1.ui. It owns the calculator, and each key's handler runs that key on the entry box.
class TForm1 : public QMainWindow, private Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(dentaku::shell::FormOwner& owner);

private slots:
    void Button2Click();
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

private:
    void Press(dentaku::Key key);

    dentaku::shell::FormOwner& owner_;
    dentaku::Calculator calculator_;
};

// The program's one window, set while the application creates it.
extern TForm1* Form1;
