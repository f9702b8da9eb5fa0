// Holds back the keys and mouse events that reach a window while it can't
// take them yet, and delivers them afterwards in the order they came.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace platform {

class HeldInput : public QObject {
public:
    explicit HeldInput(QWidget *window) : window_(window) {}
    ~HeldInput() override;

    void hold();
    bool holding() const { return holding_; }
    // Holds an event that came another way for this receiver, in its turn.
    void add(QObject *receiver, std::unique_ptr<QEvent> event);
    // Delivers what was held to the widgets it was meant for, and stops holding.
    void release();
    // Forgets what was held, and stops holding.
    void drop();

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    void stopHolding();

    QPointer<QWidget> window_;
    bool holding_ = false;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

} // namespace platform
