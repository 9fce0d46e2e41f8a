/*
 * Checks that HTML becomes plain text in two passes, tags first and six entities after, each case
 * pairing a fragment with the exact text wanted.
 */
#include "core/wiki/WikiAnswers.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(StripHtml, RemovesTagsThenDecodesSixEntitiesInOrder) {
    struct Case {
        const char* name;
        const char* html;
        const char* text;
    };
    // Order decides the results: "&amp;lt;" becomes "&lt;" and then "<", while a bracket decoded
    // this way is kept because the tags are already gone. In "<<b>x</b>>" the first tag is "<<b>",
    // which leaves the final ">" behind.
    const Case cases[] = {
        {"a matched word and an escaped ampersand",
         "<span class=\"searchmatch\">Regina</span> &amp; Efate", "Regina & Efate"},
        {"the six entities", "&lt;b&gt; &quot;q&quot; it&#39;s&nbsp;here", "<b> \"q\" it's here"},
        {"an escaped entity decodes twice, since &amp; goes first", "&amp;lt;", "<"},
        {"other entities stay", "&#160;&#x27;&eacute;&apos;", "&#160;&#x27;&eacute;&apos;"},
        {"decoded brackets are not tags again", "&lt;i&gt;x&lt;/i&gt;", "<i>x</i>"},
        {"white space is kept", "  a\n\n<br/>  b  ", "  a\n\n  b  "},
        {"an empty pair is no tag", "a <> b", "a <> b"},
        {"a tag runs to the first >", "<<b>x</b>>", "x>"},
        {"an unclosed tag stays", "a < b <c", "a < b <c"},
        {"a tag across lines", "x<a\nhref=\"/y\">y</a>", "xy"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stripHTML(c.html), c.text);
    }
}

}  // namespace
}  // namespace orv
