/*
 * Holds the table of referee pages and the rules for sizing their windows and finding their
 * pictures. The asset name ties these together: it is the file name searched for and, behind a
 * prefix, the settings key of the remembered size. Picture metrics are turned into an ideal size,
 * which is weighed against the stored and current sizes when a window first appears and lends its
 * proportions when a resize ends. The size and folder calculations depend on their arguments
 * alone; only the settings functions and the picture search reach outside.
 */
#include "core/app/RefereeScreen.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/Settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace orv {

RefereeImageReference readRefereeImageReference(const JsonValue& json) {
    const JsonObject object = json.asObject("referee image reference");
    return {object.requireString("assetName"), object.requireString("title")};
}

// The keys must stay the same as those readRefereeImageReference requires, or a written value
// can't be read back.
void writeJson(JsonWriter& w, const RefereeImageReference& value) {
    w.beginObject();
    w.field("assetName", value.assetName);
    w.field("title", value.title);
    w.endObject();
}

const std::array<RefereePage, 13>& refereePages() {
    // Built once on the first call, so the returned reference stays valid for the rest of the
    // program. An asset name also feeds the settings key, the picture's file name and the menu
    // command's id, so changing one loses the remembered size and needs a renamed picture.
    static const std::array<RefereePage, 13> pages = {{
        {"Characteristics & Skills", "skills", '1'},
        {"Combat", "combat", '2'},
        {"Weapon Traits", "combat2", '3'},
        {"Weapons", "weapons", '4'},
        {"Space Travel", "spaceTravel", '5'},
        {"UWP 1", "uwp1", '6'},
        {"UWP 2", "uwp2", '7'},
        {"Space Encounters", "spaceEncounters", '8'},
        {"Space Encounters Cont.", "spaceEncounters2", '9'},
        {"Reaction Matrix", "careers", 'R'},
        {"Creatures", "creatures", 'B'},
        {"Starport Encounters", "starportEncounters", 'E'},
        {"Inspiration", "inspiration", 'I'},
    }};
    return pages;
}

SizeF refereeIdealSize(const std::optional<RefereeImageMetrics>& image) {
    constexpr SizeF fallback{480, 360};
    if (!image) return fallback;
    double width = image->pointWidth;
    double height = image->pointHeight;
    // Pixels are used only when both sides are known; otherwise both come from the point size, so
    // the two units never mix in one proportion.
    if (image->pixelWidth >= 1 && image->pixelHeight >= 1) {
        width = image->pixelWidth;
        height = image->pixelHeight;
    }
    // Written as !(x > 0) so that NaN is turned away along with zero and negative values before
    // the division.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) return fallback;
    // The smaller ratio brings the longer side to 900: 1800 x 1200 gives min(0.5, 0.75) = 0.5 and
    // so 900 x 600. Smaller pictures are enlarged the same way.
    const double scale = std::min(900.0 / width, 900.0 / height);
    return {width * scale, height * scale};
}

std::string refereeSizeKey(std::string_view assetName) {
    return std::string(kRefereeSizeKeyPrefix) + std::string(assetName);
}

namespace {

std::string numberText(double value) {
    char buffer[64];
    // Without a format argument to_chars writes the shortest text that reads back as the same
    // double, with a point whatever the locale, so 750.0 becomes "750".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

void skipSpaces(std::string_view text, std::size_t& p) {
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
}

bool readNumber(std::string_view text, std::size_t& p, double& out) {
    skipSpaces(text, p);
    const char* begin = text.data() + p;
    const char* end = text.data() + text.size();
    if (begin < end && *begin == '+') return false;
    // from_chars skips no blanks itself, hence the skipSpaces before it, and it accepts "inf" and
    // "nan", hence the isfinite test after it.
    const auto [stop, ec] = std::from_chars(begin, end, out, std::chars_format::general);
    if (ec != std::errc() || !std::isfinite(out)) return false;
    p += static_cast<std::size_t>(stop - begin);
    return true;
}

bool expect(std::string_view text, std::size_t& p, char c) {
    skipSpaces(text, p);
    if (p >= text.size() || text[p] != c) return false;
    ++p;
    return true;
}

}  // namespace

std::string formatSizeText(SizeF size) { return "{" + numberText(size.width) + ", " + numberText(size.height) + "}"; }

std::optional<SizeF> parseSizeText(std::string_view text) {
    std::size_t p = 0;
    SizeF size;
    // Each step continues where the last one left p, and || stops at the first failure, so the
    // order of the calls is the grammar: for "{750, 500}" p is 1 after the brace, 4 after 750 and
    // 5 after the comma.
    if (!expect(text, p, '{') || !readNumber(text, p, size.width) || !expect(text, p, ',') ||
        !readNumber(text, p, size.height) || !expect(text, p, '}'))
        return std::nullopt;
    skipSpaces(text, p);
    if (p != text.size()) return std::nullopt;
    return size;
}

std::optional<SizeF> storedRefereeSize(const Settings& settings, std::string_view assetName) {
    const auto text = settings.string(refereeSizeKey(assetName));
    if (!text) return std::nullopt;
    const auto size = parseSizeText(*text);
    // parseSizeText accepts zero and negative numbers, so "{0, 500}" parses but is dropped here.
    if (!size || !(size->width > 0) || !(size->height > 0)) return std::nullopt;
    return size;
}

void storeRefereeSize(Settings& settings, std::string_view assetName, SizeF size) {
    settings.setString(refereeSizeKey(assetName), formatSizeText(size));
}

std::optional<SizeF> refereeInitialContentSize(const std::optional<SizeF>& stored, SizeF current, SizeF ideal) {
    if (stored && stored->width > 0 && stored->height > 0) return stored;
    // One side below half is enough. With an ideal of 900 x 600, a window 449 wide is resized,
    // while one of exactly 450 x 300 is left alone.
    if (current.width < ideal.width / 2 || current.height < ideal.height / 2) return ideal;
    return std::nullopt;
}

SizeF refereeSettledContentSize(SizeF current, SizeF ideal, bool maximizedOrFullScreen) {
    if (maximizedOrFullScreen || !(ideal.width > 0)) return current;
    // With an ideal of 900 x 600, a window left at 600 x 500 gets 600 * 600 / 900 = 400 as its
    // height.
    const double wantedHeight = std::round(current.width * ideal.height / ideal.width);
    // A size that has already settled comes back unchanged, so applying the result and asking
    // again causes no further resize.
    if (std::abs(wantedHeight - current.height) <= 1) return current;
    return {current.width, wantedHeight};
}

std::vector<std::filesystem::path> refereePictureFolders(const std::filesystem::path& applicationData,
                                                         const std::vector<std::filesystem::path>& dataFolders,
                                                         const std::filesystem::path& executableFolder) {
    std::vector<std::filesystem::path> folders;
    auto add = [&](const std::filesystem::path& base) {
        // An empty base would give a relative path, searched for under the working directory.
        if (base.empty()) return;
        auto folder = base / kRefereePictureFolder;
        // Paths are compared as written, so two spellings of one folder both stay. A repeated
        // folder keeps its earlier place in the search.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
    };
    add(applicationData);
    for (const auto& folder : dataFolders) add(folder);
    add(executableFolder);
    return folders;
}

std::optional<std::filesystem::path> findRefereePicture(std::string_view assetName,
                                                        const std::vector<std::filesystem::path>& folders) {
    // The name is joined to a folder path below, so separators and dot names are refused. The
    // explicit length 3 keeps the zero character in the set, where a plain literal would end
    // before it.
    if (assetName.empty() || assetName == "." || assetName == ".." ||
        assetName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        return std::nullopt;
    static constexpr std::array<std::string_view, 3> extensions = {".png", ".jpg", ".jpeg"};
    // Folder order outranks extension order: a .jpeg in the first folder wins over a .png in the
    // second.
    for (const auto& folder : folders) {
        for (auto extension : extensions) {
            const auto candidate = folder / (std::string(assetName) + std::string(extension));
            std::error_code ec;
            // The error_code form makes a missing or unreadable folder count as no match instead
            // of throwing.
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace orv
