#include "dictionaryview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// Cache pages are small; anything bigger is not one of ours.
constexpr qint64 kMaxPageBytes = 4 * 1024 * 1024;

QByteArray readSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPageBytes) return QByteArray();
    return file.read(kMaxPageBytes);
}

}  // namespace

DictionaryView::DictionaryView(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("webDictionary"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setSearchPaths({});
    // Like the browser control it stands for, the page always has its vertical scroll bar,
    // which also spares a second layout whenever a page grows past the panel.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void DictionaryView::setCacheFolder(const QString& folder) {
    m_cacheFolder = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

void DictionaryView::navigate(const QString& target) {
    m_currentTarget = target;
    m_pageUrl = QUrl();
    QString html;
    if (target.startsWith(QLatin1String("about:"))) {
        if (target != QLatin1String("about:blank")) html = target.mid(6);
    } else if (const QString path = resolveInCache(target); !path.isEmpty()) {
        html = QString::fromUtf8(readSmallFile(path));
        m_pageUrl = QUrl::fromLocalFile(path);
    }
    if (html.isEmpty()) {
        clear();
    } else {
        setHtml(html);
    }
    if (isVisible()) viewport()->repaint();
}

QVariant DictionaryView::loadResource(int type, const QUrl& name) {
    Q_UNUSED(type);
    const QUrl resolved = m_pageUrl.resolved(name);
    if (!resolved.isLocalFile()) return QVariant();
    const QString path = resolveInCache(resolved.toLocalFile());
    if (path.isEmpty()) return QVariant();
    return readSmallFile(path);
}

QString DictionaryView::resolveInCache(const QString& path) const {
    if (m_cacheFolder.isEmpty() || path.isEmpty()) return QString();
    const QString clean = QDir::cleanPath(QDir(m_cacheFolder).absoluteFilePath(path));
    if (!clean.startsWith(m_cacheFolder + QLatin1Char('/'))) return QString();
    // Follow links too: the real file must lie in the real cache folder.
    const QFileInfo file(clean);
    if (!file.isFile()) return QString();
    const QString realFolder = QFileInfo(m_cacheFolder).canonicalFilePath();
    const QString realFile = file.canonicalFilePath();
    if (realFolder.isEmpty() || !realFile.startsWith(realFolder + QLatin1Char('/'))) {
        return QString();
    }
    return clean;
}
