#pragma once
// The application: start-up (log, one instance, settings file, COM ports, the first image, the
// main window), the application's own commands (File Open, Print Setup, the recent files) and
// the settings written at the end of the run.
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "HRecentFileList.h"
#include "HTypes.h"

class CMainFrame;
class CQD71Doc;
class HPortInfoSource;
class HSingleInstance;
class QPrinter;

class CQD71App : public QObject {
    Q_OBJECT
public:
    CQD71App();
    ~CQD71App() override;

    // arguments: the program's arguments, the program itself first (QCoreApplication::arguments).
    // FALSE: the program is to end at once; nothing was shown.
    BOOL InitInstance(const QStringList& arguments);
    // Writes the column-group visibility and the recent files; 0.
    int ExitInstance();

    void OnFileOpen();
    void OnFilePrintSetup();
    void OnOpenRecentFile(int nIndex);

    // The device name of the current printer settings; empty when there is no printer.
    QString GetPrinterName() const;
    QPrinter* GetPrinter();

    // At least one default image file is beside the program.
    static BOOL ExistDefaultFile();
    // The file named on the command line (the first argument that is no option), or empty.
    static QString ParseCommandLine(const QStringList& arguments);

    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }
    CQD71Doc* GetDocument() const { return m_pDoc.get(); }
    HRecentFileList& GetRecentFiles() { return m_recentFiles; }
    HSingleInstance* GetSingleInstance() const { return m_pInstance.get(); }
    // Start-up ended because another instance runs.
    BOOL IsSecondInstance() const { return m_bSecondInstance; }

    // Tests: the single-instance name (default: the program's file name) and the ports.
    void SetInstanceName(const QString& strName) { m_strInstanceName = strName; }
    void SetPortInfoSource(std::unique_ptr<HPortInfoSource> pSource);

private:
    void ReadSettings();

    QString m_strInstanceName;
    std::unique_ptr<HSingleInstance> m_pInstance;
    std::unique_ptr<HPortInfoSource> m_pPortSource;
    std::unique_ptr<QPrinter> m_pPrinter;
    HRecentFileList m_recentFiles;
    std::unique_ptr<CQD71Doc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pFrame;   // goes before the document it shows
    bool m_bSettingsRead = false;
    bool m_bSecondInstance = false;
};
