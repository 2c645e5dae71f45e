// Time from constructing the error box for a long message to its first paint, on whichever
// platform Qt is given (offscreen under ctest).
#include "app/ErrorBox.h"

#include "shell/ReportText.h"

#include <dentaku/engine.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Notes the first paint of the watched widget.
class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The base class's result is passed on, so the viewport still gets its paint.
        if (event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

// The report of an entry made of `unit` repeated to `bytes` bytes.
QString MessageOf(const std::string& unit, std::size_t bytes) {
    std::string entry;
    // Whole units overshoot and the resize trims them: 174,763 copies of "12345 " make 1,048,578
    // bytes, cut by two.
    while (entry.size() < bytes)
        entry += unit;
    entry.resize(bytes);
    return QString::fromStdString(
        dentaku::shell::ReportText(dentaku::EConvertError(entry).Message()));
}

void ShowUntilPainted(benchmark::State& state, const std::string& unit) {
    // Built once before the loop, so making the message is not timed.
    const QString message = MessageOf(unit, std::size_t(state.range(0)));
    for (auto _ : state) {
        dentaku::app::ErrorBox box(nullptr, QStringLiteral("dentaku"), message);
        PaintSeen paint;
        // A QPlainTextEdit paints its text on its viewport, so the filter sits there, and before
        // show() so that the first paint cannot be missed.
        box.findChild<QPlainTextEdit*>()->viewport()->installEventFilter(&paint);
        box.show();
        QElapsedTimer deadline;
        deadline.start();
        // Each pass handles events for about 10 ms at most; the deadline ends the wait if no paint
        // comes.
        while (!paint.seen && deadline.elapsed() < 60'000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!paint.seen)
            state.SkipWithError("the box was not painted within a minute");
        // Hiding the box and draining its events stay out of the measured time.
        state.PauseTiming();
        box.hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // Throughput counts the entry's bytes, not those of the longer message.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void Digits(benchmark::State& state) {
    ShowUntilPainted(state, "1");
}
void Words(benchmark::State& state) {
    ShowUntilPainted(state, "12345 ");
}
void Lines(benchmark::State& state) {
    ShowUntilPainted(state, "12345\n");
}
void PastedMarkup(benchmark::State& state) {
    // The unit is 14 bytes in UTF-8. One mebibyte ends four bytes into a copy, after "1<b>", so
    // the three-byte digit is never split.
    ShowUntilPainted(state, "1<b>x</b>\t\u0001９");
}

constexpr int kMebibyte = 1 << 20;
BENCHMARK(Digits)->Arg(kMebibyte)->Unit(benchmark::kMillisecond);
BENCHMARK(Words)->Arg(kMebibyte)->Unit(benchmark::kMillisecond);
BENCHMARK(Lines)->Arg(kMebibyte)->Unit(benchmark::kMillisecond);
BENCHMARK(PastedMarkup)->Arg(kMebibyte)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Comes first because widgets need it, and it removes Qt's own options from argv before the
    // benchmark library rejects unknown ones.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
