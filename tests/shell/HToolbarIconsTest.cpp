// The toolbar's pictures, drawn when first shown: every size and state a toolbar asks for.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "HMainMenu.h"
#include "HToolbarIcons.h"

namespace {

TEST(HToolbarIconsTest, EachPictureIsDrawnAtTheSizeAskedAndGreyedAsTheStyleGreysAPicture)
{
    for (UINT nId : {ID_FILE_NEW, ID_FILE_SAVE, ID_UPLOAD, ID_HELP_INDEX_BUTTON}) {
        SCOPED_TRACE(nId);
        const QIcon icon = ToolbarIcon(nId);
        ASSERT_FALSE(icon.isNull());
        for (int n : {16, 24, 32, 48, 20}) {
            const QImage normal = icon.pixmap(QSize(n, n)).toImage();
            ASSERT_EQ(normal.size(), QSize(n, n));
            // Something is drawn, and not everywhere.
            int nDrawn = 0;
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x)
                    nDrawn += normal.pixelColor(x, y).alpha() != 0 ? 1 : 0;
            EXPECT_GT(nDrawn, n * n / 8);
            EXPECT_LT(nDrawn, n * n);
            // Asked again, the same picture.
            EXPECT_EQ(icon.pixmap(QSize(n, n)).toImage(), normal);
            // A disabled command's picture is the one Qt makes of the normal picture.
            const QIcon plain(QPixmap::fromImage(normal));
            EXPECT_EQ(icon.pixmap(QSize(n, n), QIcon::Disabled).toImage(),
                      plain.pixmap(QSize(n, n), QIcon::Disabled).toImage());
            EXPECT_NE(icon.pixmap(QSize(n, n), QIcon::Disabled).toImage(), normal);
        }
    }
    EXPECT_TRUE(ToolbarIcon(0).isNull());
}

}  // namespace
