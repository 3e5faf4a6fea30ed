#pragma once

#include <QString>

// The settings file and small file-system helpers. Paths use '/' as the separator.
namespace inifile {

// The value of `key` in `section` of the INI file at `iniPath` (names matched ignoring case,
// value trimmed and unquoted, cut to 254 characters), or `defaultValue` when the file,
// section or key is missing.
QString readSetting(const QString& iniPath, const QString& section, const QString& key,
                    const QString& defaultValue);

// Sets `key` in `section` to `value`, creating the file, section or key as needed. The file is
// rewritten whole through a temporary file renamed over it. Returns true on success.
bool writeSetting(const QString& iniPath, const QString& section, const QString& key,
                  const QString& value);

// Whether `path` names an existing file (an empty file counts; a folder does not).
bool fileExists(const QString& path);

// Makes sure the folder that would hold `path` exists, creating missing ancestors outermost
// first. `path` itself is never created.
void makePath(const QString& path);

}  // namespace inifile
