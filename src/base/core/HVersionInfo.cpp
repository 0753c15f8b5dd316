/*
 * Fills a version object from strings compiled into the program; no file's version block is read.
 * The named file is compared with the running program by path, and the result decides for all
 * fields together between the compiled-in values and "-".
 */
#include "HVersionInfo.h"

#include <QFileInfo>

#include "HProgramPath.h"
#include "HVersionStrings.h"  // generated from the project version

namespace {

// An empty entry is a key the program's version block does not have.
QString Entry(const char* pszValue)
{
    return (pszValue && *pszValue) ? QString::fromUtf8(pszValue) : QStringLiteral("-");
}

bool IsProgramFile(const QString& strFileName)
{
    if (strFileName.isEmpty())
        return false;
    const QString strPath = strFileName.contains(QLatin1Char('/')) ? strFileName
                                                                    : HPlatform::ProgramDirectory() + strFileName;
    // Canonical paths resolve links and "..", so different spellings of one file match. A file
    // that does not exist has an empty one, which must not count as a match.
    const QString strCanonical = QFileInfo(strPath).canonicalFilePath();
    return !strCanonical.isEmpty() && strCanonical == QFileInfo(HPlatform::ProgramFilePath()).canonicalFilePath();
}

}  // namespace

void HVersionInfo::Read(const QString& strFileName)
{
    QString* const aFields[] = {
        &m_strCompanyName,  &m_strFileDescription, &m_strFileVersion,  &m_strInternalName,
        &m_strLegalCopyright, &m_strOriginalFileName, &m_strProductName, &m_strProductVersion,
        &m_strComments,     &m_strLegalTrademarks, &m_strPrivateBuild, &m_strSpecialBuild,
    };
    // Paired with aFields by position: a change to one list needs the same change in the other and
    // in the loop's 12.
    const char* const aValues[] = {
        QD71_VI_COMPANY_NAME,  QD71_VI_FILE_DESCRIPTION,  QD71_VI_FILE_VERSION,  QD71_VI_INTERNAL_NAME,
        QD71_VI_LEGAL_COPYRIGHT, QD71_VI_ORIGINAL_FILE_NAME, QD71_VI_PRODUCT_NAME, QD71_VI_PRODUCT_VERSION,
        QD71_VI_COMMENTS,      QD71_VI_LEGAL_TRADEMARKS,  QD71_VI_PRIVATE_BUILD, QD71_VI_SPECIAL_BUILD,
    };
    const bool bOwn = IsProgramFile(strFileName);
    for (int i = 0; i < 12; ++i)
        *aFields[i] = bOwn ? Entry(aValues[i]) : QStringLiteral("-");
}
