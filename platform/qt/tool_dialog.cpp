// Frame, size, position, font and keys shared by the game's dialogs.
#include "platform/qt/tool_dialog.h"

#include "platform/qt/form_font.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace platform {

ToolDialog::ToolDialog(const QString &caption, QSize clientSize, QPoint screenPosition, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setFont(platform::FormFont(11));
    // An explicit position also keeps QDialog from centring itself over its parent.
    move(screenPosition);
}

void ToolDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PlaceLabel(QLabel *label, const QRect &geometry)
{
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    label->setGeometry(geometry.adjusted(0, 0, std::max(0, textWidth - geometry.width()), 0));
}

} // namespace platform
