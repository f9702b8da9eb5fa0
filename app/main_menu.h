// The main window's menu bar: its items, captions, shortcuts and check marks.
#pragma once

#include "main_window/view.h"

#include <QObject>

#include <array>

class QAction;
class QActionGroup;

namespace app {

class DefaultItemMenuBar;

struct MainMenu {
    QAction *Hide1 = nullptr;
    QAction *new1 = nullptr;
    QAction *TableofScores1 = nullptr;
    QAction *exit1 = nullptr;
    QAction *small1 = nullptr;
    QAction *medium1 = nullptr;
    QAction *large1 = nullptr;
    // The Speed menu's items "x1" to "x5", named x11 to x51, slowest first.
    std::array<QAction *, 5> speeds{};
    QAction *RightSide1 = nullptr;
    QAction *LeftSide1 = nullptr;
    QAction *Contents1 = nullptr;
    QAction *www1 = nullptr;
    QAction *Otherourproducts1 = nullptr;
    QAction *About1 = nullptr;

    // The item the shared main window names.
    QAction *item(main_window::Item item) const;

    // Fills the menu bar from the menu rows; every action is named as its item
    // and owned by the bar or its drop-downs.
    static MainMenu build(DefaultItemMenuBar *bar, const QString &webCaption);
};

} // namespace app
