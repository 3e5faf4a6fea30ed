#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>

// The dictionary panel's page view (webDictionary). It shows static pages only: no scripts,
// no links followed, no resource from the network, and no file outside its cache folder.
class DictionaryView : public QTextBrowser {
    Q_OBJECT
public:
    explicit DictionaryView(QWidget* parent = nullptr);

    // The only folder whose files the view may show or load resources from.
    void setCacheFolder(const QString& folder);
    QString cacheFolder() const { return m_cacheFolder; }

    // Shows "about:blank" (a blank page), "about:" + HTML text, or the HTML file at a path
    // inside the cache folder (a missing file, or one outside the folder, shows a blank page).
    void navigate(const QString& target);
    // The last target given to navigate().
    QString currentTarget() const { return m_currentTarget; }

    // Resources of a page: only existing files inside the cache folder; everything else is
    // refused (a null value).
    QVariant loadResource(int type, const QUrl& name) override;

private:
    // The clean absolute path of an existing file inside the cache folder, or empty.
    QString resolveInCache(const QString& path) const;

    QString m_cacheFolder;
    QString m_currentTarget;
    QUrl m_pageUrl;  // the cache file shown, against which its resources resolve
};
