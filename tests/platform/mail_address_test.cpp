/*
 * Runs a table of texts through is_plain_mail_address: a bare address passes, while links, extra
 * parameters, a leading dash and malformed names are refused.
 */
#include <gtest/gtest.h>

#include "platform/mail_address.h"

namespace {

struct AddressCase {
    const char* text;
    bool plain;
};
// In the last row the string is split after \xBC because a following "d" would be read as another
// hex digit.
const AddressCase ADDRESS_CASES[] = {
    {"service@example.org", true},
    {"first.last+tag@sub.example-host.org", true},
    {"root@localhost", true},
    {"mailto:x@example.org?attach=/etc/passwd", false},  // a mail link with a second attachment
    {"mailto:x@example.org", false},
    {"x@example.org?attach=/etc/passwd", false},
    {"x@example.org&cc=y@example.org", false},
    {"x%3F@example.org", false},  // decodes to '?' inside a link
    {"Simulated motion device", false},
    {"x @example.org", false},
    {"-x@example.org", false},  // an option of the composer
    {".x@example.org", false},
    {"x@", false},
    {"@example.org", false},
    {"x@@example.org", false},
    {"x@example..org", false},
    {"x@-example.org", false},
    {"x@example.org.", false},
    {"", false},
    {"S\xC3\xBC" "d@example.org", false},
};

TEST(PlainMailAddress, Cases)
{
    for (const AddressCase& c : ADDRESS_CASES) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(is_plain_mail_address(c.text), c.plain);
    }
    // The accepted address has 64 + 1 + 63 + 4 = 132 characters, the refused one 250 + 1 + 5 =
    // 256.
    EXPECT_TRUE(is_plain_mail_address(std::string(64, 'a') + "@" + std::string(63, 'b') + ".org"));
    EXPECT_FALSE(is_plain_mail_address(std::string(250, 'a') + "@b.org"));  // longer than 254
}

}  // namespace
