/*
 * Builds two palettes: one of fixed dark greys with a blue selection, one of just two colours.
 * Each function returns a fresh QPalette by value and applies nothing, so the caller decides when
 * it takes effect. Both depend on setColor without a colour group writing the active, inactive and
 * disabled groups alike.
 */
#include "app/AppearanceColours.h"

namespace dentaku::app {

QPalette DarkPalette() {
    const QColor text(0xf0, 0xf0, 0xf0);
    const QColor dimmed(0x80, 0x80, 0x80);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    palette.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    // The shades that styles draw bevels and frames with, lighter to darker.
    palette.setColor(QPalette::Light, QColor(0x5a, 0x5a, 0x5a));
    palette.setColor(QPalette::Midlight, QColor(0x4a, 0x4a, 0x4a));
    palette.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
    palette.setColor(QPalette::Shadow, QColor(0x0c, 0x0c, 0x0c));
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x65, 0xad));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x8a, 0xb8, 0xf2));
    palette.setColor(QPalette::LinkVisited, QColor(0xc0, 0x9c, 0xf2));
    palette.setColor(QPalette::ToolTipBase, QColor(0x3c, 0x3c, 0x3c));
    palette.setColor(QPalette::ToolTipText, text);
    // Has to follow the calls above: setColor with only a role also writes the disabled group, so
    // an earlier pass would be overwritten with the full-strength text colour.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, dimmed);
    return palette;
}

QPalette HighContrastPalette(bool whiteOnBlack) {
    const QColor text = whiteOnBlack ? Qt::white : Qt::black;
    const QColor face = whiteOnBlack ? Qt::black : Qt::white;
    // Every shade is the text's colour, so that whatever a style outlines shows.
    QPalette palette(text, face, text, text, text, text, text, face, face);
    // The nine-brush constructor takes window text, button, light, dark, mid, text, bright text,
    // base and window, in that order. The roles set from here on would otherwise keep derived or
    // default colours, such as a grey Midlight mixed from button and light.
    palette.setColor(QPalette::Midlight, text);
    palette.setColor(QPalette::Shadow, text);
    palette.setColor(QPalette::PlaceholderText, text);
    palette.setColor(QPalette::Highlight, text);
    palette.setColor(QPalette::HighlightedText, face);
    palette.setColor(QPalette::Link, text);
    palette.setColor(QPalette::LinkVisited, text);
    palette.setColor(QPalette::ToolTipBase, face);
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

} // namespace dentaku::app
