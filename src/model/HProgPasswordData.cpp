/*
 * Keeps the protection flag and password text in memory and moves them to and from the image
 * through an accessor built for each call over a two-row table. SetDefault takes the flag from
 * that table but the text from GetDefaultPassword. The constructor calls it, so an object is
 * complete before the first Load.
 */
#include "HProgPasswordData.h"

#include "HImageMap.h"
#include "HProfile.h"
#include "HProgPasswordAccessor.h"

namespace {

// The default text of the password row stays empty: the starting password is a setting.
const HFieldDesc kPasswordTable[HProgPasswordData::FIELD_COUNT] = {
    {FIELD_BITS, 708, 2, 1, 1, "", 0, 0, 1, 0, 0, 0},                         // 0 enabled
    {FIELD_TEXT, HImageMap::PROG_PASSWORD, 0, HImageMap::PROG_PASSWORD_SIZE, 0, "", 0, 0, 1, 0, 0, 0},
};

const HComboItemTable kDisableEnable = {0, 0, "", 0, 0, "", 0};

const char* const kSection = "Initialize";
// What the radios leave the factory with, used while the settings file names no other.
const char* const kFactoryPassword = "7C29#5";

} // namespace

const char* const HProgPasswordData::DEFAULT_PASSWORD_KEY = "DEFAULT_PROG_PASSWORD";

HProgPasswordData::HProgPasswordData()
{
    // A virtual call inside a constructor runs this class's own version, so an override in a
    // derived class would not be reached here.
    InitItemTable();
    SetDefault();
}

HProgPasswordData::~HProgPasswordData() = default;

// A setting of "12ab*#99" is cut and upper-cased to "12AB*#" and accepted; "12AB" is too short and
// "12AE56" contains E, so both give the factory password. The length is tested after upper-casing
// because toUpper can lengthen a string.
QString HProgPasswordData::GetDefaultPassword()
{
    const QString strPassword = HProfile::GetProfileString(QString::fromLatin1(kSection),
                                                           QString::fromLatin1(DEFAULT_PASSWORD_KEY),
                                                           QString::fromLatin1(kFactoryPassword));
    // The radio stores six characters of 0-9, A-D, * and #; a setting it could not store is
    // not put into an enabled protection.
    const QString strUpper = strPassword.left(PASSWORD_LENGTH).toUpper();
    static const QString kAlphabet = QStringLiteral("0123456789ABCD*#");
    bool bStorable = strUpper.size() == PASSWORD_LENGTH;
    for (const QChar ch : strUpper)
        bStorable = bStorable && kAlphabet.contains(ch);
    return bStorable ? strUpper : QString::fromLatin1(kFactoryPassword);
}

void HProgPasswordData::SetDefault()
{
    // No image is passed because only a table default is read.
    const HProgPasswordAccessor acc(kPasswordTable, FIELD_COUNT, nullptr);
    m_nEnabled = acc.GetDefault(ENABLED);
    m_astrText[0] = GetDefaultPassword();
}

void HProgPasswordData::Load(const BYTE* pImage)
{
    // The accessor's constructor wants a writable pointer; the cast is acceptable because this
    // method calls only getters.
    const HProgPasswordAccessor acc(kPasswordTable, FIELD_COUNT, const_cast<BYTE*>(pImage));
    m_nEnabled = acc.GetValue(ENABLED);
    m_astrText[0] = acc.GetText(PASSWORD);
}

void HProgPasswordData::Save(BYTE* pImage)
{
    HProgPasswordAccessor acc(kPasswordTable, FIELD_COUNT, pImage);
    acc.SetValue(ENABLED, m_nEnabled);
    acc.SetText(PASSWORD, m_astrText[0]);
}

int HProgPasswordData::GetData(int nId) const
{
    return nId == ENABLED ? m_nEnabled : -1;
}

void HProgPasswordData::SetData(int nId, int nValue)
{
    if (nId == ENABLED)
        m_nEnabled = nValue;
}

// PASSWORD is a table row id, not a text index: GetText(PASSWORD) gives an empty text, since the
// password sits at index 0.
QString HProgPasswordData::GetText(int nIndex) const
{
    return nIndex >= 0 && nIndex < TEXT_COUNT ? m_astrText[static_cast<std::size_t>(nIndex)] : QString();
}

void HProgPasswordData::SetText(int nIndex, const QString& strText)
{
    if (nIndex >= 0 && nIndex < TEXT_COUNT)
        m_astrText[static_cast<std::size_t>(nIndex)] = strText;
}

void HProgPasswordData::InitItemTable()
{
    m_pItemTable = &kDisableEnable;
    m_pItemList = DummyItems();
}

const HComboItemTable* HProgPasswordData::GetItemTable(int nId) const
{
    return nId == ENABLED ? m_pItemTable : nullptr;
}

const HComboItem* HProgPasswordData::GetItemList(int nId) const
{
    return nId == ENABLED ? m_pItemList : nullptr;
}
