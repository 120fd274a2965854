#include "themes/ImportMessage.h"

#include "framework/Text.h"

namespace themes {

namespace {
const char kImported[] = "主题包已导入到分区“%s”，共%d张图片。";
const char kSkipped[] = "其中%d个文件不属于图片目录，已跳过。";
const char kMissing[] = "配置用到的以下图片主题包中没有，程序目录中也没有：";
} // namespace

std::string ImportClosingMessage(const ImportResult& result)
{
    std::string message = text::Format(kImported, result.partition.c_str(), result.pictures);
    if (result.skipped > 0)
        message += "\r\n" + text::Format(kSkipped, result.skipped);
    if (!result.missingPictures.empty()) {
        message += "\r\n" + std::string(kMissing);
        for (const std::string& picture : result.missingPictures)
            message += "\r\n" + picture;
    }
    return message;
}

} // namespace themes
