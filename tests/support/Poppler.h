#pragma once
// Reading PDFs in tests with poppler's tools: what pdfinfo, pdffonts and pdftotext say of a
// file, and its page rasterised by pdftoppm.

#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>

namespace orv::testing {

// What a poppler tool prints for `pdf`.
inline QString poppler(const QString& tool, QStringList arguments, const std::filesystem::path& pdf) {
    arguments << QString::fromStdString(pdf.string());
    if (tool == QStringLiteral("pdftotext"))
        arguments << QStringLiteral("-");
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString() << " did not finish";
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfFacts {
    int pages = 0;
    QString size;            // "624 x 800"
    QStringList fontRows;    // pdffonts' rows, one a font
    QStringList unembedded;  // the names of fonts that are not embedded
};

inline PdfFacts pdfFactsOf(const std::filesystem::path& pdf) {
    PdfFacts facts;
    const QString info = poppler(QStringLiteral("pdfinfo"), {}, pdf);
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    if (pages.hasMatch())
        facts.pages = pages.captured(1).toInt();
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+ x [\\d.]+) pts")).match(info);
    if (size.hasMatch())
        facts.size = size.captured(1);
    const QStringList rows = poppler(QStringLiteral("pdffonts"), {}, pdf).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < rows.size(); ++i) {  // after the heading and its rule
        const QStringList columns = rows[i].split(' ', Qt::SkipEmptyParts);
        // ... emb sub uni object-number generation
        facts.fontRows << rows[i];
        if (columns.size() < 6 || columns[columns.size() - 5] != QStringLiteral("yes"))
            facts.unembedded << columns.value(0);
    }
    return facts;
}

// The first page at `dpi`, through a PNG beside the PDF.
inline QImage rasterisedPdf(const std::filesystem::path& pdf, int dpi = 72) {
    const auto png = pdf.parent_path() / (pdf.stem().string() + "-page");
    QProcess convert;
    convert.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
                   QString::fromStdString(pdf.string()), QString::fromStdString(png.string())});
    EXPECT_TRUE(convert.waitForFinished(60000));
    return QImage(QString::fromStdString(png.string() + ".png"));
}

}  // namespace orv::testing
