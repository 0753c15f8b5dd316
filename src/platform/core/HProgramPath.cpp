/*
 * Finds the program's folder and picks where one of its files is kept. WritableProgramFile builds
 * on ProgramDirectory, which prefers the override and otherwise cuts the file name off the path
 * from ProgramFilePath. The override and the write check are process-wide and stay set until
 * replaced.
 */
#include "HProgramPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace HPlatform {
namespace {
QString& Override()
{
    static QString dir;
    return dir;
}

std::function<bool(const QString&)>& WritableCheck()
{
    static std::function<bool(const QString&)> check;
    return check;
}

bool IsWritable(const QFileInfo& info)
{
    const std::function<bool(const QString&)>& check = WritableCheck();
    return check ? check(info.filePath()) : info.isWritable();
}
}  // namespace

void SetWritableCheck(std::function<bool(const QString& path)> check) { WritableCheck() = std::move(check); }

QString ProgramFilePath()
{
    char buf[4096];
    // readlink adds no terminating null, so the text is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return QString();
    return QString::fromLocal8Bit(buf, static_cast<int>(n));
}

void SetProgramDirectoryOverride(const QString& dir) { Override() = dir; }

QString ProgramDirectory()
{
    QString dir = Override();
    if (dir.isEmpty()) {
        const QString exe = ProgramFilePath();
        const int slash = exe.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return QString();
        // The slash is kept: for "/opt/qd71/app" it is at index 9, and left(10) gives
        // "/opt/qd71/".
        return exe.left(slash + 1);
    }
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString WritableProgramFile(const QString& name, QString* pLocked)
{
    const QString dir = ProgramDirectory();
    const QFileInfo beside(dir + name);
    const QFileInfo folder(dir);
    if (pLocked)
        pLocked->clear();
    // An existing file is judged by its own permission, a missing one by its folder's, since it
    // would have to be created there.
    if (beside.exists() ? IsWritable(beside) : (folder.isDir() && IsWritable(folder)))
        return dir + name;
    if (pLocked && beside.exists())
        *pLocked = dir + name;

    QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config/QD71");
    QDir().mkpath(config);
    return config + QLatin1Char('/') + name;
}

}  // namespace HPlatform
