#pragma once
// Message boxes in tests. By default every box is recorded and answered with the answer
// that changes nothing. A test that expects boxes scopes an HTestMessages, scripts the
// answers and checks the texts it saw.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include "HTypes.h"

class HTestMessages {
public:
    struct Box {
        QString text;
        UINT style;
        UINT helpId;
    };

    HTestMessages();
    ~HTestMessages();

    // Answers for the next boxes, in order; when they run out, the safe answer.
    void Answer(int answer) { m_answers.push_back(answer); }
    // Runs while each box is up (after it was recorded), to look at the program at that moment.
    void WhileShown(std::function<void(const Box&)> fn) { m_whileShown = std::move(fn); }

    const std::deque<Box>& Boxes() const { return m_boxes; }
    QStringList Texts() const;
    int Count() const { return static_cast<int>(m_boxes.size()); }
    void Clear() { m_boxes.clear(); }

    static void InstallDefault();

private:
    std::deque<int> m_answers;
    std::function<void(const Box&)> m_whileShown;
    std::deque<Box> m_boxes;
};
