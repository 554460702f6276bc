#include "LineWriter.h"

#include "ReplaceFile.h"

WriteResult WriteText(const std::string& path, std::string_view text)
{
    return platform::ReplaceFileContent(path, text);
}

std::string LinesText(const std::vector<std::string_view>& values)
{
    std::size_t size = 0;
    for (std::string_view value : values)
        size += value.size() + 2;
    std::string content;
    content.reserve(size);
    for (std::string_view value : values) {
        content.append(value);
        content.append("\r\n");
    }
    return content;
}

WriteResult WriteLines(const std::string& path, const std::vector<std::string_view>& values)
{
    return WriteText(path, LinesText(values));
}
