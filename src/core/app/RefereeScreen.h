#pragma once
// The referee screen: its pages, the value a page's window is opened with, the size a page is
// first shown at, the remembered window sizes and where the page pictures are looked for.

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;
class Settings;

// The value of a "referee-image" window: which picture, under which title.
struct RefereeImageReference {
    std::string assetName;
    std::string title;

    friend bool operator==(const RefereeImageReference&, const RefereeImageReference&) = default;
};

RefereeImageReference readRefereeImageReference(const JsonValue& json);  // both keys required
void writeJson(JsonWriter& w, const RefereeImageReference& value);

// One entry of the "Referee" menu; the shortcut is Ctrl with `shortcutKey`.
struct RefereePage {
    std::string_view title;
    std::string_view assetName;
    char shortcutKey;
};

inline constexpr std::string_view kRefereeMenuTitle = "&Referee";  // Alt+R opens it
inline constexpr std::string_view kRefereeMenuHeading = "Referee's Screen";
inline constexpr std::string_view kRefereeUntitledWindow = "Referee's Screen";  // a window without a page
inline constexpr std::string_view kRefereeImageNotFound = "Image Not Found";
inline constexpr std::string_view kRefereePictureFolder = "RefereeScreen";
inline constexpr std::string_view kRefereeSizeKeyPrefix = "RefereeImageSize.";

// The thirteen pages in menu order.
const std::array<RefereePage, 13>& refereePages();

struct SizeF {
    double width = 0;
    double height = 0;

    friend bool operator==(const SizeF&, const SizeF&) = default;
};

// What is known of a page picture: its pixel size (0 when unknown) and its size in points.
struct RefereeImageMetrics {
    int pixelWidth = 0;
    int pixelHeight = 0;
    double pointWidth = 0;
    double pointHeight = 0;
};

// 480 x 360 without a usable picture; otherwise the picture's proportions with the longer side 900.
SizeF refereeIdealSize(const std::optional<RefereeImageMetrics>& image);

// "RefereeImageSize." followed by the asset name.
std::string refereeSizeKey(std::string_view assetName);

// A size as the text "{w, h}" ("{750, 500}") and back; text of any other shape gives nullopt.
std::string formatSizeText(SizeF size);
std::optional<SizeF> parseSizeText(std::string_view text);

// The remembered content size of a page: nullopt when nothing is stored, the text does not
// parse, or the width or height is not greater than 0.
std::optional<SizeF> storedRefereeSize(const Settings& settings, std::string_view assetName);
void storeRefereeSize(Settings& settings, std::string_view assetName, SizeF size);

// The content size a newly shown page window is given: the remembered size; else the ideal
// size when the window is narrower or lower than half of it; else nullopt (leave it as it is).
std::optional<SizeF> refereeInitialContentSize(const std::optional<SizeF>& stored, SizeF current, SizeF ideal);

// The content size a page window settles at once the user stops resizing it: the height follows
// the width in the ideal size's proportions, unless it is off by a pixel at most or the window
// is maximized or full screen (then `current` as it is).
SizeF refereeSettledContentSize(SizeF current, SizeF ideal, bool maximizedOrFullScreen);

// The folders searched for page pictures, in order: the application-data folder's
// "RefereeScreen", each installed data folder's "RefereeScreen", then the executable's.
std::vector<std::filesystem::path> refereePictureFolders(const std::filesystem::path& applicationData,
                                                         const std::vector<std::filesystem::path>& dataFolders,
                                                         const std::filesystem::path& executableFolder);

// The first regular file named after the asset with a .png, .jpg or .jpeg extension, folder by
// folder; nullopt when there is none or the asset name is not a plain file name.
std::optional<std::filesystem::path> findRefereePicture(std::string_view assetName,
                                                        const std::vector<std::filesystem::path>& folders);

}  // namespace orv

template <>
struct std::hash<orv::RefereeImageReference> {
    std::size_t operator()(const orv::RefereeImageReference& r) const noexcept {
        std::size_t h = std::hash<std::string>{}(r.assetName);
        h ^= std::hash<std::string>{}(r.title) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};
