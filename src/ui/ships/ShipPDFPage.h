#pragma once
// A saved ship's one-page datasheet: its name in the title font, its type line, its Markdown
// description and its summary panel in a column of 560 points, and beside it, when there are
// any, its pictures in a column of 380, each as wide as the column and clipped to rounded
// corners. 32 points of margin all round and between the columns, black on white, as tall as
// the taller column: 624 points wide without pictures, 1,036 with them.

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <vector>

namespace orv {

class ImageLoader;
class Log;
class PagePicture;
class PrintedMarkdown;
class ShipSummaryPanel;
struct SavedShipDesign;

inline constexpr int kShipPageLeftColumnWidth = 560;
inline constexpr int kShipPageRightColumnWidth = 380;

class ShipPDFPage : public QWidget {
    Q_OBJECT
public:
    // `images` in the order printed; the same picture may come twice.
    ShipPDFPage(const SavedShipDesign& saved, const std::vector<QImage>& images,
                int leftColumnWidth = kShipPageLeftColumnWidth, int rightColumnWidth = kShipPageRightColumnWidth,
                QWidget* parent = nullptr);

    ShipSummaryPanel* summaryPanel() const { return summary_; }
    // Null without a description.
    PrintedMarkdown* description() const { return description_; }
    const std::vector<PagePicture*>& pictures() const { return pictures_; }

private:
    ShipSummaryPanel* summary_ = nullptr;
    PrintedMarkdown* description_ = nullptr;
    std::vector<PagePicture*> pictures_;
};

// The datasheet's PDF bytes, or none when no PDF could be made; the reason then goes to `log`.
std::optional<QByteArray> renderShipDatasheetPDF(const SavedShipDesign& saved, const std::vector<QImage>& images,
                                                 Log& log);

// The pictures of `files` that can be shown, in order, read through `loader` at the detail the
// page keeps (twice the picture column's width); a file that cannot be read is left out.
std::vector<QImage> loadShipDatasheetPictures(ImageLoader& loader, const std::vector<std::filesystem::path>& files);

}  // namespace orv
