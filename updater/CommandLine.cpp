#include "updater/CommandLine.h"

#include "program/ProgramFiles.h"
#include "framework/Text.h"

namespace updater {

namespace {

std::string TrimBlanks(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The command line after the program's path.
std::string AfterProgramPath(const std::string& commandLine, const std::string& modulePath)
{
    if (!commandLine.empty() && commandLine[0] == '"') {
        const size_t close = text::Find(commandLine, '"', 1);
        return close == std::string::npos ? std::string() : commandLine.substr(close + 1);
    }
    if (commandLine.size() >= modulePath.size() &&
        text::EqualsIgnoreCase(commandLine.substr(0, modulePath.size()), modulePath))
        return commandLine.substr(modulePath.size());
    const size_t blank = text::Find(commandLine, ' ');
    return blank == std::string::npos ? std::string() : commandLine.substr(blank);
}

} // namespace

std::vector<std::string> AddressesOnCommandLine(const std::string& commandLine, const std::string& modulePath)
{
    const std::string list = TrimBlanks(AfterProgramPath(commandLine, modulePath));
    std::vector<std::string> addresses;
    if (list.empty())
        return addresses;
    for (const std::string& piece : text::SplitText(list, '|')) {
        if (!piece.empty())
            addresses.push_back(piece);
    }
    return addresses;
}

std::string ProgramDirOfUpdater(const std::string& modulePath)
{
    const size_t fileCut = text::FindLast(modulePath, '\\');
    if (fileCut == std::string::npos)
        return std::string();
    const std::string ownDir = modulePath.substr(0, fileCut);
    const size_t dirCut = text::FindLast(ownDir, '\\');
    if (dirCut == std::string::npos ||
        !text::EqualsIgnoreCase(ownDir.substr(dirCut + 1), program::names::kUpdateDir))
        return std::string();
    return ownDir.substr(0, dirCut + 1);
}

} // namespace updater
