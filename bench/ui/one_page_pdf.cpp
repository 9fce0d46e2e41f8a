// A sheet of 624 x 3,000 points (texts, a wrapping paragraph, two pictures) made into its
// one-page PDF, beside its floors: the same page painted into an image of its size at one pixel a
// point and at the sheets' two, and painted into a bare PDF writer (nothing of ours around it;
// most of a PDF's cost is Qt's embedding of the fonts and compressing of the pictures).
#include "ui/app/OnePagePdf.h"
#include "ui/app/PagePicture.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QVBoxLayout>

#include <memory>

namespace {

using namespace orv;

constexpr int kWidth = 624;
constexpr int kHeight = 3000;

// 32-point margins; a title, a paragraph of notes, two pictures, then lines of text to the
// bottom, the page fixed at 624 x 3,000.
std::unique_ptr<QWidget> sheet(int pictures = 2) {
    auto page = std::make_unique<QWidget>();
    page->setFixedSize(kWidth, kHeight);
    auto* column = new QVBoxLayout(page.get());
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(4);
    auto* title = new QLabel(QStringLiteral("Captain Aleksandra Voronova-Hatch"));
    QFont font = title->font();
    font.setPointSize(26);
    title->setFont(font);
    column->addWidget(title);
    QString notes;
    for (int i = 0; i < 120; ++i)
        notes += QStringLiteral("Served eight terms with the Scout Service, word %1. ").arg(i);
    auto* paragraph = new QLabel(notes);
    paragraph->setWordWrap(true);
    column->addWidget(paragraph);
    QImage picture(760, 570, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    for (int i = 0; i < pictures; ++i) {
        auto* shown = new PagePicture(picture, 380);
        shown->setCornerRadius(10);
        column->addWidget(shown);
    }
    for (int i = 0; i < 60; ++i)
        column->addWidget(
            new QLabel(QStringLiteral("Skill %1: Pilot (spacecraft) 2, Gunner (turret) 1").arg(i)));
    column->addStretch(1);
    return page;
}

void BM_PaintedIntoAnImage(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    auto page = sheet();
    page->resize(onePagePdfSize(*page));
    for (auto _ : state) {
        QImage image(kWidth * scale, kHeight * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter painter(&image);
        page->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintedIntoAnImage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PaintedIntoABarePdfWriter(benchmark::State& state) {
    auto page = sheet();
    page->resize(onePagePdfSize(*page));
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageSize(
            QPageSize(QSizeF(kWidth, kHeight), QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        page->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.end();
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(BM_PaintedIntoABarePdfWriter)->Unit(benchmark::kMillisecond);

void BM_RenderOnePagePdf(benchmark::State& state) {
    auto page = sheet();
    for (auto _ : state) {
        auto bytes = renderOnePagePdf(*page);
        if (!bytes)
            state.SkipWithError(bytes.error().c_str());
        benchmark::DoNotOptimize(bytes->constData());
    }
}
BENCHMARK(BM_RenderOnePagePdf)->Unit(benchmark::kMillisecond);

// The same two without the pictures: texts and fonts alone.
void BM_TextOnlyPaintedIntoAnImage(benchmark::State& state) {
    auto page = sheet(0);
    page->resize(onePagePdfSize(*page));
    for (auto _ : state) {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        page->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TextOnlyPaintedIntoAnImage)->Unit(benchmark::kMillisecond);

void BM_TextOnlyRenderOnePagePdf(benchmark::State& state) {
    auto page = sheet(0);
    for (auto _ : state) {
        auto bytes = renderOnePagePdf(*page);
        if (!bytes)
            state.SkipWithError(bytes.error().c_str());
        benchmark::DoNotOptimize(bytes->constData());
    }
}
BENCHMARK(BM_TextOnlyRenderOnePagePdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
