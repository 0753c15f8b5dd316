#pragma once
// Where the program file lives. Settings, logs, default images and tone samples are
// looked up beside it.
#include <QString>
#include <functional>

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
// pLocked, when given, receives the path of the file beside the program when that file is
// there but cannot be written (a shop that locks its settings), else an empty text; the path
// returned is then the user's own file of that name.
QString WritableProgramFile(const QString& name, QString* pLocked = nullptr);

// Whether the user may write a file or into a folder. Tests replace it (the superuser may write
// anything); an empty function restores the file system's own answer.
void SetWritableCheck(std::function<bool(const QString& path)> check);

}  // namespace HPlatform
