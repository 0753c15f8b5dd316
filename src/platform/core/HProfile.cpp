#include "HProfile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
// Plain char storage: the files are byte texts, no wide-character conversion is needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <algorithm>
#include <mutex>
#include <string>

namespace HProfile {
namespace {

using Ini = CSimpleIniA;  // section and key names compare without regard to case

void Configure(Ini& ini)
{
    ini.SetUnicode(true);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetSpaces(false);  // "key=value", as the classic writers do
}

// A section line that lost its ']' ("[Initialize" with nothing after it) names the section up to
// the end of its line. Left as it is, the parser would take the following lines into the
// section's name, and every write would add the damaged line once more.
QByteArray CloseSectionLines(const QByteArray& data)
{
    QByteArray out;
    out.reserve(data.size() + 16);
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = start;
        while (end < data.size() && data[end] != '\n' && data[end] != '\r')
            ++end;
        const QByteArrayView line(data.constData() + start, end - start);
        out += line;
        qsizetype first = 0;
        while (first < line.size() && (line[first] == ' ' || line[first] == '\t'))
            ++first;
        if (first < line.size() && line[first] == '[' && !line.contains(']'))
            out += ']';
        // The line end as it stands.
        qsizetype next = end;
        while (next < data.size() && (data[next] == '\n' || data[next] == '\r'))
            ++next;
        out += QByteArrayView(data.constData() + end, next - end);
        start = next;
    }
    return out;
}

struct SourceMap {
    std::mutex lock;
    QHash<QString, QString> sources;   // file -> the file it is read from while missing
};

SourceMap& Sources()
{
    static SourceMap map;
    return map;
}

QString SourceOf(const QString& file)
{
    SourceMap& map = Sources();
    std::lock_guard<std::mutex> guard(map.lock);
    return map.sources.value(file);
}

// Loads the file; a missing file is an empty profile, or its source's contents when it has one.
// pRaw, when given, receives the file's bytes as they were read (left null when the file could
// not be read, or the source was read: a write then makes the file).
bool Load(Ini& ini, const QString& file, QByteArray* pRaw = nullptr)
{
    Configure(ini);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        const QString source = SourceOf(file);
        if (source.isEmpty() || QFileInfo::exists(file))
            return false;
        f.setFileName(source);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        pRaw = nullptr;
    }
    const QByteArray raw = f.readAll();
    if (pRaw)
        *pRaw = raw;
    const QByteArray data = CloseSectionLines(raw);
    return ini.LoadData(data.constData(), static_cast<size_t>(data.size())) >= 0;
}

// Writes the profile. When the text is byte for byte what the file already holds (pOnDisk, as
// Load read it), nothing is written: a setting written again with its own value costs no file
// replacement and no sync to the disk.
BOOL Store(Ini& ini, const QString& file, const QByteArray* pOnDisk = nullptr)
{
    std::string text;
    if (ini.Save(text) < 0)
        return FALSE;
    if (pOnDisk && !pOnDisk->isNull() && pOnDisk->size() == static_cast<qsizetype>(text.size())
        && std::equal(text.begin(), text.end(), pOnDisk->constData()))
        return TRUE;
    QSaveFile out(file);  // writes beside the target and renames over it on commit
    if (!out.open(QIODevice::WriteOnly))
        return FALSE;
    if (out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        out.cancelWriting();
        return FALSE;
    }
    return out.commit() ? TRUE : FALSE;
}

QByteArray Utf8(const QString& s) { return s.toUtf8(); }

const char* Find(const Ini& ini, const QString& section, const QString& key)
{
    return ini.GetValue(Utf8(section).constData(), Utf8(key).constData(), nullptr);
}

QString& ProfileName()
{
    static QString name;
    return name;
}

}  // namespace

int ParseLeadingInt(const char* text)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') {
        negative = (*p == '-');
        ++p;
    }
    long long value = 0;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        p += 2;
        for (;; ++p) {
            int d;
            if (*p >= '0' && *p <= '9') d = *p - '0';
            else if (*p >= 'a' && *p <= 'f') d = *p - 'a' + 10;
            else if (*p >= 'A' && *p <= 'F') d = *p - 'A' + 10;
            else break;
            value = (value * 16 + d) & 0xFFFFFFFFLL;
        }
    } else {
        for (; *p >= '0' && *p <= '9'; ++p)
            value = (value * 10 + (*p - '0')) & 0xFFFFFFFFLL;
    }
    // Negated as a 32-bit unsigned value: "-2147483648" is INT_MIN, not an overflow.
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

int GetPrivateProfileInt(const QString& section, const QString& key, int nDefault, const QString& file)
{
    Ini ini;
    if (!Load(ini, file))
        return nDefault;
    const char* v = Find(ini, section, key);
    return v ? ParseLeadingInt(v) : nDefault;
}

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& strDefault,
                                const QString& file)
{
    Ini ini;
    if (!Load(ini, file))
        return strDefault;
    const char* v = Find(ini, section, key);
    return v ? QString::fromUtf8(v) : strDefault;
}

BOOL HasPrivateProfileKey(const QString& section, const QString& key, const QString& file)
{
    Ini ini;
    if (!Load(ini, file))
        return FALSE;
    return Find(ini, section, key) ? TRUE : FALSE;
}

BOOL WritePrivateProfileString(const QString& section, const QString& key, const QString& value, const QString& file)
{
    Ini ini;
    QByteArray onDisk;
    Load(ini, file, &onDisk);
    if (ini.SetValue(Utf8(section).constData(), Utf8(key).constData(), Utf8(value).constData()) < 0)
        return FALSE;
    return Store(ini, file, &onDisk);
}

BOOL DeletePrivateProfileKey(const QString& section, const QString& key, const QString& file)
{
    Ini ini;
    QByteArray onDisk;
    if (!Load(ini, file, &onDisk))
        return TRUE;
    ini.Delete(Utf8(section).constData(), Utf8(key).constData(), true);
    return Store(ini, file, &onDisk);
}

BOOL DeletePrivateProfileSection(const QString& section, const QString& file)
{
    Ini ini;
    QByteArray onDisk;
    if (!Load(ini, file, &onDisk))
        return TRUE;
    ini.Delete(Utf8(section).constData(), nullptr);
    return Store(ini, file, &onDisk);
}

void SetProfileSource(const QString& file, const QString& source)
{
    SourceMap& map = Sources();
    std::lock_guard<std::mutex> guard(map.lock);
    if (source.isEmpty())
        map.sources.remove(file);
    else
        map.sources.insert(file, source);
}

void SetProfileName(const QString& file) { ProfileName() = file; }
QString GetProfileName() { return ProfileName(); }

int GetProfileInt(const QString& section, const QString& key, int nDefault)
{
    return GetPrivateProfileInt(section, key, nDefault, ProfileName());
}

QString GetProfileString(const QString& section, const QString& key, const QString& strDefault)
{
    return GetPrivateProfileString(section, key, strDefault, ProfileName());
}

BOOL WriteProfileInt(const QString& section, const QString& key, int value)
{
    return WritePrivateProfileString(section, key, QString::number(value), ProfileName());
}

BOOL WriteProfileString(const QString& section, const QString& key, const QString& value)
{
    return WritePrivateProfileString(section, key, value, ProfileName());
}

}  // namespace HProfile
