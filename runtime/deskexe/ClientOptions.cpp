#include "runtime/deskexe/ClientOptions.h"

#include "framework/Text.h"

namespace client {

bool ParseClientOptions(const std::vector<std::string>& arguments, ClientOptions& options, std::string& error)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        const bool takesValue = text::EqualsIgnoreCase(word, "/config") || text::EqualsIgnoreCase(word, "/partition");
        if (takesValue && i + 1 == arguments.size()) {
            error = word + " 后缺少取值";
            return false;
        }
        if (text::EqualsIgnoreCase(word, "/config")) {
            options.configPath = arguments[++i];
        } else if (text::EqualsIgnoreCase(word, "/partition")) {
            options.partitionGiven = true;
            options.partition = arguments[++i];
        } else if (text::EqualsIgnoreCase(word, "/dry-run")) {
            options.dryRun = true;
        } else if (text::EqualsIgnoreCase(word, "/watch")) {
            options.watch = true;
        } else {
            error = "未知参数：" + word;
            return false;
        }
    }
    return true;
}

std::string StartArguments(const ClientOptions& options)
{
    std::string arguments;
    if (!options.configPath.empty())
        arguments += " /config \"" + options.configPath + "\"";
    if (options.partitionGiven)
        arguments += " /partition \"" + options.partition + "\"";
    if (options.watch)
        arguments += " /watch";
    return arguments.empty() ? arguments : arguments.substr(1);
}

} // namespace client
