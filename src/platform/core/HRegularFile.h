#pragma once
// Opening a file the user named without waiting on it: a pipe, a device or a socket can stand
// where an image file is expected, and opening one of those may wait for another program (or
// never return). Only a regular file is opened here.
#include <QString>

namespace HPlatform {

// Opens a regular file for reading and returns its descriptor, or -1 when the path names no
// regular file or it cannot be opened. The open itself never waits; the descriptor returned
// reads as an ordinary blocking one. The caller closes it.
int OpenRegularFileForReading(const QString& strPath);

}  // namespace HPlatform
