#pragma once

#include <QByteArray>
#include <QString>

// A blocking HTTP GET for the definition lookup. It waits on its own connection only, so no
// other handler of the program runs while it waits.

// The body of "http://" + host + pathAndQuery as text (UTF-8, or Latin-1 when the reply says
// so), or empty text when anything fails: a bad host or path, no connection, no complete reply
// within `timeoutMs` milliseconds in all (the name lookup included), a status other than 200
// (redirects are not followed), a malformed reply, or a body longer than `capChars` characters
// (reading stops there). `host` is "name", "name:port", "a.b.c.d:port" or "[v6]:port"; the
// port defaults to 80.
QString HttpGetBlocking(const QString& host, const QByteArray& pathAndQuery, int timeoutMs,
                        int capChars);
