// A menu bar that draws its default item in bold, as a drop-down menu does.
#pragma once

#include <QMenuBar>

class QAction;
class QStyleOptionMenuItem;

namespace app {

class DefaultItemMenuBar : public QMenuBar {
    Q_OBJECT

public:
    explicit DefaultItemMenuBar(QWidget *parent);

    void setDefaultAction(QAction *action);
    QAction *defaultAction() const { return defaultAction_; }

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;

private:
    QAction *defaultAction_ = nullptr;
};

} // namespace app
