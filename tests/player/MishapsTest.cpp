// What can befall the save from outside: a kill, a full disk, and a second copy of the game.
#include "player/UserDataHelper.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

Utils::UserDataHelper& saved() {
    return Utils::UserDataHelper::getInstance();
}

// Another process on the same data folder, which saves one more diamond after each pause, until it is killed.
class SecondCopy {
public:
    // Returns once it has saved for the first time.
    explicit SecondCopy(std::chrono::microseconds pause) {
        test::restart(); // An open database must not be carried over a fork.
        int started[2];
        if (pipe(started) != 0 || (m_id = fork()) < 0)
            throw std::runtime_error("cannot start a process");
        if (m_id == 0)
            saveForever(started[1], pause);
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
    }

    SecondCopy(const SecondCopy&) = delete;

    ~SecondCopy() {
        int status = 0;
        kill(m_id, SIGKILL);
        waitpid(m_id, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It had ended by itself.";
    }

private:
    [[noreturn]] static void saveForever(int started, std::chrono::microseconds pause) {
        const pid_t parent = getppid();
        int diamonds = saved().getDiamond();
        saved().setDiamond(++diamonds);
        close(started);
        while (getppid() == parent) {
            std::this_thread::sleep_for(pause);
            saved().setDiamond(++diamonds);
        }
        std::_Exit(EXIT_FAILURE);
    }

    pid_t m_id = 0;
};

// Meanwhile a write beyond that many bytes of any file fails.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit lowered{room, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }

    FullDisk(const FullDisk&) = delete;

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    void (*m_handler)(int);
    rlimit m_limit{};
};

TEST(SaveMishaps, AKillWhileSavingLeavesTheOldValueOrTheNew) {
    saved().setLevel(7);
    int diamonds = 0;
    for (int kills = 0; kills < 200; ++kills) {
        {
            const SecondCopy victim(0us);
            std::this_thread::sleep_for(kills * 17us);
        }
        ASSERT_GT(saved().getDiamond(), diamonds) << "after " << kills << " kills";
        ASSERT_EQ(saved().getLevel(), 7);
        diamonds = saved().getDiamond();
    }
    EXPECT_FALSE(test::logged("is damaged"));
}

TEST(SaveMishaps, AFullDiskDamagesNothing) {
    saved().setDiamond(50);
    saved().setEndlessScore("boards");
    for (rlim_t room = 0; room < 40'000; room += 2'000) {
        SCOPED_TRACE(room);
        {
            const FullDisk full(room);
            saved().setDiamond(80);
            saved().setEndlessScore(std::string(50'000, 'x'));
            test::restart();
            saved().setDiamond(80);
        }
        test::restart();
        ASSERT_THAT(saved().getDiamond(), testing::AnyOf(50, 80));
        ASSERT_EQ(saved().getEndlessScore(), "boards");
        saved().setDiamond(50);
    }
    EXPECT_TRUE(test::logged("data.db: disk I/O error; what is not written is kept"));
    EXPECT_FALSE(test::logged("is damaged"));
}

// What the game saves while the disk is full holds for the run, and is on disk once it closes with room again.
TEST(SaveMishaps, AFullDiskLosesNothingOnceThereIsRoom) {
    saved().setDiamond(50);
    saved().setEndlessScore("boards");
    for (rlim_t room = 0; room < 40'000; room += 4'000) {
        SCOPED_TRACE(room);
        const std::string board(40'000 + room, 'x');
        {
            const FullDisk full(room);
            saved().setDiamond(80);
            saved().setEndlessScore(board);
            ASSERT_EQ(saved().getDiamond(), 80);
        }
        test::restart();
        ASSERT_EQ(saved().getDiamond(), 80);
        ASSERT_EQ(saved().getEndlessScore(), board);
        saved().setDiamond(50);
    }
    EXPECT_FALSE(test::logged("is damaged"));
}

TEST(SaveMishaps, ASecondCopyDamagesNothing) {
    const SecondCopy other(20ms);
    int level = 0;
    for (int diamonds = 1; diamonds < 100;) {
        const int now = saved().getDiamond();
        ASSERT_GE(now, diamonds);
        if (now / 10 > diamonds / 10)
            saved().setLevel(++level);
        ASSERT_EQ(saved().getLevel(), level);
        diamonds = now;
    }
}

} // namespace
