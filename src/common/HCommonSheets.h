#pragma once
// The two property sheets of the Common menu, each with its two pages on one image: built on
// the caller's stack, run modally; OK stores the pages that were opened, in page order.
#include <QString>

#include "HDsubChannelPage.h"
#include "HDsubPortPage.h"
#include "HPassPowerOnPage.h"
#include "HPassProgrammingPage.h"
#include "HTwoPageSheet.h"

// Common > Password.
class HPasswordSheet : public HTwoPageSheet<HPassPowerOnPage, HPassProgrammingPage> {
public:
    explicit HPasswordSheet(BYTE* pMainMemory, QWidget* pParent = nullptr)
        : HTwoPageSheet(QStringLiteral("Password"), pMainMemory, pParent)
    {
    }
};

// Common > DSUB-15.
class HDsubSheet : public HTwoPageSheet<HDsubPortPage, HDsubChannelPage> {
public:
    explicit HDsubSheet(BYTE* pMainMemory, QWidget* pParent = nullptr)
        : HTwoPageSheet(QStringLiteral("DSUB-15"), pMainMemory, pParent)
    {
    }
};
