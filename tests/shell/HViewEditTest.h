#pragma once
// What the tests of editing in the main view's grid share: a view on a test radio's image, shown
// and active so that keys, the mouse and the keyboard focus behave as for the user, and the
// moves a user makes on its grid.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

#include "CQD71View.h"
#include "HGridTestImage.h"
#include "HMiscData.h"
#include "HPickerDialog.h"
#include "HProfile.h"
#include "HQdFlexgrid.h"
#include "HShellTestSupport.h"
#include "HTempDir.h"
#include "HTestMessages.h"

namespace HViewEditTest {

using HGridTestImage::HFakeFrame;
using HGridTestImage::HRadio;
using HGridTestImage::Image;

// Every value of a channel, then the characters of its tag.
inline std::vector<int> Values(const HChannels& channels, int nChannel)
{
    std::vector<int> values;
    for (int i = 0; i < CH_ITEM_COUNT; ++i)
        values.push_back(channels.GetChannelData(nChannel, i));
    for (QChar c : channels.GetChannelText(nChannel, CH_TAG))
        values.push_back(c.unicode());
    return values;
}

// Closes the dialog as Esc would.
inline void Cancel(QDialog* pDialog) { pDialog->reject(); }

// Selects the entry of the value in a picker and presses OK.
inline void Choose(HPickerDialog* pDialog, int nValue)
{
    for (int i = 0; i < pDialog->GetEntryCount(); ++i) {
        if (pDialog->GetEntryValue(i) == nValue) {
            pDialog->GetList()->setCurrentRow(i);
            qobject_cast<QPushButton*>(pDialog->GetButton(IDOK))->click();
            return;
        }
    }
    ADD_FAILURE() << "no entry " << nValue;
    Cancel(pDialog);
}

// What a picker showed when it came up: its caption and the value of the entry selected.
struct HPickerShown {
    QString strTitle;
    int nSelected = -1;
};

// Answers the next picker of type T with the entry of the value, noting what it showed.
template <class T>
void ChooseInNext(HPickerShown& shown, int nValue)
{
    WhenModal<T>([&shown, nValue](T* pDialog) {
        shown.strTitle = pDialog->windowTitle();
        shown.nSelected = pDialog->GetEntryValue(pDialog->GetSelectedEntry());
        Choose(pDialog, nValue);
    });
}

// Answers every modal dialog of type T that comes up while it lives.
template <class T>
class HModalAnswers {
public:
    explicit HModalAnswers(std::function<void(T*)> fn) : m_fn(std::move(fn))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* pDialog = dynamic_cast<T*>(QApplication::activeModalWidget())) {
                if (pDialog != m_pLast) {
                    m_pLast = pDialog;
                    ++m_nCount;
                    m_fn(pDialog);
                }
            } else {
                m_pLast = nullptr;
            }
        });
        m_timer.start(1);
    }
    int Count() const { return m_nCount; }

private:
    std::function<void(T*)> m_fn;
    QTimer m_timer;
    T* m_pLast = nullptr;
    int m_nCount = 0;
};

class HViewEditFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strOldProfile = HProfile::GetProfileName();
        HProfile::SetProfileName(m_dir.File("QD71Win.ini"));
        g_bModified = FALSE;
    }
    void TearDown() override
    {
        m_pView.reset();
        HProfile::SetProfileName(m_strOldProfile);
    }

    // A new view on a new image of the radio, on the screen with the grid focused.
    CQD71View& Open(const HRadio& radio) { return OpenImage(HGridTestImage::MakeImage(radio)); }
    CQD71View& OpenImage(const Image& image)
    {
        m_pView.reset();
        m_image = image;
        m_original = m_image;
        m_frame.m_pImage = m_image.data();
        m_pView = std::make_unique<CQD71View>();
        m_pView->OnInitialUpdate(&m_frame);
        m_pView->resize(1200, 700);
        m_pView->show();
        Refocus();
        g_bModified = FALSE;
        return *m_pView;
    }
    // The view's window active and the grid focused, as the desktop leaves them after a dialog
    // (the test platform activates no window by itself).
    void Refocus()
    {
        m_pView->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_pView.get()));
        Grid().setFocus();
    }
    HQdFlexgrid& Grid() { return m_pView->GetGrid(); }
    QString Cell(int r, int c) { return Grid().GetTextMatrix(r, c); }
    void Current(int r, int c)
    {
        Grid().SetRow(r);
        Grid().SetCol(c);
    }
    // Rows r1 to r2 of column c, the first current.
    void Select(int r1, int c, int r2)
    {
        Current(r1, c);
        Grid().SetRowSel(r2);
    }
    std::vector<int> Selection()
    {
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        Grid().GetSelection(r1, c1, r2, c2);
        return {r1, c1, r2, c2};
    }
    void DoubleClick(int r, int c)
    {
        Grid().scrollToItem(Grid().item(r - 2, c));
        const QRect cell = Grid().visualItemRect(Grid().item(r - 2, c));
        // As from the mouse: the first click makes the cell current.
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The miscellaneous ARTS mode of the image.
    void SetArtsMode(int nMode)
    {
        HMiscData misc;
        misc.Load(m_image.data());
        misc.SetData(HMiscData::ARTS_MODE, nMode);
        misc.Save(m_image.data());
    }

    HGridTestImage::HSavedGlobals m_globals;
    HTempProgramDir m_dir;
    HTestMessages m_messages;
    QString m_strOldProfile;
    Image m_image;
    Image m_original;
    HFakeFrame m_frame;
    std::unique_ptr<CQD71View> m_pView;
};

}  // namespace HViewEditTest
