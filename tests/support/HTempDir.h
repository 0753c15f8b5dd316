#pragma once
// A fresh folder per test that also stands in as the program directory, so that
// settings, logs and default images of a test never touch the real installation.
#include <QString>
#include <QTemporaryDir>
#include "HProgramPath.h"

class HTempProgramDir {
public:
    HTempProgramDir() { HPlatform::SetProgramDirectoryOverride(m_dir.path()); }
    ~HTempProgramDir() { HPlatform::SetProgramDirectoryOverride(QString()); }
    QString Path() const { return m_dir.path() + QLatin1Char('/'); }
    QString File(const QString& name) const { return Path() + name; }

private:
    QTemporaryDir m_dir;
};
