#pragma once
// The radio's identity as the image keeps it: firmware version, market application, model code,
// customize and region codes, serial number and the model prefix of the serial number.
#include <QString>

#include "HTypes.h"

class HMarketingData {
public:
    // Field ids: 0-4 values, 5 and 6 texts.
    enum Field : int {
        FIRMWARE_VERSION = 0,     // 4 BCD digits at 0-1, read as a decimal number (147 = 1.47)
        MARKET_APPLICATION = 1,   // 4 BCD digits at 764-765, at most 9999 after Load
        MODEL_CODE = 2,           // 16 bits at 502-503
        CUSTOMIZE_CODE = 3,       // byte 741 as stored (the radio type minus 1; 255 none)
        REGION_CODE = 4,          // byte 3; 10 is the AUS CB model
        SERIAL_NUMBER = 5,        // text: 8 characters as nibbles at 506-509
        MODEL_PREFIX = 6,         // text: 2 characters derived on Load, not stored
    };
    static constexpr int VALUE_COUNT = 5;
    static constexpr int TEXT_COUNT = 2;
    static constexpr int FIRST_TEXT_ID = SERIAL_NUMBER;
    static constexpr int STORED_FIELD_COUNT = 6;  // rows of the descriptor table
    static constexpr int FIELD_COUNT = 7;
    static constexpr int SERIAL_NUMBER_LENGTH = 8;
    static constexpr int MARKET_APPLICATION_MAX = 9999;

    HMarketingData();
    virtual ~HMarketingData();

    // Values and texts from the descriptor defaults (0 and empty).
    void SetDefault();
    // Values 0-4 and the serial number from the image; the model prefix from the band of the same
    // image and the model code; a market application above 9999 becomes 9999.
    void Load(const BYTE* pImage);
    // Completes the serial number to 8 characters from "1C000000" (and upper-cases its letter),
    // keeps that text, then writes values 0-4 and the serial number.
    void Save(BYTE* pImage);

    // Ids 0-4; any other id reads -1 and is ignored by SetData.
    int GetData(int nId) const;
    void SetData(int nId, int nValue);
    // Ids 5 and 6; any other id gives an empty text and is ignored by SetText.
    QString GetText(int nId) const;
    void SetText(int nId, const QString& strText);

    // The model prefix of a band and model code: "4B", "4C", "4F", or "**" when none matches.
    static QString LookupModelText(int nBand, int nModelCode);

private:
    int m_aValue[VALUE_COUNT];
    QString m_astrText[TEXT_COUNT];
};
