// A stored byte that an option control cannot show: the 2-tone decode and encode options and
// the two 5-tone common pages show their fallback entry (or the nearest value of an edit's
// range) and OK stores what they show; the combos that are never shown store the byte back as
// it was. Every case runs its sheet twice, on the image as it is and with the byte changed, and
// OK must store the same image but for that byte.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <functional>

#include "../common/HCommonDialogTestKit.h"
#include "H2ToneFrameSteps.h"
#include "H2ToneSheets.h"
#include "H5ToneCommonSheet.h"
#include "HFormTestSupport.h"

namespace {

using HCommonTestKit::Differences;
using HCommonTestKit::GlobalsScope;
using HCommonTestKit::Image;
using HCommonTestKit::MakeImage;
using HCommonTestKit::SetBits;
using C1 = H5ToneCommon1Page;
using C2 = H5ToneCommon2Page;
using DO = H2ToneDecOptPage;
using EO = H2ToneEncOptPage;

constexpr int kAusCb = 10;

enum Sheet { TWO_TONE_DECODE, TWO_TONE_ENCODE, FIVE_TONE_COMMON };

// An LCD radio on firmware that knows every 5-tone option, with the system's defaults.
Image Radio(Sheet sheet, int nRegion)
{
    Image im = MakeImage(120, nRegion);
    SetBits(im, 34, 3, 1, 1);
    if (sheet == FIVE_TONE_COMMON) {
        C1(im.data()).WriteDefaultData();
        C2(im.data()).WriteDefaultData();
    } else {
        Write2ToneDefaults(im.data());
    }
    return im;
}

// Opens both pages, reads the text of control nId, and presses OK.
template <class TSheet>
QString RunToOk(TSheet& sheet, int nId)
{
    QString strShown;
    RunModal(sheet.Sheet(), [&] {
        sheet.Sheet().template findChild<QTabWidget*>()->setCurrentIndex(1);
        strShown = sheet.First().GetControl(nId) ? sheet.First().GetControlText(nId) : sheet.Second().GetControlText(nId);
        sheet.Sheet().GetOkButton()->click();
    });
    return strShown;
}

QString RunSheet(Sheet sheet, Image& im, int nId)
{
    switch (sheet) {
    case TWO_TONE_DECODE: {
        H2ToneDecodeSheet s(im.data());
        return RunToOk(s, nId);
    }
    case TWO_TONE_ENCODE: {
        H2ToneEncodeSheet s(im.data());
        return RunToOk(s, nId);
    }
    case FIVE_TONE_COMMON: {
        H5ToneCommonSheet s(im.data());
        return RunToOk(s, nId);
    }
    }
    return QString();
}

}  // namespace

TEST(HSignallingOptionRanges, OkStoresWhatTheControlShows)
{
    struct Case {
        const char* name;
        Sheet sheet;
        int nRegion;
        int nId;          // the control that shows the byte
        int nByte;
        int nLoaded;      // the byte in the image
        const char* shown;
        int nStored;      // the byte after OK
    };
    const Case aCases[] = {
        {"2-tone CALL BEEP Level 8", TWO_TONE_DECODE, 0, DO::IDC_COMBO_FIRST + 3, 7322, 8, "8", 8},
        {"2-tone CALL BEEP Level 9", TWO_TONE_DECODE, 0, DO::IDC_COMBO_FIRST + 3, 7322, 9, "0", 0},
        {"2-tone CALL BEEP Level 254", TWO_TONE_DECODE, 0, DO::IDC_COMBO_FIRST + 3, 7322, 254, "0", 0},
        {"2-tone CALL BEEP Level Not Used", TWO_TONE_DECODE, 0, DO::IDC_COMBO_FIRST + 3, 7322, 255, "Not Used", 255},
        {"2-tone Auto Reset Time 0", TWO_TONE_DECODE, 0, DO::IDC_RESET_TIME, 7315, 0, "0.5sec", 1},
        {"2-tone Call 1 of entry 32", TWO_TONE_ENCODE, 0, EO::IDC_COMBO_FIRST + 0, 7302, 31, "ENC No.32", 31},
        {"2-tone Call 1 of 32", TWO_TONE_ENCODE, 0, EO::IDC_COMBO_FIRST + 0, 7302, 32, "ENC No.1", 0},
        {"2-tone Call 5 of 255", TWO_TONE_ENCODE, 0, EO::IDC_COMBO_FIRST + 4, 7306, 255, "ENC No.1", 0},
        {"2-tone Call 2 of entry 30, AUS CB", TWO_TONE_ENCODE, kAusCb, EO::IDC_COMBO_FIRST + 1, 7303, 29, "ENC No.30", 29},
        {"2-tone Call 2 of entry 31, AUS CB", TWO_TONE_ENCODE, kAusCb, EO::IDC_COMBO_FIRST + 1, 7303, 30, "ENC No.1", 0},
        {"2-tone 1st Tone Period 0", TWO_TONE_ENCODE, 0, EO::IDC_EDIT_FIRST + 0, 7309, 0, "0.05sec", 1},
        {"2-tone Lead Out Delay 0", TWO_TONE_ENCODE, 0, EO::IDC_EDIT_FIRST + 4, 7313, 0, "10msec", 1},
        {"5-tone Call 1 of entry 32", FIVE_TONE_COMMON, 0, C1::IDC_COMBO_FIRST + 3, 7302, 31, "ENC No.32", 31},
        {"5-tone Call 1 of 32", FIVE_TONE_COMMON, 0, C1::IDC_COMBO_FIRST + 3, 7302, 32, "ENC No.1", 0},
        {"5-tone Call EMG of 200", FIVE_TONE_COMMON, 0, C1::IDC_COMBO_FIRST + 8, 7307, 200, "ENC No.1", 0},
        {"5-tone Call 3 of entry 30, AUS CB", FIVE_TONE_COMMON, kAusCb, C1::IDC_COMBO_FIRST + 5, 7304, 29, "ENC No.30", 29},
        {"5-tone Call 3 of entry 31, AUS CB", FIVE_TONE_COMMON, kAusCb, C1::IDC_COMBO_FIRST + 5, 7304, 30, "ENC No.1", 0},
        {"5-tone hidden Call 4 of 40", FIVE_TONE_COMMON, 0, C1::IDC_COMBO_FIRST + 6, 7305, 40, "ENC No.1", 40},
        {"5-tone hidden Call 5 of 255", FIVE_TONE_COMMON, 0, C1::IDC_COMBO_FIRST + 7, 7306, 255, "ENC No.1", 255},
        {"5-tone Min Decode Digit 8", FIVE_TONE_COMMON, 0, C2::IDC_COMBO_FIRST + 7, 7320, 7, "8  ", 7},
        {"5-tone Min Decode Digit 9", FIVE_TONE_COMMON, 0, C2::IDC_COMBO_FIRST + 7, 7320, 8, "1  ", 0},
        {"5-tone Min Decode Digit 256", FIVE_TONE_COMMON, 0, C2::IDC_COMBO_FIRST + 7, 7320, 255, "1  ", 0},
        {"5-tone CALL BEEP Level 9", FIVE_TONE_COMMON, 0, C2::IDC_COMBO_FIRST + 5, 7322, 9, "0", 0},
        {"5-tone CALL BEEP Level 254", FIVE_TONE_COMMON, 0, C2::IDC_COMBO_FIRST + 5, 7322, 254, "0", 0},
        {"5-tone CALL BEEP Level --", FIVE_TONE_COMMON, 0, C2::IDC_COMBO_FIRST + 5, 7322, 255, "--", 255},
        {"5-tone Extended 1st 251", FIVE_TONE_COMMON, 0, C2::IDC_EDIT_FIRST + 0, 7309, 251, "2500msec", 250},
        {"5-tone Ack Decode Time 16 sec", FIVE_TONE_COMMON, 0, C2::IDC_EDIT_FIRST + 7, 7318, 0xF0, "15sec", 0xE0},
        {"5-tone Auto TX Time 0", FIVE_TONE_COMMON, 0, C2::IDC_EDIT_FIRST + 8, 7319, 0, "1sec", 1},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        g_nFirmwareType = c.nRegion;
        Image plain = Radio(c.sheet, c.nRegion);
        Image loaded = plain;
        loaded[static_cast<std::size_t>(c.nByte)] = static_cast<BYTE>(c.nLoaded);
        RunSheet(c.sheet, plain, c.nId);
        EXPECT_EQ(RunSheet(c.sheet, loaded, c.nId), QString::fromLatin1(c.shown)) << c.name;
        Image want = plain;
        want[static_cast<std::size_t>(c.nByte)] = static_cast<BYTE>(c.nStored);
        EXPECT_EQ(Differences(loaded, want), "") << c.name;
    }
}
