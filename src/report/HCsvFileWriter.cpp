/*
 * Formats rows as quoted CSV text and hands each finished line to WriteText of the base. The
 * constructor fills the option table, and FormatLine reads it anew for each row, so options
 * changed later still take effect.
 */
#include "HCsvFileWriter.h"

HCsvFileWriter::HCsvFileWriter()
{
    SetOption(QStringLiteral("Extension"), QStringLiteral(".csv"));
    SetOption(QStringLiteral("Filter"), QStringLiteral("text Files(*.csv)|*.csv||"));
    // The locale is asked once, here; a later change of the default locale does not alter this
    // writer.
    SetOption(QStringLiteral("Separator"), ListSeparator());
    SetOption(QStringLiteral("Quotes"), QStringLiteral("\""));
    SetOption(QStringLiteral("DataEnd"), QStringLiteral("\n"));
}

QString HCsvFileWriter::ListSeparator(const QLocale& locale)
{
    return locale.decimalPoint() == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
}

QString HCsvFileWriter::FormatLine(const HDataRow& row) const
{
    const QString strSeparator = GetOption(QStringLiteral("Separator"));
    const QString strQuotes = GetOption(QStringLiteral("Quotes"));
    const QString strDoubled = strQuotes + strQuotes;
    QString strLine;
    for (int i = 0; i < row.size(); ++i) {
        if (i > 0)
            strLine += strSeparator;
        QString strField = row[i];
        // The field say "hi" becomes "say ""hi""". With an empty Quotes option fields go out bare.
        if (!strQuotes.isEmpty())
            strField.replace(strQuotes, strDoubled);
        strLine += strQuotes + strField + strQuotes;
    }
    return strLine + GetOption(QStringLiteral("DataEnd"));
}

BOOL HCsvFileWriter::Write(const HDataRow& row) { return WriteText(FormatLine(row)); }
