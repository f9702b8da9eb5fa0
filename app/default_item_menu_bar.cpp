// Styles measure and draw a menu bar's items in the bar's own font; the
// default item is measured and drawn again in its bold face.
#include "default_item_menu_bar.h"

#include <QActionEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace app {

namespace {

// Gives null for an absent option, one of another type or an ordinary item. The mark it looks for
// is set by DefaultItemMenuBar::initStyleOption.
const QStyleOptionMenuItem *defaultItem(const QStyleOption *option)
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    return item && item->menuItemType == QStyleOptionMenuItem::DefaultItem ? item : nullptr;
}

class BoldDefaultItemStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        const QStyleOptionMenuItem *item = type == CT_MenuBarItem ? defaultItem(option) : nullptr;
        // An item with an icon keeps the size it came with, as the text measured below would be
        // the wrong content.
        if (!item || !item->icon.isNull())
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        // Replaces the size measured in the bar's thinner face, or the bold text could be cut off.
        // The mnemonic flag keeps the '&' from counting as width; the base style then adds its own
        // margins.
        const QSize boldText = QFontMetrics(item->font).size(Qt::TextShowMnemonic, item->text);
        return QProxyStyle::sizeFromContents(type, option, boldText, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const QStyleOptionMenuItem *item = element == CE_MenuBarItem ? defaultItem(option) : nullptr;
        if (!item) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The same painter goes on to draw other items, which would turn bold too without the
        // restore.
        painter->save();
        painter->setFont(item->font);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

} // namespace

DefaultItemMenuBar::DefaultItemMenuBar(QWidget *parent) : QMenuBar(parent)
{
    auto *style = new BoldDefaultItemStyle;
    // A widget doesn't take ownership of the style it is given, so the bar is made its parent to
    // have it deleted.
    style->setParent(this);
    setStyle(style);
}

void DefaultItemMenuBar::setDefaultAction(QAction *action)
{
    // Set before the event goes out, so that the new measuring already finds the new default item.
    defaultAction_ = action;
    // Items are measured once and kept until the bar's actions change.
    QActionEvent changed(QEvent::ActionChanged, action);
    QCoreApplication::sendEvent(this, &changed);
}

void DefaultItemMenuBar::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenuBar::initStyleOption(option, action);
    // The null check matters while no default is set: a null action would otherwise equal the null
    // defaultAction_ and be marked.
    if (action && action == defaultAction_) {
        option->menuItemType = QStyleOptionMenuItem::DefaultItem;
        option->font = font();
        option->font.setBold(true);
    }
}

} // namespace app
