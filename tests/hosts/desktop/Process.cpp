/*
 * Starts a child program, reads its output through a pipe and collects its exit status. m_id holds
 * the child's process id until wait() clears it, and a zero tells terminate() and the destructor
 * that no child is left. Read the output before calling wait(): a child that fills the pipe blocks
 * and would never exit.
 */
#include "hosts/desktop/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>
#include <utility>

namespace test {

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // Close-on-exec keeps both original ends out of the child. The copies made for its standard
    // output and error don't inherit the flag.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    m_output = ends[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawnp(&m_id, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a writing end, reading would never meet the end of the output.
    close(ends[1]);
    if (error)
        throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() {
    if (m_id) {
        terminate();
        wait();
    }
    close(m_output);
}

std::filesystem::path Process::built(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

std::string Process::readLine() {
    // The limit applies to each byte, not to the line.
    constexpr int kPatienceMilliseconds = 60'000;
    std::string line;
    pollfd output{m_output, POLLIN};
    char byte = 0;
    while (poll(&output, 1, kPatienceMilliseconds) > 0 && read(m_output, &byte, 1) == 1 && byte != '\n')
        line += byte;
    return line;
}

std::vector<std::string> Process::readToEnd() {
    std::vector<std::string> lines;
    // An empty line stops this too, as readLine() returns the same for it as for the end.
    for (std::string line = readLine(); !line.empty(); line = readLine())
        lines.push_back(line);
    return lines;
}

void Process::terminate() const {
    if (m_id)
        kill(m_id, SIGTERM);
}

int Process::wait() {
    int status = 0;
    waitpid(std::exchange(m_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace test
