#include "netsettings.h"

#include "setup/inifile.h"
#include "wire/wire.h"

namespace NetSettings {

quint16 ConfiguredPort(const GameContext& context) {
    const QString value =
        modINIHandling::ReadSetting(context.settingsPath(), QLatin1String(Section),
                                    QLatin1String(PortKey), QString::number(DefaultPort));
    const std::optional<qint64> port = wire::ParseNumber(value.trimmed(), 1, 65535);
    return port ? static_cast<quint16>(*port) : DefaultPort;
}

}  // namespace NetSettings
