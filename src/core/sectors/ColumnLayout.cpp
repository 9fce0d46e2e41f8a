#include "core/sectors/ColumnLayout.h"

#include "core/sectors/SectorText.h"

#include <optional>
#include <vector>

namespace orv::TravellerMapImporter {

namespace {

struct Run {
    std::size_t start = 0;
    std::size_t width = 0;
};

// The dash runs of a rule line, or none when the line is something else. Rule lines are ASCII,
// so bytes are characters here.
std::optional<std::vector<Run>> ruleRuns(std::string_view line) {
    std::size_t from = !line.empty() && line.front() == '#' ? 1 : 0;
    std::vector<Run> runs;
    for (std::size_t i = from; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ')
            continue;
        if (c != '-')
            return std::nullopt;
        if (!runs.empty() && runs.back().start + runs.back().width == i)
            ++runs.back().width;
        else
            runs.push_back({i, 1});
    }
    if (runs.size() < 3)
        return std::nullopt;
    return runs;
}

ColumnLayout layoutOfRule(const std::vector<Run>& runs) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].width != 4)
            continue;
        if (i > 0 && i + 1 < runs.size() && runs[i + 1].width == 9)
            return {true, runs[i].start};
        break;
    }
    return {false, kSecHexColumn};
}

bool sameLetters(std::string_view word, std::string_view upper) {
    if (word.size() != upper.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 'a' + 'A') : word[i];
        if (c != upper[i])
            return false;
    }
    return true;
}

// "Hex  Name  UWP  Remarks …": the labels of a layout that starts with its hex. A system line
// holds digits (its hex at least), labels none.
bool isHexFirstLabelLine(std::string_view line) {
    if (line.find_first_of("0123456789") != std::string_view::npos)
        return false;
    const std::vector<std::string_view> words = splitAtBlanks(line);
    if (words.empty() || !sameLetters(words.front(), "HEX"))
        return false;
    for (std::string_view word : words)
        if (sameLetters(word, "UWP"))
            return true;
    return false;
}

}  // namespace

ColumnLayout columnLayout(std::string_view text) {
    bool hexFirstLabels = false;
    bool firstLine = true;  // column labels, when a file has them uncommented, come first
    for (std::string_view line : splitSectorLines(text)) {
        if (const auto runs = ruleRuns(line))
            return layoutOfRule(*runs);
        if (firstLine && line.front() != '#' && line.front() != '$') {
            hexFirstLabels = isHexFirstLabelLine(line);
            firstLine = false;
        }
    }
    return {!hexFirstLabels, kSecHexColumn};
}

}  // namespace orv::TravellerMapImporter
