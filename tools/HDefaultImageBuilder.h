#pragma once
// Turns a default-image recipe into the bytes of a memory image, through the program's own
// records wherever they own the fields, so the image reads back as the recipe says.
#include <QString>
#include <vector>

#include "HDefaultRecipe.h"
#include "HTypes.h"

class HDefaultImageBuilder {
public:
    // The MEMORY_IMAGE_SIZE bytes of the image; false with a reason when the recipe asks for
    // something the records refuse (a frequency out of the band, a text too long).
    static bool Build(const HImageRecipe& recipe, std::vector<BYTE>& image, QString& strError);
};
