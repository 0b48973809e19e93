#pragma once
// The platform log. Lines are kept so tests can read them; they are echoed
// to stderr unless muted.
#include <string>
#include <vector>

namespace plat {

class Log {
public:
    static void info(const std::string& line);
    static void warning(const std::string& line);
    static void error(const std::string& line);

    static const std::vector<std::string>& lines();
    static bool contains(const std::string& text);
    static int count(const std::string& text);
    static void clear();
    static void setEcho(bool echo);
};

}  // namespace plat
