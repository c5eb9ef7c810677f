// One full redraw of the polar graph: the empty diagram and the ten curves
// of a full polar, at the design size and on a large screen; drawn into the
// back buffer, and painted on the shown main window.

#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"

#include <QApplication>

#include "windows_main.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace lespolaires;

// A plausible full polar: every cell of the ten curves has a speed.
void fullPolar()
{
    for (int k = 1; k <= 10; ++k) {
        const double wind = 4.0 * k;
        for (int r = 1; r <= 20; ++r) {
            const double angle = 24 + 8 * (r - 1);
            const double hull = std::min(8.6, 1.55 * std::pow(wind, 0.62));
            const double shape = 0.35 + 0.65 * std::sin(std::min(angle, 110.0) * M_PI / 220);
            tablepolaire(k, r) = Tcasepolaire{hull * shape * (angle > 110 ? 1 - (angle - 110) / 300 : 1), 0};
        }
    }
}

void setUp(int width, int height)
{
    if (!polairedubateau) {
        polairedubateau = new Tpolairedubateau();
        for (std::uint32_t k = 1; k <= 15; ++k)
            choixdescouleurs::lescouleurs[k] = 0x00102030u * k;
        fullPolar();
        for (int i = 0; i < 5; ++i) {
            polairedubateau->CheckListBox1->setChecked(i, true);
            polairedubateau->CheckListBox2->setChecked(i, true);
        }
    }
    polairedubateau->resize(width, height);
    polairedubateau->FormResize();
}

void BM_FullRedraw(benchmark::State &state)
{
    setUp(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        polairedubateau->dessinelespolaires();
        benchmark::DoNotOptimize(pointsecran);
    }
    state.SetLabel(std::to_string(echellegraphe) + " px/knot");
}
BENCHMARK(BM_FullRedraw)->Args({1024, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// The redraw as the user sees it: the back buffer drawn, then the whole
// shown window painted (its controls and the buffer) and put on the screen.
void BM_FullRedrawShown(benchmark::State &state)
{
    setUp(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!polairedubateau->isVisible()) {
        polairedubateau->onActivate = nullptr; // no start-up, no port
        polairedubateau->show();
        QApplication::processEvents();
        setUp(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    }
    QApplication::processEvents();
    for (auto _ : state) {
        polairedubateau->dessinelespolaires();
        polairedubateau->repaint();
    }
    state.SetLabel(std::to_string(polairedubateau->width()) + " x " + std::to_string(polairedubateau->height()));
}
BENCHMARK(BM_FullRedrawShown)->Args({1024, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// The layout and the redraw that every paint of the window runs.
void BM_LayoutAndRedraw(benchmark::State &state)
{
    setUp(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        polairedubateau->FormResize();
}
BENCHMARK(BM_LayoutAndRedraw)->Args({1024, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
