// The signalling type: its record at bit 4 of byte 676, the dialog that chooses it (only
// that bit changes on OK, nothing on Cancel), the reader without a window and the report
// of a dialog never shown.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <array>
#include <cstdlib>

#include "HFormTestSupport.h"
#include "HDialogStatusBar.h"
#include "HItemCombo.h"
#include "HSignallingTypeData.h"
#include "HSignallingTypeDialog.h"

namespace {

using Image = std::array<BYTE, MEMORY_IMAGE_SIZE>;

constexpr int IDC_TYPE = HSignallingTypeDialog::IDC_SIGNALLING_TYPE;
constexpr std::size_t kTypeByte = 676;

// The filler makes neighbouring bytes differ (byte 0 is 5, byte 1 is 34, byte 9 is 266 - 256 =
// 10), so a write to a wrong place shows up when a whole image is compared afterwards.
Image MakeImage(BYTE nTypeByte)
{
    Image im;
    for (std::size_t i = 0; i < im.size(); ++i)
        im[i] = static_cast<BYTE>(i * 29 + 5);
    im[kTypeByte] = nTypeByte;
    return im;
}

// nId has to name a push button: the cast gives null for another kind of control, and the result
// is used without a check.
void Click(HSignallingTypeDialog& dlg, int nId) { qobject_cast<QPushButton*>(dlg.GetControl(nId))->click(); }

}  // namespace

TEST(HSignallingTypeData, OneBitOfByte676)
{
    HSignallingTypeData fresh;
    EXPECT_EQ(fresh.GetData(0), 1);  // two-tone until loaded
    // Index 0 is the one item here; the indexes on both sides of it must answer -1 for data, and
    // index 1 null for its table and list.
    EXPECT_EQ(fresh.GetData(1), -1);
    EXPECT_EQ(fresh.GetData(-1), -1);
    ASSERT_NE(fresh.GetItemTable(0), nullptr);
    EXPECT_EQ(fresh.GetItemTable(1), nullptr);
    EXPECT_EQ(fresh.GetItemList(1), nullptr);

    struct Case {
        BYTE nByte;
        int nLoaded;
        int nSaved;
        BYTE nStored;
    };
    // The values come in pairs so that the neighbouring bits are seen both clear and set: 0xEF is
    // everything but bit 4, so it loads 0, and saving 1 must give 0xFF. In the last case 3 is
    // binary 11; if its second bit spilled over, the byte would become 0x30 instead of 0x10.
    const Case aCases[] = {
        {0x00, 0, 1, 0x10}, {0x10, 1, 0, 0x00}, {0xEF, 0, 1, 0xFF},
        {0xFF, 1, 0, 0xEF}, {0xEF, 0, 0, 0xEF}, {0x10, 1, 3, 0x10},  // only the low bit of a value fits
    };
    for (const Case& c : aCases) {
        Image image = MakeImage(c.nByte);
        Image want = image;
        want[kTypeByte] = c.nStored;
        HSignallingTypeData data;
        data.Load(image.data());
        EXPECT_EQ(data.GetData(0), c.nLoaded) << int(c.nByte);
        data.SetData(0, c.nSaved);
        // An index outside the table must not fall back on item 0, or the type set just before
        // would be cleared.
        data.SetData(5, 0);  // ignored
        data.Save(image.data());
        EXPECT_TRUE(image == want) << int(c.nByte) << " " << c.nSaved;
    }
}

TEST(HSignallingTypeDialog, OkStoresOnlyTheTypeBitAndCancelNothing)
{
    struct Case {
        BYTE nByte;
        int nKeys;      // Down (+1) or Up (-1) presses in the combo
        bool bOk;
        const char* pszShown;
        BYTE nStored;
        int nResultType;  // GetSignallingType after the run
    };
    // Down moves from 5-TONE (0) to 2-TONE (1) and Up moves back. The cancelled run expects -1
    // from GetSignallingType, so a caller can tell it from both real types.
    const Case aCases[] = {
        {0xEF, 1, true, "5-TONE", 0xFF, 1},   // 5-tone -> 2-tone
        {0xFF, -1, true, "2-TONE", 0xEF, 0},  // 2-tone -> 5-tone
        {0x10, 0, true, "2-TONE", 0x10, 1},   // the same type is stored again
        {0x00, 0, true, "5-TONE", 0x00, 0},
        {0xEF, 1, false, "5-TONE", 0xEF, -1}, // another type chosen, then Cancel
    };
    for (const Case& c : aCases) {
        Image image = MakeImage(c.nByte);
        Image want = image;
        want[kTypeByte] = c.nStored;
        HSignallingTypeDialog dlg(image.data());
        QString strShown;
        // RunModal queues this function before it enters the modal loop, so it runs inside the
        // loop. It has to end with a click on OK or Cancel, because that is what closes the dialog
        // and lets RunModal return.
        const int nResult = RunModal(dlg, [&] {
            // Read before the keys are sent, since they change the shown text; this checks what
            // was loaded from the image.
            strShown = dlg.GetControlText(IDC_TYPE);
            QWidget* pCombo = dlg.GetControl(IDC_TYPE);
            for (int i = 0; i < std::abs(c.nKeys); ++i)
                QTest::keyClick(pCombo, c.nKeys > 0 ? Qt::Key_Down : Qt::Key_Up);
            Click(dlg, c.bOk ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(nResult, c.bOk ? IDOK : IDCANCEL) << int(c.nByte);
        EXPECT_EQ(strShown.toStdString(), c.pszShown) << int(c.nByte);
        EXPECT_TRUE(image == want) << int(c.nByte) << " stored " << int(image[kTypeByte]);
        EXPECT_EQ(dlg.GetSignallingType(), c.nResultType) << int(c.nByte);
    }
}

TEST(HSignallingTypeDialog, ReadsTheStoredTypeWithoutAWindow)
{
    // 0x00 and 0xEF must both read 0, and 0x10 and 0xFF both 1, which shows that the other seven
    // bits have no say in the result.
    for (const BYTE nByte : {BYTE(0x00), BYTE(0x10), BYTE(0xEF), BYTE(0xFF)}) {
        Image image = MakeImage(nByte);
        const Image before = image;
        HSignallingTypeDialog dlg(image.data());
        EXPECT_EQ(dlg.LoadSignallingType(), (nByte & 0x10) ? 1 : 0) << int(nByte);
        EXPECT_FALSE(dlg.IsCreated());
        EXPECT_TRUE(image == before);
    }
}

TEST(HSignallingTypeDialog, ReportAndPromptOfAHiddenDialog)
{
    for (const BYTE nByte : {BYTE(0xEF), BYTE(0x10)}) {
        Image image = MakeImage(nByte);
        const Image before = image;
        {
            // The inner block destroys the dialog before the image is compared, so a write made
            // while it closes would be caught as well.
            HSignallingTypeDialog dlg(image.data());
            dlg.Create();
            ASSERT_FALSE(dlg.isVisible());
            const QString strValue = (nByte & 0x10) ? "2-TONE" : "5-TONE";
            EXPECT_EQ(dlg.GetReportLabelCombo(0), "Signalling");
            EXPECT_EQ(dlg.GetReportValueCombo(0), strValue);
            // The six characters of the value and the 14 blanks after it make a column of 20.
            EXPECT_EQ(dlg.GetReportLineCombo(0), "     Signalling             :" + strValue + QString(14, ' '));
            EXPECT_EQ(dlg.windowTitle(), "Signalling Type");

            // A hidden dialog gets no focus from the window system, so the event is sent by hand.
            // It is delivered before the call returns, and the prompt can be checked at once.
            SendFocusIn(dlg.GetControl(IDC_TYPE));
            EXPECT_EQ(dlg.GetStatusBar()->GetPromptText(), "Select Signalling Type(5-Tone/2-Tone)");
            EXPECT_EQ(dlg.GetStatusBar()->GetKeyText(), "<SELECT>");
        }
        EXPECT_TRUE(image == before) << int(nByte);
    }
}
