// The toolkit's floor for start-up time and memory: a window with the calculator's seven
// controls at their stored places and captions (dentaku::layout), and nothing else: no engine,
// no font choice, no icon.
#include <layout/Unit1Layout.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <string_view>

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const dentaku::layout::Window& form = dentaku::layout::kForm1;
    QWidget window;
    window.setWindowTitle(Text(form.title));
    // The stored size is the outer one; a bare window takes it for its client area.
    window.setGeometry(form.outer.left, form.outer.top, form.outer.width, form.outer.height);

    for (const dentaku::layout::Control& control : form.controls) {
        QWidget* widget = nullptr;
        if (control.kind == dentaku::layout::ControlKind::Edit)
            widget = new QLineEdit(Text(control.caption), &window);
        else
            widget = new QPushButton(Text(control.caption), &window);
        widget->setGeometry(control.rect.left, control.rect.top, control.rect.width,
                            control.rect.height);
    }

    window.show();
    return application.exec();
}
