#pragma once
// The alignment set-up files beside the program: the image that Basic Alignment writes into a
// radio before it takes the radio into adjustment mode, one for each band, transmitter power
// and product type that can be aligned.
#include <QString>

// The file name for a radio's hardware values (band, TX power 0 High / 1 Middle, product
// type); empty when no radio of that kind is aligned. Handhelds (product type 2) have one
// file for both powers.
QString GetAlignSetupFileName(int nBand, int nTxPower, int nProductType);
