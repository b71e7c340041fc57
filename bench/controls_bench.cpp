// The shaded controls: one sphere, a whole button face, a colour map and a repaint of a full
// path. Run: build/bin/bench_controls
#include "controls/Image.h"
#include "controls/PathPainter.h"
#include "controls/SButton.h"
#include "controls/Shading.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

// Shades a square image whose side is twice the argument, so 7 gives 14 x 14 pixels and 64 gives
// 128 x 128; the same buffer is shaded again in every iteration.
void shadeSphereOf(benchmark::State &state)
{
    const int bevel = static_cast<int>(state.range(0));
    ShadingParams params;
    // The parameter holds the bevel less one: 6, 8 or 63 for the three arguments.
    params.bevelMinusOne = bevel - 1;
    params.sphereHeight = 5;
    params.phong = 20;
    Image img;
    img.resize(2 * bevel, 2 * bevel);
    for (auto _ : state) {
        shadeShape(img.pixels, img.width, img.height, params);
        benchmark::DoNotOptimize(img.pixels);
    }
}
BENCHMARK(shadeSphereOf)->Arg(7)->Arg(9)->Arg(64);

// A 23-pixel-high button at the argument's width, with the same bevel, sphere height and phong as
// the sphere benchmark's smallest case.
void buildPadOf(benchmark::State &state)
{
    SButton b;
    b.resize(static_cast<int>(state.range(0)), 23);
    b.SetBevel(7);
    b.SetSphereHeight(5);
    b.SetPhong(20);
    for (auto _ : state)
        b.buildPad();
}
BENCHMARK(buildPadOf)->Arg(73)->Arg(375);

void paintCheckBox(benchmark::State &state)
{
    SButton b;
    b.resize(375, 23);
    b.SetIsCheckBox(true);
    b.setCaption(QStringLiteral("Stretch wallpaper to fit the screen"));
    QImage target(375, 23, QImage::Format_RGB32);
    for (auto _ : state)
        b.render(&target);
}
BENCHMARK(paintCheckBox);

void fillMapOf(benchmark::State &state)
{
    PathPainter p;
    p.resize(400, 300);
    // Built once outside the timed loop, so only fillMap is timed.
    p.build();
    for (auto _ : state)
        p.fillMap();
}
BENCHMARK(fillMapOf);

void rebuildDisplayWithFullPath(benchmark::State &state)
{
    PathPainter p;
    p.resize(400, 300);
    p.build();
    // A left press at (1, 1) and then maxPoints moves with the button held, delivered
    // synchronously, give a full path before timing; move i lands at (7i mod 400, 3i mod 300), so
    // i = 60 gives (20, 180).
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p, &press);
    for (int i = 0; i < PathPainter::maxPoints; ++i) {
        const QPointF at((i * 7) % 400, (i * 3) % 300);
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&p, &move);
    }
    for (auto _ : state)
        p.build();
}
BENCHMARK(rebuildDisplayWithFullPath);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless a platform is already chosen, so the widgets work without a display; the
    // variable must be set before QApplication reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
