// A line edit whose selection stays when the focus moves elsewhere.
#include "scores/kept_selection_edit.h"

#include <QEvent>

namespace scores {

bool KeptSelectionEdit::event(QEvent *event)
{
    // QLineEdit's only reaction to activation is the deselect; the palette
    // change still reaches changeEvent through QWidget.
    if (event->type() == QEvent::WindowActivate)
        return QWidget::event(event);
    return QLineEdit::event(event);
}

void KeptSelectionEdit::focusOutEvent(QFocusEvent *event)
{
    const int start = selectionStart();
    const int length = selectionLength();
    QLineEdit::focusOutEvent(event);
    if (start >= 0 && !hasSelectedText())
        setSelection(start, length);
}

} // namespace scores
