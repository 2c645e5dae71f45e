#include "ui/Utf8Text.h"

#include <QStringEncoder>

namespace dentaku::ui {

QByteArray Utf8Of(const QString& text) {
    // Stateless: a lone surrogate at the end is replaced too, not kept back for text to come.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    return encoder(text);
}

} // namespace dentaku::ui
