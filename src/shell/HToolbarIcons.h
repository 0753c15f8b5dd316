#pragma once
// The toolbar's pictures, drawn by the program itself on a 16 x 16 grid at every size asked.
#include <QIcon>

#include "HTypes.h"

// The picture of a toolbar command; an empty icon for a command without one.
QIcon ToolbarIcon(UINT nId);
