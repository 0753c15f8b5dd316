#pragma once
// A user who answers modal windows one after the other, as they come up: each step waits for a
// visible modal window of its type, acts on it once, and is done. Windows the program opens
// from a button are to be opened with Click, which presses the button after the step has
// returned, so that the next window is answered too. Steps left over when the script ends
// are counted; a window no step is waiting for is left alone.
#include <QAbstractButton>
#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

class HModalScript {
public:
    HModalScript()
    {
        m_timer.setInterval(5);
        m_timer.callOnTimeout([this] { Poll(); });
        m_timer.start();
    }

    template <class TWindow>
    HModalScript& Then(std::function<void(TWindow&)> fn)
    {
        m_steps.push_back([fn](QWidget* pWidget) {
            auto* pWindow = qobject_cast<TWindow*>(pWidget);
            if (pWindow == nullptr)
                return false;
            fn(*pWindow);
            return true;
        });
        return *this;
    }

    int Remaining() const { return static_cast<int>(m_steps.size()); }

    // Presses the button once the current step has returned.
    static void Click(QAbstractButton* pButton)
    {
        QPointer<QAbstractButton> pGuard(pButton);
        QMetaObject::invokeMethod(
            pButton,
            [pGuard] {
                if (pGuard)
                    pGuard->click();
            },
            Qt::QueuedConnection);
    }

private:
    void Poll()
    {
        QWidget* pModal = QApplication::activeModalWidget();
        if (pModal == nullptr || !pModal->isVisible() || m_steps.empty())
            return;
        if (m_steps.front()(pModal))
            m_steps.pop_front();
    }

    QTimer m_timer;
    std::deque<std::function<bool(QWidget*)>> m_steps;
};
