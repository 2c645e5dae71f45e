#include "ui/Unit1.h"

#include "ui/OuterSize.h"
#include "ui/Utf8Text.h"

#include "layout/Unit1Layout.h"
#include "shell/KeyPress.h"

#include <string_view>

TForm1* Form1 = nullptr;

TForm1::TForm1(dentaku::shell::FormOwner& owner) : owner_(owner) {
    setupUi(this);

    const dentaku::layout::Window& stored = dentaku::layout::kForm1;
    // The layout's font is 9 pt, 12 pixels at Qt's 96 device-independent pixels per inch. Its
    // family is seldom installed on Linux; the fallbacks stand in for it, in their order.
    QFont withFallbacks = font();
    QStringList families = {withFallbacks.family()};
    for (const std::string_view fallback : stored.font.fallbacks)
        families << QString::fromUtf8(fallback.data(), qsizetype(fallback.size()));
    withFallbacks.setFamilies(families);
    setFont(withFallbacks);

    // uic sizes a top-level form from its stored geometry but leaves its position to us.
    move(stored.outer.left, stored.outer.top);
    dentaku::ui::KeepOuterSize(*this);
}

void TForm1::Button1Click() {
    Press(dentaku::shell::ButtonKey(1));
}
void TForm1::Button2Click() {
    Press(dentaku::shell::ButtonKey(2));
}
void TForm1::Button3Click() {
    Press(dentaku::shell::ButtonKey(3));
}
void TForm1::Button4Click() {
    Press(dentaku::shell::ButtonKey(4));
}
void TForm1::Button5Click() {
    Press(dentaku::shell::ButtonKey(5));
}
void TForm1::Button6Click() {
    Press(dentaku::shell::ButtonKey(6));
}

void TForm1::Press(dentaku::Key key) {
    const QByteArray text = dentaku::ui::Utf8Of(Edit1->text());
    const auto result = dentaku::shell::PressKey(
        calculator_, key, std::string_view(text.constData(), std::size_t(text.size())), owner_);
    if (result)
        Edit1->setText(QString::fromStdString(*result));
}
