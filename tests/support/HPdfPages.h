#pragma once
// The number of pages of a PDF file the program printed (its page objects; the page tree
// node is not one).
#include <QFile>
#include <QRegularExpression>
#include <QString>

inline int PdfPageCount(const QString& strPath)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? static_cast<int>(QString::fromLatin1(file.readAll()).count(page)) : -1;
}
