// The password prompt: the typed text comes back as typed, within the limit, and only
// from a run that ended with OK.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "HFormTestSupport.h"
#include "HPasswordInputDialog.h"

namespace {

// The "user" types into the prompt's field once it is up.
int RunWith(HPasswordInputDialog& dlg, const std::function<void(QLineEdit*)>& user)
{
    return RunModal(dlg, [&] { user(dlg.GetEdit()); });
}

}  // namespace

TEST(HPasswordInputDialog, ReturnsTheTypedTextUnchangedWithinTheLimit)
{
    struct Case {
        int nLimit;
        const char* pszTyped;
        const char* pszResult;
    };
    const Case aCases[] = {
        {6, "ab1234567", "ab1234"},
        {0, " Mixed Case 123 ", " Mixed Case 123 "},
        {6, "", ""},
    };
    for (const Case& c : aCases) {
        HPasswordInputDialog dlg;
        dlg.SetMaxLength(c.nLimit);
        const int nResult = RunWith(dlg, [&](QLineEdit* pEdit) {
            QTest::keyClicks(pEdit, QString::fromLatin1(c.pszTyped));
            QTest::keyClick(pEdit, Qt::Key_Return);  // Enter confirms this small prompt
        });
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(dlg.GetText().toStdString(), c.pszResult);
        EXPECT_EQ(dlg.GetEdit()->echoMode(), QLineEdit::Password);
    }
}

TEST(HPasswordInputDialog, EachRunStartsEmptyAndCancelKeepsTheEarlierText)
{
    HPasswordInputDialog dlg;
    dlg.SetMaxLength(6);
    dlg.SetMaxLength(0);  // keeps 6
    ASSERT_EQ(RunWith(dlg, [](QLineEdit* pEdit) {
                  QTest::keyClicks(pEdit, "SECRET99");
                  QTest::keyClick(pEdit, Qt::Key_Return);
              }),
              IDOK);
    EXPECT_EQ(dlg.GetText(), QStringLiteral("SECRET"));

    QString strSeen = "x";
    EXPECT_EQ(RunWith(dlg, [&](QLineEdit* pEdit) {
                  strSeen = pEdit->text();
                  QTest::keyClicks(pEdit, "OTHER");
                  QTest::keyClick(pEdit, Qt::Key_Escape);
              }),
              IDCANCEL);
    EXPECT_EQ(strSeen, QString());
    EXPECT_EQ(dlg.GetText(), QStringLiteral("SECRET"));
}
