#pragma once
// Settings files with the semantics of the classic profile functions: sections and keys are
// matched without regard to case, values come back as written (surrounding blanks removed),
// integers are read from their leading digits, and every write replaces the file whole
// (a temporary file beside it, then a rename), so a failed write never leaves half a file.
#include <QString>
#include "HTypes.h"

namespace HProfile {

// The key's value as an integer: optional blanks, an optional sign, then decimal digits; a value
// with no leading digits gives 0; a missing key, section or file gives nDefault.
// The number at the start of a profile value (see GetPrivateProfileInt); "0x" reads hexadecimal.
int ParseLeadingInt(const char* text);

int GetPrivateProfileInt(const QString& section, const QString& key, int nDefault, const QString& file);

// The key's value, or strDefault when the key, section or file is missing.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& strDefault,
                                const QString& file);

// TRUE when the key exists in the section.
BOOL HasPrivateProfileKey(const QString& section, const QString& key, const QString& file);

// Writes the key (section and file are created when missing). FALSE when the file could not be written.
BOOL WritePrivateProfileString(const QString& section, const QString& key, const QString& value, const QString& file);

// Removes one key, or a whole section.
BOOL DeletePrivateProfileKey(const QString& section, const QString& key, const QString& file);
BOOL DeletePrivateProfileSection(const QString& section, const QString& file);

// A file that is read from another until it exists: while the file is missing, reading it
// reads the source, and the first write makes it a copy of the source with the change. An empty
// source ends that.
void SetProfileSource(const QString& file, const QString& source);

// The application's own profile: the settings file that GetProfile*/WriteProfile* use.
void SetProfileName(const QString& file);
QString GetProfileName();
int GetProfileInt(const QString& section, const QString& key, int nDefault);
QString GetProfileString(const QString& section, const QString& key, const QString& strDefault = QString());
BOOL WriteProfileInt(const QString& section, const QString& key, int value);
BOOL WriteProfileString(const QString& section, const QString& key, const QString& value);

}  // namespace HProfile
