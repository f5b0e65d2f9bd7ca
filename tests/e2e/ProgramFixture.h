// The real program run headless on a script, in a fresh test folder: a script's WORK stands
// for that folder, the program keeps its data in WORK/data and writes its output to
// WORK/out.txt.
#pragma once

#include "platform/files/FileUtil.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

class ProgramFixture : public ::testing::Test {
  protected:
    using Json = nlohmann::json;

    // Writes settings into the program's store before it first launches.
    void StoreBeforeLaunch(const std::function<void()>& store) {
        std::filesystem::create_directories(dir.str() + "/data");
        ASSERT_TRUE(PlayerPrefs::Open(dir.str() + "/data/prefs.db"));
        store();
        PlayerPrefs::Close();
    }
    // The program's exit status; `options` come before --script.
    int RunProgram(const std::string& script, const std::string& options) {
        return std::system(Command(script, options).c_str());
    }
    // Starts the program on a script without waiting for it; its process id.
    pid_t StartProgram(const std::string& script, const std::string& options) {
        std::string command = "exec " + Command(script, options);
        pid_t pid = fork();
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    }
    // The exit status of a started program once it has ended; -1 when it was still running
    // after a minute (it is killed then) or was killed.
    static int WaitProgram(pid_t pid) {
        int status = 0;
        for (int i = 0; i < 600; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    // Waits (up to a minute) for a file the script writes into WORK.
    bool WaitForFile(const std::string& name) {
        for (int i = 0; i < 600; ++i) {
            if (std::filesystem::exists(dir.path() / name)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    // A JSON file the script wrote into WORK.
    Json Read(const std::string& name) {
        auto text = FileUtil::ReadAllText(dir.str() + "/" + name);
        EXPECT_TRUE(text.has_value()) << name;
        return text ? Json::parse(*text, nullptr, false) : Json();
    }
    std::string Output() { return FileUtil::ReadAllText(dir.str() + "/out.txt").value_or(""); }

  private:
    std::string Command(const std::string& script, const std::string& options) {
        std::string text = script;
        for (size_t at = text.find("WORK"); at != std::string::npos; at = text.find("WORK")) {
            text.replace(at, 4, dir.str());
        }
        std::string scriptFile = dir.str() + "/script.txt";
        EXPECT_TRUE(FileUtil::WriteAllTextAtomic(scriptFile, text));
        return std::string(FENNICK_PROGRAM) + " --headless --data-dir " + dir.str() + "/data " + options +
               " --script " + scriptFile + " > " + dir.str() + "/out.txt 2>&1";
    }

  protected:
    TempDir dir;
};
