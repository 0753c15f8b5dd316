#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "HNumericLocale.h"

namespace {

// Selects a locale with a decimal comma for the whole C library, as a desktop application
// does at start-up for a German user. When none is installed, one is built into a folder
// of the test's own; without the locale tools the test is skipped.
class CommaLocale {
public:
    CommaLocale() : m_strSaved(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"})
            if (Select(name))
                return;
        if (m_dir.isValid()
            && QProcess::execute("localedef", {"-i", "de_DE", "-f", "ISO-8859-1", m_dir.path() + "/de_DE.iso88591"}) == 0) {
            m_strOldLocPath = std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "";
            m_bLocPathSet = true;
            setenv("LOCPATH", m_dir.path().toLocal8Bit().constData(), 1);
            Select("de_DE.ISO-8859-1");
        }
    }
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, m_strSaved.c_str());
        if (m_bLocPathSet) {
            if (m_strOldLocPath.empty())
                unsetenv("LOCPATH");
            else
                setenv("LOCPATH", m_strOldLocPath.c_str(), 1);
        }
        HPlatform::KeepCNumericLocale();
    }
    bool Active() const { return m_bActive; }

private:
    bool Select(const char* name)
    {
        if (!std::setlocale(LC_ALL, name))
            return false;
        m_bActive = *std::localeconv()->decimal_point == ',';
        return m_bActive;
    }

    std::string m_strSaved;
    std::string m_strOldLocPath;
    bool m_bLocPathSet = false;
    bool m_bActive = false;
    QTemporaryDir m_dir;
};

std::string Printed(const char* format, double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

TEST(NumericLocaleTest, NumbersKeepTheirPointUnderACommaLocale)
{
    CommaLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    ASSERT_EQ(Printed("%.2f", 1.5), "1,50");  // the fault being guarded against
    const std::string ctype = std::setlocale(LC_CTYPE, nullptr);

    HPlatform::KeepCNumericLocale();

    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), ctype);  // the rest of the user's locale stays
    struct Case { const char* format; double value; const char* expected; };
    const Case cases[] = {{"%.2f", 1.5, "1.50"}, {"%3.1f", 12.5, "12.5"}, {"%g", 0.25, "0.25"}, {"%.4f", -146.0625, "-146.0625"}};
    for (const Case& c : cases)
        EXPECT_EQ(Printed(c.format, c.value), c.expected) << c.format;

    char* end = nullptr;
    EXPECT_DOUBLE_EQ(std::strtod("146.25", &end), 146.25);
    EXPECT_STREQ(end, "");
    EXPECT_DOUBLE_EQ(std::atof("0.5"), 0.5);
    double scanned = 0;
    EXPECT_EQ(std::sscanf("12.75", "%lf", &scanned), 1);
    EXPECT_DOUBLE_EQ(scanned, 12.75);
    EXPECT_DOUBLE_EQ(std::strtod("1,5", &end), 1.0);  // a comma is not a decimal point
    EXPECT_EQ(std::to_string(2.5), "2.500000");
}

}  // namespace
