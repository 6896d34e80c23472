#pragma once
#include <string>

namespace amplora::report {

// The program title line: "Amplora " + the login name in upper case. The name comes from
// AMPLORA_USER, else USER, else LOGNAME, else the password database.
std::string ProgramTitle();

// The date and time "YYYY-MM-DD HH:MM:SS" of now in local time; with SOURCE_DATE_EPOCH set,
// that instant in UTC.
std::string DateTimeStamp();

// The degree label of temperatures: "°C" in UTF-8.
inline constexpr const char* kDegreeLabel =
    "\xC2\xB0"
    "C";

// The standard report header: the program title line, the date-and-time line, an empty line
// (each line ending in CR LF).
std::string StandardHeader();

}  // namespace amplora::report
