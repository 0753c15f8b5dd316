#pragma once
// Base of the report file writers. A writer is configured through its table of named
// options, opened, given rows, and closed; afterwards the owner reads the table to learn
// what went wrong ("ErrorCode") and with which file ("FilePath"). Writers show no messages
// of their own.
#include <QMap>
#include <QString>
#include <QStringList>

#include "HTypes.h"

// The fields of one row, in order.
using HDataRow = QStringList;
using HWriterOptions = QMap<QString, QString>;

class HDataWriter {
public:
    HDataWriter();
    virtual ~HDataWriter();
    HDataWriter(const HDataWriter&) = delete;
    HDataWriter& operator=(const HDataWriter&) = delete;

    // The base writes nowhere and succeeds.
    virtual BOOL Open();
    virtual BOOL Write(const HDataRow& row);
    virtual BOOL Close();

    // The table itself: the owner may change it before Open.
    HWriterOptions& GetOptions() { return m_options; }
    const HWriterOptions& GetOptions() const { return m_options; }
    QString GetOption(const QString& strName) const { return m_options.value(strName); }
    // Replaces the option's text, or adds the option.
    void SetOption(const QString& strName, const QString& strText) { m_options.insert(strName, strText); }

private:
    HWriterOptions m_options;
};
