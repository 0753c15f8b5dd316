#pragma once
// Where the program file lives. Settings, logs, default images and tone samples are
// looked up beside it.
#include <QString>

namespace HPlatform {

// Full path of the running program file.
QString ProgramFilePath();

// Directory of the program file with its trailing separator ("/opt/qd71/").
QString ProgramDirectory();

// Tests point the program directory at a folder of their own; empty restores the real one.
void SetProgramDirectoryOverride(const QString& dir);

// A file of the program's own beside the program when that folder is writable; otherwise the
// same name in the user's configuration folder (created when missing). Used for the
// settings file and the logs so that nothing is lost on a read-only installation.
QString WritableProgramFile(const QString& name);

}  // namespace HPlatform
