/*
 * Holds cleaned absolute paths, newest first, and carries them to and from the profile. ReadList
 * replaces what is in memory; Add and Remove change memory only, so a change lasts only once
 * WriteList has run.
 */
#include "HRecentFileList.h"

#include <QDir>
#include <QFileInfo>

#include "HProfile.h"

namespace {
const QString kSection = QStringLiteral("Recent File List");
QString EntryKey(int nIndex) { return QStringLiteral("File%1").arg(nIndex + 1); }
}  // namespace

HRecentFileList::HRecentFileList(int nSize) : m_nSize(nSize) {}

QString HRecentFileList::Normalize(const QString& strPath)
{
    return QDir::cleanPath(QFileInfo(strPath).absoluteFilePath());
}

void HRecentFileList::ReadList()
{
    m_aPaths.clear();
    for (int i = 0; i < m_nSize; ++i) {
        const QString strPath = HProfile::GetProfileString(kSection, EntryKey(i));
        // Gaps close up: with File2 empty, the path of File3 lands at index 1.
        if (!strPath.isEmpty() && !m_aPaths.contains(strPath))
            m_aPaths << strPath;
    }
}

void HRecentFileList::WriteList() const
{
    // Without this, a list that became shorter would leave its old higher-numbered keys behind.
    HProfile::DeletePrivateProfileSection(kSection, HProfile::GetProfileName());
    for (int i = 0; i < GetCount(); ++i)
        HProfile::WriteProfileString(kSection, EntryKey(i), m_aPaths[i]);
}

void HRecentFileList::Add(const QString& strPath)
{
    if (strPath.isEmpty())
        return;
    const QString strFull = Normalize(strPath);
    m_aPaths.removeAll(strFull);
    m_aPaths.prepend(strFull);
    while (GetCount() > m_nSize)
        m_aPaths.removeLast();
}

void HRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_aPaths.removeAt(nIndex);
}

QString HRecentFileList::GetAt(int nIndex) const
{
    return (nIndex >= 0 && nIndex < GetCount()) ? m_aPaths[nIndex] : QString();
}

QString HRecentFileList::GetMenuText(int nIndex) const
{
    QString strPath = GetAt(nIndex);
    strPath.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The path goes in last, so a "%1" inside a file name is not taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(nIndex + 1).arg(strPath);
}
