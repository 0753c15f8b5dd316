#pragma once
// The twelve standard strings of a file's version information. Only the program's own file
// carries them (they are compiled in from the project version); any other file gives "-"
// for every string, as a file without a version block does.
#include <QString>

class HVersionInfo {
public:
    HVersionInfo() = default;
    virtual ~HVersionInfo() = default;

    // Fills the twelve strings for the file: a bare name is looked for beside the program.
    void Read(const QString& strFileName);

    QString GetCompanyName() const { return m_strCompanyName; }
    QString GetFileDescription() const { return m_strFileDescription; }
    QString GetFileVersion() const { return m_strFileVersion; }
    QString GetInternalName() const { return m_strInternalName; }
    QString GetLegalCopyright() const { return m_strLegalCopyright; }
    QString GetOriginalFileName() const { return m_strOriginalFileName; }
    QString GetProductName() const { return m_strProductName; }
    QString GetProductVersion() const { return m_strProductVersion; }
    QString GetComments() const { return m_strComments; }
    QString GetLegalTrademarks() const { return m_strLegalTrademarks; }
    QString GetPrivateBuild() const { return m_strPrivateBuild; }
    QString GetSpecialBuild() const { return m_strSpecialBuild; }

private:
    QString m_strCompanyName;
    QString m_strFileDescription;
    QString m_strFileVersion;
    QString m_strInternalName;
    QString m_strLegalCopyright;
    QString m_strOriginalFileName;
    QString m_strProductName;
    QString m_strProductVersion;
    QString m_strComments;
    QString m_strLegalTrademarks;
    QString m_strPrivateBuild;
    QString m_strSpecialBuild;
};
