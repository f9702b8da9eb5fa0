// The menu bar as the player sees it: Hide, Game, Options and Help.
#include "main_menu.h"

#include "default_item_menu_bar.h"

#include <QActionGroup>
#include <QMenu>

namespace app {

namespace {

QAction *addItem(QMenu *menu, const char *name, const QString &caption, bool checkable = false)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(checkable);
    return action;
}

QMenu *addSubmenu(QWidget *parent, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    // The drop-down is a window of its own; without a name of its own it
    // would be read out as nameless.
    menu->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    return menu;
}

} // namespace

MainMenu MainMenu::build(DefaultItemMenuBar *bar, const QString &webCaption)
{
    MainMenu m;

    // A command on the bar itself, not a drop-down, and the bar's default item.
    m.Hide1 = bar->addAction(QStringLiteral("Hi&de(Esc)"));
    m.Hide1->setObjectName(QStringLiteral("Hide1"));
    bar->setDefaultAction(m.Hide1);

    QMenu *game = addSubmenu(bar, "file1", QStringLiteral("&Game"));
    m.new1 = addItem(game, "new1", QStringLiteral("&New Game"));
    m.new1->setShortcut(Qt::Key_F2);
    game->addSeparator()->setObjectName(QStringLiteral("N4"));
    m.TableofScores1 = addItem(game, "TableofScores1", QStringLiteral("&Table of Scores"));
    game->addSeparator()->setObjectName(QStringLiteral("N3"));
    m.exit1 = addItem(game, "exit1", QStringLiteral("E&xit"));
    bar->addMenu(game);

    QMenu *options = addSubmenu(bar, "Options1", QStringLiteral("Options"));
    QMenu *size = addSubmenu(options, "size1", QStringLiteral("&Size"));
    m.small1 = addItem(size, "small1", QStringLiteral("&Small"), true);
    m.medium1 = addItem(size, "medium1", QStringLiteral("&Medium"), true);
    m.large1 = addItem(size, "large1", QStringLiteral("&Large"), true);
    m.medium1->setChecked(true);
    options->addMenu(size);

    QMenu *speed = addSubmenu(options, "Speed1", QStringLiteral("Speed"));
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "x" + QByteArray::number(i + 1) + "1";
        m.speeds[i] = addItem(speed, name.constData(), QStringLiteral("x%1").arg(i + 1), true);
    }
    m.speeds[2]->setChecked(true);
    options->addMenu(speed);

    QMenu *orientation = addSubmenu(options, "Orientation1", QStringLiteral("Orientation"));
    auto *sides = new QActionGroup(orientation);
    m.RightSide1 = addItem(orientation, "RightSide1", QStringLiteral("Right Side"), true);
    m.LeftSide1 = addItem(orientation, "LeftSide1", QStringLiteral("Left Side"), true);
    sides->addAction(m.RightSide1);
    sides->addAction(m.LeftSide1);
    m.RightSide1->setChecked(true);
    options->addMenu(orientation);
    bar->addMenu(options);

    QMenu *help = addSubmenu(bar, "Help1", QStringLiteral("&Help"));
    m.Contents1 = addItem(help, "Contents1", QStringLiteral("&Contents"));
    m.Contents1->setShortcut(Qt::Key_F1);
    help->addSeparator()->setObjectName(QStringLiteral("N1"));
    m.www1 = addItem(help, "www1", webCaption);
    m.Otherourproducts1 = addItem(help, "Otherourproducts1", QStringLiteral("&Other our products"));
    help->addSeparator()->setObjectName(QStringLiteral("N2"));
    m.About1 = addItem(help, "About1", QStringLiteral("&About"));
    bar->addMenu(help);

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
