#pragma once
// Writes rows as CSV lines: every field between quotes, the fields separated by the list
// separator of the user's locale, the row ended by a line feed (CR LF in the file). A quote
// inside a field is doubled, so every reader splits the row as it was written.
#include <QLocale>

#include "HTextFileWriter.h"

class HCsvFileWriter : public HTextFileWriter {
public:
    HCsvFileWriter();

    BOOL Write(const HDataRow& row) override;
    // The line of a row, with the separator, quotes and row end of the option table.
    QString FormatLine(const HDataRow& row) const;

    // The list separator of a locale: ";" where the decimal point is a comma (the comma
    // being taken by the numbers), else ",". The writer asks the default locale, which a
    // test may set.
    static QString ListSeparator(const QLocale& locale = QLocale());
};
