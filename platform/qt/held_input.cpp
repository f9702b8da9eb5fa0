/*
 * An event filter on the application queues copies of the input meant for one window's widgets and
 * stops the originals from being delivered. release() sends the copies on in order, drop()
 * discards them, and both end the holding.
 */
#include "held_input.h"

#include <QCoreApplication>

namespace platform {

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

HeldInput::~HeldInput()
{
    stopHolding();
}

void HeldInput::hold()
{
    if (holding_ || !QCoreApplication::instance())
        return;
    holding_ = true;
    QCoreApplication::instance()->installEventFilter(this);
}

void HeldInput::add(QObject *receiver, std::unique_ptr<QEvent> event)
{
    held_.emplace_back(receiver, std::move(event));
}

void HeldInput::release()
{
    auto held = std::move(held_);
    held_.clear();
    // The filter must be off before the events are sent, or it would catch them again.
    stopHolding();
    for (auto &[receiver, event] : held) {
        // A receiver destroyed in the meantime reads as null, and its events are skipped.
        if (receiver)
            QCoreApplication::sendEvent(receiver, event.get());
    }
}

void HeldInput::drop()
{
    held_.clear();
    stopHolding();
}

void HeldInput::stopHolding()
{
    if (!holding_)
        return;
    holding_ = false;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldInput::eventFilter(QObject *receiver, QEvent *event)
{
    if (!isInput(event->type()) || !receiver->isWidgetType() || !window_
        || static_cast<QWidget *>(receiver)->window() != window_)
        return false;
    // The original need not outlive this call, so a copy is queued.
    held_.emplace_back(receiver, event->clone());
    return true;
}

} // namespace platform
