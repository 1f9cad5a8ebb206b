/*
 * Joins file access to the JSON codec: a failed read passes on the file layer's error unchanged,
 * so its kind survives, while text that does not decode becomes a new failure naming the path and
 * the folder.
 */
#include "platform/json/json_file.h"

#include <string>

namespace platform {

Result<Json> readJsonFile(const Files& files, Folder folder, std::string_view path) {
    Result<std::string> text = files.read(folder, path);
    if (!text) return text.errorInfo();
    Result<Json> value = decodeJson(*text);
    if (!value)
        return failure("Cannot decode [" + std::string(path) + "] in the " + std::string(folderLabel(folder)) + ": " +
                       value.error());
    return value;
}

Result<void> writeJsonFile(const Files& files, Folder folder, std::string_view path, const Json& value,
                           JsonStyle style) {
    return files.write(folder, path, encodeJson(value, style));
}

}  // namespace platform
