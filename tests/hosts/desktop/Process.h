// A program that a test runs, with its standard output and error on one pipe. It is ended with the object.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test {

class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // One of the programs that were built with the tests.
    static std::filesystem::path built(const char* name);

    // The next line. Empty at the end of the output, and when none comes for a long time.
    std::string readLine();
    std::vector<std::string> readToEnd();

    void terminate() const;

    // Waits for the exit status; -1 when a signal killed it.
    int wait();

private:
    pid_t m_id = 0;
    int m_output = -1;
};

} // namespace test
