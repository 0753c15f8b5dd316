#pragma once
// What the 2-tone tests share: patterned images, byte helpers, the program-wide model values
// put back after each case, and the grid's cells as the user reaches them.
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <string>

#include "HGlobals.h"
#include "HQdFlexgrid.h"
#include "HTypes.h"

namespace H2ToneTestKit {

using Image = std::array<BYTE, MEMORY_IMAGE_SIZE>;

inline Image Patterned(int nSeed = 37)
{
    Image im;
    for (std::size_t i = 0; i < im.size(); ++i)
        im[i] = static_cast<BYTE>(i * static_cast<std::size_t>(nSeed) + 11);
    return im;
}

inline void Put16(Image& im, int nOffset, unsigned v)
{
    im[static_cast<std::size_t>(nOffset)] = static_cast<BYTE>(v >> 8);
    im[static_cast<std::size_t>(nOffset) + 1] = static_cast<BYTE>(v);
}

inline unsigned Get16(const Image& im, int nOffset)
{
    return (unsigned{im[static_cast<std::size_t>(nOffset)]} << 8) | im[static_cast<std::size_t>(nOffset) + 1];
}

// The offsets where two images differ, for a readable failure.
inline std::string Differences(const Image& got, const Image& want)
{
    std::string strOut;
    int nShown = 0;
    for (std::size_t i = 0; i < got.size() && nShown < 10; ++i) {
        if (got[i] != want[i]) {
            strOut += std::to_string(i) + ": " + std::to_string(got[i]) + " not " + std::to_string(want[i]) + "; ";
            ++nShown;
        }
    }
    return strOut;
}

// The model values that decide the AUS CB model, put back after a case.
class ModelScope {
public:
    explicit ModelScope(int nFirmwareType = 0)
        : m_nType(g_nFirmwareType), m_nVersion(g_nFirmwareVersion), m_nMarket(g_nMarketType)
    {
        g_nFirmwareType = nFirmwareType;
    }
    ~ModelScope()
    {
        g_nFirmwareType = m_nType;
        g_nFirmwareVersion = m_nVersion;
        g_nMarketType = m_nMarket;
    }
    ModelScope(const ModelScope&) = delete;
    ModelScope& operator=(const ModelScope&) = delete;

private:
    int m_nType, m_nVersion, m_nMarket;
};

inline QPoint CellCenter(HQdFlexgrid& grid, int nRow, int nCol)
{
    return grid.visualItemRect(grid.item(nRow - grid.GetFixedRows(), nCol)).center();
}

// Double-click on a data cell, as the user does it.
inline void DoubleClick(HQdFlexgrid& grid, int nRow, int nCol)
{
    const QPoint pos = CellCenter(grid, nRow, nCol);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, pos);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, pos);
}

// Double-click on a title cell.
inline void DoubleClickTitle(HQdFlexgrid& grid, int nTitleRow, int nCol)
{
    QWidget* pHeader = grid.horizontalHeader()->viewport();
    const QPoint pos(grid.horizontalHeader()->sectionViewportPosition(nCol) + 5,
                     nTitleRow * grid.HeaderRowHeight() + 3);
    QTest::mouseDClick(pHeader, Qt::LeftButton, {}, pos);
}

// Space on a cell.
inline void Space(HQdFlexgrid& grid, int nRow, int nCol)
{
    grid.SetRow(nRow);
    grid.SetCol(nCol);
    QTest::keyClick(&grid, Qt::Key_Space);
}

// Runs fn once the next modal window is up (a picker the grid opens) and hands it over.
inline void WhenModal(const std::function<void(QWidget*)>& fn)
{
    QTimer::singleShot(0, [fn] {
        QWidget* p = QApplication::activeModalWidget();
        fn(p);
    });
}

inline void ClickButton(QWidget* pWindow, const char* pszText)
{
    for (QPushButton* p : pWindow->findChildren<QPushButton*>()) {
        if (p->text() == QLatin1String(pszText)) {
            p->click();
            return;
        }
    }
}

}  // namespace H2ToneTestKit
