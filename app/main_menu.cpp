// The menu bar as the player sees it, built from the menu rows: Hide, Game, Options and Help.
#include "main_menu.h"

#include "default_item_menu_bar.h"
#include "main_window/menu_rows.h"

#include <QActionGroup>
#include <QMenu>

#include <vector>

namespace app {

MainMenu MainMenu::build(DefaultItemMenuBar *bar, const QString &webCaption)
{
    using namespace main_window;
    // Where the rows of each depth go: the bar, a drop-down, its submenu.
    std::vector<QWidget *> parents{bar};
    QActionGroup *radios = nullptr;
    for (std::size_t i = 0; i < MenuRows.size(); ++i) {
        const MenuRow &row = MenuRows[i];
        parents.resize(std::size_t(row.depth) + 1);
        QWidget *parent = parents.back();
        const QLatin1String name(row.name);
        // A separator shows no caption, which some styles would draw as a heading.
        const QString caption = IsSeparator(row) ? QString()
                                : row.caption    ? QString::fromLatin1(row.caption)
                                                 : webCaption;
        if (OpensSubmenu(i)) {
            auto *menu = new QMenu(caption, parent);
            menu->setObjectName(name);
            // The drop-down is a window of its own; without a name of its own
            // it would be read out as nameless.
            menu->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
            parent->addAction(menu->menuAction());
            parents.push_back(menu);
            continue;
        }
        auto *action = new QAction(caption, parent);
        action->setObjectName(name);
        action->setSeparator(IsSeparator(row));
        if (row.key != MenuKey::None)
            action->setShortcut(row.key == MenuKey::F1 ? Qt::Key_F1 : Qt::Key_F2);
        action->setCheckable(row.mark != MenuMark::None);
        action->setChecked(row.checked);
        if (row.mark == MenuMark::Radio) {
            if (!radios || radios->parent() != parent)
                radios = new QActionGroup(parent);
            radios->addAction(action);
        }
        parent->addAction(action);
    }

    MainMenu m;
    const auto item = [bar](const char *name) { return bar->findChild<QAction *>(QLatin1String(name)); };
    m.Hide1 = item("Hide1");
    m.new1 = item("new1");
    m.TableofScores1 = item("TableofScores1");
    m.exit1 = item("exit1");
    m.small1 = item("small1");
    m.medium1 = item("medium1");
    m.large1 = item("large1");
    m.speeds = {item("x11"), item("x21"), item("x31"), item("x41"), item("x51")};
    m.RightSide1 = item("RightSide1");
    m.LeftSide1 = item("LeftSide1");
    m.Contents1 = item("Contents1");
    m.www1 = item("www1");
    m.Otherourproducts1 = item("Otherourproducts1");
    m.About1 = item("About1");
    // A command on the bar itself, not a drop-down, and the bar's default item.
    bar->setDefaultAction(m.Hide1);
    return m;
}

QAction *MainMenu::item(main_window::Item item) const
{
    using main_window::Item;
    switch (item) {
    case Item::small1:
        return small1;
    case Item::medium1:
        return medium1;
    case Item::large1:
        return large1;
    case Item::x11:
    case Item::x21:
    case Item::x31:
    case Item::x41:
    case Item::x51:
        return speeds[std::size_t(int(item) - int(Item::x11))];
    case Item::RightSide1:
        return RightSide1;
    case Item::LeftSide1:
        return LeftSide1;
    }
    return nullptr;
}

} // namespace app
