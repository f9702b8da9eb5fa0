// The game's dialogs: small fixed tool windows at their design positions.
#pragma once

#include <QDialog>
#include <QFont>

class QKeyEvent;

namespace scores {

class ToolDialog : public QDialog {
public:
    ToolDialog(const QString &caption, QSize clientSize, QPoint screenPosition, QWidget *parent);

protected:
    // Esc does nothing: none of these dialogs has a cancel button.
    void keyPressEvent(QKeyEvent *event) override;
};

// "MS Sans Serif" at a pixel height, the face the dialogs were drawn with;
// fontconfig or the system picks the nearest face where it is missing.
QFont FormFont(int pixelSize, bool bold = false);

} // namespace scores
