#pragma once
// Writes text lines into a file the user chooses in a Save dialog (or into "FilePath" when
// "Dialog" is not "ON"). Only the first field of a row is written, as it stands. The mode
// "w" writes text the way the radio's PC software always has: every line feed reaches the
// file as CR LF, whatever system the program runs on; "wb" writes the bytes unchanged.
//
// Error codes: "00" the file could not be opened, "01" a write or the closing failed.
// Each row goes to the file at once, so a failing disk is noticed at the row it refused.
#include <QFile>
#include <memory>

#include "HDataWriter.h"

class HTextFileWriter : public HDataWriter {
public:
    HTextFileWriter();
    // Closes a file that is still open.
    ~HTextFileWriter() override;

    BOOL Open() override;
    BOOL Write(const HDataRow& row) override;
    // A second Close, or one without an open file, does nothing and succeeds.
    BOOL Close() override;

    BOOL IsOpen() const { return m_pFile != nullptr; }

protected:
    // Field 0 of the row, in the file's mode.
    BOOL WriteText(const QString& strText);

private:
    // The Save dialog (which asks before a new file is created); FALSE on Cancel.
    BOOL ChooseFile();
    void SetError(const char* pszCode);

    std::unique_ptr<QFile> m_pFile;
    bool m_bTextMode = true;
};
