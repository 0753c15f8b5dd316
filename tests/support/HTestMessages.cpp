/*
 * Routes the program's message boxes to the test object created last, which records them and
 * supplies the answers; with no such object the text goes to stderr and the safe answer is given.
 */
#include "HTestMessages.h"

#include <cstdio>
#include "HMessageBoxService.h"

namespace {
HTestMessages* g_pActive = nullptr;
}

HTestMessages::HTestMessages()
{
    g_pActive = this;
}

HTestMessages::~HTestMessages()
{
    // A newer object may have taken the slot meanwhile, and it must stay active.
    if (g_pActive == this)
        g_pActive = nullptr;
}

QStringList HTestMessages::Texts() const
{
    QStringList list;
    for (const Box& b : m_boxes)
        list << b.text;
    return list;
}

void HTestMessages::InstallDefault()
{
    HPlatform::SetMessageBoxHook([](const QString& text, UINT style, UINT helpId) {
        if (!g_pActive) {
            std::fprintf(stderr, "[message box] %s\n", text.toUtf8().constData());
            return HPlatform::SafeAnswer(style);
        }
        g_pActive->m_boxes.push_back({text, style, helpId});
        if (g_pActive->m_whileShown)
            g_pActive->m_whileShown(g_pActive->m_boxes.back());
        // Looked at after the callback, so an answer queued while the box is up still counts for
        // that box.
        if (g_pActive->m_answers.empty())
            return HPlatform::SafeAnswer(style);
        const int answer = g_pActive->m_answers.front();
        g_pActive->m_answers.pop_front();
        return answer;
    });
}
