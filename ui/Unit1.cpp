#include "ui/Unit1.h"

#include "ui/OuterSize.h"
#include "ui/Utf8Text.h"

#include "layout/Unit1Layout.h"
#include "shell/ClickHandlers.h"
#include "shell/KeyPress.h"

#include <string_view>

TForm1* Form1 = nullptr;

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

TForm1::TForm1(dentaku::shell::FormOwner& owner) : owner_(owner) {
    setupUi(this);

    const dentaku::layout::Window& stored = dentaku::layout::kForm1;
    // The layout's font is 9 pt, 12 pixels at Qt's 96 device-independent pixels per inch. Its
    // family is seldom installed on Linux; the fallbacks stand in for it, in their order.
    QFont withFallbacks = font();
    QStringList families = {withFallbacks.family()};
    for (const std::string_view fallback : stored.font.fallbacks)
        families << Text(fallback);
    withFallbacks.setFamilies(families);
    setFont(withFallbacks);

    // The description's accessible names, which every front end gives its controls: a key's
    // caption in letters leads its stored name ("AC オールクリア"), for speech input.
    for (const dentaku::layout::Control& control : stored.controls)
        if (auto* widget = findChild<QWidget*>(Text(control.name)))
            widget->setAccessibleName(Text(control.accessibleName));

    // uic sizes a top-level form from its stored geometry but leaves its position to us.
    move(stored.outer.left, stored.outer.top);
    dentaku::ui::KeepOuterSize(*this);
}

// Each handler runs the key that the one table of handlers gives its name.
void TForm1::Button1Click() {
    RunHandler(__func__);
}
void TForm1::Button2Click() {
    RunHandler(__func__);
}
void TForm1::Button3Click() {
    RunHandler(__func__);
}
void TForm1::Button4Click() {
    RunHandler(__func__);
}
void TForm1::Button5Click() {
    RunHandler(__func__);
}
void TForm1::Button6Click() {
    RunHandler(__func__);
}

void TForm1::RunHandler(std::string_view handler) {
    const auto key = dentaku::shell::HandlerKey(handler);
    if (!key)
        return;
    const QByteArray text = dentaku::ui::Utf8Of(Edit1->text());
    const auto result = dentaku::shell::PressKey(
        calculator_, *key, std::string_view(text.constData(), std::size_t(text.size())), owner_);
    if (result)
        Edit1->setText(QString::fromStdString(*result));
}
