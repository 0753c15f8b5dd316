#pragma once
// The document: owns the 12703-byte memory image for the whole run and carries the file
// commands around it. The image is never reallocated; New, Open and the radio commands
// overwrite it in place, and everyone else works on it through GetMemoryImage().
#include <QObject>
#include <QString>

#include "HDataFile.h"
#include "HTypes.h"

class CQD71View;
class HRecentFileList;

class CQD71Doc : public QObject, public HDocumentPath {
    Q_OBJECT
public:
    // Load codes: a band 0-7 (7: the first default file of any band), or a named file.
    static constexpr int LOAD_NAMED_FILE = DEFAULT_LOOKUP_NAMED_FILE;         // 0x10
    static constexpr int LOAD_NAMED_FILE_ANY_BAND = DEFAULT_LOOKUP_NAMED_FILE | 7;  // 0x17

    explicit CQD71Doc(HRecentFileList* pRecentFiles = nullptr, QObject* pParent = nullptr);
    ~CQD71Doc() override;

    BYTE* GetMemoryImage() { return m_aMemory; }
    void SetView(CQD71View* pView) { m_pView = pView; }
    CQD71View* GetView() const { return m_pView; }

    // Start-up without a file: the image of the band and product type last used.
    BOOL OnNewDocument();
    // Start-up with a file, and the recent-file list: the file check, the save question, then
    // the file. FALSE when the file is no image, the user cancelled, or the file could not be
    // read; the image and its path stay then.
    BOOL OpenDocumentFile(const QString& strPath);
    // The check of a file the user names to open, before anything is read: only a regular file
    // of exactly one image's size that can be read passes. Otherwise the reason is shown (once)
    // and the answer is FALSE.
    static BOOL CheckImageFile(const QString& strPath);

    // Fills the image from a file or a default image (see the load codes). FALSE only for a
    // named file that could not be read completely; the image is then as it was.
    BOOL LoadImage(int nCode, int nProductType);
    // New and Open: the path, the image, then the views. FALSE as LoadImage.
    BOOL OpenImage(const QString& strPath, int nCode, int nProductType);
    // After the save question: a new image of the band and product type. FALSE when the user
    // kept the old image (or, for a file, when it could not be read).
    BOOL NewImage(int nBand, int nProductType);
    BOOL OpenImageFile(const QString& strPath);

    // "Do you want to save changes ?" for a modified image. FALSE when the user cancelled, or
    // chose to save and the image was not written: nothing the user changed is thrown away.
    // pbDiscarded, when given, tells whether the user chose not to save the changes.
    BOOL CheckSaveModified(BOOL* pbDiscarded = nullptr);

    // TRUE when the file was written.
    BOOL OnFileSave();
    BOOL OnFileSaveAs();
    BOOL SaveImage();

    // The title shown is always the current file path, whatever is passed.
    void SetTitle(const QString& strTitle);
    QString GetTitle() const { return m_strTitle; }
    QString GetPathName() const { return m_strPathName; }

    // The views reload from the image.
    void UpdateAllViews();

    // The display type of a freshly made image goes into the field of its product type.
    static void WriteDisplayType(BYTE* pImage, int nDisplayType);

    // HDocumentPath
    void SetPathName(const QString& strPath) override;
    void AddToRecentFileList(const QString& strPath) override;

signals:
    void TitleChanged(const QString& strTitle);

private:
    BOOL SaveImageAs(const QString& strPath);
    // Wide channels where the law wants narrow ones are made narrow before a save.
    void ApplyNarrowbandRule();
    void CommitView();

    BYTE m_aMemory[MEMORY_IMAGE_SIZE] = {};
    HRecentFileList* m_pRecentFiles;
    CQD71View* m_pView = nullptr;
    QString m_strTitle;
    QString m_strPathName;
};
