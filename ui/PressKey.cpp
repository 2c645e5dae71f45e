#include "PressKey.h"

#include <QLineEdit>

#include <string_view>

namespace dentaku::ui {

void PressKey(Calculator& calculator, Key key, QLineEdit& entry, FormOwner& owner) {
    try {
        calculator.SetDecimalSeparator(owner.DecimalSeparator());
        const QByteArray text = entry.text().toUtf8();
        const auto result =
            calculator.Press(key, std::string_view(text.constData(), std::size_t(text.size())));
        if (result)
            entry.setText(QString::fromStdString(*result));
    } catch (const Exception& failure) {
        owner.ShowException(failure);
    }
}

} // namespace dentaku::ui
