#pragma once
// Numbers are formatted and parsed the same way whatever the user's locale: the C library's
// numeric category stays "C" (a desktop application adopts the user's locale at start-up,
// which would bring a decimal comma into printf and strtod).
namespace HPlatform {
void KeepCNumericLocale();
}
