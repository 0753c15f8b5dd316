// The main view reloading a full image: every settings command, Upload and File Data end with
// WM_LOADDATA, which decodes the image again and repaints the whole grid of the group shown.
#include <QApplication>
#include <QTemporaryDir>
#include <vector>

#include <benchmark/benchmark.h>

#include "CQD71View.h"
#include "HDataFile.h"
#include "HHardwareData.h"
#include "HMainWindowLinks.h"
#include "HProfile.h"
#include "HQdFlexgrid.h"
#include "HViewMessages.h"

namespace {

class HBenchFrame : public HMainWindowLinks {
public:
    explicit HBenchFrame(BYTE* pImage) : m_pImage(pImage) {}
    BYTE* GetMainMemory() override { return m_pImage; }
    QWidget* GetMainView() override { return nullptr; }
    BOOL IsAusCbModel() override { return FALSE; }
    int GetSignallingType() override { return 0; }
    void UpdateSignallingType() override {}
    void SetTagColumnRequest(int) override {}
    BOOL NewImage(int, int) override { return FALSE; }

private:
    BYTE* m_pImage;
};

// The VHF default image with a display and all 128 channels in one group, all in use and
// tagged "CHANnnnn"; the other variant has every second channel out of use and other tags.
std::vector<BYTE> FullImage(int nVariant = 0)
{
    std::vector<BYTE> image(MEMORY_IMAGE_SIZE);
    GetDefaultImage(0, 0, image.data());
    HHardwareData hardware;
    hardware.Load(image.data());
    hardware.SetData(HHardwareData::PRODUCT_TYPE, 0);
    hardware.SetData(HHardwareData::DISPLAY_MOBILE, 1);
    hardware.Save(image.data());
    HChannels channels;
    channels.Load(image.data());
    for (int g = 0; g < 8; ++g)
        channels.SetGroupChannelCount(g, g == 0 ? HChannels::CHANNEL_MAX : 0);
    for (int n = 0; n < HChannels::CHANNEL_MAX; ++n) {
        channels.SetChannelData(n, CH_IN_USE, (nVariant == 0 || n % 2 == 0) ? 1 : 0);
        channels.SetChannelText(n, CH_TAG, QString::asprintf(nVariant == 0 ? "CHAN%04d" : "ALT%04d", n + 1));
    }
    channels.Save(image.data());
    return image;
}

void BM_ViewLoadData(benchmark::State& state)
{
    std::vector<BYTE> image = FullImage();
    HBenchFrame frame(image.data());
    CQD71View view;
    view.OnInitialUpdate(&frame);
    if (view.GetGrid().GetRows() != 2 + HChannels::CHANNEL_MAX) {
        state.SkipWithError("the image does not show 128 rows");
        return;
    }
    for (auto _ : state) {
        SendViewMessage(&view, WM_LOADDATA);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * HChannels::CHANNEL_MAX);
}
BENCHMARK(BM_ViewLoadData)->Unit(benchmark::kMillisecond);

// The same with the image changing between two variants on every reload, so that the tag,
// colour and check cells of every row change each time.
void BM_ViewLoadDataChanged(benchmark::State& state)
{
    const std::vector<BYTE> aImage[2] = {FullImage(0), FullImage(1)};
    std::vector<BYTE> image = aImage[0];
    HBenchFrame frame(image.data());
    CQD71View view;
    view.OnInitialUpdate(&frame);
    int nNext = 1;
    for (auto _ : state) {
        state.PauseTiming();
        image = aImage[nNext];
        nNext = 1 - nNext;
        state.ResumeTiming();
        SendViewMessage(&view, WM_LOADDATA);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * HChannels::CHANNEL_MAX);
}
BENCHMARK(BM_ViewLoadDataChanged)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Column widths are read from a settings file of the run's own.
    QTemporaryDir dir;
    HProfile::SetProfileName(dir.filePath(QStringLiteral("QD71Win.ini")));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
