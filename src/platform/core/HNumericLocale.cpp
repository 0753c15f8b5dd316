/*
 * Resets LC_NUMERIC alone; a later adoption of the user's locale would undo it.
 */
#include "HNumericLocale.h"

#include <clocale>

namespace HPlatform {
void KeepCNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }
}
