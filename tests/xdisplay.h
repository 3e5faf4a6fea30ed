#pragma once
// A private X display (Xvfb) for tests that drive real game processes with xdotool and look
// at their windows with ImageMagick's import.

#include <QByteArray>
#include <QChar>
#include <QDebug>
#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <algorithm>

namespace xdisplay {

// Starts `process` on `program` and waits up to `ms` for it; tries twice more, a moment
// apart, when the system refuses at first (a program file copied a moment ago can still be
// busy while another process forks). Whether it started.
inline bool startProgram(QProcess& process, const QString& program, const QStringList& arguments,
                         int ms) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        process.start(program, arguments);
        if (process.waitForStarted(ms)) return true;
        qWarning().noquote() << "could not start" << program << ":" << process.errorString();
        QThread::msleep(200);
    }
    return false;
}

// The point (in pixels inside a window) at the centre of a control placed at `left`, `top`
// with size `width` x `height`, all in layout units (15 a pixel).
inline QPoint centreOf(int left, int top, int width, int height) {
    return QPoint((left + width / 2) / 15, (top + height / 2) / 15);
}

// A picture in the binary PPM form that `import ... ppm:-` writes.
struct Picture {
    int width = 0;
    int height = 0;
    QByteArray rgb;
    static Picture fromPpm(const QByteArray& ppm) {
        Picture p;
        QList<QByteArray> header;
        qsizetype at = 0;
        while (header.size() < 4 && at < ppm.size()) {
            while (at < ppm.size() && QChar::isSpace(ppm[at])) ++at;
            const qsizetype start = at;
            while (at < ppm.size() && !QChar::isSpace(ppm[at])) ++at;
            header << ppm.mid(start, at - start);
        }
        if (header.size() < 4 || header[0] != "P6") return p;
        p.width = header[1].toInt();
        p.height = header[2].toInt();
        p.rgb = ppm.mid(at + 1);
        if (p.rgb.size() < qsizetype{3} * p.width * p.height) p.width = p.height = 0;
        return p;
    }
    bool isMagenta(QPoint at) const {
        if (at.x() < 0 || at.y() < 0 || at.x() >= width || at.y() >= height) return false;
        const auto* px = reinterpret_cast<const uchar*>(rgb.constData()) + 3 * (at.y() * width + at.x());
        return px[0] == 255 && px[1] == 0 && px[2] == 255;
    }
};

// One Xvfb server for the life of the object, and the X tools run against it.
class Display {
public:
    static constexpr int ToolMs = 10000;  // how long one run of an X tool may take

    ~Display() {
        if (m_xvfb.state() == QProcess::NotRunning) return;
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(ToolMs)) {
            m_xvfb.kill();
            m_xvfb.waitForFinished(ToolMs);
        }
    }

    // The programs it needs that are missing, each named once (empty when all are there).
    static QStringList missingTools() {
        QStringList missing;
        for (const char* program : {"Xvfb", "xdotool", "import"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                missing << QString::fromLatin1(program);
        return missing;
    }

    // Starts Xvfb on a free display number (it writes the number to its output).
    bool start(int waitMs) {
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted(ToolMs)) return false;
        if (!QTest::qWaitFor([&] { return m_xvfb.canReadLine(); }, waitMs)) return false;
        m_name = QLatin1Char(':') + QString::fromLatin1(m_xvfb.readLine().trimmed());
        return m_name.size() > 1;
    }

    // The system environment with this display for the xcb platform.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_name);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    // Runs an X tool to its end and returns what it wrote; empty when it failed or hung.
    QByteArray tool(const QString& program, const QStringList& args) const {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(program, args);
        if (!p.waitForFinished(ToolMs)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        const QByteArray errors = p.readAllStandardError();
        if (!errors.isEmpty()) qWarning() << program << args << errors;
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
        return p.readAllStandardOutput();
    }
    void xdotool(const QStringList& args) const { tool(QStringLiteral("xdotool"), args); }
    // Clicks at `at` in `window` and returns once the click has been sent: the caller waits
    // for what it does.
    void clickAt(const QString& window, QPoint at) const {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                 QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
    }
    // Where `window` stands on the screen; (-1, -1) when that cannot be told.
    QPoint position(const QString& window) const {
        const QString out = QString::fromLatin1(
            tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), window}));
        const qsizetype at = out.indexOf(QStringLiteral("Position: "));
        if (at < 0) return QPoint(-1, -1);
        const QStringList xy =
            out.mid(at + 10).section(QLatin1Char(' '), 0, 0).split(QLatin1Char(','));
        return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint(-1, -1);
    }
    // Where `window` stands on the screen and its size; empty when that cannot be told.
    QRect geometry(const QString& window) const {
        const QString out = QString::fromLatin1(
            tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), window}));
        const qsizetype at = out.indexOf(QStringLiteral("Geometry: "));
        const QPoint topLeft = position(window);
        if (at < 0 || topLeft.x() < 0) return {};
        const QStringList wh =
            out.mid(at + 10).section(QLatin1Char('\n'), 0, 0).trimmed().split(QLatin1Char('x'));
        return wh.size() == 2 ? QRect(topLeft, QSize(wh[0].toInt(), wh[1].toInt())) : QRect();
    }
    // Moves `window` to `to` and waits until it stands there (a window manager's frame may
    // put it a little further right and down); false after `waitMs`.
    bool moveWindow(const QString& window, QPoint to, int waitMs) const {
        xdotool({QStringLiteral("windowmove"), window, QString::number(to.x()),
                 QString::number(to.y())});
        constexpr int frame = 64;  // the widest frame and title bar taken for one
        return QTest::qWaitFor(
            [&] {
                const QPoint off = position(window) - to;
                return off.x() >= 0 && off.y() >= 0 && off.x() <= frame && off.y() <= frame;
            },
            waitMs);
    }
    // The visible windows of process `pid` whose title matches `name` (a regular expression).
    QStringList windowsOf(qint64 pid, const QString& name) const {
        const QByteArray out =
            tool(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), name});
        QStringList windows;
        for (const QByteArray& line : out.split('\n'))
            if (!line.trimmed().isEmpty()) windows << QString::fromLatin1(line.trimmed());
        return windows;
    }
    // The first visible window of `pid` titled `name`, once there is one; empty after `waitMs`.
    QString waitForWindow(qint64 pid, const QString& name, int waitMs) const {
        QString window;
        [[maybe_unused]] const bool shown = QTest::qWaitFor(
            [&] {
                const QStringList found = windowsOf(pid, name);
                if (!found.isEmpty()) window = found.front();
                return !window.isEmpty();
            },
            waitMs);
        return window;
    }
    // The whole window as a picture.
    Picture shot(const QString& window) const {
        return Picture::fromPpm(tool(QStringLiteral("import"),
                                     {QStringLiteral("-window"), window, QStringLiteral("-depth"),
                                      QStringLiteral("8"), QStringLiteral("ppm:-")}));
    }

private:
    QProcess m_xvfb;
    QString m_name;
};

// An openbox window manager on a display for the life of the object, with a home of its
// own: no state shared with any other window manager running here.
class WindowManager {
public:
    ~WindowManager() {
        if (m_openbox.state() == QProcess::NotRunning) return;
        m_openbox.terminate();
        if (!m_openbox.waitForFinished(Display::ToolMs)) m_openbox.kill();
        m_openbox.waitForFinished(Display::ToolMs);
    }
    // Starts openbox on `x` with its home under `home` and waits until it manages the display
    // (it names itself on the root window); starts it again if it ends before that. False
    // after `waitMs`, with what openbox did in the test's log.
    bool start(const Display& x, const QString& home, int waitMs) {
        QProcessEnvironment environment = x.environment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        m_openbox.setProcessEnvironment(environment);
        m_openbox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_openbox.setStandardOutputFile(QProcess::nullDevice());
        const auto managing = [&] {
            return x
                .tool(QStringLiteral("xprop"),
                      {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains("window id");
        };
        QElapsedTimer clock;
        clock.start();
        for (int attempt = 0; attempt < 3 && clock.elapsed() < waitMs; ++attempt) {
            if (!startProgram(m_openbox, QStringLiteral("openbox"), {}, Display::ToolMs))
                return false;
            const bool settled = QTest::qWaitFor(
                [&] { return m_openbox.state() == QProcess::NotRunning || managing(); },
                static_cast<int>(std::max<qint64>(1, waitMs - clock.elapsed())));
            if (!settled) {
                qWarning().noquote() << "openbox runs but does not manage the display after"
                                     << clock.elapsed() << "ms";
                return false;
            }
            if (m_openbox.state() != QProcess::NotRunning) return true;
            qWarning().noquote() << "openbox ended before it managed the display, exit code"
                                 << m_openbox.exitCode() << "; starting it again";
        }
        return false;
    }

private:
    QProcess m_openbox;
};

}  // namespace xdisplay
