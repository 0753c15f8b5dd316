#pragma once
// Damaged settings files, made from a seed so that a failing case can be made again: the
// program's own sections and keys mixed with section lines that lost their ']', keys without
// '=', empty keys, out-of-range numbers, stray bytes, long lines and every kind of line end.
#include <QByteArray>
#include <QString>
#include <random>
#include <vector>

struct HIniName {
    const char* pszSection;
    const char* pszKey;
};

// The names the damaged files use, for the readers to look up.
inline const std::vector<HIniName>& DamagedIniNames()
{
    static const std::vector<HIniName> names = {
        {"Initialize", "COM_PORT"},   {"Initialize", "PORT_TYPE"},  {"Initialize", "BAUDRATE"},
        {"Initialize", "CX"},         {"Initialize", "CY"},         {"Initialize", "WINDOW_STATUS"},
        {"End Status", "ProductType"}, {"End Status", "Freq.Band"}, {"End Status", "LCDType"},
        {"ITEM", "ITEM0"},            {"ITEM", "ITEM5"},            {"Main Screen", "Grid_Width"},
        {"Recent File List", "File1"},
    };
    return names;
}

inline QByteArray DamagedIni(unsigned nSeed)
{
    std::mt19937 rng(nSeed);
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    static const char* const aValues[] = {
        "3", "0", "-1", "-16", "-225", "-239", "-240", "1", "9", "2147483647", "-2147483648",
        "-0x80000000", "0xFFFFFFFF", "4294967296", "99999999999999999999", "abc", "", " 12 ",
        "600,1200,0,845,", ",,,", "-5,x,", "/no/such/file.Q71",
    };
    const auto& names = DamagedIniNames();
    QByteArray text;
    const int nLines = 1 + pick(40);
    for (int i = 0; i < nLines; ++i) {
        const HIniName& name = names[static_cast<size_t>(pick(static_cast<int>(names.size())))];
        QByteArray line;
        switch (pick(14)) {
        case 0: line = QByteArray("[") + name.pszSection + "]"; break;
        case 1: line = QByteArray("[") + name.pszSection; break;              // no ']'
        case 2: line = QByteArray("  [ ") + name.pszSection + " "; break;     // no ']', blanks
        case 3: line = pick(2) ? "[" : "[]"; break;
        case 4: line = QByteArray("[") + name.pszSection + "]]x]"; break;
        case 5: line = name.pszKey; break;                                    // no '='
        case 6: line = QByteArray("=") + aValues[pick(std::size(aValues))]; break;
        case 7: line = pick(2) ? ";comment" : "# comment"; break;
        case 8: line = QByteArray(200 + pick(2000), 'x'); break;
        case 9:                                                                // stray bytes
            for (int n = pick(30); n > 0; --n)
                line += static_cast<char>(1 + pick(255));
            break;
        default:
            line = QByteArray(pick(3) == 0 ? "  " : "") + name.pszKey + (pick(3) == 0 ? " = " : "=")
                   + aValues[pick(std::size(aValues))];
            break;
        }
        static const char* const aEnds[] = {"\n", "\r\n", "\r", "\n\n"};
        text += line;
        if (i + 1 < nLines || pick(2))
            text += aEnds[pick(std::size(aEnds))];
    }
    return text;
}
