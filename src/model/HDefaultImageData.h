#pragma once
// The built-in default images. Their bytes are produced at build time by the default-image
// generator (tools/mkdefaults) from its recipe; the generated source defines SlotImage.
#include "HTypes.h"

namespace HDefaultImageData {

constexpr int FIRST_SLOT = 5;
constexpr int LAST_SLOT = 10;

// The MEMORY_IMAGE_SIZE bytes of slot 5-10 (two slots may share one image); null for any other
// slot.
const BYTE* SlotImage(int nSlot);

} // namespace HDefaultImageData
