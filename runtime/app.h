#pragma once

class QApplication;

namespace rt {

// Application-wide set-up shared by the game and its tests: style, fonts, names.
void setUpApplication(QApplication& app);

} // namespace rt
