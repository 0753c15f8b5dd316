#pragma once
// Small conversions shared by the field accessors: character sets of image texts, packed
// nibbles and the value codings of the accessor variants. Everything here works on bytes and
// ASCII only; nothing depends on the locale or on the signedness of char.
#include <QChar>
#include <QString>
#include <cstdint>

#include "HFieldDesc.h"
#include "HTypes.h"

namespace HFieldCodec {

// 64-bit intermediate results are clamped into the int range rather than wrapped.
int SaturateToInt(std::int64_t nValue);

// ASCII letters a-z become A-Z; every other byte, 0x80-0xFF included, is returned unchanged.
BYTE AsciiUpper(BYTE byte);
// The punctuation characters that tags and messages show as blanks: ! " # $ & ' , . ; ? @ ^ { | } ~
bool IsBlankedPunctuation(unsigned nChar);
// Control characters, bytes 0x80-0xFF (what the radio cannot show) and the blanked
// punctuation become a blank; anything else is returned unchanged.
QChar BlankUnshowable(unsigned nChar);
// A character as a channel tag shows it: letters in capitals, a blank for what the radio cannot
// store (BlankUnshowable; a character beyond the byte range as well).
QChar TagChar(unsigned nChar);
// Every character of the text through TagChar. Tags kept as their image bytes are (the
// signalling entries', the groups') are shown, exported and printed through it, so a damaged
// byte shows as a blank instead of breaking a line.
QString TagText(const QString& strText);

// DTMF digit codes 0-15 in the order 0-9, A, B, C, D, *, #; other codes give a null character.
QChar DtmfCodeToChar(int nCode);
// Position of the character in that order; 0 for a character outside it.
int DtmfCharToCode(QChar ch);

// Nibble q of a nibble-packed text, counted from the high nibble of p[0]: byte q / 2, the high
// nibble for even q.
int GetNibble(const BYTE* p, int q);
void SetNibble(BYTE* p, int q, int nNibble);

// Sign-magnitude numbers: the field's top bit is the sign.
int SignMagnitudeToValue(int nStored, int nWidth);
int ValueToSignMagnitude(int nValue, int nWidth);
// Sign-magnitude for a row with transform 5 (channel offsets, tuning slopes); a null row or any
// other transform leaves the value as it is.
int SignedFromStored(const HFieldDesc* d, int nStored);
int SignedToStored(const HFieldDesc* d, int nValue);

// The 2-bit code table {0, 3, 2, 1}, its own inverse; values outside 0-3 pass unchanged.
int MapTwoBitCode(int nValue);
// Flag plus count: stored 0 is 0, otherwise the field's top bit is set and the lower bits hold
// the value - 1.
int FlagCountToValue(int nStored, int nWidth);
int ValueToFlagCount(int nValue, int nWidth);
// Transform 5 (2-bit code table) or 6 (flag plus count) of the row, as the emergency and tone-code
// records use them; a null row or any other transform leaves the value as it is.
int CodedFromStored(const HFieldDesc* d, int nStored);
int CodedToStored(const HFieldDesc* d, int nValue);

} // namespace HFieldCodec
