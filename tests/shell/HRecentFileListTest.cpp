// The recent-file list: newest first, four entries, a file listed once, kept in the settings file.
#include "HRecentFileList.h"
#include "HShellTestSupport.h"

namespace {

class HRecentFileListTest : public HShellTest {};

TEST_F(HRecentFileListTest, KeepsTheFourNewestOnceEachAndSurvivesTheSettingsFile)
{
    HRecentFileList list;
    for (const char* pszName : {"a.Q71", "b.Q71", "c.Q71", "d.Q71", "e.Q71"})
        list.Add(File(QString::fromLatin1(pszName)));
    // The same file by another spelling of its path moves up instead of being listed twice.
    list.Add(m_dir.Path() + QStringLiteral("sub/../c.Q71"));
    const QStringList expected = {File(QStringLiteral("c.Q71")), File(QStringLiteral("e.Q71")),
                                  File(QStringLiteral("d.Q71")), File(QStringLiteral("b.Q71"))};
    ASSERT_EQ(list.GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list.GetAt(i), expected[i]) << i;

    list.WriteList();
    EXPECT_EQ(HProfile::GetPrivateProfileString(QStringLiteral("Recent File List"), QStringLiteral("File1"), QString(), Ini()),
              expected[0]);
    list.Remove(1);
    list.WriteList();
    // Fewer entries leave no stale key behind.
    EXPECT_FALSE(HProfile::HasPrivateProfileKey(QStringLiteral("Recent File List"), QStringLiteral("File4"), Ini()));

    HRecentFileList reread;
    reread.ReadList();
    ASSERT_EQ(reread.GetCount(), 3);
    EXPECT_EQ(reread.GetAt(0), expected[0]);
    EXPECT_EQ(reread.GetAt(1), expected[2]);
    EXPECT_EQ(reread.GetAt(2), expected[3]);
}

}  // namespace
