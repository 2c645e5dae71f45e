// xpm_to_png INPUT.xpm OUTPUT.png
//
// Writes the application icon's XPM image as a PNG of the same size, pixel for pixel, for the
// desktop's icon theme.
#include <QImage>

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: xpm_to_png INPUT.xpm OUTPUT.png\n";
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]), "XPM");
    if (image.isNull()) {
        std::cerr << "xpm_to_png: cannot read " << argv[1] << "\n";
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::cerr << "xpm_to_png: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
