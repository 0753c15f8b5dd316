/*
 * Checks that version texts are read from the program's own file and that any other name gives a
 * dash in every field. The fields are compared together as one list, so a single wrong one fails
 * the test. A name without a folder is looked up in the current program folder, which the last
 * test replaces with a temporary one.
 */
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include "HProgramPath.h"
#include "HTempDir.h"
#include "HVersionInfo.h"

namespace {

QStringList All(const HVersionInfo& v)
{
    return {v.GetCompanyName(),      v.GetFileDescription(), v.GetFileVersion(),    v.GetInternalName(),
            v.GetLegalCopyright(),   v.GetOriginalFileName(), v.GetProductName(),   v.GetProductVersion(),
            v.GetComments(),         v.GetLegalTrademarks(),  v.GetPrivateBuild(),  v.GetSpecialBuild()};
}

// One dash for each of the twelve getters listed in All; the two have to change together.
const QStringList kAllDashes(12, QStringLiteral("-"));

TEST(VersionInfoTest, EmptyBeforeRead)
{
    // Empty text means that nothing was read yet, unlike the dash that Read leaves for a missing
    // entry.
    const HVersionInfo v;
    EXPECT_EQ(All(v), QStringList(12, QString()));
}

TEST(VersionInfoTest, ProgramFileCarriesTheProjectVersion)
{
    HVersionInfo v;
    v.Read(HPlatform::ProgramFilePath());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(v.GetFileVersion()).hasMatch())
        << v.GetFileVersion().toStdString();
    EXPECT_EQ(v.GetProductVersion(), v.GetFileVersion());
    EXPECT_EQ(v.GetProductName(), QStringLiteral("QD71"));
    EXPECT_EQ(v.GetComments(), QStringLiteral("-"));  // a key the block lacks
    EXPECT_NE(v.GetFileDescription(), QStringLiteral("-"));

    // A bare name is looked for beside the program.
    HVersionInfo bare;
    bare.Read(QFileInfo(HPlatform::ProgramFilePath()).fileName());
    EXPECT_EQ(All(bare), All(v));

    // Any other file has no version block; nothing of the earlier read stays.
    struct Case { QString name; };
    const Case others[] = {{"EXE_NAME"}, {"/bin/sh"}, {QString()}, {"/no/such/file"}};
    for (const Case& c : others) {
        // Reuses the object that holds the program's texts, so any field that Read failed to reset
        // would show.
        v.Read(c.name);
        EXPECT_EQ(All(v), kAllDashes) << c.name.toStdString();
    }
}

TEST(VersionInfoTest, BareNameOfAnotherProgramFolder)
{
    HTempProgramDir dir;  // the program's own name is not in this folder
    HVersionInfo v;
    v.Read(QFileInfo(HPlatform::ProgramFilePath()).fileName());
    EXPECT_EQ(All(v), kAllDashes);
    v.Read(HPlatform::ProgramFilePath());
    EXPECT_EQ(v.GetProductName(), QStringLiteral("QD71"));
}

}  // namespace
