/*
 * Brings a word's meaning to the dictionary panel, from the cache or from the definitions service.
 * A lookup goes through ask(), the fetch and answered(); a page worth keeping then passes through
 * showPage(), which writes it before showing it, and finish() ends the lookup. m_pending describes
 * the lookup in progress. m_generation, raised for each lookup, lets a delayed callback see that
 * it belongs to an earlier one, and answered() ignores results while m_busy is false.
 */
#include "definitionlookup.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include "netlog.h"
#include "setup/hostport.h"
#include "setup/inifile.h"
#include "words/cachename.h"
#include "words/definitionpage.h"

using definitionpage::ReplyKind;

DefinitionLookup::DefinitionLookup(GameContext& context, QObject* parent)
    : QObject(parent), m_context(context) {
    m_lookupTimer.setSingleShot(true);
    m_lookupTimer.setInterval(1);
    connect(&m_lookupTimer, &QTimer::timeout, this, [this] {
        m_lookupTimer.stop();
        lookupDefinition(m_pendingWord);
    });
    connect(&m_fetch, &DefinitionFetch::finished, this, &DefinitionLookup::answered);
}

QString DefinitionLookup::defaultDefinitionHost() {
    return defaultDefinitionHostFor(static_cast<quint32>(::getuid()));
}

QString DefinitionLookup::defaultDefinitionHostFor(quint32 uid) {
    // B runs 1..254: never 127.0.x.x (other programs' loopback) nor the net's broadcast.
    const quint32 b = 1 + (uid >> 16) % 254;
    return QStringLiteral("127.%1.%2.%3:%4")
        .arg(b)
        .arg((uid >> 8) & 0xFF)
        .arg(uid & 0xFF)
        .arg(DefaultDefinitionPort);
}

void DefinitionLookup::requestLookup(const QString& word) {
    m_pendingWord = word;
    m_lookupTimer.start();
}

void DefinitionLookup::lookupDefinition(const QString& word) {
    // Raised first: a waiting request or cache write of the previous lookup holds the old number
    // and so does nothing when its turn comes.
    ++m_generation;
    m_fetch.cancel();
    m_busy = false;
    navigate(QStringLiteral("about:") +
             definitionpage::waitingPage(word, definitionServiceName()));

    const QString cache = m_context.cacheFolder();
    // Without a program folder there is no cache: never write next to the file-system root.
    const QString path =
        cache.isEmpty() ? QString() : cache + QLatin1Char('/') + cacheFileName(word);
    // The retried flag starts false again, so each lookup may restart the service once. An empty
    // path skips the cache here and the writing in showPage().
    m_pending = Pending{word, path, false};
    if (!path.isEmpty() && inifile::fileExists(path)) {
        qCDebug(lcDefs) << "cached:" << word << path;
        navigate(path);
        // For a cached word shown() is emitted before lookupDefinition() returns.
        finish();
        return;
    }
    m_busy = true;
    ask();
}

void DefinitionLookup::ask() {
    // Each call gets a fresh deadline. With the default of 4000 ms, a lookup that is asked a
    // second time has two such spans, 8000 ms in all.
    const QDeadlineTimer deadline(m_timeoutMs);
    const quint64 generation = m_generation;
    const auto request = [this, generation, deadline] {
        // The service wait may call this after a newer lookup has begun; m_pending then holds the
        // newer word, which has a request of its own.
        if (generation != m_generation) return;
        // A wait that used up the time is reported as an unanswered request, so the restart and
        // the no-answer page are handled in one place.
        if (deadline.hasExpired()) {
            answered(DefinitionFetch::Result{QString(), DefinitionFetch::Failure::NoAnswer});
            return;
        }
        m_fetch.start(definitionHost(),
                      QByteArrayLiteral("/browse/") + encodeWordForAddress(m_pending.word),
                      deadline, definitionpage::MaxReplyLength);
    };
    if (m_serviceWait) {
        m_serviceWait(deadline, request);
    } else {
        request();
    }
}

void DefinitionLookup::answered(const DefinitionFetch::Result& result) {
    if (!m_busy) return;
    const QString word = m_pending.word;
    qCDebug(lcDefs) << "looked up" << word << "at" << definitionHost() << ":"
                    << result.body.size() << "characters, failure"
                    << static_cast<int>(result.failure);
    if (result.failure == DefinitionFetch::Failure::NoAnswer) {
        // The service in use stopped answering: the game's own is started, and asked once.
        if (!m_pending.retried && m_serviceRestart && m_serviceRestart()) {
            // Must be set before ask(), which can lead back into answered() before it returns;
            // otherwise the service could be restarted again and again.
            m_pending.retried = true;
            ask();
            return;
        }
        const hostport::Parsed parsed = hostport::parse(definitionHost());
        // A host that does not parse to an address counts as not local.
        const bool local = parsed.address && parsed.address->isLoopback();
        navigate(QStringLiteral("about:") +
                 definitionpage::noAnswerPage(definitionHost(), local));
        finish();
        return;
    }
    // Failures other than NoAnswer come this way too and are judged by the body alone.
    const QString& reply = result.body;
    switch (definitionpage::classifyReply(reply)) {
        case ReplyKind::Null:
            // Null and invalid replies bypass showPage(), so nothing is cached and the next lookup
            // of the word asks again.
            navigate(QStringLiteral("about:") + definitionpage::nullReplyPage());
            finish();
            return;
        case ReplyKind::NoEntry:
            // Kept like a definition: with a cache folder, a word without an entry is not asked
            // for twice.
            showPage(definitionpage::noEntryPage(word, definitionServiceName()));
            return;
        case ReplyKind::Definition:
            showPage(definitionpage::cutDefinition(reply));
            return;
        case ReplyKind::Invalid:
            if (m_history) m_history(reply, ErrorColour, true, false);
            navigate(QStringLiteral("about:") + definitionpage::invalidReplyPage());
            finish();
            return;
    }
}

void DefinitionLookup::showPage(const QString& page) {
    const QString path = m_pending.path;
    const quint64 generation = m_generation;
    // Runs at once without a cache folder, otherwise after the generation check, so m_pending
    // still belongs to this page.
    const auto shownHere = [this, page](bool kept) {
        if (kept) {
            navigate(m_pending.path);
        } else {
            // The meaning is shown all the same; the history says once that it is not kept.
            navigate(QStringLiteral("about:") + page);
            if (!m_toldUnkept && m_history) {
                m_toldUnkept = true;
                const QString folder = m_context.cacheFolder();
                m_history(folder.isEmpty()
                              ? QCoreApplication::translate(
                                    "DefinitionLookup",
                                    "Meanings are shown but not kept: there is no cache folder.")
                              : QCoreApplication::translate(
                                    "DefinitionLookup",
                                    "Meanings are shown but not kept: the folder %1 cannot be "
                                    "written.")
                                    .arg(QDir::toNativeSeparators(folder)),
                          StatusColour, true, false);
            }
        }
        finish();
    };
    if (path.isEmpty()) {
        shownHere(false);
        return;
    }
    auto* watcher = new QFutureWatcher<bool>(this);
    // Connected before setFuture(), so that a write which finishes quickly is not missed.
    connect(watcher, &QFutureWatcher<bool>::finished, this,
            [this, watcher, generation, shownHere] {
                watcher->deleteLater();
                // After a newer lookup the file stays written for later use, but its page is not
                // shown.
                if (generation == m_generation) shownHere(watcher->result());
            });
    // The task works on copies and a static method, so it touches no member from the other thread.
    watcher->setFuture(QtConcurrent::run([page, path] { return saveCacheFile(page, path); }));
}

void DefinitionLookup::finish() {
    // Cleared before the signal, so a slot of shown() finds busy() false.
    m_busy = false;
    emit shown(m_pending.word);
}

QString DefinitionLookup::definitionHost() const {
    return setting("DefinitionHost", defaultDefinitionHost());
}

QString DefinitionLookup::definitionServiceName() const {
    return setting("DefinitionServiceName", QLatin1String(DefaultDefinitionServiceName));
}

bool DefinitionLookup::saveCacheFile(const QString& text, const QString& path) {
    inifile::makePath(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.toUtf8());
    file.write("\n");
    // QSaveFile remembers a failed write and then refuses to commit, so the results of write()
    // need no test; a file already at the path stays as it was until this succeeds.
    return file.commit();
}

void DefinitionLookup::navigate(const QString& target) const {
    if (m_navigator) m_navigator(target);
}

QString DefinitionLookup::setting(const char* key, const QString& fallback) const {
    const QString value =
        inifile::readSetting(m_context.settingsPath(), QLatin1String(SettingsSection),
                                    QLatin1String(key), fallback)
            .trimmed();
    // A value that is empty or only blanks counts as not set.
    return value.isEmpty() ? fallback : value;
}
