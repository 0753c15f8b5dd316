/*
 * Starts the option table with ErrorCode "None" and supplies do-nothing operations that succeed.
 */
#include "HDataWriter.h"

HDataWriter::HDataWriter() { SetOption(QStringLiteral("ErrorCode"), QStringLiteral("None")); }

HDataWriter::~HDataWriter() = default;

BOOL HDataWriter::Open() { return TRUE; }

BOOL HDataWriter::Write(const HDataRow& /*row*/) { return TRUE; }

BOOL HDataWriter::Close() { return TRUE; }
