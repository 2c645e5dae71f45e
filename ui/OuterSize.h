#pragma once

class QWidget;

namespace dentaku::ui {

// Makes the size that a top-level window has before it is first shown its outer size, frame
// included. The frame's margins are known only once the window manager has framed the shown
// window, so the client is shrunk by them then; where there is no frame it keeps that size.
void KeepOuterSize(QWidget& window);

} // namespace dentaku::ui
