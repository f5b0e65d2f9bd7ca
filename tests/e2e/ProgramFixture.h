// The real program run headless on a script, in a fresh test folder: a script's WORK stands
// for that folder, the program keeps its data in WORK/data and writes its output to
// WORK/out.txt.
#pragma once

#include "platform/files/FileUtil.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

class ProgramFixture : public ::testing::Test {
  protected:
    using Json = nlohmann::json;

    // The program's exit status; `options` come before --script.
    int RunProgram(const std::string& script, const std::string& options) {
        std::string text = script;
        for (size_t at = text.find("WORK"); at != std::string::npos; at = text.find("WORK")) {
            text.replace(at, 4, dir.str());
        }
        std::string scriptFile = dir.str() + "/script.txt";
        EXPECT_TRUE(FileUtil::WriteAllTextAtomic(scriptFile, text));
        std::string command = std::string(FENNICK_PROGRAM) + " --headless --data-dir " + dir.str() +
                              "/data " + options + " --script " + scriptFile + " > " + dir.str() +
                              "/out.txt 2>&1";
        return std::system(command.c_str());
    }
    // A JSON file the script wrote into WORK.
    Json Read(const std::string& name) {
        auto text = FileUtil::ReadAllText(dir.str() + "/" + name);
        EXPECT_TRUE(text.has_value()) << name;
        return text ? Json::parse(*text, nullptr, false) : Json();
    }
    std::string Output() { return FileUtil::ReadAllText(dir.str() + "/out.txt").value_or(""); }

    TempDir dir;
};
