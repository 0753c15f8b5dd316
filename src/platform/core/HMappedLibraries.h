#pragma once
// The number of shared libraries mapped into the running process, from /proc/self/maps; -1
// where it cannot be read. The start-up benchmark prints it with the first window. Kept in a
// header so that the benchmark's bare Qt baseline can count the same way without linking
// anything of the program.
#include <QByteArray>
#include <QFile>
#include <QSet>

namespace HPlatform {

inline int MappedLibraryCount()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        const QByteArray path = slash >= 0 ? line.mid(slash) : QByteArray();
        if (path.endsWith(".so") || path.contains(".so."))
            names.insert(path);
    }
    return static_cast<int>(names.size());
}

}  // namespace HPlatform
