// A line edit whose selection stays when the focus moves elsewhere.
#pragma once

#include <QLineEdit>

namespace scores {

// QLineEdit drops its selection when it loses the focus, and again when its
// window becomes active while the focus is (perhaps only for a moment) on
// another widget. The name box keeps showing which text Enter would accept.
class KeptSelectionEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace scores
