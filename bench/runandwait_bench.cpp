// How long RunAndWait holds its caller for a child that ends at once.
//
// RunAndWait opens a batch file holding "/bin/true" through the shell layer (read,
// split, posix_spawn) and waits on the child's pidfd while pumping events. Its peers
// in the same run:
//  - SpawnAndWaitpid: the bare minimum, posix_spawn of /bin/true and a blocking waitpid;
//  - FixedPasses: the same plus one fixed 100 ms pass, which is what a wait that polls
//    the exit code every 100 ms costs for such a child.
// RunAndWait / SpawnAndWaitpid shows the overhead of the shell layer; RunAndWait /
// FixedPasses shows how far below one 100 ms pass the wait returns.
#include "job/runandwait.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

extern char **environ;

namespace {

void spawnTrueAndWait()
{
    char program[] = "/bin/true";
    char *argv[] = {program, nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        std::abort();
    int status = 0;
    waitpid(pid, &status, 0);
}

void RunAndWait(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString batch = dir.path() + QStringLiteral("/executor.bat");
    QFile file(batch);
    if (!file.open(QIODevice::WriteOnly) || file.write("\"/bin/true\"") < 0)
        std::abort();
    file.close();
    for (auto _ : state) {
        qint32 show = 0;
        benchmark::DoNotOptimize(orbivane::RunAndWait(batch, show, dir.path()));
    }
}

void SpawnAndWaitpid(benchmark::State &state)
{
    for (auto _ : state)
        spawnTrueAndWait();
}

void FixedPasses(benchmark::State &state)
{
    for (auto _ : state) {
        spawnTrueAndWait();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

} // namespace

BENCHMARK(RunAndWait)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(SpawnAndWaitpid)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(FixedPasses)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(20);

int main(int argc, char **argv)
{
    // An application object, so the wait pumps a real event loop as in the program.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
