#include "CQD71View.h"

#include "HLogPrint.h"
#include "HMainWindowLinks.h"
#include "HViewMessages.h"

CQD71View::CQD71View(QWidget* pParent) : QWidget(pParent)
{
    m_channels.SetDefault();
    m_marketing.SetDefault();
    m_hardware.SetDefault();
    m_option.SetDefault();
    m_misc.SetDefault();
}

CQD71View::~CQD71View() = default;

// ---------------------------------------------------------------------------------------
// Framework steps

void CQD71View::OnInitialUpdate(HMainWindowLinks* pFrame)
{
    m_pFrame = pFrame;
    if (m_pFrame) {
        m_pMainMemory = m_pFrame->GetMainMemory();
        m_pFrame->UpdateSignallingType();
    }
    HLOG(3, "OnInitialUpdate()\tm_pMainMemory = [%llX]",
         static_cast<unsigned long long>(reinterpret_cast<quintptr>(m_pMainMemory)));
    OnUpdate();
}

void CQD71View::OnUpdate()
{
    if (m_pFrame)
        m_pMainMemory = m_pFrame->GetMainMemory();
    if (m_pMainMemory == nullptr)
        return;
    LoadImageData(m_pMainMemory);
    m_misc.Load(m_pMainMemory);
}

void CQD71View::LoadImageData(const BYTE* pImage)
{
    m_channels.Load(pImage);
    m_marketing.Load(pImage);
    m_hardware.Load(pImage);
    m_option.Load(pImage);
}

// ---------------------------------------------------------------------------------------
// The private messages

bool CQD71View::event(QEvent* pEvent)
{
    if (pEvent->type() == WM_LOADDATA) {
        OnLoadData();
        return true;
    }
    if (pEvent->type() == WM_SAVEDATA) {
        OnSaveData();
        return true;
    }
    return QWidget::event(pEvent);
}

void CQD71View::OnLoadData()
{
    if (m_pMainMemory == nullptr)
        return;
    LoadImageData(m_pMainMemory);
    if (m_pFrame)
        m_pFrame->UpdateSignallingType();
}

void CQD71View::OnSaveData()
{
    HLOG_FUNC_IN("OnSaveData");
    if (m_pMainMemory)
        m_channels.Save(m_pMainMemory);
    HLOG_FUNC_OUT("OnSaveData");
}
