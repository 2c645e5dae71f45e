// The toolkit's floor for start-up time and memory: a window with the calculator's seven
// controls at their places and captions, and nothing else: no engine, no font choice, no icon.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(214, 130);

    auto* edit = new QLineEdit(&window);
    edit->setGeometry(24, 16, 177, 20);
    struct Key {
        const char16_t* caption;
        int left, top, width;
    };
    constexpr Key kKeys[] = {
        {u"＋", 24, 48, 33}, {u"＝", 120, 88, 81}, {u"－", 72, 48, 33},
        {u"×", 120, 48, 33}, {u"÷", 168, 48, 33},  {u"AC", 24, 88, 81},
    };
    for (const Key& key : kKeys) {
        auto* button = new QPushButton(QString::fromUtf16(key.caption), &window);
        button->setGeometry(key.left, key.top, key.width, 33);
    }

    window.show();
    return application.exec();
}
