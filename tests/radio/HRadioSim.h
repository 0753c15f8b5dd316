#pragma once
// A radio on the far end of a pseudo-terminal. It echoes every byte the PC writes (as the
// programming cable does), sends the Check byte until it is taken over, then answers
// clone-mode and adjustment-mode frames from its own memory and adjustment state. It can
// be told to misbehave, and it records every frame it received so tests can check the wire.
//
// All settings may be changed while it runs; every accessor is thread-safe.
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HRadioAdjModel;

class HRadioSim {
public:
    using Byte = std::uint8_t;
    using Clock = std::chrono::steady_clock;

    static constexpr int kMemorySize = 12703;
    static constexpr int kFlashBase = 512;
    static constexpr int kPageSize = 128;
    static constexpr int kPageCount = 95;  // pages 0-94 lie inside the memory

    static constexpr Byte kCheck = 0x50;    // sent while waiting to be taken over
    static constexpr Byte kPowerOn = 0x40;  // the PC's answer for clone mode
    static constexpr Byte kAdjMode = 0x30;  // the PC's answer for adjustment mode
    static constexpr Byte kAck = 0x06;
    static constexpr Byte kNak = 0x15;

    enum class Mode {
        Waiting,     // sending the Check byte (or silent while switched off)
        Clone,
        Adjust,
        Restarting,  // after the reset frame, until the restart delay has passed
        Vanished,    // its end of the line is closed; the device is gone
    };

    struct Frame {
        std::vector<Byte> bytes;  // as received; a take-over is one byte
        Mode mode;                // the mode it arrived in
        bool bSumOk;              // false too for a frame cut off by a pause
        Clock::time_point tReceived;
    };

    struct AdjState {
        int nGroup = -1;  // ChangeChannel
        int nChannel = -1;
        Byte aTuneLevel[4] = {};  // ChangeTuneLevel p1-p4
        Byte aTuneValue[3] = {};  // ChangeTuneValue
        Byte aFreqDa[3] = {};     // ChangeFreqDa
        int nModulation = -1;     // StartModulation value
        bool bModulationOn = false;
        bool bTransmitting = false;  // RequestTx until RequestRx or reset
        Byte nAfSwitch = 0;
        Byte aAd[6] = {0x00, 0x80, 0x80, 0x00, 0x80, 0xFF};  // A/D d0-d5: d4 VCV, d5 >= 200 locked
        int nCommands = 0;  // adjustment commands accepted
    };

    enum class FaultKind {
        NoReply,       // the frame is ignored: no effect, no answer
        CutShort,      // the answer is cut to nValue bytes
        SpoilSum,      // the answer's last byte is off by one
        Refuse,        // no effect; a single NAK is the answer
        WrongCommand,  // the answer starts with another command byte (its sum still right)
        Delay,         // the answer leaves nValue ms late
        Prefix,        // aPrefix goes out before the answer
    };

    struct Fault {
        FaultKind kind = FaultKind::NoReply;
        int nCommand = -1;  // command of the frames it applies to; -1 any
        int nBlock = -1;    // their word or page (first payload byte); -1 any
        int nTimes = -1;    // how many matching frames it spoils; -1 all
        int nValue = 0;
        std::vector<Byte> aPrefix;
    };

    // The line as the PC has set the pseudo-terminal.
    struct LineSettings {
        int nBaud = 0;
        int nDataBits = 0;
        int nStopBits = 0;
        bool bParityOdd = false;        // PARODD
        bool bParityStick = false;      // CMSPAR: mark (with PARODD) or space
    };

    HRadioSim();
    ~HRadioSim();
    HRadioSim(const HRadioSim&) = delete;
    HRadioSim& operator=(const HRadioSim&) = delete;

    // The pseudo-terminal was made.
    bool IsValid() const { return m_nMaster >= 0; }
    // The device the PC opens.
    QString DevicePath() const { return m_strDevice; }
    // Makes <strProgramDir>/ports/com<nPort> a link to the device.
    bool LinkAsCom(const QString& strProgramDir, int nPort) const;

    // The radio is switched on and starts waiting; Stop ends its thread (the line stays).
    void Start();
    void Stop();

    // Memory: EEPROM word w = bytes 2w, 2w+1; FLASH page p = bytes 512 + 128p ...
    void SetMemory(const Byte* pImage);
    std::vector<Byte> GetMemory() const;
    void SetByte(int nOffset, Byte nValue);
    Byte GetByte(int nOffset) const;
    void SetProductionCode(Byte nCode);  // byte 2
    void SetCustomCode(Byte nCode);      // byte 3
    // Enables the programming password (characters 0-9 A-D * #, up to 6); empty erases it.
    void SetProgPassword(const std::string& strText);

    // Adjustment mode.
    AdjState GetAdjState() const;
    void SetAdValues(const Byte aAd[6]);
    // Called for every A/D request with the state and the values to answer (may change them).
    void SetAdHook(std::function<void(const AdjState&, Byte*)> fnHook);
    // A radio model of its own answers the adjustment commands from here on (null: none).
    void SetAdjModel(std::shared_ptr<HRadioAdjModel> pModel);

    // Behaviour.
    void SetRadioOn(bool bOn);             // off: no Check byte, no answers (the cable still echoes)
    void SetEcho(bool bEcho);              // false: as if the cable did not echo
    void SetNoise(const std::vector<Byte>& aNoise);  // sent before the first Check byte of each start
    void SetCheckInterval(int nMs);        // between two Check bytes (default 50)
    void SetRestartDelay(int nMs);         // from the reset frame to waiting again (default 100)
    void SetFrameTimeout(int nMs);         // a pause this long drops a partial frame (default 300)
    void SetPaced(bool bPaced);            // every byte takes its time at the line's baud rate
    void VanishAfterFrames(int nFrames);   // after answering that many frames its end closes; -1 never
    // Once that many frames are on record (since ClearRecord), it switches itself off, as
    // SetRadioOn(false) would, before the next byte; -1 never. It happens once.
    void SwitchOffAfterFrames(int nFrames);
    void Vanish();                         // closes its end now
    void AddFault(const Fault& fault);
    void ClearFaults();

    // What happened.
    Mode GetMode() const;
    std::vector<Frame> Frames() const;
    std::vector<Byte> Received() const;  // every byte the PC wrote
    std::vector<Byte> Sent() const;      // every byte that went back, echo included
    int ResetCount() const;
    int CheckCount() const;
    void ClearRecord();
    LineSettings GetLineSettings() const;

    // Wait (real time) until the condition holds; false on time-out.
    bool WaitForFrames(size_t nFrames, int nTimeoutMs) const;
    bool WaitForMode(Mode mode, int nTimeoutMs) const;

    static Byte Sum(const Byte* pBytes, size_t nCount);

private:
    struct Output {
        std::vector<Byte> bytes;
        Clock::time_point tDue;
    };

    void Run();
    void HandleByte(Byte nByte, Clock::time_point tNow);
    void ProcessFrame(const std::vector<Byte>& aFrame, Clock::time_point tNow);
    std::vector<Byte> Answer(Byte nCommand, const std::vector<Byte>& aPayload, Clock::time_point tNow);
    std::vector<Byte> AnswerAdjust(Byte nCommand, const std::vector<Byte>& aPayload);
    void RecordFrame(const std::vector<Byte>& aBytes, bool bSumOk, Clock::time_point tNow);
    void CountAnswered();
    void Switch(bool bOn);
    void SwitchOffIfDue();
    void Queue(std::vector<Byte> aBytes, Clock::time_point tDue);
    void FlushDueOutput();
    void WriteOut(const std::vector<Byte>& aBytes, bool bPaced);
    Clock::duration ByteTime() const;
    void CloseLine();
    void HangUp();

    int m_nMaster = -1;
    int m_nSlave = -1;  // kept open so the line survives the PC closing and reopening it, and its
                        // device name stays taken after the radio vanished
    QString m_strDevice;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::thread m_thread;
    bool m_bRunning = false;
    bool m_bStop = false;

    std::vector<Byte> m_aMemory;
    AdjState m_adj;
    std::function<void(const AdjState&, Byte*)> m_fnAdHook;
    std::shared_ptr<HRadioAdjModel> m_pAdjModel;

    bool m_bOn = true;
    bool m_bEcho = true;
    bool m_bPaced = false;
    std::vector<Byte> m_aNoise;
    int m_nCheckIntervalMs = 50;
    int m_nRestartDelayMs = 100;
    int m_nFrameTimeoutMs = 300;
    int m_nVanishAfter = -1;
    int m_nSwitchOffAfter = -1;
    bool m_bVanishNow = false;        // after the counted frames, once the line is quiet
    bool m_bVanishImmediate = false;  // Vanish()
    std::vector<Fault> m_aFaults;

    Mode m_mode = Mode::Waiting;
    bool m_bNoisePending = true;
    Clock::time_point m_tNextCheck;
    Clock::time_point m_tRestart;
    Clock::time_point m_tLastByte;
    Clock::time_point m_tLineFree;
    Clock::time_point m_tLastOutput;
    std::vector<Byte> m_aPartial;
    std::deque<Output> m_aOutput;

    std::vector<Frame> m_aFrames;
    std::vector<Byte> m_aReceived;
    std::vector<Byte> m_aSent;
    int m_nAnswered = 0;
    int m_nResets = 0;
    int m_nChecks = 0;
};
