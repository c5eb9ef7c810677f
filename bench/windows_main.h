#pragma once

// The main of a benchmark program that builds the program's windows: on
// the offscreen platform unless another is asked for, the windows deleted
// at the end.

#include "instruments/terminal.h"
#include "recorder/lespolaires.h"

#include <QApplication>

#include <benchmark/benchmark.h>

inline int runWindowBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete terminal::leterminal;
    terminal::leterminal = nullptr;
    delete lespolaires::polairedubateau;
    lespolaires::polairedubateau = nullptr;
    return 0;
}
