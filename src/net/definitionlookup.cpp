#include "definitionlookup.h"

#include <QSaveFile>

#include "definitionclient.h"
#include "netlog.h"
#include "setup/inifile.h"
#include "words/cachename.h"
#include "words/definitionpage.h"

using definitionpage::ReplyKind;

DefinitionLookup::DefinitionLookup(GameContext& context, QObject* parent)
    : QObject(parent), m_context(context) {
    m_tmrComboLookup.setSingleShot(true);
    m_tmrComboLookup.setInterval(1);
    connect(&m_tmrComboLookup, &QTimer::timeout, this, [this] {
        m_tmrComboLookup.stop();
        LookupDefinition(m_pendingLookupWord);
    });
}

void DefinitionLookup::RequestLookup(const QString& word) {
    m_pendingLookupWord = word;
    m_tmrComboLookup.start();
}

void DefinitionLookup::LookupDefinition(const QString& word) {
    const QString serviceName = DefinitionServiceName();
    navigate(QStringLiteral("about:") + definitionpage::WaitingPage(word, serviceName));

    const QString cache = m_context.cacheFolder();
    const QString path = cache + QLatin1Char('/') + CacheFileName(word);
    // Without a program folder there is no cache: never write next to the file-system root.
    const bool hasCache = !cache.isEmpty();
    if (hasCache && modINIHandling::FileExists(path)) {
        qCDebug(lcDefs) << "cached:" << word << path;
        navigate(path);
        return;
    }

    const QDeadlineTimer deadline(m_timeoutMs);
    if (m_serviceWait) m_serviceWait(deadline);
    const QString reply = HttpGetBlocking(
        DefinitionHost(), QByteArrayLiteral("/browse/") + EncodeWordForAddress(word),
        static_cast<int>(deadline.remainingTime()), definitionpage::MaxReplyLength);
    const ReplyKind kind = definitionpage::ClassifyReply(reply);
    qCDebug(lcDefs) << "looked up" << word << "at" << DefinitionHost() << ":" << reply.size()
                    << "characters, kind" << static_cast<int>(kind);
    switch (kind) {
        case ReplyKind::Null:
            navigate(QStringLiteral("about:") + definitionpage::NullReplyPage());
            return;
        case ReplyKind::NoEntry:
            if (hasCache) SaveCacheFile(definitionpage::NoEntryPage(word, serviceName), path);
            navigate(path);
            return;
        case ReplyKind::Definition:
            if (hasCache) SaveCacheFile(definitionpage::CutDefinition(reply), path);
            navigate(path);
            return;
        case ReplyKind::Invalid:
            if (m_history) m_history(reply, ErrorColour, true, false);
            navigate(QStringLiteral("about:") + definitionpage::InvalidReplyPage());
            return;
    }
}

QString DefinitionLookup::DefinitionHost() const {
    return setting("DefinitionHost", DefaultDefinitionHost);
}

QString DefinitionLookup::DefinitionServiceName() const {
    return setting("DefinitionServiceName", DefaultDefinitionServiceName);
}

bool DefinitionLookup::SaveCacheFile(const QString& text, const QString& path) {
    modINIHandling::MakePath(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.toUtf8());
    file.write("\n");
    return file.commit();
}

void DefinitionLookup::navigate(const QString& target) const {
    if (m_navigator) m_navigator(target);
}

QString DefinitionLookup::setting(const char* key, const char* fallback) const {
    const QString value =
        modINIHandling::ReadSetting(m_context.settingsPath(), QLatin1String(SettingsSection),
                                    QLatin1String(key), QLatin1String(fallback))
            .trimmed();
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}
