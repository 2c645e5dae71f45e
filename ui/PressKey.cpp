#include "PressKey.h"

#include <QLineEdit>

#include <exception>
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
    } catch (const std::exception& failure) {
        // Anything else (out of memory, say) is reported too rather than let through Qt.
        owner.ShowException(Exception(failure.what()));
    }
}

} // namespace dentaku::ui
