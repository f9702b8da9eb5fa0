// The game's dialogs: small fixed tool windows at their design positions.
#pragma once

#include <QDialog>
#include <QFont>

class QKeyEvent;
class QLabel;

namespace platform {

class ToolDialog : public QDialog {
public:
    ToolDialog(const QString &caption, QSize clientSize, QPoint screenPosition, QWidget *parent);

protected:
    // Esc does nothing: none of these dialogs has a cancel button.
    void keyPressEvent(QKeyEvent *event) override;
};

// Places a label at its drawn position and size, widened (never narrowed) to
// its text: the drawn sizes fit the drawn face, and a wider substitute face
// must not cut the text off.
void PlaceLabel(QLabel *label, const QRect &geometry);

} // namespace platform
