#pragma once
// Answers of the wiki's action API written by hand in its shapes (format version 2).

#include <fstream>
#include <sstream>
#include <string>

namespace orv::testing {

inline std::string wikiFixture(const std::string& name) {
    std::ifstream in(std::string(ORV_TESTS_DIR) + "/core/wiki/fixtures/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The smallest parse answer of an article.
inline std::string parseAnswer(const std::string& title, const std::string& html) {
    return R"({"parse": {"title": ")" + title + R"(", "pageid": 1, "displaytitle": ")" + title +
           R"(", "text": ")" + html + R"("}})";
}

// The smallest search answer; each hit is {pageid, title}.
inline std::string searchAnswer(std::initializer_list<std::pair<int, std::string>> hits) {
    std::string body = R"({"batchcomplete": true, "query": {"search": [)";
    const char* separator = "";
    for (const auto& [id, title] : hits) {
        body += separator;
        body += R"({"ns": 0, "pageid": )" + std::to_string(id) + R"(, "title": ")" + title +
                R"(", "snippet": "", "wordcount": 10})";
        separator = ", ";
    }
    return body + "]}}";
}

}  // namespace orv::testing
