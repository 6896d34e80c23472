#include "report/stamp.hpp"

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
        if (value && *value) return value;
    }
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    return "";
}

std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace

std::string ProgramTitle() {
    return "Amplora " + Upper(LoginName());
}

std::string DateTimeStamp() {
    std::tm parts{};
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch && *epoch) {
        std::time_t t = static_cast<std::time_t>(std::strtoll(epoch, nullptr, 10));
        gmtime_r(&t, &parts);
    } else {
        std::time_t t = std::time(nullptr);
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
