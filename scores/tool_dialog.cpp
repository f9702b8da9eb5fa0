// Frame, size, position, font and keys shared by the game's dialogs.
#include "scores/tool_dialog.h"

#include <QKeyEvent>

namespace scores {

ToolDialog::ToolDialog(const QString &caption, QSize clientSize, QPoint screenPosition, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setFont(FormFont(11));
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

QFont FormFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace scores
