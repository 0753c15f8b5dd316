/*
 * Builds a complete default memory image from a recipe, in layers: a fill value, raw fields and
 * texts, then the settings that the data classes load from the image, change and save back. Later
 * layers overwrite earlier ones, so the order of the steps in Run matters, and the copies and
 * checksums come last because they depend on the finished bytes. The steps share one image buffer
 * and one error string. A step that can fail returns false, which ends the build and leaves the
 * image partly written.
 */
#include "HDefaultImageBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "HChannelGroupData.h"
#include "HChannels.h"
#include "HCommonFunc.h"
#include "HFccNarrowData.h"
#include "HFieldAccessor.h"
#include "HGlobalFunc.h"
#include "HHardwareData.h"
#include "HImageChecksum.h"
#include "HImageMap.h"
#include "HMarketingData.h"
#include "HMiscData.h"
#include "HOptionData.h"
#include "HTuningTable.h"

namespace {

using namespace HImageMap;

// printf of one optional number; the recipe's texts hold at most one.
QString FormatNumbered(const char* pszText, int nNumber)
{
    // A result longer than 63 characters is cut. The text serves as the format itself, so a text
    // without a placeholder comes out unchanged and the number is ignored.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pszText, nNumber);
    return QString::fromLatin1(buffer);
}

// Holds references to the caller's recipe, image and error text, so it must not outlive the call
// that made it.
class HBuild {
public:
    HBuild(const HImageRecipe& recipe, std::vector<BYTE>& image, QString& strError)
        : m_recipe(recipe), m_image(image), m_strError(strError)
    {
    }

    bool Run();

private:
    // Fetched anew for each use, because the assign in Run may move the buffer.
    BYTE* Image() { return m_image.data(); }
    // Returns false so that a step can report and leave in one statement; the recipe's name goes
    // in front of the reason.
    bool Fail(const QString& strWhy)
    {
        m_strError = QString::fromLatin1(m_recipe.pszName) + QStringLiteral(": ") + strWhy;
        return false;
    }

    void Fill(const HFillSetting& fill);
    void Raw(const HRawSetting& raw);
    bool Text(int nOffset, int nWidth, const QString& strText);
    bool Text(const HTextSetting& text);
    void Hardware();
    void Marketing();
    void Settings();
    void ToneTables();
    void ToneTable(int nTable, const HToneStandard& standard, bool bParams);
    bool EncodeEntries();
    void Alignment();
    bool Channels();
    bool Channel(HChannels& channels, int nChannel, const HChannelBody& body, const QString& strTag);
    void ReadOut();
    void CopiesAndSums();

    const HImageRecipe& m_recipe;
    std::vector<BYTE>& m_image;
    QString& m_strError;
};

void HBuild::Fill(const HFillSetting& fill)
{
    // nLast belongs to the range, hence the + 1: first 10 and last 12 write three bytes.
    std::fill(m_image.begin() + fill.nFirst, m_image.begin() + fill.nLast + 1, static_cast<BYTE>(fill.nValue));
}

void HBuild::Raw(const HRawSetting& raw)
{
    for (int i = 0; i < raw.nCount; ++i) {
        // A table of one row is made for each repetition, so single fields go through the same
        // accessor as described ones. The stride counts bytes: offset 100, count 3 and stride 4
        // write at 100, 104 and 108, at the same bit each time.
        const HFieldDesc row = {FIELD_BITS, raw.nOffset + i * raw.nStride, raw.nBit, raw.nWidth, 0, "", 0, 0, 1, 0,
                                FIELD_XFORM_NONE, 0};
        HFieldAccessor(&row, 1, Image()).SetValue(0, raw.nValue);
    }
}

bool HBuild::Text(int nOffset, int nWidth, const QString& strText)
{
    // Padding lengthens a short text but does not cut a long one, so the length is checked first.
    // After that exactly nWidth bytes are written, without a terminating zero, and nothing of an
    // earlier text is left in the field.
    if (strText.size() > nWidth)
        return Fail(QStringLiteral("text \"%1\" longer than %2").arg(strText).arg(nWidth));
    const QByteArray bytes = strText.toLatin1().leftJustified(nWidth, ' ');
    std::memcpy(Image() + nOffset, bytes.constData(), static_cast<std::size_t>(nWidth));
    return true;
}

bool HBuild::Text(const HTextSetting& text)
{
    // The number rises with the position: first number 1 and count 3 give the texts numbered 1, 2
    // and 3, one stride apart. Texts written before a failing one stay in the image.
    for (int i = 0; i < text.nCount; ++i) {
        if (!Text(text.nOffset + i * text.nStride, text.nWidth, FormatNumbered(text.pszText, text.nFirstNumber + i)))
            return false;
    }
    return true;
}

void HBuild::Hardware()
{
    const HBandRecipe& band = *m_recipe.pBand;
    HHardwareData hardware;
    // Loading first keeps the raw values of the fields not set below. The common settings come
    // first, then the band's, then the recipe's own, so the most specific value wins.
    hardware.Load(Image());
    for (const HFieldSetting& s : HDefaultRecipe::COMMON_HARDWARE)
        hardware.SetData(s.nField, s.nValue);
    hardware.SetData(HHardwareData::BAND, band.nBand);
    hardware.SetData(HHardwareData::FIRST_IF, band.nFirstIfHz);
    hardware.SetData(HHardwareData::DISPLAY_HANDHELD, band.nHandheldDisplay);
    for (const HFieldSetting& s : m_recipe.hardware)
        hardware.SetData(s.nField, s.nValue);
    // Called after the recipe's own fields, so that it works on the final hardware settings.
    hardware.SetBandLimits();
    hardware.Save(Image());
}

void HBuild::Marketing()
{
    HMarketingData marketing;
    marketing.Load(Image());
    for (const HFieldSetting& s : HDefaultRecipe::COMMON_MARKETING)
        marketing.SetData(s.nField, s.nValue);
    // Set after the common values, so a recipe can replace one of them.
    for (const HFieldSetting& s : m_recipe.marketing)
        marketing.SetData(s.nField, s.nValue);
    marketing.Save(Image());   // completes the serial number as the radio's own would read
}

void HBuild::Settings()
{
    HFccNarrowData fcc;
    fcc.SetData(0, HDefaultRecipe::FCC_WORD);
    fcc.Save(Image());

    HOptionData option;
    option.Load(Image());
    // The defaults replace what was loaded, and the common settings then replace single defaults;
    // swapping the two steps would lose the recipe's values. The miscellaneous data below follows
    // the same order.
    option.SetDefault();
    for (const HFieldSetting& s : HDefaultRecipe::COMMON_OPTION)
        option.SetData(s.nField, s.nValue);
    option.Save(Image());

    HMiscData misc;
    misc.Load(Image());
    misc.SetDefault();
    for (const HFieldSetting& s : HDefaultRecipe::COMMON_MISC)
        misc.SetData(s.nField, s.nValue);
    misc.Save(Image());
}

// Tone words in steps of the reference (0.0001 Hz) and the decoder's acceptance window of each
// tone in counts of the count unit, as the tone-table owners derive them before saving.
void HBuild::ToneTable(int nTable, const HToneStandard& standard, bool bParams)
{
    const int nRef = HDefaultRecipe::TONE_REFERENCE;
    const int nUnit = HDefaultRecipe::TONE_COUNT_UNIT;
    const int nTolerance = HDefaultRecipe::TONE_TOLERANCE;
    for (int t = 0; t < 16; ++t) {
        const int nHz = standard.aHz[static_cast<std::size_t>(t)];
        // A position without a tone (0 Hz or less) keeps 0xFFFF in its word and in both bounds,
        // and the divisions below are skipped for it.
        int nWord = 0xFFFF;
        int nLower = 0xFFFF;
        int nUpper = 0xFFFF;
        if (nHz > 0) {
            // For example, with a reference of 1000, a count unit of 10000 and a tolerance of 20,
            // a 1000 Hz tone gives the word 10000, e = 1000 and f = 1000 counts. The tolerance is
            // in thousandths, so h = 20 and the bounds are 980 and 1020. The window is centred on
            // the tone that the rounded word yields, in whole hertz, and not on nHz itself.
            nWord = static_cast<int>(RoundValue(nHz * 10000.0 / nRef, 0));
            const int e = nWord * nRef / 10000;
            const double f = (1.0 / e) * 1e6 / (nUnit / 1e4);
            const double h = nTolerance * f / 1000.0;
            nLower = static_cast<int>(RoundValue(f - h, 0));
            nUpper = static_cast<int>(RoundValue(f + h, 0));
        }
        // A word takes two bytes and a pair of bounds four, the lower one first: tone 3 has its
        // word at +6 and its bounds at +12 and +14.
        Raw({"tone word", ToneTableOffset(nTable) + 2 * t, 0, 16, nWord});
        Raw({"decode bound, lower", DecodeBoundsOffset(nTable) + 4 * t, 0, 16, nLower});
        Raw({"decode bound, upper", DecodeBoundsOffset(nTable) + 4 * t + 2, 0, 16, nUpper});
    }
    if (bParams) {
        Raw({"tone period, ms", TONE_TABLE_PARAM_1 + nTable, 0, 8, standard.nPeriodMs});
        // The gap is stored in units of 5 ms, so 20 ms becomes 4.
        Raw({"receive gap period, 5 ms", TONE_TABLE_PARAM_2 + nTable, 0, 8, standard.nGapMs / 5});
    }
}

void HBuild::ToneTables()
{
    // The index runs on from the five-tone standards into the 2-tone table, so the number of
    // standards in the recipe decides where the 2-tone tables land. Twelve of them, 0 to 11, put
    // it at 12.
    int nTable = 0;
    for (const HToneStandard& standard : HDefaultRecipe::FIVE_TONE_STANDARDS)
        ToneTable(nTable++, standard, true);
    // The 2-tone table: tone words with their bounds in table 12, the same tones in tenths of
    // hertz in table 13 (no bounds there; its period bytes belong to the 2-tone options).
    const HToneStandard& two = HDefaultRecipe::TWO_TONE_STANDARD;
    ToneTable(nTable, two, false);
    for (int t = 0; t < 16; ++t) {
        const int nHz = two.aHz[static_cast<std::size_t>(t)];
        Raw({"2-tone frequency, 0.1 Hz", ToneTableOffset(nTable + 1) + 2 * t, 0, 16, nHz > 0 ? nHz * 10 : 0xFFFF});
    }
    // These three must be the same constants the words and bounds above were worked out with, or
    // the stored tables would no longer agree with them.
    Raw({"tone reference, 0.0001 Hz", TONE_TABLE_COMMON, 0, 16, HDefaultRecipe::TONE_REFERENCE});
    Raw({"tone count unit", TONE_TABLE_COMMON + 2, 0, 16, HDefaultRecipe::TONE_COUNT_UNIT});
    Raw({"tone tolerance, 0.1 %", TONE_TABLE_COMMON + 4, 0, 8, HDefaultRecipe::TONE_TOLERANCE});
}

// Tone digits 0-9 and A-F, one nibble each, 15 for no digit.
int ToneDigit(QChar ch)
{
    // Lower case is accepted as well: 'b' gives 11, while a character outside the list, such as
    // '-', gives 15.
    const int n = QStringLiteral("0123456789ABCDEF").indexOf(ch.toUpper());
    return n < 0 ? 15 : n;
}

bool HBuild::EncodeEntries()
{
    // The AUS CB model keeps channel bytes where the last two entries' EEPROM copies would be.
    const bool bAusCb = Image()[REGION_CODE] == REGION_AUS_CB;
    const int nEntries = bAusCb ? ENCODE_ENTRY_COUNT - 2 : ENCODE_ENTRY_COUNT;
    constexpr int kDigits = 8;
    for (int n = 0; n < nEntries; ++n) {
        const int nMain = EncodeEntryOffset(n);
        const int nShort = ShortEncodeEntryOffset(n);
        if (!Text(nMain + 6, 8, FormatNumbered(HDefaultRecipe::ENCODE_TAG, n + 1)))
            return false;
        // Entries beyond the list of codes get an empty code: a digit count of 0 and 15 in all
        // eight digits.
        const QString strCode = n < static_cast<int>(HDefaultRecipe::ENCODE_CODES.size())
            ? QString::fromLatin1(HDefaultRecipe::ENCODE_CODES[static_cast<std::size_t>(n)])
            : QString();
        if (strCode.size() > kDigits)
            return Fail(QStringLiteral("encode code \"%1\" too long").arg(strCode));
        // Main area: digit d in nibble d from the high nibble of byte 2. Second area: the digit
        // count in the high nibble of byte 0, digit d in the nibble after it.
        Raw({"encode digit count", nShort, 4, 4, static_cast<int>(strCode.size())});
        // The code "123" gives the main bytes 0x12, 0x3F, 0xFF, 0xFF from byte 2 on. In the second
        // area byte 0 is 0x31 (count 3, first digit 1), byte 1 is 0x23 and bytes 2 and 3 are 0xFF;
        // the eighth digit fills the high nibble of byte 4, whose low nibble is left alone.
        for (int d = 0; d < kDigits; ++d) {
            const int nDigit = d < strCode.size() ? ToneDigit(strCode[d]) : 15;
            Raw({"encode digit", nMain + 2 + d / 2, d % 2 == 0 ? 4 : 0, 4, nDigit});
            Raw({"encode digit copy", nShort + (d + 1) / 2, d % 2 == 0 ? 0 : 4, 4, nDigit});
        }
    }
    return true;
}

void HBuild::Alignment()
{
    const HAlignmentRecipe& align = *m_recipe.pBand->pAlignment;
    // Each item carries values for several alignments side by side, and the band's column picks
    // the one to store.
    for (const HAdjustItem& item : HDefaultRecipe::ADJUST_ITEMS)
        Raw({item.pszWhat, item.nOffset, 0, item.nWidth, item.aValue[static_cast<std::size_t>(align.nColumn)]});
    for (int g = 0; g < ADJUST_GROUP_COUNT; ++g) {
        const HAdjustGroup& group = align.groups[static_cast<std::size_t>(g)];
        // The working block and the shipping block get the same group, five bytes each: two for
        // the frequency, then the value and the two slopes.
        for (int nBase : {AdjustGroupOffset(g), ShippingAdjustGroupOffset(g)}) {
            Raw({"adjustment group frequency", nBase, 0, 16, group.nFrequency});
            Raw({"adjustment group value", nBase + 2, 0, 8, group.nValue});
            Raw({"adjustment group slope above", nBase + 3, 0, 8, group.nSlopeAbove});
            Raw({"adjustment group slope below", nBase + 4, 0, 8, group.nSlopeBelow});
        }
    }

    HTuningTable tuning;
    tuning.Load(Image());
    constexpr int kLastStored = HTuningTable::STORED_POINT_COUNT - 1;
    // All points get a frequency, while the ramps below fill just the stored ones. The recipe
    // gives it in units of 100000, so 1360 becomes 136000000.
    for (int k = 0; k < HTuningTable::POINT_COUNT; ++k)
        tuning.SetData(k, HTuningPoint::FREQUENCY, align.aPointFrequency[static_cast<std::size_t>(k)] * 100000);
    for (const HTuningRamp& ramp : align.ramps) {
        for (int k = 0; k <= kLastStored; ++k) {
            // A straight line that meets both end values exactly. With 8 as the last index, a ramp
            // from 10 to 50 gives 20 at k = 2. The cast keeps the division from dropping the
            // fraction before the rounding.
            const double dValue = ramp.nFirst + (ramp.nLast - ramp.nFirst) * static_cast<double>(k) / kLastStored;
            tuning.SetData(k, ramp.nColumn, static_cast<int>(RoundOff(dValue)));
        }
    }
    // Receive tuning along the first group's line, transmit tuning along the second's.
    constexpr int kLineColumns[2] = {13, 16};
    // Done after the ramps, so for these two columns the line's values are the ones that remain.
    for (int g = 0; g < 2; ++g) {
        const HAdjustGroup& group = align.groups[static_cast<std::size_t>(g)];
        tuning.SetFromLine(kLineColumns[g], group.nFrequency * 100000, group.nValue, group.nSlopeAbove,
                           group.nSlopeBelow);
    }
    tuning.Save(Image());
}

bool HBuild::Channel(HChannels& channels, int nChannel, const HChannelBody& body, const QString& strTag)
{
    // The body's items go first, so the transmit-off flag, the tag and the frequencies set below
    // win over an item for the same field.
    for (const HFieldSetting& s : body.items)
        channels.SetChannelData(nChannel, s.nField, s.nValue);
    channels.SetChannelData(nChannel, CH_TX_OFF, body.bReceiveOnly ? 1 : 0);
    channels.SetChannelText(nChannel, CH_TAG, strTag);
    if (!channels.SetChannelDataText(nChannel, CH_RX_FREQUENCY, QString::fromLatin1(body.pszRxMHz)))
        return Fail(QStringLiteral("receive frequency %1 refused").arg(QLatin1String(body.pszRxMHz)));
    // A null transmit frequency means that none is set here, and that is not an error.
    if (body.pszTxMHz != nullptr
        && !channels.SetChannelDataText(nChannel, CH_TX_FREQUENCY, QString::fromLatin1(body.pszTxMHz)))
        return Fail(QStringLiteral("transmit frequency %1 refused").arg(QLatin1String(body.pszTxMHz)));
    const QString strRx = QString::fromLatin1(body.pszRxMHz);
    // The frequency is read back because the setter may accept a text and still end up on another
    // value. Rounding is needed since a decimal such as 146.52 has no exact binary form, and a
    // plain cast could land 1 Hz below 146520000.
    const int nWantHz = static_cast<int>(RoundOff(strRx.toDouble() * 1e6));
    if (channels.GetChannelData(nChannel, CH_RX_FREQUENCY) != nWantHz)
        return Fail(QStringLiteral("channel %1 is not on %2 MHz").arg(nChannel + 1).arg(strRx));
    return true;
}

bool HBuild::Channels()
{
    const HChannelPlan& plan = *m_recipe.pChannels;
    const HChannelBody bandBody = {HDefaultRecipe::CHANNEL_BODY, m_recipe.pBand->pszChannelMHz};
    // Checked before the loop, which indexes the plan's groups up to GROUP_MAX.
    if (plan.groups.size() != GROUP_MAX)
        return Fail(QStringLiteral("the plan has %1 groups, not %2").arg(plan.groups.size()).arg(GROUP_MAX));
    HChannels channels;
    channels.Load(Image());
    // Counts on across the groups and is the channel's index in the whole image: groups of 3 and 5
    // channels hold 0 to 2 and 3 to 7.
    int nChannel = 0;
    for (int g = 0; g < GROUP_MAX; ++g) {
        const HGroupRecipe& group = plan.groups[static_cast<std::size_t>(g)];
        channels.SetGroupChannelCount(g, group.nChannels);
        channels.SetGroupText(g, GROUP_TAG, FormatNumbered(group.pszTag, g + 1));
        channels.SetGroupData(g, GROUP_SCAN_VOTE, plan.nScanVote);
        channels.ClearPriorityChannel(g);
        channels.SetGroupData(g, GROUP_CURRENT, 0);
        for (int i = 0; i < group.nChannels; ++i, ++nChannel) {
            const HChannelBody* pBody = &bandBody;
            // Overrides name a channel by its zero-based index over all groups. The search does
            // not stop at a match, so with two overrides for one channel the later one is used.
            for (const HChannelOverride& o : plan.overrides) {
                if (o.nChannel == nChannel)
                    pBody = &o.body;
            }
            // The number in the tag starts at 1 and does not restart with each group.
            QString strTag = FormatNumbered(group.pszChannelTag, nChannel + 1);
            if (nChannel == 0 && plan.pszFirstChannelTag != nullptr)
                strTag = QString::fromLatin1(plan.pszFirstChannelTag);
            if (!Channel(channels, nChannel, *pBody, strTag))
                return false;
        }
    }
    if (nChannel != HChannels::CHANNEL_MAX)
        return Fail(QStringLiteral("the groups hold %1 channels, not %2").arg(nChannel).arg(HChannels::CHANNEL_MAX));
    // Reached once the channels were accepted and their total is right; a plan refused earlier
    // leaves this object's changes out of the image.
    channels.Save(Image());
    return true;
}

void HBuild::ReadOut()
{
    // The fills come before the marker, so an erased range that covers the marker cannot wipe it
    // out.
    for (const HFillSetting& fill : HDefaultRecipe::READ_OUT_ERASED)
        Fill(fill);
    std::copy(std::begin(DOWNLOAD_MARKER_DONE), std::end(DOWNLOAD_MARKER_DONE), m_image.begin() + DOWNLOAD_MARKER);
}

// The FLASH keeps copies of the adjustment block and of the EEPROM header; the sums go last,
// once every byte they cover (byte 33 holds the hardware bits) has its final value.
void HBuild::CopiesAndSums()
{
    auto copy = [this](int nFrom, int nLength, int nTo) {
        std::copy_n(m_image.begin() + nFrom, nLength, m_image.begin() + nTo);
    };
    copy(ADJUST_DATA, SHIPPING_ADJUST_SIZE, SHIPPING_ADJUST);
    // The tuning block is one run of bytes in the source but goes to two places: the second piece
    // starts right where the first ends, so a change to the first size moves the second's source
    // too.
    copy(RX_TUNE_REFERENCE, FLASH_ADJUST_COPY_1_SIZE, FLASH_ADJUST_COPY_1);
    copy(RX_TUNE_REFERENCE + FLASH_ADJUST_COPY_1_SIZE, FLASH_ADJUST_COPY_2_SIZE, FLASH_ADJUST_COPY_2);
    copy(EEPROM_HEADER, EEPROM_HEADER_SIZE, SHIPPING_HEADER);
    UpdateAdjustSums(Image());
}

bool HBuild::Run()
{
    // Drops whatever the caller's vector held and gives it the full size. The steps below write at
    // fixed offsets without checking bounds, so this has to come first.
    m_image.assign(IMAGE_SIZE, static_cast<BYTE>(HDefaultRecipe::COMMON_FILL));
    for (const HFillSetting& fill : HDefaultRecipe::COMMON_FILLS)
        Fill(fill);
    for (const HRawSetting& raw : HDefaultRecipe::COMMON_RAW)
        Raw(raw);
    // After the common raw fields, so a recipe can replace them, and before the data classes,
    // which load the result.
    for (const HRawSetting& raw : m_recipe.raw)
        Raw(raw);
    for (const HTextSetting& text : HDefaultRecipe::COMMON_TEXTS) {
        if (!Text(text))
            return false;
    }
    Hardware();
    Marketing();
    Settings();
    ToneTables();
    if (!EncodeEntries())
        return false;
    Alignment();
    if (!Channels())
        return false;
    // Comes after the steps that write settings, so the erased ranges stay erased, and before the
    // copies and sums, so that those cover the image as read out.
    if (m_recipe.bRadioReadOut)
        ReadOut();
    CopiesAndSums();
    return true;
}

} // namespace

// On failure the result is false, strError says why and the image is not to be used as it stands;
// on success strError keeps what the caller had in it.
bool HDefaultImageBuilder::Build(const HImageRecipe& recipe, std::vector<BYTE>& image, QString& strError)
{
    return HBuild(recipe, image, strError).Run();
}
