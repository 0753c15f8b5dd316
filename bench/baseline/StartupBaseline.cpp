// The start-up baseline: a bare Qt Widgets window with an empty 128-row table, started and
// timed the same way as the program (scripts/bench-startup), so the program's start-up can be
// set beside what Qt itself needs for a window of that kind.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "HMappedLibraries.h"

namespace {

// Prints the program's marker line once the window is first exposed.
class ExposeMarker : public QObject {
public:
    explicit ExposeMarker(const QElapsedTimer& sinceMain) : m_sinceMain(sinceMain) {}

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        auto* pWindow = qobject_cast<QWindow*>(pObject);
        if (!m_bShown && pEvent->type() == QEvent::Expose && pWindow != nullptr && pWindow->isExposed()) {
            m_bShown = true;
            const long long nEpoch = QDateTime::currentMSecsSinceEpoch();
            const long long nSinceMain = m_sinceMain.elapsed();
            std::fprintf(stderr, "QD71 main window shown: epoch_ms=%lld since_main_ms=%lld libraries=%d\n", nEpoch,
                         nSinceMain, HPlatform::MappedLibraryCount());
            std::fflush(stderr);
        }
        return QObject::eventFilter(pObject, pEvent);
    }

private:
    const QElapsedTimer& m_sinceMain;
    bool m_bShown = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    auto* pLayout = new QVBoxLayout(&window);
    auto* pTable = new QTableWidget(128, 20, &window);
    pLayout->addWidget(pTable);
    window.resize(860, 400);   // the program's least window
    ExposeMarker marker(sinceMain);
    window.winId();
    window.windowHandle()->installEventFilter(&marker);
    window.show();
    return QApplication::exec();
}
