/*
 * Runs one table of addresses through isWebAddress and isOpenableLink and checks both answers for
 * each row. In the table a web address is also openable, while a mail link can be openable without
 * being a web address.
 */
#include "core/app/LinkPolicy.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(LinkPolicy, OnlyWebAndMailAddressesOpen) {
    struct Case {
        const char* url;
        bool web;
        bool openable;
    };
    const std::vector<Case> cases = {
        {"https://example.org/page", true, true},
        {"HTTP://example.org", true, true},
        {"mailto:referee@example.org", false, true},
        {"MailTo:referee@example.org", false, true},
        {"mailto:", false, false},
        {"https://", false, false},
        {"https:///etc/passwd", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"ftp://example.org", false, false},
        {"/home/user/notes.txt", false, false},
        {"example.org", false, false},
        {"", false, false},
        {" https://example.org", false, false},
        {"https://exa mple.org", false, false},
        {"https://example.org/\n", false, false},
        // Mail links may fill in a subject and a body, nothing that attaches files or adds people.
        {"mailto:referee@example.org?subject=Session%202&body=Bring%20dice", false, true},
        {"mailto:referee@example.org?SUBJECT=x&&Body=", false, true},
        {"mailto:referee@example.org?", false, true},
        {"mailto:referee@example.org?attach=/home/user/.ssh/id_rsa", false, false},
        {"mailto:referee@example.org?subject=x&attach=file:///etc/passwd", false, false},
        {"mailto:referee@example.org?%61ttach=/etc/passwd", false, false},
        {"mailto:referee@example.org?bcc=someone@example.org", false, false},
        {"mailto:referee@example.org?subject%", false, false},
    };
    for (const auto& c : cases) {
        // Names the address in a failure message, since the rows share the same two expectations.
        SCOPED_TRACE(c.url);
        EXPECT_EQ(c.web, isWebAddress(c.url));
        EXPECT_EQ(c.openable, isOpenableLink(c.url));
    }
}

}  // namespace
}  // namespace orv
