/*
 * Feeds made-up texts at and just past the two limits, 200 characters a line and 1500 lines a
 * file, to checkContentText. The reports passed to the callback must match the expected ones in
 * order, and the returned number must equal their count.
 */
#include "app/content_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace mc {
namespace {

std::string lines(size_t n, const std::string& line = "{}") {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += line + "\n";
    return out;
}

TEST(ContentLayout, LongLinesOfDataAndLongFilesAreNamedByFileAndLine) {
    std::string wide(201, 'x'), widest(200, 'x');
    // 200 Cyrillic letters are 400 bytes but 200 characters: they fit.
    std::string cyrillic;
    for (int i = 0; i < 200; ++i) cyrillic += "\xd0\x96";
    struct Case {
        std::string text;
        bool jsonData;
        std::vector<std::string> reports;
    };
    // The last case breaks both limits: 2 wide lines and 1499 short ones make 1501. Its line
    // reports come first, in line order, and the file report follows, carrying the number of the
    // last line.
    const Case cases[] = {
        {"{\n" + widest + "\n}\n", true, {}},
        {cyrillic + "\n", true, {}},
        {"{\n" + wide + "\n}", true, {"f.json:2: line of 201 characters, more than 200"}},
        {wide + "\n", false, {}},  // a catalogue's long sentence is not data
        {lines(1500), true, {}},
        {lines(1501), false, {"f.json:1501: file of 1501 lines, more than 1500"}},
        {lines(2, wide) + lines(1499),
         true,
         {"f.json:1: line of 201 characters, more than 200", "f.json:2: line of 201 characters, more than 200",
          "f.json:1501: file of 1501 lines, more than 1500"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        int n = checkContentText("f.json", c.text, c.jsonData, [&](const std::string& r) { got.push_back(r); });
        EXPECT_EQ(got, c.reports) << c.text.substr(0, 40);
        EXPECT_EQ(n, static_cast<int>(c.reports.size()));
    }
}

}  // namespace
}  // namespace mc
