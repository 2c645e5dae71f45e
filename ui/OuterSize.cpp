#include "ui/OuterSize.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace dentaku::ui {

namespace {

// Watches the window until the frame's margins first show up, applies them once and goes away:
// later resizes are the user's.
class OuterSizeKeeper : public QObject {
public:
    explicit OuterSizeKeeper(QWidget& window)
        : QObject(&window), window_(window), outer_(window.size()) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (watched == &window_ &&
            (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show))
            ApplyMargins();
        return false;
    }

private:
    void ApplyMargins() {
        const QWindow* handle = window_.windowHandle();
        if (handle == nullptr)
            return;
        // The margins come in the window's logical pixels, the unit of its size, each side
        // rounded from the window manager's device pixels: on a scaled display the outer size
        // holds to within a logical pixel, where a whole-pixel size is off by half of one anyway.
        const QMargins margins = handle->frameMargins();
        if (margins.isNull())
            return;
        window_.removeEventFilter(this);
        window_.resize(outer_.shrunkBy(margins));
        deleteLater();
    }

    QWidget& window_;
    const QSize outer_;
};

} // namespace

void KeepOuterSize(QWidget& window) {
    new OuterSizeKeeper(window);
}

} // namespace dentaku::ui
