// The simulated radio in adjustment mode: the commands change its adjustment state, and a
// radio model, when one is set, decides the A/D readings and whether it answers at all.
#include <algorithm>

#include "HRadioAdjModel.h"
#include "HRadioSim.h"

// Carries out adjustment-mode commands: a known one updates the shared adjustment state and is
// answered with a single ACK, or with a frame of readings for the A/D request. A radio model, when
// set, is asked last and can silence the reply. The setter takes the mutex, so the model can be
// exchanged while the radio runs.
void HRadioSim::SetAdjModel(std::shared_ptr<HRadioAdjModel> pModel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pAdjModel = std::move(pModel);
}

std::vector<HRadioSim::Byte> HRadioSim::AnswerAdjust(Byte nCommand, const std::vector<Byte>& aPayload)
{
    const Byte* p = aPayload.data();
    std::vector<Byte> aReply = {kAck};
    switch (nCommand) {
    case 0x31: {
        Byte aAd[6];
        // The hook works on a copy, so its changes reach this answer but not the stored readings.
        std::copy(m_adj.aAd, m_adj.aAd + 6, aAd);
        if (m_fnAdHook)
            m_fnAdHook(m_adj, aAd);
        aReply = {0x31, 0x07};
        aReply.insert(aReply.end(), aAd, aAd + 6);
        aReply.push_back(Sum(aReply.data(), aReply.size()));
        break;
    }
    case 0x30:
        m_adj.nGroup = p[0];
        m_adj.nChannel = p[1];
        break;
    case 0x32:
        std::copy(p, p + 4, m_adj.aTuneLevel);
        break;
    case 0x33:
        std::copy(p, p + 3, m_adj.aTuneValue);
        break;
    case 0x34:
        m_adj.bTransmitting = true;
        break;
    case 0x35:
        m_adj.bTransmitting = false;
        break;
    case 0x36:
        // High byte first: 0x01, 0x2C gives 300.
        m_adj.nModulation = (p[0] << 8) | p[1];
        break;
    case 0x37:
        m_adj.bModulationOn = p[0] != 0;
        break;
    case 0x39:
        m_adj.nAfSwitch = p[0];
        break;
    case 0x3B:
        std::copy(p, p + 3, m_adj.aFreqDa);
        break;
    default:
        return {};
    }
    // The state change above stays even when the model declines; only the count is skipped.
    if (m_pAdjModel && !m_pAdjModel->Answer(nCommand, m_adj, aReply))
        return {};
    ++m_adj.nCommands;
    return aReply;
}
