// Build-time generator of the default images: builds every image of the recipe, writes the
// built-in ones as a C++ source for the model library and the shipped ones as image files.
//
//   mkdefaults --source <file.cpp> --dir <folder> --files <name>...
//
// The file names the build expects are passed in, so that a recipe and a build that disagree
// stop the build instead of leaving an expected file unmade.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <map>
#include <vector>

#include "HAlignSetupFile.h"
#include "HDefaultImageBuilder.h"
#include "HDefaultImageData.h"
#include "HDefaultRecipe.h"
#include "HHardwareData.h"

namespace {

int Fail(const QString& strWhy)
{
    std::fprintf(stderr, "mkdefaults: %s\n", qPrintable(strWhy));
    return 1;
}

bool WriteBytes(const QString& strPath, const QByteArray& bytes)
{
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

// Writes an image file the build expects and notes it as made; the reason when it cannot.
QString WriteExpected(const QString& strDir, const QString& strName, const std::vector<BYTE>& image,
                      const QStringList& expected, QStringList& made)
{
    if (!expected.contains(strName))
        return QStringLiteral("the build does not expect %1").arg(strName);
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
    if (!WriteBytes(QDir(strDir).filePath(strName), bytes))
        return QStringLiteral("cannot write %1").arg(QDir(strDir).filePath(strName));
    made << strName;
    return QString();
}

QByteArray SourceOf(const std::vector<std::vector<BYTE>>& images, const std::map<int, int>& slotImage)
{
    QByteArray out;
    out += "// Generated at build time by tools/mkdefaults from its recipe. Do not edit.\n";
    out += "#include \"HDefaultImageData.h\"\n\nnamespace {\n\n";
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i].empty())
            continue;
        out += "// " + QByteArray(HDefaultRecipe::IMAGES[i].pszName) + "\n";
        out += "const BYTE kImage" + QByteArray::number(static_cast<int>(i)) + "[MEMORY_IMAGE_SIZE] = {";
        for (std::size_t b = 0; b < images[i].size(); ++b) {
            out += (b % 16 == 0) ? "\n    " : " ";
            out += "0x" + QByteArray::number(images[i][b], 16).rightJustified(2, '0') + ",";
        }
        out += "\n};\n\n";
    }
    out += "} // namespace\n\nconst BYTE* HDefaultImageData::SlotImage(int nSlot)\n{\n    switch (nSlot) {\n";
    for (const auto& [nSlot, nImage] : slotImage)
        out += "    case " + QByteArray::number(nSlot) + ": return kImage" + QByteArray::number(nImage) + ";\n";
    out += "    default: return nullptr;\n    }\n}\n";
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString strSource;
    QString strDir;
    QStringList expectedFiles;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--source") && i + 1 < args.size()) {
            strSource = args[++i];
        } else if (args[i] == QLatin1String("--dir") && i + 1 < args.size()) {
            strDir = args[++i];
        } else if (args[i] == QLatin1String("--files")) {
            while (i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--")))
                expectedFiles << args[++i];
        } else {
            return Fail(QStringLiteral("unknown argument %1").arg(args[i]));
        }
    }
    if (strSource.isEmpty() || strDir.isEmpty())
        return Fail(QStringLiteral("usage: mkdefaults --source <file.cpp> --dir <folder> --files <name>..."));

    std::vector<std::vector<BYTE>> images(HDefaultRecipe::IMAGES.size());
    std::map<int, int> slotImage;
    QStringList madeFiles;
    for (std::size_t i = 0; i < HDefaultRecipe::IMAGES.size(); ++i) {
        const HImageRecipe& recipe = HDefaultRecipe::IMAGES[i];
        std::vector<BYTE> image;
        QString strError;
        if (!HDefaultImageBuilder::Build(recipe, image, strError))
            return Fail(strError);
        for (int nSlot : recipe.builtInSlots) {
            if (nSlot < HDefaultImageData::FIRST_SLOT || nSlot > HDefaultImageData::LAST_SLOT)
                return Fail(QStringLiteral("%1: slot %2 is not a built-in slot").arg(recipe.pszName).arg(nSlot));
            if (!slotImage.emplace(nSlot, static_cast<int>(i)).second)
                return Fail(QStringLiteral("slot %1 is given twice").arg(nSlot));
        }
        if (recipe.pszFileName != nullptr) {
            const QString strWhy = WriteExpected(strDir, QString::fromLatin1(recipe.pszFileName), image, expectedFiles, madeFiles);
            if (!strWhy.isEmpty())
                return Fail(strWhy);
        }
        if (!recipe.builtInSlots.empty())
            images[i] = std::move(image);
    }
    // The alignment set-up files: the band's factory image with the column's TX power and
    // product type, named as the program looks for them.
    for (const HImageRecipe* pBase : HDefaultRecipe::ALIGN_SETUP_BANDS) {
        for (const HSetupColumn& column : HDefaultRecipe::ALIGN_SETUP_COLUMNS) {
            const QString strName = GetAlignSetupFileName(pBase->pBand->nBand, column.nTxPower, column.nProductType);
            if (strName.isEmpty())
                return Fail(QStringLiteral("%1: no set-up file name for TX power %2, product type %3")
                                .arg(QLatin1String(pBase->pszName)).arg(column.nTxPower).arg(column.nProductType));
            const HFieldSetting hardware[] = {
                {HHardwareData::TX_POWER, column.nTxPower},
                {HHardwareData::PRODUCT_TYPE, column.nProductType},
                {HHardwareData::DISPLAY_HANDHELD,
                 column.nHandheldDisplay >= 0 ? column.nHandheldDisplay : pBase->pBand->nHandheldDisplay},
            };
            HImageRecipe recipe = *pBase;
            recipe.pszFileName = nullptr;
            recipe.builtInSlots = {};
            recipe.hardware = hardware;
            recipe.raw = HDefaultRecipe::ALIGN_SETUP_TAIL;
            std::vector<BYTE> image;
            QString strError;
            if (!HDefaultImageBuilder::Build(recipe, image, strError))
                return Fail(strError);
            const QString strWhy = WriteExpected(strDir, strName, image, expectedFiles, madeFiles);
            if (!strWhy.isEmpty())
                return Fail(strWhy);
        }
    }
    for (const QString& strName : expectedFiles) {
        if (!madeFiles.contains(strName))
            return Fail(QStringLiteral("the recipe has no image for %1").arg(strName));
    }
    for (int nSlot = HDefaultImageData::FIRST_SLOT; nSlot <= HDefaultImageData::LAST_SLOT; ++nSlot) {
        if (slotImage.count(nSlot) == 0)
            return Fail(QStringLiteral("slot %1 has no image").arg(nSlot));
    }
    if (!WriteBytes(strSource, SourceOf(images, slotImage)))
        return Fail(QStringLiteral("cannot write %1").arg(strSource));
    return 0;
}
