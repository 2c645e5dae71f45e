#include "Unit1.h"

#include "OuterSize.h"
#include "PressKey.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(dentaku::ui::FormOwner& owner) : owner_(owner) {
    setupUi(this);

    // The layout's font is 9 pt, 12 pixels at Qt's 96 device-independent pixels per inch. Its
    // family is seldom installed on Linux; these stand in for it, in this order.
    QFont stored = font();
    stored.setFamilies(
        {stored.family(), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic")});
    setFont(stored);

    // uic sizes a top-level form from its stored geometry but leaves its position to us.
    move(369, 107);
    dentaku::ui::KeepOuterSize(*this);
}

void TForm1::Button1Click() {
    Press(dentaku::Key::Plus);
}
void TForm1::Button2Click() {
    Press(dentaku::Key::Equals);
}
void TForm1::Button3Click() {
    Press(dentaku::Key::Minus);
}
void TForm1::Button4Click() {
    Press(dentaku::Key::Times);
}
void TForm1::Button5Click() {
    Press(dentaku::Key::Divide);
}
void TForm1::Button6Click() {
    Press(dentaku::Key::AllClear);
}

void TForm1::Press(dentaku::Key key) {
    dentaku::ui::PressKey(calculator_, key, *Edit1, owner_);
}
