/*
 * Builds the report header from a login name and a report time. ReportTime and DateTimeStamp both
 * consult FixedTime, so a fixed instant and its UTC rendering switch on together.
 */
#include "report/stamp.hpp"
#include "report/report_time.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string_view>

namespace amplora::report {
namespace {

std::string LoginName() {
    for (const char* var : {"AMPLORA_USER", "USER", "LOGNAME"}) {
        const char* value = std::getenv(var);
        // Unset or empty variables fall through to the next one; with none set, the password entry
        // is used, else an empty name.
        if (value && *value) return value;
    }
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    return "";
}

std::string Upper(std::string text) {
    for (char& c : text) {
        // Only ASCII letters change; the bytes of other UTF-8 characters pass through.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

bool FixedTime() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    return epoch != nullptr && *epoch != '\0';
}

}  // namespace

std::string ProgramTitle() {
    return "Amplora " + Upper(LoginName());
}

std::time_t ReportTime() {
    if (!FixedTime()) return std::time(nullptr);
    // Read as decimal seconds; text without leading digits gives 0.
    return static_cast<std::time_t>(std::strtoll(std::getenv("SOURCE_DATE_EPOCH"), nullptr, 10));
}

std::string DateTimeStamp() {
    std::tm parts{};
    const std::time_t t = ReportTime();
    if (FixedTime()) {
        // UTC when fixed, so the stamp does not depend on the machine's time zone.
        gmtime_r(&t, &parts);
    } else {
        localtime_r(&t, &parts);
    }
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

std::string StandardHeader() {
    return ProgramTitle() + "\r\n" + DateTimeStamp() + "\r\n\r\n";
}

}  // namespace amplora::report
