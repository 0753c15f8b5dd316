// The Password sheet on an image: the power-on page (enable bit, keys, the keys offered without
// the keypad microphone) and the programming page (default password, the warning, the clone
// switched off when the protection is newly enabled, entries taken only when complete), what
// OK and Cancel write, and the reports, which never show a key or the password.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <functional>
#include <string>

#include "HCommonDialogTestKit.h"
#include "HCommonSheets.h"
#include "HFormTestSupport.h"
#include "HDialogStatusBar.h"
#include "HFormatEdit.h"
#include "HItemCombo.h"
#include "HPassPowerOnPage.h"
#include "HPassProgrammingPage.h"
#include "HStringTable.h"
#include "HTestMessages.h"

namespace {

using namespace HCommonTestKit;

// IDC_KEY1 is the first of six consecutive key combos, so the tests address the others as IDC_KEY1
// + 1 to + 5.
enum {
    IDC_ENABLE = 5701,
    IDC_KEY1 = 5702,
    IDC_PROG_ENABLE = 5721,
    IDC_PROG_PASSWORD = 7733,
    IDC_PROG_PASSWORD_LABEL = 5718,
};

// This byte carries both enable flags with opposite sense: bit 0 is 0 when the power-on password
// is enabled, bit 2 is 1 when the programming password is.
constexpr int kByte708 = 708;
// First of six bytes, one key code for each character.
constexpr int kPassword = 715;
constexpr int kCloneByte = 670;   // bit 0: radio-to-radio clone
constexpr int kKeypadMicByte = 35;  // bit 0: 1 = keypad microphone disabled

// Gives the stored code of a password character: digits 0-9, A-D as 10-13, "*" as 14. Whatever is
// left becomes 15, which is right for "#" but would also swallow lower case, so expected passwords
// must be written in capitals.
int CodeOf(QChar ch)
{
    const ushort u = ch.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'D')
        return 10 + u - 'A';
    return u == '*' ? 14 : 15;
}

// Writes exactly six codes: "12AB*#" becomes 1, 2, 10, 11, 14, 15. A shorter text is filled up
// with 0, which is the code of the digit "0" and not an empty place, and characters after the
// sixth are ignored.
void PutPassword(Image& im, const QString& strText)
{
    for (int i = 0; i < 6; ++i)
        im[static_cast<std::size_t>(kPassword + i)] = static_cast<BYTE>(i < strText.size() ? CodeOf(strText[i]) : 0);
}

// A busy image: every byte differs from its neighbours; the password bytes hold "12AB*#".
Image PasswordImage(bool bPowerOnEnabled, bool bProgEnabled, bool bMicDisabled = false)
{
    Image im = MakeImage(147);
    // Clears bits 0 and 2, then sets them from the two flags and keeps the other six bits.
    // Power-on enabled without programming leaves both at 0; the reverse sets both, 0x05.
    im[kByte708] = static_cast<BYTE>((im[kByte708] & ~0x05) | (bPowerOnEnabled ? 0 : 0x01) | (bProgEnabled ? 0x04 : 0));
    im[kKeypadMicByte] = static_cast<BYTE>((im[kKeypadMicByte] & ~0x01) | (bMicDisabled ? 1 : 0));
    PutPassword(im, QStringLiteral("12AB*#"));
    // The power-on keys use their own codes, where 10-15 are the panel keys and not A-D, "*" and
    // "#". Panel keys are offered with and without the keypad microphone, so they survive OK in
    // either case.
    for (int k = 0; k < 6; ++k)
        im[static_cast<std::size_t>(709 + k)] = static_cast<BYTE>(10 + k);  // P1 P2 P3 P4 UP DOWN
    return im;
}

// A failed assertion leaves only this function; the calling step is reported as failed but
// continues. The wrapper returns void because ASSERT_TRUE requires it.
void Pick(HControlHost& host, int nId, int nValue) { ASSERT_TRUE(UserPicks(host, nId, nValue)) << nId << " " << nValue; }

// Returns the entries in list order, or an empty list if the host has no combo with that id.
QStringList ListTexts(HControlHost& host, int nId)
{
    QStringList list;
    HItemCombo* p = host.GetCombo(nId);
    for (int i = 0; p && i < p->count(); ++i)
        list << p->itemText(i);
    return list;
}

// The sheet as the user runs it: acts, then OK or Cancel.
struct PasswordSheet {
    explicit PasswordSheet(Image& im) : sheet(im.data()), powerOn(sheet.First()), programming(sheet.Second()) {}
    // Must be declared before the two references: members are initialised in declaration order,
    // and both references are taken from the sheet.
    HPasswordSheet sheet;
    HPassPowerOnPage& powerOn;
    HPassProgrammingPage& programming;

    // Selects the second tab. The programming page is created by this visit, so call it before
    // using the page's controls.
    void OpenProgramming() { sheet.Sheet().findChild<QTabWidget*>()->setCurrentIndex(1); }
    // Performs the user's steps while the sheet is open, then clicks OK or Cancel, and returns the
    // sheet's result. State to be checked must be captured inside the steps, before the click.
    int Run(const std::function<void()>& user, bool bOk = true)
    {
        return RunModal(sheet.Sheet(), [&, bOk] {
            user();
            if (bOk)
                sheet.Sheet().GetOkButton()->click();
            else
                sheet.Sheet().GetCancelButton()->click();
        });
    }
};

}  // namespace

TEST(HPassPowerOnPage, OkStoresOnlyTheEnableBitAndKeysAndKeepsTheOtherBitsOf708)
{
    struct Case {
        const char* pszName;
        bool bEnabled;
        const char* pszShown;
        // One function acts on the page, the other makes the matching change on the expected
        // image. A row that expects no write passes an empty second function.
        std::function<void(HPassPowerOnPage&)> user;
        std::function<void(Image&)> change;
    };
    const Case aCases[] = {
        {"nothing changed", true, "Enable ", [](HPassPowerOnPage&) {}, [](Image&) {}},
        {"disabled shown", false, "Disable", [](HPassPowerOnPage&) {}, [](Image&) {}},
        {"switched on", false, "Disable", [](HPassPowerOnPage& p) { Pick(p, IDC_ENABLE, 1); },
         [](Image& im) { im[kByte708] &= static_cast<BYTE>(~0x01); }},
        {"switched off keeps the keys", true, "Enable ",
         [](HPassPowerOnPage& p) {
             // The key is picked before the password is switched off, because the key combos are
             // disabled after that. Key index 2 is byte 709 + 2 = 711, and the new key is stored
             // although the password ends up disabled.
             Pick(p, IDC_KEY1 + 2, 3);
             Pick(p, IDC_ENABLE, 0);
         },
         [](Image& im) {
             im[kByte708] |= 0x01;
             im[711] = 3;
         }},
    };
    for (const Case& c : aCases) {
        Image image = PasswordImage(c.bEnabled, false);
        Image want = image;
        c.change(want);
        PasswordSheet s(image);
        QString strShown;
        bool bKeysEnabled = false;
        const int nResult = s.Run([&] {
            strShown = s.powerOn.GetControlText(IDC_ENABLE);
            // Read before the user's steps, so it shows the state the page opens with.
            bKeysEnabled = s.powerOn.IsControlEnabled(IDC_KEY1) != FALSE;
            c.user(s.powerOn);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        EXPECT_EQ(strShown.toStdString(), c.pszShown) << c.pszName;
        EXPECT_EQ(bKeysEnabled, c.bEnabled) << c.pszName;
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
    }
}

TEST(HPassPowerOnPage, KeysFollowTheEnableStateAndTheKeypadMicrophone)
{
    // Without the keypad microphone only the panel keys are offered; a digit key stored in the
    // image shows nothing and is written back as it was. With it, a key code outside the list
    // shows "0" and is stored as 0.
    for (const bool bMicDisabled : {false, true}) {
        Image image = PasswordImage(true, false, bMicDisabled);
        // One digit key and one value that is no key code, to separate a key that is merely not
        // offered from one that is invalid.
        image[709] = 4;    // "4"
        image[710] = 255;  // no key code at all
        Image want = image;
        PasswordSheet s(image);
        QStringList list;
        QString strKey1, strKey2;
        std::array<bool, 2> abEnabled{};
        s.Run([&] {
            list = ListTexts(s.powerOn, IDC_KEY1 + 5);
            strKey1 = s.powerOn.GetControlText(IDC_KEY1);
            strKey2 = s.powerOn.GetControlText(IDC_KEY1 + 1);
            // Switches the password off and on again. Ending on "Enable" leaves the flag as
            // loaded, so the final comparison still concerns only the keys.
            Pick(s.powerOn, IDC_ENABLE, 0);
            abEnabled[0] = s.powerOn.IsControlEnabled(IDC_KEY1 + 5) != FALSE;
            Pick(s.powerOn, IDC_ENABLE, 1);
            abEnabled[1] = s.powerOn.IsControlEnabled(IDC_KEY1 + 5) != FALSE;
        });
        const QStringList panel = {"P1", "P2", "P3", "P4", "UP", "DOWN"};
        if (bMicDisabled) {
            EXPECT_EQ(list, panel);
            EXPECT_EQ(strKey1, "");
            EXPECT_EQ(strKey2, "");
        } else {
            QStringList all = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
            EXPECT_EQ(list, all + panel);  // never "P" or "PTT"
            EXPECT_EQ(strKey1, "4");
            EXPECT_EQ(strKey2, "0");
            // With the microphone present the 255 has been replaced by the "0" shown. Without it,
            // want stays equal to the loaded image, so both the 4 and the 255 must come back.
            want[710] = 0;
        }
        EXPECT_FALSE(abEnabled[0]);
        EXPECT_TRUE(abEnabled[1]);
        EXPECT_EQ(Differences(image, want), "") << bMicDisabled;
    }
}

TEST(HPasswordSheet, ReportsShowTheEnableStatesButNeverTheKeysOrThePassword)
{
    for (const bool bEnabled : {false, true}) {
        Image image = PasswordImage(bEnabled, bEnabled);
        const Image before = image;
        // The pages are created on their own, without the sheet, as a report needs only their
        // values.
        HPassPowerOnPage powerOn(image.data());
        HPassProgrammingPage programming(image.data());
        ASSERT_TRUE(powerOn.Create());
        ASSERT_TRUE(programming.Create());
        const char* pszState = bEnabled ? "Enable " : "Disable";
        EXPECT_EQ(powerOn.GetReportLabel(0).toStdString(), "Power ON Password");
        EXPECT_EQ(powerOn.GetReportValue(0).toStdString(), pszState);
        // Row 0 is the enable state and rows 1 to 6 are the keys, whose values are masked whether
        // or not the password is enabled. Row 7 is past the end and must be empty.
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(powerOn.GetReportLabel(i).toStdString(), "Password " + std::to_string(i));
            EXPECT_EQ(powerOn.GetReportValue(i).toStdString(), "----------");
        }
        EXPECT_EQ(powerOn.GetReportLine(3).toStdString(), "     Password 3             :----------          ");
        EXPECT_EQ(powerOn.GetReportValue(7).toStdString(), "");
        EXPECT_EQ(programming.GetReportLabelCombo(0).toStdString(), "Programming");
        EXPECT_EQ(programming.GetReportValueCombo(0).toStdString(), pszState);
        EXPECT_EQ(programming.GetReportLabelEdit(0).toStdString(), "Programming Password");
        EXPECT_EQ(programming.GetReportValueEdit(0).toStdString(), "----------");
        EXPECT_EQ(programming.GetReportLineEdit(0).toStdString(), "     Programming Password   :----------          ");
        EXPECT_TRUE(image == before);
    }
}

TEST(HPassProgrammingPage, EnablingPutsInTheDefaultPasswordAndSwitchesTheCloneOff)
{
    const QString strDefault = HProgPasswordData::GetDefaultPassword();
    // Checked first because PutPassword would fill up a shorter default with zeros and so build a
    // wrong expectation.
    ASSERT_EQ(strDefault.size(), 6);
    struct Case {
        const char* pszName;
        bool bEnabled;      // in the image
        bool bErased;       // password bytes 0xFF
        std::function<void(PasswordSheet&)> user;
        int nBoxes;         // warnings seen
        bool bWantEnabled;
        const char* pszWantPassword;  // null: the default
        bool bCloneOff;
        const char* pszShown;  // the edit once the page is open; null: the default
    };
    // The warning and the clone switch-off belong to the step from disabled to enabled, so "on,
    // off, on" warns twice and an already enabled image not at all. The default is used only when
    // no password is stored; otherwise "12AB*#" stays. The typed "9876c*" has no Enter, is taken
    // by OK and is stored with a capital C.
    const Case aCases[] = {
        {"enabled, erased password", true, true, [](PasswordSheet&) {}, 0, true, nullptr, false, nullptr},
        {"enabled by the user, no password", false, true,
         [](PasswordSheet& s) { Pick(s.programming, IDC_PROG_ENABLE, 1); }, 1, true, nullptr, true, ""},
        {"on, off, on", false, false,
         [](PasswordSheet& s) {
             Pick(s.programming, IDC_PROG_ENABLE, 1);
             Pick(s.programming, IDC_PROG_ENABLE, 0);
             Pick(s.programming, IDC_PROG_ENABLE, 1);
         },
         2, true, "12AB*#", true, "12AB*#"},
        {"already enabled, password changed", true, false,
         [](PasswordSheet& s) {
             auto* p = s.programming.GetEdit(IDC_PROG_PASSWORD);
             p->selectAll();
             QTest::keyClicks(p, "9876c*");  // no Enter
         },
         0, true, "9876C*", false, "12AB*#"},
        {"disabled keeps the password", true, false,
         [](PasswordSheet& s) { Pick(s.programming, IDC_PROG_ENABLE, 0); }, 0, false, "12AB*#", false, "12AB*#"},
    };
    for (const Case& c : aCases) {
        Image image = PasswordImage(false, c.bEnabled);
        // The clone bit starts at 1 so that switching it off can be seen.
        image[kCloneByte] |= 0x01;
        // 0xFF lies outside the codes 0-15, so the page treats the password as absent. This
        // happens before want is copied, so both images start out erased.
        if (c.bErased)
            std::fill(image.begin() + kPassword, image.begin() + kPassword + 6, BYTE{0xFF});
        Image want = image;
        PasswordSheet s(image);
        // Created anew for each row and before the sheet runs, so the count covers the boxes of
        // this row alone.
        HTestMessages messages;
        QString strShown;
        const int nResult = s.Run([&] {
            s.OpenProgramming();
            // Taken right after the page opens. An enabled but erased password already shows the
            // default here, while a disabled one shows an empty field until the user enables it.
            strShown = s.programming.GetEdit(IDC_PROG_PASSWORD)->text();
            c.user(s);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        ASSERT_EQ(messages.Count(), c.nBoxes) << c.pszName;
        for (const HTestMessages::Box& box : messages.Boxes()) {
            EXPECT_EQ(box.text, LoadStringById(9000)) << c.pszName;
            // The mask keeps only the icon part of the style, so the buttons of the box do not
            // matter.
            EXPECT_EQ(box.style & MB_ICONMASK, MB_ICONEXCLAMATION) << c.pszName;
        }
        EXPECT_EQ(strShown, c.pszShown ? QString::fromLatin1(c.pszShown) : strDefault) << c.pszName;
        want[kByte708] = static_cast<BYTE>((want[kByte708] & ~0x04) | (c.bWantEnabled ? 0x04 : 0));
        PutPassword(want, c.pszWantPassword ? QString::fromLatin1(c.pszWantPassword) : strDefault);
        if (c.bCloneOff)
            want[kCloneByte] &= static_cast<BYTE>(~0x01);
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
    }
}

TEST(HPassProgrammingPage, OnlyACompleteEntryBecomesThePassword)
{
    struct Case {
        const char* pszTyped;
        bool bPaste;            // put in as pasted text, which the edit does not filter
        const char* pszShownAfter;
        const char* pszStored;
    };
    // An entry needs six valid characters. "9999" is too short and "12X456" contains an X, so
    // Enter brings the old password back in both cases. Lower case is turned into capitals, and
    // seven pasted characters are cut to "123456" and accepted.
    const Case aCases[] = {
        {"9999", false, "12AB*#", "12AB*#"},
        {"ab12#*", false, "AB12#*", "AB12#*"},
        {"12X456", true, "12AB*#", "12AB*#"},
        {"1234567", true, "123456", "123456"},  // the edit keeps six
    };
    for (const Case& c : aCases) {
        Image image = PasswordImage(false, true);
        Image want = image;
        PasswordSheet s(image);
        QString strShown;
        s.Run([&] {
            s.OpenProgramming();
            auto* p = s.programming.GetEdit(IDC_PROG_PASSWORD);
            p->setFocus();
            if (c.bPaste) {
                p->setText(QString::fromLatin1(c.pszTyped));
                // setText clears the modified flag of a line edit, so it is set by hand to make
                // the text count as a user's entry.
                p->setModified(true);
            } else {
                p->selectAll();
                QTest::keyClicks(p, c.pszTyped);
            }
            // Enter commits or rejects the entry; the text is read afterwards to see which of the
            // two happened.
            QTest::keyClick(p, Qt::Key_Return);
            strShown = p->text();
        });
        EXPECT_EQ(strShown.toStdString(), c.pszShownAfter) << c.pszTyped;
        PutPassword(want, QString::fromLatin1(c.pszStored));
        EXPECT_EQ(Differences(image, want), "") << c.pszTyped;
    }
}

TEST(HPasswordSheet, CancelWritesNothingAndAnUnvisitedProgrammingPageWritesNothing)
{
    {
        Image image = PasswordImage(true, false);
        const Image before = image;
        PasswordSheet s(image);
        UINT nFirstPrompt = 0;
        const int nResult = s.Run(
            [&] {
                // Lets pending events run first, so the prompt read next is the one for the
                // control that got the initial focus. It must be the enable combo, 5701.
                QCoreApplication::processEvents();
                nFirstPrompt = s.sheet.Sheet().GetStatusBar()->GetCurrentId();
                // Changes both pages, including a fresh enabling of the programming password,
                // which on OK would also affect the password and the clone bit. Cancel must drop
                // all of it.
                Pick(s.powerOn, IDC_ENABLE, 0);
                s.OpenProgramming();
                Pick(s.programming, IDC_PROG_ENABLE, 1);
            },
            false);
        EXPECT_EQ(nResult, IDCANCEL);
        EXPECT_EQ(nFirstPrompt, 5701u);
        EXPECT_TRUE(image == before);
    }
    {
        // A short password in the image stays short when the page is never opened.
        Image image = PasswordImage(true, true);
        // 0x30 is above the highest key code, 15, so the stored password breaks off after two
        // characters.
        image[kPassword + 2] = 0x30;
        const Image before = image;
        PasswordSheet s(image);
        EXPECT_EQ(s.Run([] {}), IDOK);
        // An unvisited page is not created even by OK, and so it has no fields to write back over
        // the stored bytes.
        EXPECT_FALSE(s.programming.IsCreated());
        EXPECT_EQ(Differences(image, before), "");
    }
}
