#pragma once
// The most recently used image files, newest first, kept in the settings file under
// "Recent File List" as File1 ... File4.
#include <QString>
#include <QStringList>

#include "HTypes.h"

class HRecentFileList {
public:
    static constexpr int DEFAULT_SIZE = 4;

    explicit HRecentFileList(int nSize = DEFAULT_SIZE);

    // From the application's settings file; empty and missing keys are skipped.
    void ReadList();
    // Into the application's settings file: the section is rewritten whole.
    void WriteList() const;

    // The path goes to the top; an entry of the same file moves up instead of being repeated.
    void Add(const QString& strPath);
    void Remove(int nIndex);
    int GetCount() const { return static_cast<int>(m_aPaths.size()); }
    int GetSize() const { return m_nSize; }
    QString GetAt(int nIndex) const;
    // "&1 /path/name.Q71", the menu text of entry nIndex ('&' in the path kept as a letter).
    QString GetMenuText(int nIndex) const;

private:
    static QString Normalize(const QString& strPath);

    int m_nSize;
    QStringList m_aPaths;
};
