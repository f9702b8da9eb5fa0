// A label that looks and acts like a link: blue, underlined, a pointing hand.
#pragma once

#include <QLabel>

class QMouseEvent;

namespace about {

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString &text, QWidget *parent);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace about
