// The channel table and the image files as the commands use them: every settings dialog, session
// and report builds an HChannels on the stack, loads it from the image and saves it back, and
// New and Open read a whole default file.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <vector>

#include <benchmark/benchmark.h>

#include "HChannels.h"
#include "HDataFile.h"
#include "HProgramPath.h"

namespace {

std::vector<BYTE> DefaultVhfImage()
{
    std::vector<BYTE> image(MEMORY_IMAGE_SIZE);
    GetDefaultImage(0, 0, image.data());
    return image;
}

void BM_ChannelsLoad(benchmark::State& state)
{
    const std::vector<BYTE> image = DefaultVhfImage();
    HChannels channels;
    for (auto _ : state) {
        channels.Load(image.data());
        benchmark::DoNotOptimize(channels);
    }
}
BENCHMARK(BM_ChannelsLoad);

void BM_ChannelsSave(benchmark::State& state)
{
    std::vector<BYTE> image = DefaultVhfImage();
    HChannels channels;
    channels.Load(image.data());
    for (auto _ : state) {
        channels.Save(image.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ChannelsSave);

// What a command does: a fresh table on the stack, loaded and saved.
void BM_ChannelsConstructLoadSave(benchmark::State& state)
{
    std::vector<BYTE> image = DefaultVhfImage();
    for (auto _ : state) {
        HChannels channels;
        channels.Load(image.data());
        channels.Save(image.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ChannelsConstructLoadSave);

void BM_ReadDataFile(benchmark::State& state)
{
    // The default file the build ships beside the programs.
    const QString strPath = HPlatform::ProgramDirectory() + QStringLiteral("defaultV.q71");
    std::vector<BYTE> image(MEMORY_IMAGE_SIZE);
    if (!ReadDataFile(strPath, image.data())) {
        state.SkipWithError("defaultV.q71 is not beside the program");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDataFile(strPath, image.data()));
}
BENCHMARK(BM_ReadDataFile);

// A save: a temporary file beside the target, renamed over it.
void BM_WriteDataFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("radio.Q71"));
    const std::vector<BYTE> image = DefaultVhfImage();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteDataFile(strPath, image.data()));
}
BENCHMARK(BM_WriteDataFile);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
